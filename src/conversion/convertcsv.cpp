#include "convertcsv.h"

#include "attributecolumns.h"
#include "delimitedrecords.h"
#include "readermessages.h"
#include "readerrows.h"
#include "textlines.h"

#include "foundation/attributedefault.h"
#include "foundation/pathtools.h"
#include "foundation/readlimits.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStandardItem>

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

namespace {

const QString owner = QStringLiteral("ConvertCSV");
const QString step = QStringLiteral("run");
// The comma comes last: a title row holding a tab, ";" or "|" keeps the separator it always had.
const QString separators = QStringLiteral("\t;|,");

// The head of the file whose rows tell what the rest of it will take.
constexpr qint64 sample_size = 1024 * 1024;

// The separator of a title row: the first of `separators` that the row holds outside its
// quoted titles; nothing when it holds none. A title is quoted when a double quote opens it, at
// the start of the row or right after one of the separators, and runs to the next lone double
// quote: spreadsheets quote the titles that hold a separator of their own.
QChar find_separator(const QString &title_row)
{
    QString outside;
    outside.reserve(title_row.size());
    for (int at = 0; at < title_row.size(); ++at) {
        const QChar character = title_row.at(at);
        const bool field_start = at == 0 || separators.contains(title_row.at(at - 1));
        if (character != QLatin1Char('"') || !field_start) {
            outside += character;
            continue;
        }
        for (++at; at < title_row.size(); ++at) {
            if (title_row.at(at) != QLatin1Char('"'))
                continue;
            if (at + 1 < title_row.size() && title_row.at(at + 1) == QLatin1Char('"'))
                ++at; // a doubled quote is part of the title
            else
                break;
        }
    }
    for (const QChar candidate : separators) {
        if (outside.contains(candidate))
            return candidate;
    }
    return QChar();
}

bool all_blank(const QStringList &fields)
{
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString &field) { return field.trimmed().isEmpty(); });
}

// Whether a record becomes an element: records without a separator, or with nothing but
// separators, hold none.
bool holds_element(const QStringList &fields)
{
    return fields.size() >= 2 && !all_blank(fields);
}

// The element rows of a record being read, freed unless they reach the tree: a reading that
// stops, or runs out of memory, leaves nothing behind.
class PendingRow
{
public:
    explicit PendingRow(CatalogRow row = CatalogRow()) : m_row(std::move(row)) {}
    ~PendingRow() { qDeleteAll(m_row); }
    PendingRow(const PendingRow &) = delete;
    PendingRow &operator=(const PendingRow &) = delete;

    const CatalogRow &row() const { return m_row; }
    CatalogRow release() { return std::exchange(m_row, CatalogRow()); }

private:
    CatalogRow m_row;
};

} // namespace

ConvertCSV::ConvertCSV(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                       bool conversion, RowKindQuestion question, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent),
      m_question(std::move(question))
{
}

void ConvertCSV::report(const QString &message, const QString &detail)
{
    report_reader_error(errors_list, owner, step, message, detail);
}

bool ConvertCSV::load()
{
    m_materials = m_question ? m_question() : true;
    start_loading();
    bool result = false;
    bool out_of_memory = false;
    try {
        result = read();
    } catch (const std::bad_alloc &) {
        // Told once the rows read so far are freed, which the unwinding did.
        out_of_memory = true;
    } catch (const std::exception &error) {
        report(reader_stopped(file_path), QString::fromLocal8Bit(error.what()));
        result = false;
    }
    if (out_of_memory) {
        log_reader(owner, step, QStringLiteral("out of memory"));
        // What the rows read so far were expected to take is what the reading could have.
        const double share = m_estimate.elements > 0
                                 ? qMin(1.0, double(m_elements_read) / m_estimate.elements)
                                 : 0.0;
        const QString refusal =
            memory_refusal(QFileInfo(file_path).size(), m_estimate.memory,
                           qint64(double(m_estimate.memory) * share));
        report(refusal.isEmpty()
                   ? ConvertTemplate::tr("La mémoire ne suffit pas pour lire le fichier %1.")
                         .arg(file_path)
                   : refusal);
    }
    end_loading();
    return result;
}

ConvertCSV::Estimate ConvertCSV::estimate_memory(qint64 file_size, int attribute_columns) const
{
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(sample_size);
    QBuffer buffer;
    buffer.setData(head);
    buffer.open(QIODevice::ReadOnly);
    TextLines lines(&buffer);
    DelimitedRecords records(lines, m_separator);
    QStringList fields;
    records.next(&fields); // the titles
    qint64 elements = 0;
    qint64 characters = 0;
    while (records.next(&fields) && !records.too_long() && !lines.too_long()) {
        if (!holds_element(fields))
            continue;
        ++elements;
        for (const QString &field : qAsConst(fields))
            characters += field.size();
    }
    if (elements == 0 || head.isEmpty())
        return {};
    // The head's rows stand for the whole file; the last one may be cut, which only makes the
    // rows a little shorter and more numerous.
    const double scale = double(file_size) / double(head.size());
    const qint64 rows_per_element = 2 + attribute_columns;
    const double memory = (double(elements) * rows_per_element * price_list_memory_per_row +
                           double(characters) * price_list_memory_per_character) *
                          scale;
    return {qint64(memory), double(elements) * scale};
}

QString ConvertCSV::memory_short(qint64 file_size, qint64 elements_read) const
{
    if (file_size <= 0 || m_estimate.memory <= 0 || m_estimate.elements <= 0)
        return QString();
    const qint64 available = available_memory();
    if (available < 0)
        return QString();
    // The elements still to read take their share of the whole.
    const double left = qMax(0.0, 1.0 - double(elements_read) / m_estimate.elements);
    const qint64 needed = qint64(double(m_estimate.memory) * left);
    if (needed <= available)
        return QString();
    // Told as for the whole file: what it takes, against what the reading had.
    return memory_refusal(file_size, m_estimate.memory,
                          available + (m_estimate.memory - needed));
}

QString ConvertCSV::too_long(int row_number)
{
    return tr("La ligne %1 dépasse %2 Mo : un guillemet y est sans doute resté ouvert. Corrigez "
              "le fichier pour qu'il puisse être lu.")
        .arg(row_number)
        .arg(DelimitedRecords::record_length_limit / (1024 * 1024));
}

// The next record (from `first` when given); false at the end of the file, and when the reading
// has to stop, with its error line.
bool ConvertCSV::next_record(DelimitedRecords &records, TextLines &lines, const QString *first,
                             int row_number, QStringList *fields)
{
    const bool read = first ? records.next(*first, fields) : records.next(fields);
    if (records.too_long() || lines.too_long()) {
        report(too_long(row_number));
        m_stopped = true;
        return false;
    }
    if (read && records.unclosed())
        report(tr("Ligne %1 : un guillemet ouvert n'est jamais refermé, et la suite du fichier "
                  "est lue comme un seul texte. Refermez-le dans le fichier.")
                   .arg(row_number),
               QStringLiteral("a quoted field is not closed"));
    return read;
}

// The file is read as a stream of lines: only the tree it becomes is held, never its text.
bool ConvertCSV::read()
{
    m_stopped = false;
    m_estimate = Estimate();
    m_elements_read = 0;
    if (const QString refusal = file_size_refusal(file_path, text_file_size_limit);
        !refusal.isEmpty()) {
        report(refusal);
        return false;
    }
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(reader_cannot_open(file_path), file.errorString());
        return false;
    }
    TextLines lines(&file);
    QString title_line;
    QString second_line;
    if (!lines.next(&title_line) || !lines.next(&second_line)) {
        report(lines.too_long() ? too_long(lines.number() + 1)
                                : tr("Le fichier %1 a moins de deux lignes : il lui faut une "
                                     "ligne de titres, puis une ligne par élément.")
                                      .arg(file_path));
        return false;
    }
    lines.push_back(second_line);

    const QChar separator = find_separator(title_line.trimmed());
    if (separator.isNull()) {
        report(tr("La première ligne du fichier %1 ne contient aucun séparateur (tabulation, "
                  "« ; », « | » ou « , ») : elle doit porter les titres des colonnes, séparés "
                  "comme les valeurs des lignes suivantes.")
                   .arg(file_path),
               QStringLiteral("not find_separator"));
        return false;
    }
    m_separator = separator;

    DelimitedRecords records(lines, m_separator);
    QStringList titles;
    if (!next_record(records, lines, &title_line, 1, &titles))
        return false;
    AttributeColumns table;
    for (int index = 0; index < titles.size(); ++index) {
        const QString title = titles.at(index).trimmed();
        if (title.isEmpty() || title == QLatin1String("0"))
            continue;
        bool whole = false;
        title.toLongLong(&whole);
        const QString number = whole ? title : tarvelo->find_number_by_name(title);
        if (number.isEmpty())
            continue;
        if (table.add(number, index) == AttributeColumns::Added::duplicate)
            report(reader_column_twice(index + 1, number),
                   QStringLiteral("number in columns_dict"));
    }
    if (!table.has_code()) {
        report(reader_no_code_column(file_path, attribut_default_obj.current),
               QStringLiteral("83 not in columns_base"));
        return false;
    }
    table.sort();

    // The tree takes many times the file: refused before it is built when it cannot fit.
    const qint64 size = file.size();
    m_estimate = estimate_memory(size, table.attributes().size());
    if (const QString refusal = memory_short(size, 0); !refusal.isEmpty()) {
        report(refusal);
        return false;
    }

    PendingRow folder(
        creation->folder_line(find_filename(file_path), QString(), QString(), false));
    if (folder.row().isEmpty())
        return false;
    // Rows are counted as a spreadsheet shows them: a quoted line break stays in its row.
    QStringList fields;
    for (int row_number = 2; next_record(records, lines, nullptr, row_number, &fields);
         ++row_number) {
        if (!holds_element(fields))
            continue;
        // Other programs take memory too: the rest of the file is weighed again now and then.
        if (++m_elements_read % memory_check_interval == 0) {
            if (const QString refusal = memory_short(size, m_elements_read); !refusal.isEmpty()) {
                report(refusal);
                return false;
            }
        }
        // A record too short for its code or description is left out alone, not the whole file.
        if (table.code_index() >= fields.size() || table.description_index() >= fields.size()) {
            report(reader_row_without_code(row_number),
                   QStringLiteral("code or description column > column_count"));
            continue;
        }
        const QString name = fields.at(table.code_index());
        const QString description =
            table.description_index() < 0 ? QString() : fields.at(table.description_index());
        PendingRow element(m_materials ? creation->material_line(name, description, 0, false)
                                       : creation->component_line(name, description, false));
        if (element.row().isEmpty())
            continue;
        for (const AttributeColumns::Column &column : table.attributes()) {
            if (column.index >= fields.size()) {
                report(reader_row_short(row_number, column.index + 1),
                       QStringLiteral("column > column_count"));
                continue;
            }
            append_reader_row(element.row().first(),
                              creation->attribute_line(fields.at(column.index), column.number),
                              owner);
        }
        append_reader_row(folder.row().first(), element.release(), owner);
    }
    // A folder that never reached the model is freed with the rows under it.
    if (m_stopped)
        return false;
    append_reader_row(cat_model->root(), folder.release(), owner);
    return true;
}
