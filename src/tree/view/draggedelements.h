#pragma once

#include "tree/itemkind.h"

#include <QString>

#include <optional>

// What a drag between catalog trees carries of the selected elements, for the catalog trees
// (Hierarchy) and the library tabs' lists of compact rows (LibraryRowsView) alike: folders,
// materials and components, in the selection's order, but no folder holding components. Each
// view reads its own elements:
// - `kind_of(element)` answers the element's kind, nothing for what is no catalog element;
// - `holds_components(element)` whether a folder holds components (asked of folders only);
// - `take(element)` carries an element that may go, and answers false when the view cannot
//   carry it after all (a catalog tree's row without its Info cells);
// - `log(detail)` writes to the view's log each element left out, and a selection that gives
//   nothing.
// Answers whether an element was taken.
template <typename Elements, typename KindOf, typename HoldsComponents, typename Take, typename Log>
bool gather_dragged(const Elements &selected, KindOf &&kind_of, HoldsComponents &&holds_components,
                    Take &&take, Log &&log)
{
    if (selected.isEmpty()) {
        log(QStringLiteral("nothing selected"));
        return false;
    }
    bool taken = false;
    for (const auto &element : selected) {
        const std::optional<ItemKind> kind = kind_of(element);
        if (!kind || (*kind != ItemKind::folder && *kind != ItemKind::material &&
                      *kind != ItemKind::component)) {
            log(QStringLiteral("kind not dragged"));
            continue;
        }
        if (*kind == ItemKind::folder && holds_components(element)) {
            log(QStringLiteral("folder holding components"));
            continue;
        }
        if (take(element))
            taken = true;
    }
    if (!taken)
        log(QStringLiteral("nothing to drag"));
    return taken;
}
