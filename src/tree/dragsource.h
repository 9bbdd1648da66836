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
};
