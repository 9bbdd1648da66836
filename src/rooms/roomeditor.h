#pragma once

#include <functional>

class AttributeEditorFactory;

// Gives the attribute panel its room block for the room group. `formula_close` closes the
// formula editor window (asking to save a pending formula) before a picker or the room dialog
// opens.
void register_room_editor(AttributeEditorFactory &factory, std::function<void()> formula_close);
