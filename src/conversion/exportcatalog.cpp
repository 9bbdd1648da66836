/*
 * Turns a catalog tree into an XML file, all within the constructor: the tree is walked
 * recursively into a libxml document, which is then serialized and saved with a byte order mark
 * and CRLF line ends. save_hierarchy creates the folder and component elements and hands each
 * component to save_attributes, which filters and encodes its attribute rows. That step reads the
 * host lookup, so the constructor fills it before the save starts. Checks that stop the work
 * before the save go through fail.
 */
#include "exportcatalog.h"

#include "document/attributewriter.h"
#include "document/layerstyle.h"
#include "document/tarvelolookup.h"

#include "foundation/attributetables.h"
#include "foundation/backup.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/usermessage.h"
#include "foundation/xmldocument.h"
#include "foundation/xmltools.h"

#include "tree/catalogitem.h"

#include <QElapsedTimer>
#include <QStandardItemModel>

namespace {

const QString number_202 = QStringLiteral("202");
const QString number_207 = QStringLiteral("207");
const QString number_349 = QStringLiteral("349");
const QByteArray utf8_bom = QByteArrayLiteral("\xEF\xBB\xBF");

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("convert_extern"), QStringLiteral("ExportCatalog"), function, detail});
}

xmlNodePtr add_element(xmlNodePtr parent, const char *tag)
{
    // The new node is linked into its parent's document, which owns it, so callers never free it.
    // No text content is passed: every value goes into an XML attribute.
    return xmlNewChild(parent, nullptr, BAD_CAST tag, nullptr);
}

} // namespace

ExportCatalog::ExportCatalog(const QStandardItemModel *model, TarveloDatas *tarvelo,
                             const QString &file_path, const QString &brand)
    : m_model(model), m_tarvelo(tarvelo), m_file_path(file_path), m_brand(brand)
{
    // Without the host's data the lookup stays as built by default; sauvegarde_catalogue then
    // refuses before anything reads it.
    if (m_tarvelo)
        m_host = tarvelo_attribute_lookup(m_tarvelo);
    m_result = sauvegarde_catalogue();
}

bool ExportCatalog::sauvegarde_catalogue()
{
    QElapsedTimer counter;
    counter.start();
    if (!m_model || !m_tarvelo)
        return fail(QStringLiteral("no catalog"));
    if (m_file_path.isEmpty())
        return fail(QStringLiteral("no path"));
    const QByteArray brand = m_brand.toUtf8();
    // The brand becomes the root element's name, so it must follow XML naming: "My Brand" (a
    // space) or "3D" (a leading digit) is refused here, before a document is created.
    if (brand.isEmpty() || xmlValidateNameValue(BAD_CAST brand.constData()) == 0)
        return fail(QStringLiteral("the brand is no XML name : ") + m_brand);

    XmlDocument document = XmlDocument::create(m_brand);
    if (!document)
        return fail(QStringLiteral("no document"));
    // The invisible root stands for no element of its own; its children land directly under the
    // brand element.
    save_hierarchy(m_model->invisibleRootItem(), document.root());

    QString error;
    QByteArray content = xml_to_bytes(document.get(), QStringLiteral("UTF-8"), false, &error);
    if (content.isEmpty())
        return fail(error);
    // Line breaks inside values are written as character references, so every raw line feed
    // ends a line of the layout.
    content.replace("\n", "\r\n");
    // save_with_backup tells the failure in one sentence naming the file and why.
    if (!save_with_backup(m_file_path, utf8_bom + content, default_backup_limit, true, &error)) {
        log_line(QStringLiteral("sauvegarde_catalogue"), error);
        return false;
    }
    log_line(QStringLiteral("sauvegarde_catalogue"),
             QStringLiteral("%1 : %2 ms").arg(m_file_path).arg(counter.elapsed()));
    return true;
}

// Returns false in each case, so that a caller can log, tell the user and leave in one statement.
bool ExportCatalog::fail(const QString &error)
{
    log_line(QStringLiteral("sauvegarde_catalogue"), m_file_path + QStringLiteral(" : ") + error);
    // The foundation's own wording, shared with every failed write.
    show_user_message(
        label_value(QCoreApplication::translate("tools", "Une erreur est survenue."), m_file_path),
        error_icon, error);
    return false;
}

void ExportCatalog::save_hierarchy(const QStandardItem *parent, xmlNodePtr xml_parent)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        // The cell is dereferenced just below without a null check, so this test must also turn
        // missing cells away.
        if (!CatalogItem::is_element(cell))
            continue;
        const ItemKind kind = CatalogItem::from(cell)->kind();
        if (kind == ItemKind::link)
            continue;
        const QStandardItem *description = parent->child(row, col_cat_desc);
        // Leaving here drops the whole subtree of the row, not just its description.
        if (!description) {
            log_line(QStringLiteral("save_hierarchy"),
                     QStringLiteral("no description cell : ") + cell->text());
            continue;
        }
        switch (kind) {
        case ItemKind::folder: {
            xmlNodePtr folder = add_element(xml_parent, "Folder");
            xml_set_attribute(folder, "name", cell->text());
            xml_set_attribute(folder, "description", description->text());
            save_hierarchy(cell, folder);
            break;
        }
        case ItemKind::material:
            // Its components land in the enclosing folder.
            save_hierarchy(cell, xml_parent);
            break;
        case ItemKind::component: {
            // A component's children are not walked by this method; only its attribute rows are
            // written, by save_attributes.
            const CatalogItem *component = CatalogItem::from(cell);
            xmlNodePtr element = add_element(xml_parent, "Component");
            xml_set_attribute(element, "name", cell->text());
            xml_set_attribute(element, "description", description->text());
            // The unit comes from attribute 202, which save_attributes therefore leaves out of the
            // Attribute elements.
            xml_set_attribute(element, "unit",
                              component->get_attribute_value_by_number(number_202));
            save_attributes(cell, element);
            break;
        }
        default:
            break;
        }
    }
}

void ExportCatalog::save_attributes(const QStandardItem *component, xmlNodePtr xml_component)
{
    const AttributeWriter encoder(&m_host, QString());
    // The flags keep their defaults until row 349 is met, then filter that row and those after it.
    // Rows before it are judged by the defaults, so the order of the rows matters.
    LayerStyleFlags layer_style;
    for (int row = 0; row < component->rowCount(); ++row) {
        const QStandardItem *value_cell = component->child(row, col_cat_value);
        const QStandardItem *number_cell = component->child(row, col_cat_number);
        // Attribute rows are expected first among the children: the first row of another kind ends
        // the loop, and an attribute placed after it is not written.
        if (!CatalogItem::is_kind(value_cell, ItemKind::attribute) || !number_cell)
            break;
        const QString number = number_cell->text();
        if (number == number_207 || number == number_202)
            continue;
        const QString value = value_cell->text();
        // Only the listed numbers are dropped when empty; for the others an empty value goes on to
        // the encoder.
        if (value.isEmpty() && attributes_with_no_val_no_save_list.contains(number))
            continue;
        if (number == number_349)
            layer_style = LayerStyleFlags::from_value(value);
        if (!layer_style.writes(number))
            continue;
        const std::optional<QString> option = m_host.option(number);
        if (!option) {
            log_line(QStringLiteral("save_attributes"),
                     QStringLiteral("unknown attribute : ") + number);
            continue;
        }
        const QStandardItem *index_cell = component->child(row, col_cat_index);
        const QString index = index_cell ? index_cell->text() : QString();
        // A null pointer keeps a row without an index cell distinct from one whose index text is
        // empty.
        const std::optional<QString> encoded =
            encoder.encode(number, *option, value, index_cell ? &index : nullptr);
        if (!encoded)
            continue;
        // The element is added only once the value is encoded, so a refused value leaves no empty
        // Attribute behind.
        xmlNodePtr attribute = add_element(xml_component, "Attribute");
        xml_set_attribute(attribute, "id", number);
        xml_set_attribute(attribute, "value", *encoded);
    }
}
