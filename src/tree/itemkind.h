#pragma once

#include <QStandardItem>
#include <QString>

// The six classes of catalog cells, told apart by QStandardItem::type().
enum class ItemKind
{
    folder = QStandardItem::UserType + 1,
    material,
    component,
    link,
    attribute,
    info,
};

// The kind code stored under type_role ("Folder", "Material", ...); empty for an Info cell,
// whose code is the kind it was given.
const QString &item_kind_code(ItemKind kind);

// The image of an element kind (a folder's own may differ); empty for attribute and Info cells.
const QString &item_kind_icon(ItemKind kind);

// The element kind (folder, material, component or link) of a code; false when the code names
// none of them.
bool element_kind_from_code(const QString &code, ItemKind *kind);

// Folders, materials, components and links.
constexpr bool is_element_kind(ItemKind kind)
{
    return kind >= ItemKind::folder && kind <= ItemKind::link;
}
