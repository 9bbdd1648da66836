#pragma once

class QWidget;

// Runs the drag of rows from a catalog tree or a library list (a DragSource): the drag carries
// only the catalog trees' format, the drop reads the rows from the source, and the cursor shows
// a copy. Returns when the drag has ended.
void run_row_drag(QWidget *source);
