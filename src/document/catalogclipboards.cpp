/*
 * Maps an element kind to its pair of copy and cut clipboards through one helper, which serves
 * both the modifying and the read-only lookups. Pastes prefer the copied rows over the cut
 * references, and the validity test for attribute rows reads both clipboards of that kind.
 */
#include "catalogclipboards.h"

#include "paste/attributepasteplan.h"

namespace {

// The copy and cut clipboards of a kind among `all`'s, (null, null) for a kind that has none;
// `Clipboards` is CatalogClipboards, const or not.
template <typename Clipboards> auto clipboards_of(Clipboards &all, const QString &kind)
{
    using Clipboard = decltype(&all.clipboard_folder);
    if (kind == folder_code)
        return qMakePair(&all.clipboard_folder, &all.clipboard_folder_cut);
    if (kind == material_code)
        return qMakePair(&all.clipboard_material, &all.clipboard_material_cut);
    if (kind == component_code)
        return qMakePair(&all.clipboard_component, &all.clipboard_component_cut);
    if (kind == link_code)
        return qMakePair(&all.clipboard_link, &all.clipboard_link_cut);
    if (kind == attribute_code)
        return qMakePair(&all.clipboard_attribute, &all.clipboard_attribute_cut);
    // The nulls are typed because every return must deduce the same pair type, const or not.
    return qMakePair(Clipboard(nullptr), Clipboard(nullptr));
}

} // namespace

QPair<ClipboardDatas *, ClipboardDatas *> CatalogClipboards::get_clipboard(const QString &kind,
                                                                           bool reset)
{
    const QPair<ClipboardDatas *, ClipboardDatas *> pair = clipboards_of(*this, kind);
    // Both pointers are null together, so testing the first covers the second.
    if (reset && pair.first != nullptr) {
        pair.first->clear();
        pair.second->clear();
    }
    return pair;
}

const ClipboardDatas &CatalogClipboards::paste_source(const QString &kind) const
{
    QPair<const ClipboardDatas *, const ClipboardDatas *> pair = clipboards_of(*this, kind);
    if (pair.first == nullptr)
        pair = clipboards_of(*this, attribute_code);
    // With both empty, the result is the empty cut clipboard, never a null reference.
    return pair.first->len_datas() > 0 ? *pair.first : *pair.second;
}

void CatalogClipboards::cuts_clear()
{
    // The copies stay, so they can still be pasted afterwards.
    for (ClipboardDatas *cut :
         {&clipboard_folder_cut, &clipboard_material_cut, &clipboard_component_cut,
          &clipboard_link_cut, &clipboard_attribute_cut})
        cut->clear();
}

bool CatalogClipboards::attribute_paste_is_valid(const QList<QStandardItem *> &selection) const
{
    // Cut references alone are not enough: without copied rows the answer is false.
    if (selection.isEmpty() || clipboard_attribute.len_datas() == 0)
        return false;
    const AttributePastePlan plan(clipboard_attribute, QString(), QStringLiteral("0"));
    for (const QStandardItem *element : selection) {
        if (!plan.fits(element))
            return false;
    }
    // With two elements selected, copied rows pass, but one pending cut entry makes this false.
    return !(selection.size() > 1 && clipboard_attribute_cut.len_datas() > 0);
}
