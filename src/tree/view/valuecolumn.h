#pragma once

class QTreeView;

// Widens the value column of a catalog tree or a library list to its rows, never past the
// view's width less a margin, never narrower than the user left it; the user may resize it.
void fit_value_column(QTreeView &view);
