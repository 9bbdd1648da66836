#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QValidator>

// A value that must be one of the entries of a list (a combo box's own model): an exact entry
// is Acceptable, a text contained in some entries (ignoring case) Intermediate, anything else
// Invalid. Only the top-level rows of one column are searched.
class ValidatorModel : public QValidator
{
    Q_OBJECT

public:
    explicit ValidatorModel(QAbstractItemModel *model, int column_index = 0,
                            QObject *parent = nullptr);

    State validate(QString &text, int &position) const override;

private:
    QModelIndexList search(const QString &text, Qt::MatchFlags flags) const;
    // How many entries are exactly `text`.
    int exact_entries(const QString &text) const;

    QPointer<QAbstractItemModel> m_model;
    int m_column_index;
};
