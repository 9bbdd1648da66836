#pragma once

class AttributeEditorFactory;

// Registers the graphic editors of the attribute panel: the layer and filling groups and
// the texture.
void register_graphic_editors(AttributeEditorFactory &factory);
