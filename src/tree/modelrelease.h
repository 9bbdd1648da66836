#pragma once

class QStandardItemModel;

// Lets an item model that no view shows any more go a block of rows at a time, from a moment
// after the call, the event loop turning between blocks: the tree of a big catalog freed at
// once held the window for seconds after the next catalog was shown. The rows go unheard and
// the model is deleted once empty; the application keeps it until then, so that it goes with
// it at the end. Calling it again for a model already going does nothing.
void let_go_model(QStandardItemModel *model);
