#pragma once

#include <QStandardItem>

// One cell of an attribute entry under a macro kind; both cells of an entry carry the fields,
// only the catalog cell (column 1) is changed by edits and read by the writer.
class MakroAttribute : public QStandardItem
{
public:
    static constexpr int item_type = QStandardItem::UserType + 152;

    MakroAttribute(const QString &text, const QString &id_val, const QString &catalog_id,
                   bool is_default, const QString &catalog_name_default, int order);
    int type() const override { return item_type; }

    QString id_val;
    QString catalog_id;
    bool is_default = false;
    QString catalog_name_default;
};
