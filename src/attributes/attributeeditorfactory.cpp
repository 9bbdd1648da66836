/*
 * Chooses the editor for a row of the attribute panel by the kind in its request. The constructor
 * registers makers for two kinds, and register_editor adds or withdraws others while keeping the
 * maker table and the set of reusable kinds in step. create runs the registered maker and falls
 * back to read_only when there is none or when it returns null. read_only builds its text from the
 * request's cells, whose absence the helpers turn into empty text.
 */
#include "attributeeditorfactory.h"

#include "attributereadonly.h"
#include "attributetitle.h"
#include "attributeunknown.h"
#include "panelcontext.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "tree/catalogrows.h"

#include <QCoreApplication>
#include <QStandardItem>

namespace {

// A null cell reads as empty text, so callers can pass an unset request cell or the result of
// child() unchecked.
QString cell_text(const QStandardItem *cell)
{
    return cell != nullptr ? cell->text() : QString();
}

// The members' values of a group row, in member order.
QString group_values(const EditorRequest &request)
{
    QStringList numbers;
    switch (request.kind) {
    case EditorKind::layer:
        numbers = attribute_numbers(attribute_val_layer);
        break;
    case EditorKind::filling:
        numbers = attribute_numbers(attribute_val_fill);
        break;
    default:
        numbers = attribute_numbers(attribute_val_room);
        break;
    }
    QStringList values;
    for (const QString &number : qAsConst(numbers)) {
        // A member without a row in the request is left out, not shown empty: values A and C with
        // no row between them give "A | C". A member that has a row but no cell still adds an
        // empty entry.
        const auto row = request.members.constFind(number);
        if (row != request.members.constEnd() && request.element != nullptr)
            values.append(cell_text(request.element->child(*row, col_cat_value)));
    }
    return values.join(QStringLiteral(" | "));
}

QString element_names(const QList<QStandardItem *> &selection)
{
    QStringList names;
    for (const QStandardItem *item : selection)
        names.append(cell_text(item));
    return names.join(QStringLiteral(", "));
}

} // namespace

AttributeEditorFactory::AttributeEditorFactory()
{
    register_editor(EditorKind::title, make<AttributeTitle>, Reuse::bind);
    register_editor(EditorKind::unknown, make<AttributeUnknown>, Reuse::bind);
}

void AttributeEditorFactory::register_editor(EditorKind kind, Maker maker, Reuse reuse)
{
    // Reuse is decided anew at each registration: replacing a maker with the default Reuse::none
    // also ends the reuse its predecessor had. This test must come before the maker is moved into
    // the table below.
    if (maker && reuse == Reuse::bind)
        m_reusable.insert(kind);
    else
        m_reusable.remove(kind);
    if (maker)
        m_makers.insert(kind, std::move(maker));
    else
        m_makers.remove(kind);
}

AttributeEditor *AttributeEditorFactory::create(const EditorRequest &request,
                                                const PanelContext &context) const
{
    const auto maker = m_makers.constFind(request.kind);
    AttributeEditor *editor = maker != m_makers.constEnd() ? (*maker)(request, context) : nullptr;
    return editor != nullptr ? editor : read_only(request, context);
}

AttributeEditor *AttributeEditorFactory::read_only(const EditorRequest &request,
                                                   const PanelContext &)
{
    const AttributeDatas *definition = request.definition.get();
    const QString name = definition != nullptr ? definition->name : QString();
    const QString tooltip = definition != nullptr ? definition->tooltips : QString();
    switch (request.kind) {
    case EditorKind::name:
        return new AttributeReadOnly(attribut_default_obj.current, name, tooltip,
                                     request.selection.size() > 1 ? element_names(request.selection)
                                                                  : cell_text(request.element));
    case EditorKind::code:
        return new AttributeReadOnly(attribut_default_obj.current, name, tooltip,
                                     cell_text(request.element));
    case EditorKind::link:
        return new AttributeReadOnly(QString(),
                                     QCoreApplication::translate("AttributesDetailLoader", "Lien"),
                                     QString(), request.link_title);
    // A group has several value cells, so its text is joined from the members instead of being
    // read from request.value.
    case EditorKind::layer:
    case EditorKind::filling:
    case EditorKind::room:
        return new AttributeReadOnly(request.number, name, tooltip, group_values(request));
    default:
        return new AttributeReadOnly(request.number, name, tooltip, cell_text(request.value));
    }
}
