/*
 * Measures how deep a tree goes from the indentation of its text lines.
 */
#include "readerrun.h"

#include "tree/catalogmodel.h"

int element_depth(const QStandardItem *root)
{
    int depth = 0;
    // Two spaces make a level: an indentation of four gives 4 / 2 + 1 = 3.
    for (const QString &line : tree_lines(root, false))
        depth = qMax(depth, (line.size() - line.trimmed().size()) / 2 + 1);
    return depth;
}
