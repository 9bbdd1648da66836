/*
 * Reads the rows of an XML spreadsheet into records, then builds catalog folders, materials,
 * components and links from them. load() takes the depth from the row's style and
 * get_cells_datas() the rest from its cells; a position or link turns the folder record before it
 * into a material. That pass also fills the shared lists of materials and links, which
 * build_rows() consults, so all rows must be read before any is built. Materials are held back
 * until the folders are in place, since the rows a folder already holds decide where its materials
 * go.
 */
#include "convertpendrixxml.h"

#include "readermessages.h"
#include "readerrows.h"

#include "foundation/elementkinds.h"
#include "foundation/formats.h"
#include "foundation/logger.h"
#include "foundation/xmltools.h"

#include "host/creation.h"

#include "tree/catalogmodel.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace {

const char spreadsheet_namespace[] = "urn:schemas-microsoft-com:office:spreadsheet";

// Maps a style to a depth. The tree root counts as level 0 in build_rows(), so an H2 folder (1)
// goes directly below the root and an H3 folder (2) below the latest H2 one. For materials,
// components and links the level is not used.
const QHash<QString, int> &style_levels()
{
    static const QHash<QString, int> levels = {
        {QStringLiteral("PENDRIX_STYLE_H1"), 0},      {QStringLiteral("PENDRIX_STYLE_H2"), 1},
        {QStringLiteral("PENDRIX_STYLE_H3"), 2},      {QStringLiteral("PENDRIX_STYLE_H4"), 3},
        {QStringLiteral("PENDRIX_STYLE_H5"), 4},      {QStringLiteral("PENDRIX_STYLE_H6"), 5},
        {QStringLiteral("PENDRIX_STYLE_Default"), -1}};
    return levels;
}

// Compares the namespace's address rather than its prefix, so a Row matches whether the file
// writes it with a prefix or under a default namespace. An element without a namespace does not
// match.
bool is_spreadsheet_element(xmlNodePtr node, const char *name)
{
    return node && node->type == XML_ELEMENT_NODE &&
           std::strcmp(reinterpret_cast<const char *>(node->name), name) == 0 && node->ns &&
           node->ns->href &&
           std::strcmp(reinterpret_cast<const char *>(node->ns->href), spreadsheet_namespace) == 0;
}

// The attribute of the spreadsheet namespace; nothing when absent.
std::optional<QString> spreadsheet_attribute(xmlNodePtr element, const char *name)
{
    // xmlGetNsProp() returns an allocated copy, which must be released with xmlFree() once its
    // text is converted.
    xmlChar *value = xmlGetNsProp(element, reinterpret_cast<const xmlChar *>(name),
                                  reinterpret_cast<const xmlChar *>(spreadsheet_namespace));
    if (!value)
        return std::nullopt;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return text;
}

// Every Row element below `node`, in document order.
void collect_rows(xmlNodePtr node, QVector<xmlNodePtr> &rows)
{
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        // The search does not go below a Row, so a Row nested inside another is not collected. The
        // pointers belong to the document, which must outlive the list.
        if (is_spreadsheet_element(child, "Row"))
            rows.append(child);
        else
            collect_rows(child, rows);
    }
}

} // namespace

ConvertPendrixXml::ConvertPendrixXml(TarveloDatas *tarvelo, const QString &file_path,
                                     const QString &bdd_title, bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
}

// Uses the first Data element only and returns an empty text for a null cell or one without Data.
QString ConvertPendrixXml::get_datas(xmlNodePtr cell)
{
    for (xmlNodePtr child = cell ? cell->children : nullptr; child; child = child->next) {
        if (is_spreadsheet_element(child, "Data")) {
            QString text;
            // Joins text and CDATA pieces, passes over comments, and stops at the first child
            // element: "abc" followed by a bold element gives "abc".
            for (xmlNodePtr part = child->children; part && part->type != XML_ELEMENT_NODE;
                 part = part->next) {
                if ((part->type == XML_TEXT_NODE || part->type == XML_CDATA_SECTION_NODE) &&
                    part->content)
                    text += QString::fromUtf8(reinterpret_cast<const char *>(part->content));
            }
            return text;
        }
    }
    return QString();
}

bool ConvertPendrixXml::load()
{
    start_loading();
    // Must stay alive until the rows have been read, as they are pointers into it.
    const XmlDocument document = xml_get_root(file_path, false, false);
    if (!document || !document.root()) {
        report(QStringLiteral("run"), reader_no_root(file_path),
               QStringLiteral("no root element read in ") + file_path);
        end_loading();
        return false;
    }
    QVector<xmlNodePtr> rows;
    collect_rows(document.root(), rows);
    QVector<PendrixRecord> records;
    for (const xmlNodePtr row : qAsConst(rows)) {
        const std::optional<QString> style = spreadsheet_attribute(row, "StyleID");
        // An unknown style has to be caught here: value() would return 0 for it, which is the
        // level of H1.
        if (!style || !style_levels().contains(*style)) {
            report(QStringLiteral("parse_excel_xml"),
                   tr("Ligne %1 du fichier : la ligne du tableau n'a pas le style d'un niveau "
                      "Pendrix ; elle est ignorée.")
                       .arg(xmlGetLineNo(row)),
                   QStringLiteral("style_index not found : ") + style.value_or(QString()));
            continue;
        }
        // The pointer reaches into the list, so that a row can change the kind and code of the
        // record before it. It is taken afresh because an append may move the storage.
        std::optional<PendrixRecord> record = get_cells_datas(
            row, style_levels().value(*style), records.isEmpty() ? nullptr : &records.last());
        if (record)
            records.append(*record);
    }
    build_rows(records);
    end_loading();
    return true;
}

// Walks the cells with a running column number, counted from one, and stops as soon as the record
// has what its kind needs: an element at column 3, a position or link at column 5. A row that ends
// earlier returns what was read so far.
std::optional<PendrixRecord> ConvertPendrixXml::get_cells_datas(xmlNodePtr row, int level,
                                                                PendrixRecord *previous)
{
    PendrixRecord record;
    record.level = level;
    bool element = false;
    int column = 1;
    for (xmlNodePtr cell = row->children; cell; cell = cell->next) {
        if (cell->type != XML_ELEMENT_NODE)
            continue;
        // A row may leave out empty cells, the next one then giving its own column. With cells in
        // columns 1 to 3 and then one with Index 5, the count jumps from 4 to 5 and that cell is
        // read as the unit. An index that is no number leaves the running count in force.
        if (const std::optional<QString> index = spreadsheet_attribute(cell, "Index")) {
            bool ok = false;
            const int value = index->trimmed().toInt(&ok);
            if (ok)
                column = value;
            else
                report(QStringLiteral("get_cells_datas"),
                       tr("Ligne %1 du fichier : le numéro de cellule « %2 » n'est pas un nombre "
                          "entier ; il est ignoré.")
                           .arg(xmlGetLineNo(cell))
                           .arg(*index));
        }
        if (column == 1) {
            record.code = get_datas(cell);
            ++column;
        } else if (column == 2) {
            const QString type = get_datas(cell);
            if (type == QLatin1String("Element")) {
                // Provisional: the element stays a folder unless the next record is a position or
                // a link.
                record.kind = folder_code;
                element = true;
            } else if (type == QLatin1String("Position") || type == QLatin1String("Link")) {
                // Only the first position or link after an element finds a folder here; those
                // after it find a component or link and join the same material. Without a previous
                // record the row passes, and build_rows() then reports it for want of a material.
                if (previous && previous->kind == folder_code) {
                    previous->kind = material_code;
                    material_register(*previous);
                } else if (previous && previous->kind != component_code &&
                           previous->kind != link_code) {
                    report(QStringLiteral("get_cells_datas"),
                           tr("Ligne %1 du fichier : une position ou un lien suit « %2 », qui "
                              "ne peut pas en contenir ; la ligne est ignorée.")
                               .arg(xmlGetLineNo(row))
                               .arg(previous->code),
                           QStringLiteral("bad parent - ") + previous->kind);
                    return std::nullopt;
                }
                if (type == QLatin1String("Position")) {
                    record.kind = component_code;
                } else {
                    record.kind = link_code;
                    // Each link is listed, repeats included, because build_rows() counts the
                    // entries to learn how often a material is linked to.
                    link_list->append(record.code);
                    // The material holding the link is noted once, in upper case. It is the one
                    // registered last, which the promotion above may just have set, so this step
                    // must come after it.
                    if (!m_current_material.isEmpty() &&
                        !material_with_link_list->contains(m_current_material.toUpper()))
                        material_with_link_list->append(m_current_material.toUpper());
                }
            } else {
                // Rows of other types are dropped without a message and do not become the previous
                // record.
                return std::nullopt;
            }
            ++column;
        } else if (column == 3) {
            record.description = get_datas(cell);
            if (element) {
                if (record.code.isEmpty())
                    record.code = record.description;
                return record;
            }
            ++column;
        } else if (column == 5) {
            record.unit = get_datas(cell);
            return record;
        } else {
            ++column;
        }
    }
    return record;
}

// Settles the code of a new material, changing the record in place. The clash test ignores case,
// while material_list keeps the code as written for the exact match of links in build_rows(). The
// code must be renamed before it is added to the lists.
void ConvertPendrixXml::material_register(PendrixRecord &record)
{
    if (material_upper_list->contains(record.code.toUpper())) {
        const QString renamed = find_new_title(record.code, *material_upper_list);
        report(QStringLiteral("material_register"),
               tr("L'ouvrage %1 porte le nom d'un ouvrage lu avant lui : il est renommé %2.")
                   .arg(record.code, renamed));
        record.code = renamed;
    }
    material_list->append(record.code);
    material_upper_list->append(record.code.toUpper());
    m_current_material = record.code;
}

void ConvertPendrixXml::build_rows(const QVector<PendrixRecord> &records)
{
    const QString function = QStringLiteral("parse_excel_xml");
    // Holds the latest folder of each level; a lookup for a level without one yields null, which
    // is reported below.
    QHash<int, QStandardItem *> folders_by_level = {{0, cat_model->root()}};
    QStandardItem *latest_folder = nullptr;
    QStandardItem *latest_material = nullptr;
    // Folders in the order they received their first material, with their materials.
    QVector<QPair<QStandardItem *, QVector<CatalogRow>>> waiting;

    for (const PendrixRecord &record : records) {
        QStandardItem *parent = nullptr;
        if (record.kind == folder_code)
            parent = folders_by_level.value(record.level - 1);
        else if (record.kind == material_code)
            parent = latest_folder;
        else
            parent = latest_material;
        if (!parent) {
            report(function,
                   tr("« %1 » ne suit aucun élément du niveau au-dessus du sien, où il se "
                      "placerait ; il est ignoré.")
                       .arg(record.code),
                   QStringLiteral("missing parent"));
            continue;
        }
        if (record.kind == folder_code) {
            const CatalogRow row =
                creation->folder_line(record.code, record.description, QString(), conversion);
            if (append(parent, row, function)) {
                latest_folder = row.first();
                folders_by_level.insert(record.level, latest_folder);
            }
        } else if (record.kind == material_code) {
            // Every row has been read by now, so links that come before or after the material both
            // count: two link rows with the code "M1" give 2.
            const CatalogRow row = creation->material_line(
                record.code, record.description, int(link_list->count(record.code)), true);
            auto place = std::find_if(waiting.begin(), waiting.end(), [parent](const auto &entry) {
                return entry.first == parent;
            });
            // Materials are grouped by folder, in file order within each group. Until they are
            // placed, no model owns these rows.
            if (place == waiting.end())
                waiting.append({parent, {row}});
            else
                place->second.append(row);
            // Components and links can be added to the material's first item at once, although the
            // material itself enters the model only at the end.
            latest_material = row.first();
        } else if (record.kind == component_code) {
            const CatalogRow row = creation->component_line(record.code, record.description, true);
            // The unit goes in while the component is still outside the model, so the component
            // arrives complete.
            if (!record.unit.isEmpty())
                append(row.first(), creation->attribute_line(record.unit, QStringLiteral("202")),
                       function);
            append(parent, row, function);
        } else if (record.kind == link_code) {
            // The material list is complete here, so a link may point to a material further down
            // the file. The code must match exactly, case included.
            if (!material_list->contains(record.code)) {
                report(function,
                       tr("Le lien %1 ne renvoie à aucun ouvrage du fichier : il est ignoré.")
                           .arg(record.code));
                continue;
            }
            append(parent, creation->link_line(record.code, record.description), function);
        } else {
            report(function,
                   tr("« %1 » n'a pas de type de ligne Pendrix (Element, Position ou Link) ; il "
                      "est ignoré.")
                       .arg(record.code),
                   QStringLiteral("error type element"));
        }
    }

    for (const auto &[folder, materials] : waiting) {
        QStandardItem *target = folder;
        // Counted after all subfolders are in. A folder with exactly one row takes its materials
        // directly; with any other number they go into a new subfolder, named and described after
        // the first material.
        if (folder->rowCount() != 1) {
            const CatalogRow row =
                creation->folder_line(materials.first().first()->text(),
                                      materials.first().value(1)->text(), QString(), conversion);
            if (!append(folder, row, function)) {
                // The subfolder was refused, so the waiting materials have no owner and are
                // deleted here, their components and links going with them.
                for (const CatalogRow &material : materials)
                    qDeleteAll(material);
                continue;
            }
            target = row.first();
        }
        for (const CatalogRow &material : materials)
            append(target, material, function);
    }
}

// Takes over the row in either case: it is in the tree on true, and deleted on false or for a null
// parent. A caller must not use the row's items after false.
bool ConvertPendrixXml::append(QStandardItem *parent, const CatalogRow &row,
                               const QString &function)
{
    if (parent &&
        insert_catalog_row(parent, -1, row, QStringLiteral("ConvertPendrixXml"), function))
        return true;
    qDeleteAll(row);
    return false;
}

void ConvertPendrixXml::report(const QString &function, const QString &message,
                               const QString &detail)
{
    report_reader_error(errors_list, QStringLiteral("ConvertPendrixXml"), function, message,
                        detail);
}
