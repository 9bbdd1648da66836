/*
 * Measures how many file levels a branch of the tree takes and compares them with the reader's
 * limit, changing nothing itself. `file_depth` does the walk; the other questions rest on it or on
 * `level_of` plus an offset, and test the result against the same deepest level. Levels count from
 * 0 at the root element, so the last one accepted is one less than the limit.
 */
#include "nestingdepth.h"

#include "catalogitem.h"

#include "foundation/elementkinds.h"
#include "foundation/readlimits.h"

#include <QCoreApplication>
#include <QStandardItem>

#include <utility>
#include <vector>

namespace {

// The root element stands at level 0: the reader refuses an element at catalog_depth_limit.
constexpr int deepest_file_level = catalog_depth_limit - 1;

// Definition and attribute elements below a material or a component.
constexpr int definition_levels = 2;

int own_depth(ItemKind kind, int level)
{
    // A material at level 3 reaches level 5 by itself, even with no row below it; a folder there
    // stays at 3.
    return kind == ItemKind::material || kind == ItemKind::component ? level + definition_levels
                                                                     : level;
}

} // namespace

int NestingDepth::level_of(const QStandardItem *item)
{
    int level = 0;
    // The climb ends at the first item that is not an element, so an item that is not one itself
    // gives 0.
    for (const QStandardItem *up = item; up != nullptr && CatalogItem::is_element(up);
         up = up->parent())
        ++level;
    return level;
}

int NestingDepth::file_depth(const QStandardItem *element, int level, bool with_children,
                             const std::function<void()> &progress)
{
    const CatalogItem *cell = CatalogItem::from(element);
    if (cell == nullptr || !CatalogItem::is_element(cell))
        return 0;
    int deepest = own_depth(cell->kind(), level);
    if (!with_children)
        return deepest;
    // Iterative: the tree given may be as deep as a broken edit made it.
    std::vector<std::pair<const QStandardItem *, int>> pending{{element, level}};
    constexpr int rows_between_progress = 4096;
    int rows_since_progress = 0;
    while (!pending.empty()) {
        const auto [parent, parent_level] = pending.back();
        pending.pop_back();
        for (int row = 0; row < parent->rowCount(); ++row) {
            // The count runs on across parents and includes attribute rows, so a branch of many
            // small holders still reports.
            if (progress && ++rows_since_progress == rows_between_progress) {
                progress();
                rows_since_progress = 0;
            }
            const CatalogItem *child = CatalogItem::from(parent->child(row, 0));
            if (child == nullptr || !CatalogItem::is_element(child))
                continue;
            // A childless material at 4 reaches 6, deeper than a folder nested at 5: the lowest
            // row alone would not give the answer.
            deepest = qMax(deepest, own_depth(child->kind(), parent_level + 1));
            if (child->hasChildren())
                pending.emplace_back(child, parent_level + 1);
        }
    }
    return deepest;
}

bool NestingDepth::fits_at(const QStandardItem *element, int level)
{
    return file_depth(element, level) <= deepest_file_level;
}

bool NestingDepth::fits_under(const QStandardItem *parent,
                              const QList<const QStandardItem *> &elements, bool with_children)
{
    const int level = level_of(parent) + 1;
    for (const QStandardItem *element : elements) {
        if (file_depth(element, level, with_children) > deepest_file_level)
            return false;
    }
    return true;
}

bool NestingDepth::depth_fits_under(const QStandardItem *parent, int depth)
{
    // `depth` was measured from level 0, so it shifts with the new level: a lone material (2)
    // under a parent at level 3 gives 3 + 1 + 2 = 6.
    return level_of(parent) + 1 + depth <= deepest_file_level;
}

bool NestingDepth::kind_fits_under(const QStandardItem *parent, const QString &kind)
{
    const int level = level_of(parent) + 1;
    const bool with_definition = kind == material_code || kind == component_code;
    return (with_definition ? level + definition_levels : level) <= deepest_file_level;
}

QString NestingDepth::refusal()
{
    return QCoreApplication::translate(
               "NestingDepth",
               "Le catalogue imbriquerait ses éléments sur plus de %1 niveaux : il ne pourrait "
               "plus être ouvert. Rien n'a été modifié.")
        .arg(catalog_depth_limit);
}
