/*
 * Builds the three-cell rows that tree tests assemble into catalogs, and flattens a finished tree
 * into lists that are easy to compare. The row builders return loose cells; with_attributes and
 * with_children hang further rows under the first cell and hand the same row back, so calls can be
 * nested into a whole tree.
 */
#include "treerows.h"

#include "tree/attribute.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/link.h"
#include "tree/material.h"

#include "foundation/attributedefault.h"
#include "foundation/elementkinds.h"

namespace {

// Both info cells carry the kind code of the element beside them. The cells have no owner until
// the row is appended to a parent item, which then takes them over.
CatalogRow element_row(CatalogItem *element, const QString &description)
{
    return {element, new Info(description, element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

} // namespace

// The cells are stored as value, index, number, which is not the parameter order.
CatalogRow attribute_row(const QString &number, const QString &value, const QString &index)
{
    return {new Attribute(value), new Info(index), new Info(number)};
}

CatalogRow folder_row(const QString &name, const QString &description)
{
    return element_row(new Folder(name), description);
}

CatalogRow material_row(const QString &name, const QString &description, int used_by_links)
{
    return element_row(new Material(name, used_by_links), description);
}

CatalogRow component_row(const QString &name, const QString &description)
{
    return element_row(new Component(name), description);
}

CatalogRow link_row(const QString &name, const QString &description)
{
    return element_row(new Link(name), description);
}

CatalogItem *value_of(const CatalogRow &row)
{
    return CatalogItem::from(row.value(0));
}

CatalogRow with_attributes(const CatalogRow &row, NumberValues attributes)
{
    for (const auto &[number, value] : attributes)
        value_of(row)->appendRow(attribute_row(number, value));
    return row;
}

CatalogRow with_children(const CatalogRow &row, std::initializer_list<CatalogRow> children)
{
    for (const CatalogRow &child : children)
        value_of(row)->appendRow(child);
    return row;
}

// A row's own cells come before the guids below it. Only column 0 is descended into, because
// children hang under the value cell.
QStringList guids_below(const QStandardItem *parent)
{
    QStringList guids;
    for (int row = 0; row < parent->rowCount(); ++row) {
        for (int column = 0; column < parent->columnCount(); ++column) {
            if (const CatalogItem *cell = CatalogItem::from(parent->child(row, column)))
                guids.append(cell->guid());
        }
        if (const QStandardItem *value = parent->child(row, 0))
            guids += guids_below(value);
    }
    return guids;
}

// Each level adds two spaces, so a row at depth 2 starts with four. Every row needs an item in
// column 0.
QStringList outline(const QStandardItem *parent, int depth)
{
    QStringList lines;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *value = parent->child(row, 0);
        lines.append(QString(depth * 2, QLatin1Char(' ')) + value->text());
        lines += outline(value, depth + 1);
    }
    return lines;
}

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
