/*
 * Builds the editors of the attribute panel and connects them to the catalog around it.
 * register_value_editors gives the factory a creator for each kind: a make_ function where signals
 * have to be connected, the factory's own template elsewhere. When the PanelContext brings a
 * handler for a rename, a description or a jump, that handler does the work; otherwise it is done
 * on the shown catalog through MaterialRegistry and the hierarchy. material_names_upper stands
 * apart from the editors and gathers titles from the tree.
 */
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
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"
#include "ui_attributelink.h"

namespace {

// The description signal gets at most one receiver: the context's handler, else the registry of
// the hierarchy's model. With neither of them the editor still works, but its signal goes nowhere.
AttributeEditor *make_text(const EditorRequest &request, const PanelContext &context)
{
    auto *editor = new AttributeLineeditStr(request, context);
    if (context.loader != nullptr)
        QObject::connect(context.loader, &AttributesDetailLoader::width_changed, editor,
                         &AttributeLineeditStr::adjust_width);
    if (context.material_desc_changed) {
        // The editor is also the context object of the connection, so the handler is dropped
        // together with the editor.
        QObject::connect(editor, &AttributeLineeditStr::link_desc_changed_signal, editor,
                         context.material_desc_changed);
    } else if (context.hierarchy != nullptr) {
        Hierarchy *hierarchy = context.hierarchy;
        QObject::connect(editor, &AttributeLineeditStr::link_desc_changed_signal, editor,
                         [hierarchy](const QString &name, const QString &description) {
                             // The model is asked for at each signal rather than captured, so the
                             // update goes to the one the hierarchy holds at that moment, and is
                             // skipped when it holds none.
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

AttributeEditor *make_code(const EditorRequest &request, const PanelContext &context)
{
    auto *editor = new AttributeCode(request, context);
    // One receiver or the other, never both: a rename passed to the context's handler and to the
    // registry would be carried out twice.
    if (context.material_code_renamed) {
        QObject::connect(editor, &AttributeCode::code_changed_signal, editor,
                         context.material_code_renamed);
    } else {
        QStandardItem *root = context.shown_root();
        QObject::connect(editor, &AttributeCode::code_changed_signal, editor,
                         [root](const QString &old_title, const QString &new_title) {
                             MaterialRegistry(root).material_code_renamed(old_title, new_title);
                         });
    }
    // The settings dialog may reload the catalog, and the panel with it, before it returns.
    if (context.catalog_settings)
        QObject::connect(editor, &AttributeCode::attribute_defaul_signal, editor,
                         [editor, settings = context.catalog_settings] {
                             // The loader is read from the editor before settings() runs, and the
                             // editor is not used afterwards. The scope object stays alive until
                             // the dialog has returned.
                             const AttributesDetailLoader::Acting acting(editor->loader());
                             settings();
                         });
    connect_header(editor, context);
    return editor;
}

AttributeEditor *make_name(const EditorRequest &request, const PanelContext &context)
{
    auto *editor = new AttributeName(request, context);
    // Without a catalog there is no history to record in, and an icon change is simply not
    // recorded.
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
    // Selection goes by guid, not by item pointer. A null element or a missing hierarchy makes
    // this a silent no-op, so callers report a failed search themselves.
    if (hierarchy != nullptr && element != nullptr)
        hierarchy->tree_select_list({element->data(guid_role).toString()});
}

void goto_material(const PanelContext &context, const QString &material)
{
    // A handler in the context takes over the whole jump, including what happens when the material
    // does not exist.
    if (context.goto_material) {
        context.goto_material(material);
        return;
    }
    // shown_root() is called at the click, not when the editor is built, so the search runs in the
    // catalog shown at that time.
    const QStandardItem *found =
        MaterialRegistry(context.shown_root()).get_qs_by_material_name(material);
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
        MaterialRegistry(context.shown_root()).get_qs_by_material_name(material);
    // An unknown material leaves holder null: the loop is skipped and the user gets the same
    // message as for a missing component.
    for (int row = 0; holder != nullptr && row < holder->rowCount(); ++row) {
        const QStandardItem *child = holder->child(row, col_cat_value);
        // Only direct children of the material count, and the title has to match exactly, case
        // included. An attribute row with the text "Porte" is passed over; the first component
        // titled "Porte" ends the search.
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
    // The context is captured by value, here and below: the reference ends with this call, while
    // the link can be opened as long as the editor lives.
    QObject::connect(editor, &AttributeLink::material_open, editor,
                     [context](const QString &material) { goto_material(context, material); });
    QObject::connect(editor, &AttributeLink::component_open, editor,
                     [context](const QString &material, const QString &component) {
                         goto_component(context, material, component);
                     });
    return editor;
}

} // namespace

// A kind that needs its signals connected has to be registered with its make_ function. Given the
// plain template instead, the editor would be built but its renames, icon changes or jumps would
// reach nobody.
void register_value_editors(AttributeEditorFactory &factory)
{
    using Reuse = AttributeEditorFactory::Reuse;
    using Factory = AttributeEditorFactory;
    factory.register_editor(EditorKind::line, Factory::make<AttributeLineedit>, Reuse::bind);
    factory.register_editor(EditorKind::text, make_text, Reuse::bind);
    factory.register_editor(EditorKind::combo, Factory::make<AttributeCombobox>, Reuse::bind);
    factory.register_editor(EditorKind::checkbox, Factory::make<AttributeCheckbox>, Reuse::bind);
    factory.register_editor(EditorKind::date, Factory::make<AttributeDate>, Reuse::bind);
    factory.register_editor(EditorKind::code, make_code, Reuse::bind);
    factory.register_editor(EditorKind::name, make_name, Reuse::bind);
    // A link row owns its preview: each row gets its own.
    factory.register_editor(EditorKind::link, make_link);
}

// Walks the tree depth first, in row order, and enters folders only, so nothing is looked for
// inside a material. A root holding the material "Mur", a folder with "Dalle" and then the
// material "Toit" gives MUR, DALLE, TOIT. Titles that occur twice are listed twice, and a null
// root gives an empty list.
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
