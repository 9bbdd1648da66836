#include "xlsxreader.h"

#include "foundation/httpget.h"
#include "foundation/logger.h"
#include "foundation/pathtools.h"
#include "foundation/readlimits.h"
#include "foundation/xmltools.h"
#include "foundation/zipdirectory.h"
#include "xlsxcellvalues.h"
#include "xlsxnumberformat.h"
#include "xlsxrowassembler.h"
#include "xlsxrowreceiver.h"
#include "xlsxsharedstrings.h"
#include "xlsxsheetparser.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSet>

#include <zip.h>

#include <functional>
#include <memory>

namespace {

constexpr const char *relationships_namespace_end = "relationships";

// A package part larger than this is refused rather than held in memory.
constexpr zip_uint64_t part_limit = 256u * 1024 * 1024;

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
        QByteArray bytes;
        const bool read = read_entry(name, error, [&bytes](const char *piece, int size) {
            bytes.append(piece, size);
            return true;
        });
        return read ? std::optional<QByteArray>(bytes) : std::nullopt;
    }

    // Hands the entry's bytes to `take` piece by piece, as they are unpacked, until it returns
    // false; the rest is read all the same, so that an entry that is not what its directory
    // claims is told whatever `take` made of it. False, with the reason in *error, when the
    // entry is missing or unreadable.
    bool read_entry(const QString &name, QString *error,
                    const std::function<bool(const char *, int)> &take) const
    {
        const QByteArray encoded = name.toUtf8();
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(m_archive, encoded.constData(), ZIP_FL_NOCASE, &stat) != 0) {
            *error = QStringLiteral("missing part ") + name;
            return false;
        }
        if (!(stat.valid & ZIP_STAT_SIZE)) {
            *error = QStringLiteral("unreadable part ") + name;
            return false;
        }
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(m_archive, stat.index, 0), &zip_fclose);
        if (!file) {
            *error = QStringLiteral("unreadable part ") + name;
            return false;
        }
        // The size in the directory is only a claim: what is handed on grows with the data
        // really read, never past the claim nor past part_limit.
        const zip_uint64_t claimed = stat.size;
        if (claimed > part_limit) {
            *error = QStringLiteral("part too large ") + name;
            return false;
        }
        zip_uint64_t read = 0;
        bool taking = true;
        char chunk[64 * 1024];
        for (;;) {
            const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk);
            if (count < 0) {
                *error = QStringLiteral("unreadable part ") + name;
                return false;
            }
            if (count == 0)
                break;
            if (read + static_cast<zip_uint64_t>(count) > claimed) {
                *error = QStringLiteral("unreadable part ") + name;
                return false;
            }
            read += static_cast<zip_uint64_t>(count);
            taking = taking && take(chunk, static_cast<int>(count));
        }
        if (read != claimed) {
            *error = QStringLiteral("unreadable part ") + name;
            return false;
        }
        return true;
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
        } else if (part != QLatin1String("."))
            parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

QString folder_of(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

// The cells of a sheet as read, kept apart until every sheet of the workbook is read: the grids
// they claim (every row as long as its last cell) are weighed against the bound before any is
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

    // The grid of the cells stored, a later cell in the place of an earlier one.
    QVector<QVector<QVariant>> lay_out() const
    {
        int last_row = 0;
        for (const Cell &cell : cells)
            last_row = std::max(last_row, cell.row);
        QVector<QVector<QVariant>> rows(last_row);
        for (const Cell &cell : cells) {
            QVector<QVariant> &row = rows[cell.row - 1];
            if (row.size() < cell.column)
                row.resize(cell.column);
        }
        for (const Cell &cell : cells)
            rows[cell.row - 1][cell.column - 1] = cell.value;
        return rows;
    }
};

class PackageReader
{
public:
    explicit PackageReader(const ZipPackage &package) : m_package(package) {}

    std::optional<XlsxWorkbook> read(QString *error)
    {
        m_error = error;
        QVector<Worksheet> worksheets;
        int active_index = 0;
        if (!open(&worksheets, &active_index))
            return std::nullopt;
        // Every sheet is read before any is laid out as a grid: the grids the sheets claim are
        // weighed together first.
        QVector<SheetCells> read_sheets;
        for (const Worksheet &worksheet : qAsConst(worksheets)) {
            SheetCells sheet;
            const auto keep = [&sheet](int row, int column, const QVariant &value) {
                sheet.cells.append({row, column, value});
                return true;
            };
            if (read_sheet(worksheet.part, keep) != SheetRead::read)
                return std::nullopt;
            read_sheets.append(std::move(sheet));
        }
        if (read_sheets.isEmpty()) {
            *m_error = QStringLiteral("no worksheet");
            return std::nullopt;
        }
        QVector<XlsxSheet> sheets;
        sheets.reserve(read_sheets.size());
        for (int index = 0; index < read_sheets.size(); ++index) {
            sheets.append(XlsxSheet(worksheets.at(index).name, read_sheets.at(index).lay_out()));
            read_sheets[index] = SheetCells();
        }
        return XlsxWorkbook(std::move(sheets), active_index);
    }

    bool read_active_rows(XlsxRowReceiver &receiver, QString *error)
    {
        m_error = error;
        m_receiver = &receiver;
        QVector<Worksheet> worksheets;
        int active_index = 0;
        if (!open(&worksheets, &active_index))
            return false;
        if (worksheets.isEmpty()) {
            *m_error = QStringLiteral("no worksheet");
            return false;
        }
        // As XlsxWorkbook takes it.
        if (active_index < 0 || active_index >= worksheets.size())
            active_index = 0;
        const auto check = [](int, int, const QVariant &) { return true; };
        for (int index = 0; index < worksheets.size(); ++index) {
            const QString &part = worksheets.at(index).part;
            if (index != active_index) {
                if (read_sheet(part, check) != SheetRead::read)
                    return false;
                continue;
            }
            XlsxRowAssembler rows(receiver);
            const auto give = [&rows](int row, int column, const QVariant &value) {
                return rows.take(row, column, value);
            };
            const SheetRead read = read_sheet(part, give);
            if (read == SheetRead::refused)
                return false;
            if (rows.out_of_order()) {
                if (!read_laid_out(part, receiver))
                    return false;
            } else if (read == SheetRead::stopped || !rows.finish()) {
                *m_error = part + QStringLiteral(" : reading stopped");
                return false;
            }
        }
        return true;
    }

private:
    struct Worksheet
    {
        QString name;
        QString part;
    };

    enum class SheetRead
    {
        read,
        refused, // the reason in *m_error
        stopped  // by the taker of the cells
    };

    // Reads the workbook's own parts: its sheets and the cells' shared strings and formats.
    // The worksheets in the order of their tabs, chart sheets left out, and the place among
    // them of the one shown when the workbook was saved; false when the workbook is refused.
    bool open(QVector<Worksheet> *worksheets, int *active_index)
    {
        m_grid = 0;
        QString workbook_part = QStringLiteral("xl/workbook.xml");
        for (const auto &[type, target] : relationships(QString(), QStringLiteral("_rels/.rels"))) {
            if (type.endsWith(QLatin1String("/officeDocument")))
                workbook_part = target;
        }
        const XmlDocument workbook = parse(workbook_part);
        if (!workbook)
            return false;
        const QString workbook_folder = folder_of(workbook_part);
        const QHash<QString, std::pair<QString, QString>> targets =
            relationships(workbook_folder,
                          workbook_folder + QStringLiteral("/_rels/") +
                              workbook_part.mid(workbook_part.lastIndexOf(QLatin1Char('/')) + 1) +
                              QStringLiteral(".rels"));
        for (const auto &[type, target] : targets) {
            if (type.endsWith(QLatin1String("/sharedStrings")) && !read_shared_strings(target))
                return false;
            if (type.endsWith(QLatin1String("/styles")))
                read_styles(target);
        }

        xmlNodePtr root = workbook.root();
        m_values.set_date1904(attribute(first_child(root, QStringLiteral("workbookPr")),
                                        "date1904") == QLatin1String("1") ||
                              attribute(first_child(root, QStringLiteral("workbookPr")),
                                        "date1904") == QLatin1String("true"));
        // The active tab counts every sheet, chart sheets too, which are not read: it is
        // turned into its place among the worksheets (the first one when a chart is active).
        const int active_tab = attribute(first_child(first_child(root, QStringLiteral("bookViews")),
                                                     QStringLiteral("workbookView")),
                                         "activeTab")
                                   .toInt();
        *active_index = 0;
        int tab = -1;
        for (xmlNodePtr sheet :
             children(first_child(root, QStringLiteral("sheets")), QStringLiteral("sheet"))) {
            ++tab;
            const auto target = targets.constFind(relationship_id(sheet));
            if (target == targets.constEnd() ||
                !target->first.endsWith(QLatin1String("/worksheet")))
                continue;
            if (tab == active_tab)
                *active_index = worksheets->size();
            worksheets->append({attribute(sheet, "name"), target->second});
        }
        return true;
    }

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

    // Read as the part is unpacked: the table of a long list is never held whole.
    bool read_shared_strings(const QString &part)
    {
        XlsxSharedStrings strings(part, m_values);
        const bool unpacked =
            m_package.read_entry(part, m_error, [this, &strings](const char *bytes, int size) {
                reading();
                return strings.parse(bytes, size);
            });
        if (!unpacked)
            return false;
        if (strings.error().isEmpty())
            strings.finish();
        if (!strings.error().isEmpty()) {
            *m_error = strings.error();
            return false;
        }
        return true;
    }

    void reading()
    {
        if (m_receiver != nullptr)
            m_receiver->reading();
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
            m_values.add_cell_format(written.value(id, XlsxNumberFormat::built_in(id)));
        }
    }

    // The sheet is streamed from the package: sheets are the large parts of a workbook. A part
    // that is not what the package's directory claims is told as such, whatever its XML.
    SheetRead read_sheet(const QString &part, const XlsxSheetParser::Taker &take)
    {
        XlsxSheetParser parser(part, m_values, m_grid, take);
        const bool unpacked =
            m_package.read_entry(part, m_error, [this, &parser](const char *bytes, int size) {
                reading();
                return parser.parse(bytes, size);
            });
        if (!unpacked)
            return SheetRead::refused;
        if (parser.error().isEmpty() && !parser.stopped())
            parser.finish();
        if (!parser.error().isEmpty()) {
            *m_error = parser.error();
            return SheetRead::refused;
        }
        if (parser.stopped())
            return SheetRead::stopped;
        m_grid += parser.grid();
        return SheetRead::read;
    }

    // A sheet whose cells are not in the order of its rows: read whole, then given row by row
    // from the first.
    bool read_laid_out(const QString &part, XlsxRowReceiver &receiver)
    {
        SheetCells sheet;
        const auto keep = [&sheet](int row, int column, const QVariant &value) {
            sheet.cells.append({row, column, value});
            return true;
        };
        if (read_sheet(part, keep) != SheetRead::read)
            return false;
        QVector<QVector<QVariant>> rows = sheet.lay_out();
        sheet = SheetCells();
        receiver.start_again();
        for (int index = 0; index < rows.size(); ++index) {
            if (!receiver.take_row(index + 1, rows.at(index))) {
                *m_error = part + QStringLiteral(" : reading stopped");
                return false;
            }
            rows[index] = QVector<QVariant>();
        }
        return true;
    }

    const ZipPackage &m_package;
    QString *m_error = nullptr;
    XlsxCellValues m_values;
    qint64 m_grid = 0; // cells of the sheets read so far, as laid out
    // Told while the parts are read, when the rows go to a receiver.
    XlsxRowReceiver *m_receiver = nullptr;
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

bool XlsxReader::read_active_rows(const QByteArray &content, XlsxRowReceiver &receiver,
                                  QString *error)
{
    QString reason;
    const ZipPackage package(content);
    bool read = false;
    if (!package.is_open())
        reason = package.error();
    else
        read = PackageReader(package).read_active_rows(receiver, &reason);
    if (!read && error)
        *error = reason;
    return read;
}

namespace {

// The bytes of a workbook file or address; nothing, told by `log_line`, when there are none.
std::optional<QByteArray> workbook_content(const QString &path,
                                           const std::function<void(const QString &)> &log_line)
{
    if (path_to_str(path).isEmpty()) {
        log_line(QStringLiteral("no path"));
        return std::nullopt;
    }
    if (path.toLower().startsWith(QLatin1String("https"))) {
        const std::optional<QByteArray> body = get_datas_bytes(path, 10, 200, false, 10);
        if (!body)
            log_line(QStringLiteral("no workbook from ") + path);
        return body;
    }
    // Read whole, then unpacked part by part beside it.
    const QString too_large = file_size_refusal(path_to_str(path));
    if (!too_large.isEmpty()) {
        log_line(QStringLiteral("error : ") + path + QStringLiteral(" : ") + too_large);
        return std::nullopt;
    }
    QFile file(path_to_str(path));
    if (!file.open(QIODevice::ReadOnly)) {
        log_line(QStringLiteral("error : ") + path + QStringLiteral(" : ") + file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

std::optional<XlsxWorkbook> excel_load_workbook(const QString &path)
{
    const auto log_line = [](const QString &detail) {
        logger.print({QStringLiteral("tools"), QStringLiteral("excel_load_workbook"), detail});
    };
    const std::optional<QByteArray> content = workbook_content(path, log_line);
    if (!content)
        return std::nullopt;
    QString error;
    std::optional<XlsxWorkbook> workbook = XlsxReader::read(*content, &error);
    if (!workbook)
        log_line(QStringLiteral("error : ") + path + QStringLiteral(" : ") + error);
    return workbook;
}

bool excel_read_rows(const QString &path, XlsxRowReceiver &receiver)
{
    const auto log_line = [](const QString &detail) {
        logger.print({QStringLiteral("tools"), QStringLiteral("excel_read_rows"), detail});
    };
    const std::optional<QByteArray> content = workbook_content(path, log_line);
    if (!content)
        return false;
    QString error;
    const bool read = XlsxReader::read_active_rows(*content, receiver, &error);
    if (!read)
        log_line(QStringLiteral("error : ") + path + QStringLiteral(" : ") + error);
    return read;
}
