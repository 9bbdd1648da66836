#include "itemkind.h"

#include "foundation/elementkinds.h"

namespace {

struct KindCode
{
    ItemKind kind;
    const QString *code;
};

const KindCode kind_codes[] = {
    {ItemKind::folder, &folder_code},       {ItemKind::material, &material_code},
    {ItemKind::component, &component_code}, {ItemKind::link, &link_code},
    {ItemKind::attribute, &attribute_code},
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

bool element_kind_from_code(const QString &code, ItemKind *kind)
{
    for (const KindCode &entry : kind_codes) {
        if (is_element_kind(entry.kind) && *entry.code == code) {
            *kind = entry.kind;
            return true;
        }
    }
    return false;
}
