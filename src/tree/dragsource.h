#pragma once

#include "dragobject.h"

#include <optional>

// A view whose rows are dragged into a catalog tree: the drop reads the dragged rows from the
// view where the drag started (the drag's data carry none).
class DragSource
{
public:
    virtual ~DragSource() = default;

    // The payload of the last drag started from the view.
    virtual const std::optional<DragObject> &drag_obj() const = 0;
    // The payload the drop copies. For a payload whose rows are made at the drop
    // (DragObject::rows_made_at_drop), the source asks the user what it asks before an add, then
    // makes the rows behind its busy window; absent when the user cancelled or nothing was made.
    virtual std::optional<DragObject> drop_rows() const { return drag_obj(); }
};
