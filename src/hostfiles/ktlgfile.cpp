/*
 * Converts between the assigned-library XML and a two-level model: kinds at the top, their entries
 * as child rows of two cells. Loading gathers the kind elements, checks each id against the fixed
 * tables and the attribute definitions, and logs and skips what fails. Saving goes the other way:
 * the model is serialized to bytes first, and only a non-empty result reaches the disk. Entries
 * skipped while loading are absent from the model and therefore from a later save. Exceptions
 * derived from std::exception end as a logged failure in load and save.
 */
#include "ktlgfile.h"

#include "ktlgtables.h"
#include "makro.h"
#include "makroattribute.h"

#include "foundation/backup.h"
#include "foundation/logger.h"
#include "foundation/xmltools.h"
#include "host/attributesdict.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardItemModel>

#include <exception>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hostfiles"), QStringLiteral("KtlgFile"), function, detail});
}

bool is_element(xmlNodePtr node, const char *name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST name) == 0;
}

// Searches at any depth and appends in document order, so the wrapper elements around the kinds do
// not matter. The search also goes on inside a match.
void collect_makro(xmlNodePtr parent, QList<xmlNodePtr> &found)
{
    for (xmlNodePtr child = parent->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (is_element(child, "MakroTyp"))
            found.append(child);
        collect_makro(child, found);
    }
}

// Builds the two cells of one entry, or an empty list when a check fails, which the caller takes
// as "skip this entry". Both cells carry the same ids, default data and order; only their text
// differs. Nothing is allocated until every check has passed, so an early return leaks no items.
QList<QStandardItem *> entry_row(xmlNodePtr element, const KtlgMakroKind &kind,
                                 const AttributesDict &attributes)
{
    bool present = false;
    const QString id = xml_attribute(element, "id", &present);
    const KtlgAttributeId *attribute = present ? ktlg_attribute_id(id) : nullptr;
    if (!attribute) {
        log_line(QStringLiteral("ktlg_load"), QStringLiteral("unknown attribute id : ") + id);
        return {};
    }
    const QString number = attribute->number.toString();
    const AttributeDatasPtr datas = attributes.value(number);
    if (!datas) {
        log_line(QStringLiteral("ktlg_load"), QStringLiteral("attribute not defined : ") + number);
        return {};
    }
    const QString catalog_id = xml_attribute(element, "catalog_id", &present);
    if (!present) {
        log_line(QStringLiteral("ktlg_load"), QStringLiteral("no catalog_id : ") + id);
        return {};
    }
    QString catalog_name;
    // For another database the table's fixed label wins and the file's catalog_name is not even
    // read; catalog_id "111" shows "TARVELO ZORV". Any other id must bring its own catalog_name.
    if (const KtlgOtherDb *db = ktlg_other_db(catalog_id)) {
        catalog_name = db->label.toString();
    } else {
        catalog_name = xml_attribute(element, "catalog_name", &present);
        if (!present) {
            log_line(QStringLiteral("ktlg_load"), QStringLiteral("no catalog_name : ") + id);
            return {};
        }
    }
    // Compares with the default of this kind: attribute "5" is the default under kind "5" but not
    // under kind "1", whose default is "1".
    const bool is_default = kind.attribute_default == id;
    const QString catalog_default = kind.catalog_default.toString();
    return {new MakroAttribute(number + QStringLiteral(" -- ") + datas->name, id, catalog_id,
                               is_default, catalog_default, attribute->order),
            new MakroAttribute(catalog_name, id, catalog_id, is_default, catalog_default,
                               attribute->order)};
}

} // namespace

// Clearing the model also drops its columns and header labels, so both are set again afterwards.
void KtlgFile::ktlg_model_prepare(QStandardItemModel &model)
{
    model.clear();
    model.setColumnCount(2);
    model.setHorizontalHeaderLabels({QCoreApplication::translate("KtlgFile", "Attribut"),
                                     QCoreApplication::translate("KtlgFile", "Catalogue")});
}

KtlgFile::LoadResult KtlgFile::ktlg_load(const QString &file_path, QStandardItemModel &model,
                                         const AttributesDict &attributes)
{
    try {
        if (!QFileInfo(file_path).isFile()) {
            log_line(QStringLiteral("ktlg_load"), QStringLiteral("no file : ") + file_path);
            return LoadResult::unreadable;
        }
        const XmlDocument document = xml_get_root(file_path);
        if (!document) {
            log_line(QStringLiteral("ktlg_load"), QStringLiteral("not parsable : ") + file_path);
            return LoadResult::unreadable;
        }
        QList<xmlNodePtr> makro_list;
        collect_makro(document.root(), makro_list);
        if (makro_list.isEmpty()) {
            log_line(QStringLiteral("ktlg_load"), QStringLiteral("no MakroTyp : ") + file_path);
            return LoadResult::no_makro;
        }
        // Reached only once the file has parsed and holds at least one kind; the earlier returns
        // leave the model's content untouched.
        ktlg_model_prepare(model);
        for (xmlNodePtr makro_element : qAsConst(makro_list)) {
            bool present = false;
            const QString id = xml_attribute(makro_element, "id", &present);
            const KtlgMakroKind *kind = present ? ktlg_makro_kind(id) : nullptr;
            // An unknown kind is skipped together with its entries. The hidden kinds named "?" are
            // in the table, so they are loaded and survive a save.
            if (!kind) {
                log_line(QStringLiteral("ktlg_load"), QStringLiteral("unknown kind : ") + id);
                continue;
            }
            auto *makro = new Makro(id, ktlg_makro_name(*kind), kind->order.toString());
            // A kind has no catalog of its own; its second cell is enabled only, so it can be
            // neither selected nor edited.
            auto *empty = new QStandardItem();
            empty->setFlags(Qt::ItemIsEnabled);
            for (xmlNodePtr child = makro_element->children; child; child = child->next) {
                if (child->type != XML_ELEMENT_NODE)
                    continue;
                const QList<QStandardItem *> row = entry_row(child, *kind, attributes);
                if (!row.isEmpty())
                    makro->appendRow(row);
            }
            // The model takes ownership of both items, and through the kind item of the entry rows
            // below it.
            model.appendRow({makro, empty});
        }
        return LoadResult::ok;
    } catch (const std::exception &error) {
        log_line(QStringLiteral("ktlg_load"), QString::fromUtf8(error.what()));
        return LoadResult::unreadable;
    }
}

QByteArray KtlgFile::ktlg_bytes(const QStandardItemModel &model, int version_int)
{
    XmlDocument document = XmlDocument::create(QStringLiteral("CatalogData"));
    xmlNodePtr root = document.root();
    if (!root)
        return {};
    // These calls only declare the two prefixes on the root; they do not put the root itself into
    // either namespace.
    xmlNewNs(root, BAD_CAST "http://www.w3.org/2001/XMLSchema", BAD_CAST "xsd");
    xmlNewNs(root, BAD_CAST "http://www.w3.org/2001/XMLSchema-instance", BAD_CAST "xsi");
    xml_set_attribute(root, "Region", QStringLiteral("DE"));
    // Written from 2025 on: 2024 and the unknown version -1 both go without this element.
    if (version_int > 2024)
        xmlNewTextChild(root, nullptr, BAD_CAST "CurrentVersion", BAD_CAST "1.1");
    xmlNodePtr makro_def = xmlNewChild(root, nullptr, BAD_CAST "MakroDef", nullptr);
    for (int row = 0; row < model.rowCount(); ++row) {
        // Items of another class give null here and are left out of the document.
        const auto *makro = dynamic_cast<const Makro *>(model.item(row, 0));
        if (!makro)
            continue;
        xmlNodePtr makro_element = xmlNewChild(makro_def, nullptr, BAD_CAST "MakroTyp", nullptr);
        xml_set_attribute(makro_element, "id", makro->id_val);
        for (int child = 0; child < makro->rowCount(); ++child) {
            // Column 1 is read because its text is the catalog name; column 0 holds the
            // attribute's number and name.
            const auto *entry = dynamic_cast<const MakroAttribute *>(makro->child(child, 1));
            if (!entry)
                continue;
            xmlNodePtr element =
                xmlNewChild(makro_element, nullptr, BAD_CAST "MaterialTyp", nullptr);
            xml_set_attribute(element, "id", entry->id_val);
            xml_set_attribute(element, "catalog_id", entry->catalog_id);
            // Only ids "116" and "1006" write the cell's text. For the other databases the name
            // stays empty, since loading takes their label from the table by catalog_id.
            const bool named = entry->catalog_id == ktlg_catalog_named ||
                               entry->catalog_id == ktlg_catalog_default;
            xml_set_attribute(element, "catalog_name", named ? entry->text() : QString());
        }
    }
    QString error;
    const QByteArray bytes = xml_to_bytes(document.get(), QStringLiteral("UTF-8"), false, &error);
    if (bytes.isEmpty())
        log_line(QStringLiteral("ktlg_bytes"), error);
    return bytes;
}

bool KtlgFile::ktlg_save(const QString &file_path, const QStandardItemModel &model, int version_int,
                         bool message)
{
    try {
        const QByteArray bytes = ktlg_bytes(model, version_int);
        // Empty bytes mean the document could not be built; stopping here keeps an existing file
        // from being replaced by an empty one.
        if (bytes.isEmpty())
            return false;
        if (!save_with_backup(file_path, bytes, default_backup_limit, message)) {
            log_line(QStringLiteral("ktlg_save"), QStringLiteral("not written : ") + file_path);
            return false;
        }
        return true;
    } catch (const std::exception &error) {
        log_line(QStringLiteral("ktlg_save"), QString::fromUtf8(error.what()));
        return false;
    }
}
