#pragma once

#include <QList>
#include <QString>

#include <functional>

class QStandardItem;

// How deep the catalog file nests what the tree holds, against the depth its reader accepts
// (catalog_depth_limit): an edit that would build a deeper tree is refused before it is made,
// so that the editor never writes a catalog it then refuses to open. In the file a folder or
// a link at tree level n (top-level rows at 1, below the root element) is an element n levels
// below the root; a material or a component needs two levels more, for its definition and
// its attributes.
class NestingDepth
{
public:
    // The tree level of an item: 0 for the invisible root (or no item), 1 for top-level rows.
    static int level_of(const QStandardItem *item);
    // The deepest file level the element and the elements below it take when the element
    // stands at `level` (only the element itself when not `with_children`). A whole price list
    // takes a while to walk: `progress`, when given, is called every few thousand rows.
    static int file_depth(const QStandardItem *element, int level, bool with_children = true,
                          const std::function<void()> &progress = nullptr);
    // Whether a branch whose file_depth is `depth` at level 0 may go under `parent`.
    static bool depth_fits_under(const QStandardItem *parent, int depth);
    // Whether the element, with what is below it, may stand at `level`.
    static bool fits_at(const QStandardItem *element, int level);
    // Whether these elements, with what is below them, may go under `parent`.
    static bool fits_under(const QStandardItem *parent,
                           const QList<const QStandardItem *> &elements, bool with_children = true);
    // Whether an element of that kind code, alone, may go under `parent`.
    static bool kind_fits_under(const QStandardItem *parent, const QString &kind);
    // The message of a refused edit, in the interface language.
    static QString refusal();
};
