#pragma once

class AttributeEditorFactory;

// Registers the graphic group editors of the attribute panel (the layer group).
void register_graphic_editors(AttributeEditorFactory &factory);
