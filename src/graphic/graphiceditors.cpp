/*
 * Ties the texture, layer and filling editor kinds to the widget classes that
 * AttributeEditorFactory makes for them, each with the reuse mode bind, in one call on the
 * caller's factory.
 */
#include "graphiceditors.h"

#include "attribute335.h"
#include "attributefilling.h"
#include "attributelayer.h"

#include "attributes/attributeeditorfactory.h"

void register_graphic_editors(AttributeEditorFactory &factory)
{
    using Factory = AttributeEditorFactory;
    factory.register_editor(EditorKind::texture, Factory::make<Attribute335>, Factory::Reuse::bind);
    factory.register_editor(EditorKind::layer, Factory::make<AttributeLayer>, Factory::Reuse::bind);
    factory.register_editor(EditorKind::filling, Factory::make<AttributeFilling>,
                            Factory::Reuse::bind);
}
