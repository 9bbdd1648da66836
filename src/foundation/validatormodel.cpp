/*
 * Checks a typed text against one column of a model. validate() first rules out a missing model, a
 * negative column and a column without rows, then asks exact_entries() and, unless there is a
 * single exact match, search(). Both helpers use m_model untested and rely on those checks.
 */
#include "validatormodel.h"

#include "choiceindex.h"
#include "logger.h"

#include <QStandardItemModel>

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

int ValidatorModel::exact_entries(const QString &text) const
{
    // The host's lists are long: their exact entries are looked up, not walked.
    if (const auto *list = qobject_cast<const QStandardItemModel *>(m_model.data()))
        return ChoiceIndex::of(list)->count(text, m_column_index);
    // The -1 asks for all hits, because validate() has to tell one exact entry from several.
    return m_model
        ->match(m_model->index(0, m_column_index), Qt::DisplayRole, text, -1,
                Qt::MatchExactly | Qt::MatchCaseSensitive)
        .size();
}

QValidator::State ValidatorModel::validate(QString &text, int &) const
{
    // m_model is a QPointer, so it turns null when the model is deleted before the validator.
    if (!m_model || m_column_index < 0) {
        logger.print(
            {QStringLiteral("tools"), QStringLiteral("ValidatorModel"), QStringLiteral("validate"),
             m_model ? QStringLiteral("index error : column ") + QString::number(m_column_index)
                     : QStringLiteral("attribute error : no model")});
        return Invalid;
    }
    if (!m_model->index(0, m_column_index).isValid())
        return Invalid;
    // An entry listed twice counts 2 and is not Acceptable; as it contains itself, it ends up
    // Intermediate.
    if (exact_entries(text) == 1)
        return Acceptable;
    if (!search(text, Qt::MatchContains).isEmpty())
        return Intermediate;
    return Invalid;
}
