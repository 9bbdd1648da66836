#include "validatormodel.h"

#include "listtextindex.h"
#include "logger.h"

ValidatorModel::ValidatorModel(QAbstractItemModel *model, int column_index, QObject *parent)
    : QValidator(parent), m_model(model), m_column_index(column_index)
{
}

QModelIndexList ValidatorModel::search(const QString &text, Qt::MatchFlags flags) const
{
    const QModelIndex start = m_model->index(0, m_column_index);
    if (!start.isValid())
        return {};
    // Whether some entry matches is all that is asked: the walk stops at the first.
    return m_model->match(start, Qt::DisplayRole, text, 1, flags);
}

QValidator::State ValidatorModel::validate(QString &text, int &) const
{
    if (!m_model || m_column_index < 0) {
        logger.print(
            {QStringLiteral("tools"), QStringLiteral("ValidatorModel"), QStringLiteral("validate"),
             m_model ? QStringLiteral("index error : column ") + QString::number(m_column_index)
                     : QStringLiteral("attribute error : no model")});
        return Invalid;
    }
    if (!m_model->index(0, m_column_index).isValid())
        return Invalid;
    // The lists are long: the exact entry is looked up, only a partial text walks the list.
    if (ListTextIndex::of(m_model, m_column_index).count(text) == 1)
        return Acceptable;
    if (!search(text, Qt::MatchContains).isEmpty())
        return Intermediate;
    return Invalid;
}
