#pragma once

#include <QSortFilterProxyModel>

// A sort-filter proxy that sorts texts in natural order: numbers inside texts compare by value
// ("Mur 9" before "Mur 10"), other text without regard to case ("mur 2" equals "Mur 2").
class NaturalSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit NaturalSortProxyModel(QObject *parent = nullptr);

    // -1, 0 or 1 as `left` sorts before, with or after `right`.
    static int natural_compare(const QString &left, const QString &right);

protected:
    bool lessThan(const QModelIndex &source_left, const QModelIndex &source_right) const override;
};
