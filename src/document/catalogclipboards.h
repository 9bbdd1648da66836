#pragma once

#include "foundation/elementkinds.h"
#include "tree/clipboarddatas.h"

#include <QList>
#include <QPair>
#include <QString>

class QStandardItem;

// The in-program clipboards of the open catalog: for each element kind and for attribute rows,
// the copies taken by the last copy or cut, and the references of the rows a cut moves at its
// paste. Catalog rows never go to the system clipboard.
class CatalogClipboards
{
public:
    // The copy and cut clipboards of a kind, emptied first with `reset`; (null, null) for a
    // kind that has none.
    QPair<ClipboardDatas *, ClipboardDatas *> get_clipboard(const QString &kind,
                                                            bool reset = false);
    // The clipboard a paste of that kind reads: the copied rows, else the cut ones; the
    // attribute rows' for a kind that has none.
    const ClipboardDatas &paste_source(const QString &kind) const;
    // Empties every cut clipboard: its entries name rows of a catalog no longer open, which
    // cannot be moved any more.
    void cuts_clear();
    // Whether the attribute rows can be pasted into the selected elements: each element takes
    // them (AttributePastePlan::fits); a cut goes into one element only.
    bool attribute_paste_is_valid(const QList<QStandardItem *> &selection) const;

    ClipboardDatas clipboard_folder{folder_code};
    ClipboardDatas clipboard_folder_cut{folder_code};
    ClipboardDatas clipboard_material{material_code};
    ClipboardDatas clipboard_material_cut{material_code};
    ClipboardDatas clipboard_component{component_code};
    ClipboardDatas clipboard_component_cut{component_code};
    ClipboardDatas clipboard_link{link_code};
    ClipboardDatas clipboard_link_cut{link_code};
    ClipboardDatas clipboard_attribute{attribute_code};
    ClipboardDatas clipboard_attribute_cut{attribute_code};
    // Kind code of the last element copy or cut; empty for none.
    QString clipboard_current;
};
