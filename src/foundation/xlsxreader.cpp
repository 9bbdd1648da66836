#include "xlsxreader.h"

#include "httpget.h"
#include "logger.h"
#include "pathtools.h"
#include "readlimits.h"
#include "xlsxnumberformat.h"
#include "xmltools.h"
#include "zipdirectory.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <libxml/xmlreader.h>
#include <zip.h>

#include <limits>
#include <memory>

namespace {

constexpr const char *relationships_namespace_end = "relationships";

// Sheet limits of the format: column XFD, row 1,048,576.
constexpr int column_limit = 16384;
constexpr int row_limit = 1048576;
// A package part larger than this is refused rather than held in memory.
constexpr zip_uint64_t part_limit = 256u * 1024 * 1024;
// Cells the sheets of a workbook may hold in all, once laid out as grids (rows times their
// last column): a few sparse cells far apart, or one sheet listed many times, must not take
// gigabytes.
constexpr qint64 grid_limit = 16 * 1024 * 1024;

// One package, opened from memory.
class ZipPackage
{
public:
    explicit ZipPackage(const QByteArray &content) : m_content(content)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source = zip_source_buffer_create(
            m_content.constData(), static_cast<zip_uint64_t>(m_content.size()), 0, &error);
        if (source) {
            m_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (!m_archive)
                zip_source_free(source);
        }
        if (!m_archive)
            m_error = QStringLiteral("not a zip package : ") +
                      QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        // Parts are read up to the size they claim: the claims are checked first.
        QBuffer buffer(&m_content);
        const QString refused = m_archive && buffer.open(QIODevice::ReadOnly)
                                    ? zip_directory_refusal(buffer, m_archive)
                                    : QString();
        const QString twice = refused.isEmpty() && m_archive ? name_held_twice() : QString();
        if (!refused.isEmpty() || !twice.isEmpty()) {
            zip_discard(m_archive);
            m_archive = nullptr;
            m_error = refused.isEmpty()
                          ? QStringLiteral("damaged package : two entries are named ") + twice
                          : refused;
        }
    }
    ~ZipPackage()
    {
        if (m_archive)
            zip_discard(m_archive);
    }
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    bool is_open() const { return m_archive != nullptr; }
    QString error() const { return m_error; }

    // The entry's bytes; nothing when it is missing or unreadable.
    std::optional<QByteArray> entry(const QString &name, QString *error) const
    {
        const QByteArray encoded = name.toUtf8();
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(m_archive, encoded.constData(), ZIP_FL_NOCASE, &stat) != 0) {
            *error = QStringLiteral("missing part ") + name;
            return std::nullopt;
        }
        if (!(stat.valid & ZIP_STAT_SIZE)) {
            *error = QStringLiteral("unreadable part ") + name;
            return std::nullopt;
        }
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(m_archive, stat.index, 0), &zip_fclose);
        if (!file) {
            *error = QStringLiteral("unreadable part ") + name;
            return std::nullopt;
        }
        // The size in the directory is only a claim: the buffer grows with the data really
        // read, never past the claim nor past part_limit.
        const zip_uint64_t claimed = stat.size;
        if (claimed > part_limit) {
            *error = QStringLiteral("part too large ") + name;
            return std::nullopt;
        }
        QByteArray bytes;
        char chunk[64 * 1024];
        for (;;) {
            const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk);
            if (count < 0) {
                *error = QStringLiteral("unreadable part ") + name;
                return std::nullopt;
            }
            if (count == 0)
                break;
            if (static_cast<zip_uint64_t>(bytes.size()) + static_cast<zip_uint64_t>(count) >
                claimed) {
                *error = QStringLiteral("unreadable part ") + name;
                return std::nullopt;
            }
            bytes.append(chunk, static_cast<int>(count));
        }
        if (static_cast<zip_uint64_t>(bytes.size()) != claimed) {
            *error = QStringLiteral("unreadable part ") + name;
            return std::nullopt;
        }
        return bytes;
    }

private:
    // The first entry name that another entry holds too, in any letter case (parts are looked
    // up without regard to it); empty when each name is held once. Which of the two would be
    // read is anyone's guess.
    QString name_held_twice() const
    {
        QSet<QString> names;
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        for (zip_int64_t index = 0; index < count; ++index) {
            const char *name = zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
            const QString entry = name ? QString::fromUtf8(name) : QString();
            const QString folded = entry.toCaseFolded();
            if (names.contains(folded))
                return entry;
            names.insert(folded);
        }
        return QString();
    }

    QByteArray m_content;
    zip_t *m_archive = nullptr;
    QString m_error;
};

QString local_name(xmlNodePtr node)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(node->name));
}

QString attribute(xmlNodePtr node, const char *name)
{
    xmlChar *value = xmlGetProp(node, BAD_CAST name);
    const QString text =
        value ? QString::fromUtf8(reinterpret_cast<const char *>(value)) : QString();
    xmlFree(value);
    return text;
}

// The relationship id of a node (r:id, whatever the prefix).
QString relationship_id(xmlNodePtr node)
{
    for (xmlAttrPtr property = node->properties; property; property = property->next) {
        if (qstrcmp(reinterpret_cast<const char *>(property->name), "id") != 0 || !property->ns ||
            !QByteArray(reinterpret_cast<const char *>(property->ns->href))
                 .endsWith(relationships_namespace_end))
            continue;
        xmlChar *value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(property));
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(value));
        xmlFree(value);
        return text;
    }
    return QString();
}

QVector<xmlNodePtr> children(xmlNodePtr parent, const QString &name)
{
    QVector<xmlNodePtr> found;
    for (xmlNodePtr child = parent ? parent->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && local_name(child) == name)
            found.append(child);
    }
    return found;
}

xmlNodePtr first_child(xmlNodePtr parent, const QString &name)
{
    const QVector<xmlNodePtr> found = children(parent, name);
    return found.isEmpty() ? nullptr : found.first();
}

int hex_digit(QChar character)
{
    const ushort code = character.unicode();
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 'a' && code <= 'f')
        return code - 'a' + 10;
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    return -1;
}

// The text of one <t> as its writer meant it: characters XML cannot hold are stored as
// "_xHHHH_" (one UTF-16 unit in hexadecimal), and an underscore that would begin such a
// pattern as "_x005F_". Anything else that looks like one stays as written.
QString decoded_text(const QString &stored)
{
    if (!stored.contains(QLatin1String("_x")))
        return stored;
    QString text;
    text.reserve(stored.size());
    int position = 0;
    while (position < stored.size()) {
        const QChar character = stored.at(position);
        if (character == QLatin1Char('_') && position + 6 < stored.size() &&
            stored.at(position + 1) == QLatin1Char('x') &&
            stored.at(position + 6) == QLatin1Char('_')) {
            int unit = 0;
            int digit = 0;
            for (int index = 2; index < 6 && digit >= 0; ++index) {
                digit = hex_digit(stored.at(position + index));
                unit = unit * 16 + digit;
            }
            if (digit >= 0) {
                text += QChar(ushort(unit));
                position += 7;
                continue;
            }
        }
        text += character;
        ++position;
    }
    return text;
}

// The text of a string item (<si> or <is>): its <t> and those of its runs, phonetic runs left out.
QString string_item_text(xmlNodePtr item)
{
    QString text;
    for (xmlNodePtr child = item->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const QString name = local_name(child);
        if (name == QLatin1String("t"))
            text += decoded_text(xml_get_value(child));
        else if (name == QLatin1String("r"))
            text += string_item_text(child);
    }
    return text;
}

// A part name resolved against the folder of the part that points to it.
QString resolve_target(const QString &base_folder, const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = base_folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            // Above the package's root there is nothing: stay at the root.
            if (!parts.isEmpty())
                parts.removeLast();
        }
        else if (part != QLatin1String("."))
            parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

QString folder_of(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

// Column and row (from 1) of a reference such as "AB12"; 0 for a part that is missing. False
// for a reference past the sheet's limits.
bool parse_reference(const QString &reference, int *column, int *row)
{
    int position = 0;
    int letters = 0;
    while (position < reference.size() && reference.at(position).isLetter()) {
        const int letter = reference.at(position).toUpper().unicode() - 'A' + 1;
        if (letter < 1 || letter > 26)
            return false;
        letters = letters * 26 + letter;
        if (letters > column_limit)
            return false;
        ++position;
    }
    *column = letters;
    const QStringRef digits = reference.midRef(position);
    if (digits.isEmpty()) {
        *row = 0;
        return true;
    }
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok);
    if (!ok) {
        *row = 0; // not a reference the row counter can use: as before, the next row
        return true;
    }
    if (number > row_limit)
        return false;
    *row = static_cast<int>(number);
    return true;
}

// The cells of a sheet as read, kept apart until every sheet of the workbook is read: the grids
// they claim (every row as long as its last cell) are weighed against grid_limit before any is
// laid out, so that a few cells far apart cost nothing before they are refused.
struct SheetCells
{
    struct Cell
    {
        int row;
        int column;
        QVariant value;
    };
    QVector<Cell> cells;
    QHash<int, int> row_ends; // row -> its last column holding a value
    int last_row = 0;
    qint64 grid = 0; // cells of the grid claimed so far
};

class PackageReader
{
public:
    explicit PackageReader(const ZipPackage &package) : m_package(package) {}

    std::optional<XlsxWorkbook> read(QString *error)
    {
        m_error = error;
        m_grid = 0;
        QString workbook_part = QStringLiteral("xl/workbook.xml");
        for (const auto &[type, target] : relationships(QString(), QStringLiteral("_rels/.rels"))) {
            if (type.endsWith(QLatin1String("/officeDocument")))
                workbook_part = target;
        }
        const XmlDocument workbook = parse(workbook_part);
        if (!workbook)
            return std::nullopt;
        const QString workbook_folder = folder_of(workbook_part);
        const QHash<QString, std::pair<QString, QString>> targets =
            relationships(workbook_folder,
                          workbook_folder + QStringLiteral("/_rels/") +
                              workbook_part.mid(workbook_part.lastIndexOf(QLatin1Char('/')) + 1) +
                              QStringLiteral(".rels"));
        for (const auto &[type, target] : targets) {
            if (type.endsWith(QLatin1String("/sharedStrings")) && !read_shared_strings(target))
                return std::nullopt;
            if (type.endsWith(QLatin1String("/styles")))
                read_styles(target);
        }

        xmlNodePtr root = workbook.root();
        m_date1904 = attribute(first_child(root, QStringLiteral("workbookPr")), "date1904") ==
                         QLatin1String("1") ||
                     attribute(first_child(root, QStringLiteral("workbookPr")), "date1904") ==
                         QLatin1String("true");
        // The active tab counts every sheet, chart sheets too, which are not read: it is
        // turned into its place among the worksheets (the first one when a chart is active).
        const int active_tab =
            attribute(first_child(first_child(root, QStringLiteral("bookViews")),
                                  QStringLiteral("workbookView")),
                      "activeTab")
                .toInt();
        int active_index = 0;
        int tab = -1;
        // Every sheet is read before any is laid out as a grid: the grids the sheets claim are
        // weighed together first.
        QVector<std::pair<QString, SheetCells>> read_sheets;
        for (xmlNodePtr sheet :
             children(first_child(root, QStringLiteral("sheets")), QStringLiteral("sheet"))) {
            ++tab;
            const auto target = targets.constFind(relationship_id(sheet));
            if (target == targets.constEnd() ||
                !target->first.endsWith(QLatin1String("/worksheet")))
                continue;
            if (tab == active_tab)
                active_index = read_sheets.size();
            std::optional<SheetCells> cells = read_sheet(target->second);
            if (!cells)
                return std::nullopt;
            read_sheets.append({attribute(sheet, "name"), std::move(*cells)});
        }
        if (read_sheets.isEmpty()) {
            *m_error = QStringLiteral("no worksheet");
            return std::nullopt;
        }
        QVector<XlsxSheet> sheets;
        sheets.reserve(read_sheets.size());
        for (auto &[name, cells] : read_sheets) {
            sheets.append(XlsxSheet(name, lay_out(cells)));
            cells = SheetCells();
        }
        return XlsxWorkbook(std::move(sheets), active_index);
    }

private:
    XmlDocument parse(const QString &part)
    {
        const std::optional<QByteArray> content = m_package.entry(part, m_error);
        if (!content)
            return XmlDocument();
        XmlDocument document = xml_parse_bytes(*content, part, false, m_error);
        if (!document)
            *m_error = part + QStringLiteral(" : ") + *m_error;
        return document;
    }

    // Relationship id -> (type, resolved part name); empty when the part is missing.
    QHash<QString, std::pair<QString, QString>> relationships(const QString &base_folder,
                                                              const QString &part)
    {
        QString ignored;
        QHash<QString, std::pair<QString, QString>> found;
        const std::optional<QByteArray> content = m_package.entry(part, &ignored);
        const XmlDocument document =
            content ? xml_parse_bytes(*content, part, false, &ignored) : XmlDocument();
        for (xmlNodePtr relationship : children(document.root(), QStringLiteral("Relationship"))) {
            if (attribute(relationship, "TargetMode") == QLatin1String("External"))
                continue;
            found.insert(attribute(relationship, "Id"),
                         {attribute(relationship, "Type"),
                          resolve_target(base_folder, attribute(relationship, "Target"))});
        }
        return found;
    }

    bool read_shared_strings(const QString &part)
    {
        const XmlDocument document = parse(part);
        if (!document)
            return false;
        for (xmlNodePtr item : children(document.root(), QStringLiteral("si")))
            m_shared_strings.append(string_item_text(item));
        return true;
    }

    // Styles only tell which cells hold dates and times; a workbook without them still reads.
    // A format the workbook writes itself takes the place of a built-in one of that number.
    void read_styles(const QString &part)
    {
        QString ignored;
        const std::optional<QByteArray> content = m_package.entry(part, &ignored);
        const XmlDocument document =
            content ? xml_parse_bytes(*content, part, false, &ignored) : XmlDocument();
        QHash<int, XlsxNumberFormat> written;
        for (xmlNodePtr format : children(first_child(document.root(), QStringLiteral("numFmts")),
                                          QStringLiteral("numFmt"))) {
            written.insert(attribute(format, "numFmtId").toInt(),
                           XlsxNumberFormat::of_code(attribute(format, "formatCode")));
        }
        for (xmlNodePtr format : children(first_child(document.root(), QStringLiteral("cellXfs")),
                                          QStringLiteral("xf"))) {
            const int id = attribute(format, "numFmtId").toInt();
            m_cell_formats.append(written.value(id, XlsxNumberFormat::built_in(id)));
        }
    }

    QVariant cell_value(const QString &type, const QString &value, const QString &inline_text,
                        int style) const
    {
        if (type == QLatin1String("inlineStr"))
            return inline_text;
        if (value.isNull())
            return QVariant();
        if (type == QLatin1String("s")) {
            // Only a whole number names a string: anything else ("1.5", "", a number past
            // int) is no index at all, not the first string.
            bool whole = false;
            const int index = value.toInt(&whole);
            return whole && index >= 0 && index < m_shared_strings.size()
                       ? QVariant(m_shared_strings.at(index))
                       : QVariant();
        }
        // A formula's text result escapes characters as strings do.
        if (type == QLatin1String("str"))
            return decoded_text(value);
        if (type == QLatin1String("e"))
            return value;
        if (type == QLatin1String("b"))
            return value.trimmed() == QLatin1String("1") ||
                   value.trimmed() == QLatin1String("true");
        if (type == QLatin1String("d"))
            return QDateTime::fromString(value, Qt::ISODateWithMs);
        static const QRegularExpression fraction_or_exponent(QStringLiteral("[.eE]"));
        bool is_whole = false;
        const qlonglong whole =
            value.contains(fraction_or_exponent) ? 0 : value.toLongLong(&is_whole);
        // A whole number too long for 64 bits is read as a decimal one.
        bool is_number = is_whole;
        const double number = is_whole ? static_cast<double>(whole) : value.toDouble(&is_number);
        if (!is_number)
            return value;
        const QVariant stored = is_whole ? QVariant(whole) : QVariant(number);
        return style >= 0 && style < m_cell_formats.size()
                   ? m_cell_formats.at(style).value(stored, m_date1904)
                   : stored;
    }

    // The sheet is streamed: sheets are the large parts of a workbook.
    std::optional<SheetCells> read_sheet(const QString &part)
    {
        const std::optional<QByteArray> content = m_package.entry(part, m_error);
        if (!content)
            return std::nullopt;
        const QByteArray url = part.toUtf8();
        std::unique_ptr<xmlTextReader, decltype(&xmlFreeTextReader)> reader(
            xmlReaderForMemory(content->constData(), content->size(), url.constData(), nullptr,
                               XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
            &xmlFreeTextReader);
        if (!reader) {
            *m_error = QStringLiteral("unreadable part ") + part;
            return std::nullopt;
        }

        SheetCells sheet;
        int row = 0;
        int column = 0;
        QString type;
        int style = -1;
        QString value;
        QString inline_text;
        // The text of the inline string's <t> being read, decoded when it ends.
        QString inline_piece;
        // The element whose text is being read, "v" or "t"; empty between them, so that the
        // blanks of an indented file are no part of any text.
        QString element;
        bool in_inline = false;
        bool in_phonetic = false;
        int status = 0;
        while ((status = xmlTextReaderRead(reader.get())) == 1) {
            const int node_type = xmlTextReaderNodeType(reader.get());
            // Package parts hold no document type; one declaring entities would have them
            // expanded at every attribute read.
            if (node_type == XML_READER_TYPE_DOCUMENT_TYPE) {
                *m_error = part + QStringLiteral(" : the part declares a document type");
                return std::nullopt;
            }
            const QString name = QString::fromUtf8(
                reinterpret_cast<const char *>(xmlTextReaderConstLocalName(reader.get())));
            if (node_type == XML_READER_TYPE_ELEMENT) {
                const bool empty = xmlTextReaderIsEmptyElement(reader.get());
                if (name == QLatin1String("row")) {
                    const qlonglong given = attribute_of(reader.get(), "r").toLongLong();
                    row = given > 0 && given <= row_limit ? static_cast<int>(given) : row + 1;
                    if (given > row_limit || row > row_limit) {
                        *m_error = part + QStringLiteral(" : row past the sheet's last row");
                        return std::nullopt;
                    }
                    column = 0;
                } else if (name == QLatin1String("c")) {
                    int reference_column = 0;
                    int reference_row = 0;
                    const QString reference = attribute_of(reader.get(), "r");
                    if (!parse_reference(reference, &reference_column, &reference_row)) {
                        *m_error = part + QStringLiteral(" : cell reference past the sheet's "
                                                         "limits : ") +
                                   reference.left(32);
                        return std::nullopt;
                    }
                    column = reference_column > 0 ? reference_column : column + 1;
                    if (reference_row > 0)
                        row = reference_row;
                    if (column > column_limit) {
                        *m_error = part + QStringLiteral(" : cell past the sheet's last column");
                        return std::nullopt;
                    }
                    type = attribute_of(reader.get(), "t");
                    const QString style_text = attribute_of(reader.get(), "s");
                    style = style_text.isEmpty() ? -1 : style_text.toInt();
                    value = QString();
                    inline_text.clear();
                    element.clear();
                    if (empty &&
                        !store(sheet, row, column, cell_value(type, value, inline_text, style))) {
                        *m_error = part + QStringLiteral(" : sheet too large");
                        return std::nullopt;
                    }
                } else if (name == QLatin1String("v")) {
                    // An empty <v/> ends at once: no text follows it.
                    element = empty ? QString() : name;
                    value = QStringLiteral("");
                } else if (name == QLatin1String("is")) {
                    in_inline = !empty;
                } else if (name == QLatin1String("rPh")) {
                    in_phonetic = !empty;
                } else if (name == QLatin1String("t") && in_inline && !in_phonetic && !empty) {
                    element = name;
                    inline_piece.clear();
                }
            } else if (node_type == XML_READER_TYPE_TEXT || node_type == XML_READER_TYPE_CDATA ||
                       node_type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE ||
                       node_type == XML_READER_TYPE_WHITESPACE) {
                const QString text = QString::fromUtf8(
                    reinterpret_cast<const char *>(xmlTextReaderConstValue(reader.get())));
                if (element == QLatin1String("v"))
                    value += text;
                else if (element == QLatin1String("t"))
                    inline_piece += text;
            } else if (node_type == XML_READER_TYPE_END_ELEMENT) {
                if (name == QLatin1String("t") && element == QLatin1String("t"))
                    inline_text += decoded_text(inline_piece);
                if (name == QLatin1String("v") || name == QLatin1String("t"))
                    element.clear();
                else if (name == QLatin1String("is"))
                    in_inline = false;
                else if (name == QLatin1String("rPh"))
                    in_phonetic = false;
                else if (name == QLatin1String("c") &&
                         !store(sheet, row, column, cell_value(type, value, inline_text, style))) {
                    *m_error = part + QStringLiteral(" : sheet too large");
                    return std::nullopt;
                }
            }
        }
        if (status != 0) {
            *m_error = part + QStringLiteral(" : ") + QStringLiteral("malformed sheet");
            return std::nullopt;
        }
        m_grid += sheet.grid;
        return sheet;
    }

    static QString attribute_of(xmlTextReaderPtr reader, const char *name)
    {
        xmlChar *value = xmlTextReaderGetAttribute(reader, BAD_CAST name);
        const QString text =
            value ? QString::fromUtf8(reinterpret_cast<const char *>(value)) : QString();
        xmlFree(value);
        return text;
    }

    // Only cells with a value make rows and columns: styled empty cells do not count. False when
    // the grid claimed, with the sheets read before, would pass grid_limit.
    bool store(SheetCells &sheet, int row, int column, const QVariant &value)
    {
        if (!value.isValid() || row < 1 || column < 1)
            return true;
        if (row > sheet.last_row) {
            sheet.grid += row - sheet.last_row;
            sheet.last_row = row;
        }
        int &row_end = sheet.row_ends[row];
        if (column > row_end) {
            sheet.grid += column - row_end;
            row_end = column;
        }
        if (m_grid + sheet.grid > grid_limit)
            return false;
        sheet.cells.append({row, column, value});
        return true;
    }

    // The grid of the cells stored, a later cell in the place of an earlier one.
    static QVector<QVector<QVariant>> lay_out(const SheetCells &sheet)
    {
        QVector<QVector<QVariant>> rows(sheet.last_row);
        for (auto end = sheet.row_ends.constBegin(); end != sheet.row_ends.constEnd(); ++end)
            rows[end.key() - 1].resize(end.value());
        for (const SheetCells::Cell &cell : sheet.cells)
            rows[cell.row - 1][cell.column - 1] = cell.value;
        return rows;
    }

    const ZipPackage &m_package;
    QString *m_error = nullptr;
    QStringList m_shared_strings;
    QVector<XlsxNumberFormat> m_cell_formats; // by cell style index
    bool m_date1904 = false;
    qint64 m_grid = 0; // cells of the sheets read so far, as laid out
};

} // namespace

std::optional<XlsxWorkbook> XlsxReader::read(const QByteArray &content, QString *error)
{
    QString reason;
    const ZipPackage package(content);
    std::optional<XlsxWorkbook> workbook;
    if (!package.is_open())
        reason = package.error();
    else
        workbook = PackageReader(package).read(&reason);
    if (!workbook && error)
        *error = reason;
    return workbook;
}

std::optional<XlsxWorkbook> excel_load_workbook(const QString &path)
{
    const auto log_line = [](const QString &detail) {
        logger.print({QStringLiteral("tools"), QStringLiteral("excel_load_workbook"), detail});
    };
    if (path_to_str(path).isEmpty()) {
        log_line(QStringLiteral("no path"));
        return std::nullopt;
    }
    QByteArray content;
    if (path.toLower().startsWith(QLatin1String("https"))) {
        const std::optional<QByteArray> body = get_datas_bytes(path, 10, 200, false, 10);
        if (!body) {
            log_line(QStringLiteral("no workbook from ") + path);
            return std::nullopt;
        }
        content = *body;
    } else {
        // Read whole, then unpacked part by part beside it.
        const QString too_large = file_size_refusal(path_to_str(path));
        if (!too_large.isEmpty()) {
            log_line(QStringLiteral("error : ") + path + QStringLiteral(" : ") + too_large);
            return std::nullopt;
        }
        QFile file(path_to_str(path));
        if (!file.open(QIODevice::ReadOnly)) {
            log_line(QStringLiteral("error : ") + path + QStringLiteral(" : ") +
                     file.errorString());
            return std::nullopt;
        }
        content = file.readAll();
    }
    QString error;
    std::optional<XlsxWorkbook> workbook = XlsxReader::read(content, &error);
    if (!workbook)
        log_line(QStringLiteral("error : ") + path + QStringLiteral(" : ") + error);
    return workbook;
}
