#include "graphiceditors.h"

#include "attribute335.h"
#include "attributefilling.h"
#include "attributelayer.h"

#include "attributes/attributeeditorfactory.h"

void register_graphic_editors(AttributeEditorFactory &factory)
{
    using Reuse = AttributeEditorFactory::Reuse;
    factory.register_editor(
        EditorKind::texture,
        [](const EditorRequest &request, const PanelContext &context) {
            return new Attribute335(request, context);
        },
        Reuse::bind);
    factory.register_editor(
        EditorKind::layer,
        [](const EditorRequest &request, const PanelContext &context) {
            return new AttributeLayer(request, context);
        },
        Reuse::bind);
    factory.register_editor(
        EditorKind::filling,
        [](const EditorRequest &request, const PanelContext &context) {
            return new AttributeFilling(request, context);
        },
        Reuse::bind);
}
