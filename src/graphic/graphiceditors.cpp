#include "graphiceditors.h"

#include "attribute335.h"
#include "attributefilling.h"
#include "attributelayer.h"
#include "ui_attributefilling.h"
#include "ui_attributelayer.h"

#include "attributes/attributeeditorfactory.h"
#include "attributes/panelcontext.h"
#include "foundation/itemroles.h"
#include "host/tarvelodatas.h"

#include <QLabel>
#include <QStandardItem>

namespace {

// The element's cells and the members' titles.
void layer_bind(AttributeLayer *editor, const EditorRequest &request, const PanelContext &context)
{
    const struct
    {
        const char *number;
        QStandardItem **value;
        QStandardItem **index;
        QLabel *label;
    } members[] = {
        {"141", &editor->qs_141_val, &editor->qs_141_ind, editor->ui->name_141},
        {"349", &editor->qs_349, nullptr, editor->ui->name_349},
        {"346", &editor->qs_346_val, &editor->qs_346_ind, editor->ui->name_346},
        {"345", &editor->qs_345_val, &editor->qs_345_ind, editor->ui->name_345},
        {"347", &editor->qs_347_val, &editor->qs_347_ind, editor->ui->name_347},
    };
    for (const auto &member : members) {
        const QString number = QString::fromLatin1(member.number);
        const auto row = request.members.constFind(number);
        if (row == request.members.constEnd() || request.element == nullptr)
            continue;
        if (QStandardItem *value = request.element->child(*row, col_cat_value))
            *member.value = value;
        if (member.index != nullptr) {
            if (QStandardItem *index = request.element->child(*row, col_cat_index))
                *member.index = index;
        }
        const AttributeDatasPtr definition = context.tarvelo != nullptr
                                                 ? context.tarvelo->attributes_dict.value(number)
                                                 : AttributeDatasPtr();
        if (definition) {
            member.label->setText(definition->name);
            member.label->setToolTip(definition->tooltips);
        }
    }
}

AttributeEditor *make_layer(const EditorRequest &request, const PanelContext &context)
{
    auto *editor = new AttributeLayer(context.tarvelo);
    layer_bind(editor, request, context);
    return editor;
}

// The element's cells and the members' titles.
void filling_bind(AttributeFilling *editor, const EditorRequest &request,
                  const PanelContext &context)
{
    const auto definition = [&context](const QString &number) {
        return context.tarvelo != nullptr ? context.tarvelo->attributes_dict.value(number)
                                          : AttributeDatasPtr();
    };
    const struct
    {
        const char *number;
        QStandardItem **value;
        QStandardItem **index;
    } members[] = {
        {"118", &editor->qs_118, nullptr},
        {"111", &editor->qs_111_val, &editor->qs_111_ind},
        {"252", &editor->qs_252_val, &editor->qs_252_ind},
        {"336", &editor->qs_336, nullptr},
    };
    for (const auto &member : members) {
        const QString number = QString::fromLatin1(member.number);
        const auto row = request.members.constFind(number);
        if (row == request.members.constEnd() || request.element == nullptr)
            continue;
        if (QStandardItem *value = request.element->child(*row, col_cat_value))
            *member.value = value;
        if (member.index != nullptr) {
            if (QStandardItem *index = request.element->child(*row, col_cat_index))
                *member.index = index;
        }
        const AttributeDatasPtr known = definition(number);
        if (!known)
            continue;
        if (number == QLatin1String("118")) {
            editor->ui->titre_infos->setText(known->name);
            editor->ui->titre_infos->setToolTip(known->tooltips);
        } else if (number == QLatin1String("111")) {
            for (QLabel *label :
                 {editor->ui->titre_hachurage, editor->ui->titre_motif, editor->ui->titre_style}) {
                label->setText(known->name);
                label->setToolTip(known->tooltips);
            }
        } else if (number == QLatin1String("252")) {
            editor->titre_couleur_2 = known->name;
        } else {
            editor->ui->titre_surface->setText(known->name);
            editor->ui->titre_surface->setToolTip(known->tooltips);
        }
    }
}

AttributeEditor *make_filling(const EditorRequest &request, const PanelContext &context)
{
    auto *editor = new AttributeFilling(context.tarvelo);
    filling_bind(editor, request, context);
    return editor;
}

} // namespace

void register_graphic_editors(AttributeEditorFactory &factory)
{
    factory.register_editor(
        EditorKind::texture, [](const EditorRequest &request, const PanelContext &context) {
            return new Attribute335(context.tarvelo, request.value, request.definition);
        });
    factory.register_editor(EditorKind::layer, make_layer);
    factory.register_editor(EditorKind::filling, make_filling);
    factory.register_binder(
        EditorKind::texture,
        [](AttributeEditor *editor, const EditorRequest &request, const PanelContext &context) {
            auto *texture = qobject_cast<Attribute335 *>(editor);
            if (texture == nullptr)
                return false;
            texture->rebind(context.tarvelo, request.value, request.definition);
            return true;
        });
    factory.register_binder(
        EditorKind::layer,
        [](AttributeEditor *editor, const EditorRequest &request, const PanelContext &context) {
            auto *layer = qobject_cast<AttributeLayer *>(editor);
            if (layer == nullptr || !layer->row_reset(context.tarvelo))
                return false;
            layer_bind(layer, request, context);
            return true;
        });
    factory.register_binder(
        EditorKind::filling,
        [](AttributeEditor *editor, const EditorRequest &request, const PanelContext &context) {
            auto *filling = qobject_cast<AttributeFilling *>(editor);
            if (filling == nullptr || !filling->row_reset(context.tarvelo))
                return false;
            filling_bind(filling, request, context);
            return true;
        });
}
