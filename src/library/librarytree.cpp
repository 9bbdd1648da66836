/*
 * Holds the steps that the library lists share: passing an element's attribute rows to the open
 * catalog, and gathering attribute numbers without duplicates and in numeric order. The functions
 * are static and keep no state, so the lists passed in carry everything from one step to the next.
 */
#include "librarytree.h"

#include "document/ui/attributerowcommands.h"
#include "foundation/attributedefault.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "tree/catalogitem.h"

#include <QStandardItem>

#include <algorithm>

int LibraryTree::synchronise_element(AttributeRowCommands &rows, const QStandardItem *element,
                                     const QStringList &numbers, const QString &kind, bool creation)
{
    const QString name = element->data(Qt::DisplayRole).toString();
    int count = 0;
    for (int row = 0; row < element->rowCount(); ++row) {
        const QStandardItem *number = element->child(row, col_cat_number);
        const QStandardItem *value = element->child(row, col_cat_value);
        const QStandardItem *index = element->child(row, col_cat_index);
        // A row must have an info cell holding a wanted number here and pass the two kind checks
        // below, so child rows of another shape are passed over and add nothing to the count.
        if (!CatalogItem::is_kind(number, ItemKind::info) || !numbers.contains(number->text()))
            continue;
        if (!CatalogItem::is_kind(value, ItemKind::attribute) ||
            !CatalogItem::is_kind(index, ItemKind::info))
            continue;
        count += rows.library_synchro(name, number->text(), value->text(), index->text(), kind,
                                      creation);
    }
    return count;
}

void LibraryTree::add_numbers(const QStringList &numbers, QStringList &into)
{
    for (const QString &number : numbers) {
        // The test also sees numbers appended earlier in this call, so a number given twice in
        // `numbers` is appended once.
        if (number != attribut_default_obj.current && !into.contains(number))
            into.append(number);
    }
}

void LibraryTree::sort_numbers(QStringList &numbers)
{
    // Compared as numbers, 9 comes before 83, where text order would put 83 first. Text that is no
    // number counts as 0, and equal values keep their order.
    std::stable_sort(numbers.begin(), numbers.end(), [](const QString &a, const QString &b) {
        return a.toLongLong() < b.toLongLong();
    });
}

LibraryTree::KindNumbers LibraryTree::selection_numbers(const QStringList &folders,
                                                        QStringList materials,
                                                        QStringList components)
{
    // The two lists were passed by value, so the caller's stay unsorted. The folders keep the
    // order they came in.
    sort_numbers(materials);
    sort_numbers(components);
    KindNumbers numbers;
    if (!folders.isEmpty())
        numbers.insert(folder_code, folders);
    if (!materials.isEmpty())
        numbers.insert(material_code, materials);
    if (!components.isEmpty())
        numbers.insert(component_code, components);
    return numbers;
}
