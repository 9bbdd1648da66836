#include "valueeditors.h"

#include "attributecheckbox.h"
#include "attributecombobox.h"
#include "attributedate.h"
#include "attributeeditorfactory.h"
#include "attributelineedit.h"
#include "attributelineeditstr.h"
#include "attributesdetailloader.h"
#include "panelcontext.h"

#include "foundation/itemroles.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

namespace {

QString loaded_version(const PanelContext &context)
{
    return context.tarvelo != nullptr ? context.tarvelo->version_tarvelo_current : QString();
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
                                 links_description_set(model->invisibleRootItem(), name,
                                                       description);
                         });
    }
    return editor;
}

} // namespace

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
}

int links_description_set(QStandardItem *root, const QString &material_name,
                          const QString &description)
{
    if (root == nullptr)
        return 0;
    int written = 0;
    for (int row = 0; row < root->rowCount(); ++row) {
        QStandardItem *child = root->child(row, col_cat_value);
        if (child == nullptr || !CatalogItem::is_element(child))
            continue;
        if (CatalogItem::is_kind(child, ItemKind::link)) {
            QStandardItem *desc = root->child(row, col_cat_desc);
            if (desc != nullptr && child->text().compare(material_name, Qt::CaseInsensitive) == 0) {
                if (desc->text() != description)
                    desc->setText(description);
                ++written;
            }
            continue;
        }
        written += links_description_set(child, material_name, description);
    }
    return written;
}
