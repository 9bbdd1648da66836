/*
 * Registers under EditorKind::room a function that builds a new AttributeRoom on each call, hands
 * it its own copy of the captured `formula_close`, and gives it the request's element and rows
 * before returning it.
 */
#include "roomeditor.h"

#include "attributeroom.h"

#include "attributes/attributeeditorfactory.h"
#include "attributes/editorrequest.h"
#include "attributes/panelcontext.h"

void register_room_editor(AttributeEditorFactory &factory, std::function<void()> formula_close)
{
    factory.register_editor(EditorKind::room,
                            [formula_close](const EditorRequest &request,
                                            const PanelContext &context) -> AttributeEditor * {
                                auto *block = new AttributeRoom(context.tarvelo, formula_close);
                                block->set_cells(request.element, request.members);
                                return block;
                            });
}
