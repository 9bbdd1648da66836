#include "catalogclipboards.h"

#include "tree/catalogitem.h"

QPair<ClipboardDatas *, ClipboardDatas *> CatalogClipboards::get_clipboard(const QString &kind,
                                                                           bool reset)
{
    QPair<ClipboardDatas *, ClipboardDatas *> pair{nullptr, nullptr};
    if (kind == folder_code)
        pair = {&clipboard_folder, &clipboard_folder_cut};
    else if (kind == material_code)
        pair = {&clipboard_material, &clipboard_material_cut};
    else if (kind == component_code)
        pair = {&clipboard_component, &clipboard_component_cut};
    else if (kind == link_code)
        pair = {&clipboard_link, &clipboard_link_cut};
    else if (kind == attribute_code)
        pair = {&clipboard_attribute, &clipboard_attribute_cut};
    if (reset && pair.first != nullptr) {
        pair.first->clear();
        pair.second->clear();
    }
    return pair;
}

void CatalogClipboards::cuts_clear()
{
    for (ClipboardDatas *cut :
         {&clipboard_folder_cut, &clipboard_material_cut, &clipboard_component_cut,
          &clipboard_link_cut, &clipboard_attribute_cut})
        cut->clear();
}

bool CatalogClipboards::attribute_paste_is_valid(const QList<QStandardItem *> &selection) const
{
    if (selection.isEmpty() || clipboard_attribute.len_datas() == 0)
        return false;
    const QStandardItem *first = selection.first();
    if (CatalogItem::is_kind(first, ItemKind::link))
        return false;
    if (CatalogItem::is_kind(first, ItemKind::folder)) {
        if (clipboard_attribute.len_datas() != 1 || clipboard_attribute_cut.len_datas() != 0)
            return false;
        for (const QString &key : clipboard_attribute.keys()) {
            if (key.contains(QLatin1String("207")))
                return true;
        }
        return false;
    }
    return !(selection.size() > 1 && clipboard_attribute_cut.len_datas() > 0);
}
