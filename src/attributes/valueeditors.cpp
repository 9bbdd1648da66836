#include "valueeditors.h"

#include "attributecheckbox.h"
#include "attributecode.h"
#include "attributecombobox.h"
#include "attributedate.h"
#include "attributeeditorfactory.h"
#include "attributelineedit.h"
#include "attributelineeditstr.h"
#include "attributelink.h"
#include "attributename.h"
#include "attributesdetailloader.h"
#include "panelcontext.h"

#include "document/materialregistry.h"
#include "document/ui/catalogdatas.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"
#include "ui_attributelink.h"

namespace {

QString loaded_version(const PanelContext &context)
{
    return context.tarvelo != nullptr ? context.tarvelo->version_tarvelo_current : QString();
}

QStandardItem *shown_root(const PanelContext &context)
{
    CatalogModel *model = context.hierarchy != nullptr ? context.hierarchy->cat_model() : nullptr;
    return model != nullptr ? model->invisibleRootItem() : nullptr;
}

AttributeEditor *make_text(const EditorRequest &request, const PanelContext &context)
{
    auto *editor =
        new AttributeLineeditStr(loaded_version(context), request.value, request.description,
                                 request.definition, request.list_item, request.is_material);
    if (context.loader != nullptr)
        QObject::connect(context.loader, &AttributesDetailLoader::width_changed, editor,
                         &AttributeLineeditStr::adjust_width);
    if (context.material_desc_changed) {
        QObject::connect(editor, &AttributeLineeditStr::link_desc_changed_signal, editor,
                         context.material_desc_changed);
    } else if (context.hierarchy != nullptr) {
        Hierarchy *hierarchy = context.hierarchy;
        QObject::connect(editor, &AttributeLineeditStr::link_desc_changed_signal, editor,
                         [hierarchy](const QString &name, const QString &description) {
                             if (CatalogModel *model = hierarchy->cat_model())
                                 MaterialRegistry(model->invisibleRootItem())
                                     .material_desc_changed(name, description);
                         });
    }
    return editor;
}

// A rename refits the tree's name column.
void connect_header(AttributeEditor *editor, const PanelContext &context)
{
    if (context.hierarchy != nullptr)
        QObject::connect(editor, &AttributeEditor::attribute_changed_signal, context.hierarchy,
                         &Hierarchy::header_manage);
}

// The names a code row refuses; a linked material's link count is brought up to date first.
QStringList code_row_prepare(const EditorRequest &request, const PanelContext &context)
{
    const bool material = CatalogItem::is_kind(request.element, ItemKind::material);
    QStringList forbidden = request.forbidden_names;
    // A material is always among the catalog's materials: an empty list means nobody gave one.
    if (material && forbidden.isEmpty())
        forbidden = material_names_upper(shown_root(context));
    // A linked material shows its current link count.
    if (material && request.material_linked && context.catalog != nullptr)
        context.catalog->material_update_link_number(request.element->text());
    return material ? forbidden : QStringList();
}

AttributeEditor *make_code(const EditorRequest &request, const PanelContext &context)
{
    auto *editor = new AttributeCode(request.element, request.material_linked,
                                     code_row_prepare(request, context), request.definition);
    if (context.material_code_renamed) {
        QObject::connect(editor, &AttributeCode::code_changed_signal, editor,
                         context.material_code_renamed);
    } else {
        QStandardItem *root = shown_root(context);
        QObject::connect(editor, &AttributeCode::code_changed_signal, editor,
                         [root](const QString &old_title, const QString &new_title) {
                             MaterialRegistry(root).material_code_renamed(old_title, new_title);
                         });
    }
    // The settings dialog may reload the catalog, and the panel with it, before it returns.
    if (context.catalog_settings)
        QObject::connect(editor, &AttributeCode::attribute_defaul_signal, editor,
                         [settings = context.catalog_settings] {
                             const AttributeEditor::Acting acting;
                             settings();
                         });
    connect_header(editor, context);
    return editor;
}

QList<QStandardItem *> several_folders(const EditorRequest &request)
{
    return request.selection.size() > 1 ? request.selection : QList<QStandardItem *>();
}

AttributeEditor *make_name(const EditorRequest &request, const PanelContext &context)
{
    auto *editor = new AttributeName(context.tarvelo, request.element, several_folders(request));
    if (context.catalog != nullptr)
        QObject::connect(editor, &AttributeName::icon_changed_signal, context.catalog,
                         [history = &context.catalog->history()](QStandardItem *folder) {
                             history->recorder().history_change_icon(folder);
                         });
    connect_header(editor, context);
    return editor;
}

void not_found(const QString &message)
{
    MessageDialog dialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                         QString(), QString(), QString(), warning_icon);
}

// Selects an element of the shown catalog, as the document's jumps do when nobody gave them.
void select_element(Hierarchy *hierarchy, const QStandardItem *element)
{
    if (hierarchy != nullptr && element != nullptr)
        hierarchy->tree_select_list({element->data(guid_role).toString()});
}

void goto_material(const PanelContext &context, const QString &material)
{
    if (context.goto_material) {
        context.goto_material(material);
        return;
    }
    const QStandardItem *found =
        MaterialRegistry(shown_root(context)).get_qs_by_material_name(material);
    if (found == nullptr) {
        not_found(QCoreApplication::translate("AttributeLink", "L'ouvrage n'a pas été trouvé."));
        return;
    }
    select_element(context.hierarchy, found);
}

void goto_component(const PanelContext &context, const QString &material, const QString &component)
{
    if (context.goto_component) {
        context.goto_component(material, component);
        return;
    }
    const QStandardItem *holder =
        MaterialRegistry(shown_root(context)).get_qs_by_material_name(material);
    for (int row = 0; holder != nullptr && row < holder->rowCount(); ++row) {
        const QStandardItem *child = holder->child(row, col_cat_value);
        if (CatalogItem::is_kind(child, ItemKind::component) && child->text() == component) {
            select_element(context.hierarchy, child);
            return;
        }
    }
    not_found(QCoreApplication::translate("AttributeLink", "Le composant n'a pas été trouvé."));
}

AttributeEditor *make_link(const EditorRequest &request, const PanelContext &context)
{
    auto *editor = new AttributeLink(context.tarvelo, request.link_model);
    set_text_fitted(editor->ui->nom_attr, request.link_title);
    editor->material_name = request.text;
    QObject::connect(editor, &AttributeLink::material_open, editor,
                     [context](const QString &material) { goto_material(context, material); });
    QObject::connect(editor, &AttributeLink::component_open, editor,
                     [context](const QString &material, const QString &component) {
                         goto_component(context, material, component);
                     });
    return editor;
}

} // namespace

static void register_value_binders(AttributeEditorFactory &factory);

void register_value_editors(AttributeEditorFactory &factory)
{
    factory.register_editor(
        EditorKind::line, [](const EditorRequest &request, const PanelContext &context) {
            return new AttributeLineedit(loaded_version(context), request.value, request.definition,
                                         request.is_material);
        });
    factory.register_editor(EditorKind::text, make_text);
    factory.register_editor(
        EditorKind::combo, [](const EditorRequest &request, const PanelContext &) {
            return new AttributeCombobox(request.definition, request.value, request.index);
        });
    factory.register_editor(EditorKind::checkbox,
                            [](const EditorRequest &request, const PanelContext &) {
                                return new AttributeCheckbox(request.value, request.definition);
                            });
    factory.register_editor(EditorKind::date,
                            [](const EditorRequest &request, const PanelContext &) {
                                return new AttributeDate(request.value, request.definition);
                            });
    factory.register_editor(EditorKind::code, make_code);
    factory.register_editor(EditorKind::name, make_name);
    factory.register_editor(EditorKind::link, make_link);
    register_value_binders(factory);
}

// What binds those editors, but the link's, to a later row.
static void register_value_binders(AttributeEditorFactory &factory)
{
    factory.register_binder(
        EditorKind::line,
        [](AttributeEditor *editor, const EditorRequest &request, const PanelContext &context) {
            auto *line = qobject_cast<AttributeLineedit *>(editor);
            if (line == nullptr)
                return false;
            line->rebind(loaded_version(context), request.value, request.definition,
                         request.is_material);
            return true;
        });
    factory.register_binder(
        EditorKind::text,
        [](AttributeEditor *editor, const EditorRequest &request, const PanelContext &context) {
            auto *text = qobject_cast<AttributeLineeditStr *>(editor);
            if (text == nullptr)
                return false;
            text->rebind(loaded_version(context), request.value, request.description,
                         request.definition, request.list_item, request.is_material);
            return true;
        });
    factory.register_binder(EditorKind::combo, [](AttributeEditor *editor,
                                                  const EditorRequest &request,
                                                  const PanelContext &) {
        auto *combo = qobject_cast<AttributeCombobox *>(editor);
        return combo != nullptr && combo->rebind(request.definition, request.value, request.index);
    });
    factory.register_binder(
        EditorKind::checkbox,
        [](AttributeEditor *editor, const EditorRequest &request, const PanelContext &) {
            auto *box = qobject_cast<AttributeCheckbox *>(editor);
            if (box == nullptr)
                return false;
            box->rebind(request.value, request.definition);
            return true;
        });
    factory.register_binder(
        EditorKind::date,
        [](AttributeEditor *editor, const EditorRequest &request, const PanelContext &) {
            auto *date = qobject_cast<AttributeDate *>(editor);
            if (date == nullptr)
                return false;
            date->rebind(request.value, request.definition);
            return true;
        });
    factory.register_binder(
        EditorKind::code,
        [](AttributeEditor *editor, const EditorRequest &request, const PanelContext &context) {
            auto *code = qobject_cast<AttributeCode *>(editor);
            if (code == nullptr)
                return false;
            code->rebind(request.element, request.material_linked,
                         code_row_prepare(request, context), request.definition);
            return true;
        });
    factory.register_binder(
        EditorKind::name,
        [](AttributeEditor *editor, const EditorRequest &request, const PanelContext &context) {
            auto *name = qobject_cast<AttributeName *>(editor);
            if (name == nullptr)
                return false;
            name->rebind(context.tarvelo, request.element, several_folders(request));
            return true;
        });
}

QStringList material_names_upper(const QStandardItem *root)
{
    QStringList names;
    if (root == nullptr)
        return names;
    for (int row = 0; row < root->rowCount(); ++row) {
        const QStandardItem *child = root->child(row, col_cat_value);
        if (CatalogItem::is_kind(child, ItemKind::material))
            names.append(child->text().toUpper());
        else if (CatalogItem::is_kind(child, ItemKind::folder))
            names += material_names_upper(child);
    }
    return names;
}
