/*
 * Translates between element kinds, their codes and their icons through one small table, read by
 * kind in the first two functions and by code in the last.
 */
#include "itemkind.h"

#include "foundation/elementkinds.h"

namespace {

struct KindCode
{
    ItemKind kind;
    // Addresses rather than copies: the table then does not depend on the strings being
    // constructed before it.
    const QString *code;
    const QString *icon;
};

const QString no_icon;

const KindCode kind_codes[] = {
    {ItemKind::folder, &folder_code, &folder_icon},
    {ItemKind::material, &material_code, &material_icon},
    {ItemKind::component, &component_code, &component_icon},
    {ItemKind::link, &link_code, &link_icon},
    {ItemKind::attribute, &attribute_code, &no_icon},
};

} // namespace

const QString &item_kind_code(ItemKind kind)
{
    static const QString none;
    for (const KindCode &entry : kind_codes) {
        if (entry.kind == kind)
            return *entry.code;
    }
    return none;
}

const QString &item_kind_icon(ItemKind kind)
{
    for (const KindCode &entry : kind_codes) {
        if (entry.kind == kind)
            return *entry.icon;
    }
    return no_icon;
}

bool element_kind_from_code(const QString &code, ItemKind *kind)
{
    for (const KindCode &entry : kind_codes) {
        // The attribute entry is in the table too, but its code must not pass for an element;
        // *kind stays untouched on false.
        if (is_element_kind(entry.kind) && *entry.code == code) {
            *kind = entry.kind;
            return true;
        }
    }
    return false;
}
