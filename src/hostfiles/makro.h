#pragma once

#include <QStandardItem>

// The row of one macro kind in the assigned-library model.
class Makro : public QStandardItem
{
public:
    static constexpr int item_type = QStandardItem::UserType + 151;

    Makro(const QString &id_val, const QString &title, const QString &order);
    int type() const override { return item_type; }

    QString id_val;
    QString title;
};
