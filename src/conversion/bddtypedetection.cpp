/*
 * Works out which kind of external database a path or web address stands for, and leaves the kind,
 * title and path in the object, or an error message. search_bdd_type() sets the translated words
 * and file_path that the other methods rely on, then sends addresses one way and files another, by
 * extension. Some kinds are settled by extension alone, while XML files, workbooks, dBASE tables
 * and ARA archives are opened and judged by their content. The outcome is set through accept() or
 * refuse(), whose return value the callers pass straight on.
 */
#include "bddtypedetection.h"

#include "araunpacking.h"
#include "databasereaders.h"
#include "dbftable.h"

#include "foundation/catalogcheck.h"
#include "foundation/databasekinds.h"
#include "foundation/logger.h"
#include "foundation/pathtools.h"
#include "foundation/settingsstore.h"
#include "foundation/textcase.h"
#include "foundation/xlsx/xlsxreader.h"
#include "foundation/xmltools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstring>

namespace {

const char spreadsheet_namespace[] = "urn:schemas-microsoft-com:office:spreadsheet";
// Compared as a whole with the namespace of the root element; no schema file is opened for it.
const char team_system_namespace[] = "six.xsd";

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("conversion"), QStringLiteral("BddTypeDetection"), function, detail});
}

// Without a namespace argument the name alone decides; with one, an element that has no namespace
// fails. Both comparisons are case-sensitive.
bool is_element(xmlNodePtr node, const char *name, const char *name_space = nullptr)
{
    if (!node || node->type != XML_ELEMENT_NODE ||
        std::strcmp(reinterpret_cast<const char *>(node->name), name) != 0)
        return false;
    if (!name_space)
        return true;
    return node->ns && node->ns->href &&
           std::strcmp(reinterpret_cast<const char *>(node->ns->href), name_space) == 0;
}

// Looks at direct children only, so a match deeper in the tree does not count.
bool has_child(xmlNodePtr element, const char *name)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (is_element(child, name))
            return true;
    }
    return false;
}

// libxml2 allocates the content for the caller, so it is copied into the QString before being
// freed.
QString node_text(xmlNodePtr node)
{
    xmlChar *content = xmlNodeGetContent(node);
    const QString text =
        content ? QString::fromUtf8(reinterpret_cast<const char *>(content)) : QString();
    xmlFree(content);
    return text;
}

// The first Row element, in document order, that is the second row of its table.
xmlNodePtr second_table_row(xmlNodePtr element)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (is_element(child, "Table", spreadsheet_namespace)) {
            // The count restarts for each table. With a first table of one row and a second of
            // three, the result is the second row of the second table.
            int rows = 0;
            for (xmlNodePtr row = child->children; row; row = row->next) {
                if (is_element(row, "Row", spreadsheet_namespace) && ++rows == 2)
                    return row;
            }
        }
        if (xmlNodePtr found = second_table_row(child))
            return found;
    }
    return nullptr;
}

// Keeps document order, since pendrix_spreadsheet() reads the cells by position, and does not
// descend into a Data element once found.
void collect_data(xmlNodePtr element, QList<xmlNodePtr> &data)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (is_element(child, "Data", spreadsheet_namespace))
            data.append(child);
        else if (child->type == XML_ELEMENT_NODE)
            collect_data(child, data);
    }
}

} // namespace

BddTypeDetection::BddTypeDetection(QObject *parent) : QObject(parent) {}

// Returns false so that callers can return the refusal directly. The kind and title are left
// alone, so they count only after a true result.
bool BddTypeDetection::refuse(const QString &reason)
{
    error_message = m_error_word + QStringLiteral(" -- ") + reason;
    return false;
}

bool BddTypeDetection::not_recognised()
{
    return refuse(tr("Cette base de données n'a pas été reconnue."));
}

bool BddTypeDetection::accept(const QString &kind, const QString &title)
{
    bdd_type = kind;
    bdd_title = title;
    return true;
}

bool BddTypeDetection::search_bdd_type(const QString &path)
{
    // Fetched at each call, so the messages follow the interface language in use at that moment.
    m_error_word = tr("Erreur");
    m_external_word = tr("Bible externe");
    if (path.isEmpty())
        return refuse(tr("Aucun chemin défini."));
    // This test precedes the one for addresses, so an address ending in .txt is refused as well.
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return refuse(tr("Ce format de fichier n'est pas pris en charge.") + QStringLiteral("\n ") +
                      tr("Si ce fichier est un fichier csv, il est nécessaire de changer "
                         "l'extention."));
    if (path.startsWith(QLatin1String("https")))
        return web_address(path);

    const QString title = text_title(find_filename(path));
    if (title.isEmpty())
        return refuse(tr("Une erreur est survenue."));
    // Set before the branches, because the content checks take the file from this member and not
    // from an argument.
    file_path = path;
    // A file that is there but cannot be read is told as such, with the system's reason,
    // rather than as a database of no known kind.
    if (QFileInfo::exists(path)) {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly))
            return refuse(tr("Le fichier ne peut pas être lu : %1").arg(probe.errorString()));
    }
    // The suffix is what follows the last dot, so "prices.v2.xlsx" is handled as XLSX.
    return by_extension(QFileInfo(path).suffix().toUpper(), title);
}

// Never refuses: an address that no reader claims and that does not load as a workbook is accepted
// as an external database.
bool BddTypeDetection::web_address(const QString &path)
{
    file_path = path;
    // A reader that claims the address wins over the workbook test, and its kind also serves as
    // the title.
    if (const DatabaseReader *reader = database_reader_for_address(path))
        return accept(reader->kind, reader->kind);
    const QString lower = path.toLower();
    if (lower.contains(QLatin1String(".xlsx")) && lower.contains(QLatin1Char('/')) && excel_file())
        return true;
    return accept(bdd_type_extern, m_external_word);
}

bool BddTypeDetection::by_extension(const QString &extension, const QString &title)
{
    if (extension == QLatin1String("KAT"))
        return accept(bdd_type_velkor, m_external_word + QStringLiteral(" - Velkor"));
    // A workbook that cannot be loaded is not refused at once; its ending is still compared with
    // the favorite file kinds.
    if (extension == QLatin1String("XLSX")) {
        if (excel_file())
            return true;
        return favorite_file(title);
    }
    // CSV, MXDB and XPWE are accepted on the extension alone; their content is not looked at here.
    if (extension == QLatin1String("CSV"))
        return accept(bdd_type_excel, title);
    if (extension == QLatin1String("MXDB"))
        return accept(bdd_type_mxdb, title);
    if (extension == QLatin1String("XPWE"))
        return accept(bdd_type_xpwe, title);
    if (extension == QLatin1String("XML"))
        return xml_file(title);
    if (extension == QLatin1String("ARA")) {
        QString refusal;
        const QString table = unpack_ara_file(file_path, &refusal);
        if (table.isEmpty())
            return refusal.isEmpty() ? not_recognised() : refuse(refusal);
        // From here on the path is that of the unpacked table, so dbase_table() and whoever reads
        // file_path afterwards work on it and not on the archive.
        file_path = table;
        return dbase_table();
    }
    if (extension == QLatin1String("DBF"))
        return dbase_table();
    if (extension == QLatin1String("FIC") || extension == QLatin1String("NDX") ||
        extension == QLatin1String("MMO"))
        return gimi_index(title);
    return favorite_file(title);
}

bool BddTypeDetection::favorite_file(const QString &title)
{
    // Compared as written: the host writes these extensions in lower case only.
    for (const FavoriteFileKind &favorite : favorite_file_kinds) {
        if (file_path.endsWith(favorite.extension))
            return accept(bdd_type_fav, title);
    }
    return not_recognised();
}

bool BddTypeDetection::gimi_index(const QString &title)
{
    static const QStringList names = {QStringLiteral("CM"), QStringLiteral("ST"),
                                      QStringLiteral("ARTICLES"), QStringLiteral("PARA")};
    // The base name decides, in either case: cm.ndx passes and other.ndx is refused.
    if (!names.contains(title.toUpper()))
        return not_recognised();
    QString folder = QFileInfo(file_path).path();
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    settings_save_value(QStringLiteral("library_setting"), QStringLiteral("path_gimi"),
                        folder.toStdString());
    return accept(bdd_type_gimi, m_external_word + QStringLiteral(" - ") + bdd_type_gimi);
}

bool BddTypeDetection::xml_file(const QString &title)
{
    // The nodes belong to the document, so it has to stay in scope for as long as root is used.
    const XmlDocument document = xml_get_root(file_path, true, false);
    const xmlNodePtr root = document ? document.root() : nullptr;
    if (!root)
        return not_recognised();
    // Roots with a fixed name come first. A Workbook or Documento outside the expected namespace
    // falls through to the general test on child elements below.
    if (is_element(root, "Documento", team_system_namespace))
        return accept(bdd_type_team_system_xml, title);
    if (is_element(root, "Workbook", spreadsheet_namespace))
        return pendrix_spreadsheet(root) ? true : not_recognised();
    if (is_element(root, "TarveloCatalog"))
        return has_child(root, "Node") ? accept(bdd_type_xml, title) : not_recognised();

    const QString tag = QString::fromUtf8(reinterpret_cast<const char *>(root->name));
    // A root tag listed among the known kinds is itself the kind; any other is taken as external.
    // Either way a Folder or Dossier child is required.
    const QString kind = bdd_kind_index(tag) >= 0 ? tag : bdd_type_extern;
    if (has_child(root, "Folder"))
        return accept(kind, text_title(tag));
    if (has_child(root, "Dossier")) {
        // The lookup above takes the tag as written, while here a tag such as "gimi" in any case
        // gives the Gimi kind.
        if (tag.compare(QLatin1String("GIMI"), Qt::CaseInsensitive) == 0)
            return accept(bdd_type_gimi, QStringLiteral("Gimi"));
        return accept(kind, text_title(tag));
    }
    return not_recognised();
}

// Accepts when the second row of a table has the heading style, its first cell reads "Raumelement"
// and its second holds the title. A false result sets no message; xml_file() does that.
bool BddTypeDetection::pendrix_spreadsheet(xmlNodePtr root)
{
    const xmlNodePtr row = second_table_row(root);
    if (!row)
        return false;
    // The attribute is found only when it carries the spreadsheet namespace. The result is
    // allocated, or null when absent, so the comparison is stored in a flag and the text freed
    // before either return.
    xmlChar *style = xmlGetNsProp(row, reinterpret_cast<const xmlChar *>("StyleID"),
                                  reinterpret_cast<const xmlChar *>(spreadsheet_namespace));
    const bool styled =
        style && std::strcmp(reinterpret_cast<const char *>(style), "PENDRIX_STYLE_H1") == 0;
    xmlFree(style);
    if (!styled)
        return false;
    QList<xmlNodePtr> data;
    collect_data(row, data);
    // The size is tested first, because both cells are read by position.
    if (data.size() < 2 || node_text(data.at(0)) != QLatin1String("Raumelement"))
        return false;
    const QString title = node_text(data.at(1));
    if (title.isEmpty())
        return false;
    return accept(bdd_type_pendrix, title);
}

bool BddTypeDetection::dbase_table()
{
    DbfTable table;
    if (!table.open(file_path))
        return not_recognised();
    const int text_field = table.field_index(QStringLiteral("VWKTX"));
    // The first record serves as the header of the database, so it must exist and be loaded before
    // its fields are read.
    if (table.record_count() == 0 || text_field < 0 || !table.read_record(0))
        return not_recognised();
    const int type_field = table.field_index(QStringLiteral("VWTYP"));
    const QString use = table.text(table.field_index(QStringLiteral("VWTPU")));
    // Taken while the first record is loaded, since the loop below reads other records into the
    // same table object.
    const QString title = text_title(file_name_format(table.text(text_field)));
    if (table.text(type_field) != QLatin1String("X"))
        return not_recognised();
    // These two uses settle the kind from the header alone; any other use needs the scan of the
    // records.
    if (use == QLatin1String("Projekt"))
        return accept(bdd_type_pravia_e, title);
    if (use == QLatin1String("Pos."))
        return accept(bdd_type_pravia_a, title);
    // The first undeleted record of type E, T or L decides. With the types X, G, L, the first two
    // are passed over and the third gives bdd_type_zorv_c. A table without such a record is not
    // recognised.
    for (int index = 0; index < table.record_count(); ++index) {
        if (!table.read_record(index)) {
            log_line(QStringLiteral("dbase_table"), table.error());
            return not_recognised();
        }
        if (table.is_deleted())
            continue;
        const QString type = table.text(type_field);
        if (type == QLatin1String("E") || type == QLatin1String("T"))
            return accept(bdd_type_zorv, title);
        if (type == QLatin1String("L"))
            return accept(bdd_type_zorv_c, title);
    }
    return not_recognised();
}

// False means that the workbook could not be loaded or has no sheet, and no error message is set,
// so the caller chooses what follows. A workbook that loads but matches no known layout is
// accepted as bdd_type_excel.
bool BddTypeDetection::excel_file()
{
    const std::optional<XlsxWorkbook> workbook = excel_load_workbook(file_path);
    if (!workbook)
        return false;
    const XlsxSheet *sheet = workbook->active();
    // The layout is tested on the active sheet, but the title comes from the first one, and the
    // two can differ.
    const XlsxSheet *first = workbook->sheet(0);
    if (!sheet || !first) {
        log_line(QStringLiteral("excel_file"), QStringLiteral("no sheet in ") + file_path);
        return false;
    }
    // Row 1, column 7. Only a text cell counts, and the line break inside the heading is looked
    // for in both its forms.
    const QVariant g1 = sheet->cell(1, 7);
    const QString g1_text = g1.type() == QVariant::String ? g1.toString() : QString();
    if (g1_text.contains(QLatin1String("INCIDENZA CATEGORIE\n(%)")) ||
        g1_text.contains(QLatin1String("INCIDENZA CATEGORIE\r\n(%)")))
        return accept(bdd_type_team_system_xlsx, first->name());
    // This heading must match exactly, whereas the one in G1 may be part of a longer text.
    const QVariant a1 = sheet->cell(1, 1);
    if (a1.type() == QVariant::String && a1.toString() == QLatin1String("Teilleistungsnummer"))
        return accept(bdd_type_pendrix_xlsx, first->name());
    if (file_path.startsWith(QLatin1String("https"))) {
        // The first part holding the extension gives the title, in lower case: "Prices.xlsx" is
        // passed on as "prices".
        for (const QString &part : file_path.split(QLatin1Char('/'))) {
            const QString lower = part.toLower();
            if (lower.contains(QLatin1String(".xlsx"))) {
                return accept(bdd_type_excel,
                              text_title(QString(lower).remove(QLatin1String(".xlsx")).trimmed()));
            }
        }
        return accept(bdd_type_excel, first->name());
    }
    return accept(bdd_type_excel, text_title(find_filename(file_path)));
}
