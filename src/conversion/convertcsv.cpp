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
#include <QDir>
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

// What the rows take beyond the estimate: blocks partly filled, the lists' growth.
constexpr double estimate_margin = 1.2;
constexpr qint64 megabyte = 1024 * 1024;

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

// What a list of texts takes: each text's characters and its share of the list.
qint64 texts_memory(const QStringList &texts)
{
    constexpr qint64 per_text = 32;
    qint64 memory = 0;
    for (const QString &text : texts)
        memory += per_text + qint64(text.capacity()) * qint64(sizeof(QChar));
    return memory;
}

bool all_blank(const DelimitedRecords::Fields &fields)
{
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](QStringView field) { return field.trimmed().isEmpty(); });
}

// Whether a record becomes an element: records without a separator, or with nothing but
// separators, hold none.
bool holds_element(const DelimitedRecords::Fields &fields)
{
    return fields.size() >= 2 && !all_blank(fields);
}

// Why a record that holds no element is left out, for the user; empty for a blank line.
QString left_out_message(const DelimitedRecords::Fields &fields, int row_number)
{
    if (fields.size() >= 2)
        return reader_row_empty(row_number);
    return all_blank(fields) ? QString() : reader_row_without_separator(row_number);
}

// Whether the host has an attribute of that number; a catalog's unknown numbers are no
// attributes.
bool defined(const TarveloDatas &tarvelo, const QString &number)
{
    const AttributeDatasPtr definition = tarvelo.attributes_dict.value(number);
    return definition && !definition->unknown;
}

} // namespace

ConvertCSV::ConvertCSV(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                       bool conversion, RowKindQuestion question, QObject *parent)
    : CompactReader(tarvelo, file_path, bdd_title, conversion, parent),
      m_question(std::move(question))
{
}

void ConvertCSV::report(const QString &message, const QString &detail)
{
    report_reader_error(errors_list, owner, step, message, detail);
}

void ConvertCSV::report_row(int row, const QString &message, const QString &detail)
{
    if (m_row_messages.shown(row))
        report(message, detail);
}

void ConvertCSV::refuse(const QString &sentence)
{
    // A sentence for the user, as it stands.
    errors_list.append(sentence);
    log_reader(owner, step, sentence);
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
        // Told once the rows read so far are freed.
        out_of_memory = true;
        rows().clear();
    } catch (const std::exception &error) {
        // A reading that stopped leaves nothing.
        rows().clear();
        report(reader_stopped(file_path), QString::fromLocal8Bit(error.what()));
        result = false;
    }
    if (m_row_messages.counted() > 0)
        log_reader(owner, step,
                   QStringLiteral("%1 more rows with a message, told in one line")
                       .arg(m_row_messages.counted()));
    m_row_messages.close();
    if (out_of_memory) {
        log_reader(owner, step, QStringLiteral("out of memory"));
        // What the rows read so far were expected to take is what the reading could have.
        const double share = m_estimate.elements > 0
                                 ? qMin(1.0, double(m_elements_read) / m_estimate.elements)
                                 : 0.0;
        errors_list.append(
            m_estimate.memory > 0
                ? memory_refusal_text(m_estimate.memory, qint64(double(m_estimate.memory) * share))
                : ConvertTemplate::tr("La mémoire ne suffit pas pour lire le fichier %1.")
                      .arg(QDir::toNativeSeparators(file_path)));
    }
    deliver_rows();
    end_loading();
    return result;
}

ConvertCSV::Estimate ConvertCSV::estimate_memory(qint64 file_size,
                                                 const AttributeColumns &table) const
{
    QFile file(file_path);
    if (file_size <= 0 || !file.open(QIODevice::ReadOnly))
        return {};
    // A file of UTF-16 is read as such only after its byte-order mark.
    const QByteArray mark = file.peek(2);
    const bool utf16 = mark == QByteArray("\xff\xfe", 2) || mark == QByteArray("\xfe\xff", 2);
    const int samples = file_size <= sample_count * sample_size ? 1 : sample_count;
    qint64 elements = 0;
    qint64 values = 0;
    qint64 text_bytes = 0;
    qint64 sampled = 0;
    for (int sample = 0; sample < samples; ++sample) {
        qint64 start = samples == 1 ? 0 : (file_size - sample_size) * sample / (samples - 1);
        if (utf16)
            start &= ~qint64(1);
        if (!file.seek(start))
            break;
        QByteArray bytes = file.read(samples == 1 ? file_size : sample_size);
        // A sample begins after the line the sample cut and ends with its last whole line.
        if (sample > 0) {
            const int first_end = utf16 ? -1 : bytes.indexOf('\n');
            if (!utf16 && first_end < 0)
                continue;
            bytes.remove(0, first_end + 1);
            if (utf16)
                bytes.prepend(mark);
        }
        if (samples > 1 && !utf16) {
            const int last_end = bytes.lastIndexOf('\n');
            if (last_end < 0)
                continue;
            bytes.truncate(last_end + 1);
        }
        sampled += bytes.size();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TextLines lines(&buffer);
        DelimitedRecords records(lines, m_separator);
        DelimitedRecords::Fields fields;
        if (sample == 0)
            records.next(&fields); // the titles
        while (records.next(&fields) && !records.too_long() && !lines.too_long()) {
            if (!holds_element(fields))
                continue;
            ++elements;
            for (const int column : {table.code_index(), table.description_index()}) {
                if (column >= 0 && column < fields.size())
                    text_bytes += CompactRows::text_bytes(fields.at(column));
            }
            for (const AttributeColumns::Column &column : table.attributes()) {
                if (column.index < fields.size()) {
                    ++values;
                    text_bytes += CompactRows::text_bytes(fields.at(column.index));
                }
            }
        }
    }
    if (sampled <= 0)
        return {};
    // The samples stand for the whole file; a file whose samples hold no element is weighed as
    // one character a byte, each of two bytes.
    const double scale = double(file_size) / double(sampled);
    if (elements == 0)
        return {qint64(double(CompactRows::expected_memory(0, 0, 2 * file_size)) * estimate_margin),
                0.0};
    const double memory =
        double(CompactRows::expected_memory(elements, values, text_bytes)) * scale;
    return {qint64(memory * estimate_margin), double(elements) * scale};
}

QString ConvertCSV::memory_refusal_text(qint64 needed, qint64 available) const
{
    return tr("Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet "
              "ordinateur en a %3 Mo de disponibles : fermez d'autres programmes, ou partagez la "
              "liste en plusieurs fichiers.")
        .arg(QDir::toNativeSeparators(file_path))
        .arg(qMax<qint64>(1, needed / megabyte))
        .arg(qMax<qint64>(0, available) / megabyte);
}

QString ConvertCSV::memory_short(qint64 file_size, qint64 bytes_read, qint64 elements_read)
{
    if (file_size <= 0)
        return QString();
    // What the estimate gave the elements still to read.
    qint64 needed = 0;
    if (m_estimate.memory > 0) {
        const double left = m_estimate.elements > 0
                                ? qMax(0.0, 1.0 - double(elements_read) / m_estimate.elements)
                                : qMax(0.0, 1.0 - double(bytes_read) / double(file_size));
        needed = qint64(double(m_estimate.memory) * left);
    }
    // What the rows and the messages read so far took for their bytes, whatever the estimate
    // said.
    const qint64 used = rows().memory_use() + texts_memory(errors_list);
    if (bytes_read > 0 && bytes_read < file_size && elements_read > 0)
        needed = qMax(needed, qint64(double(used) / double(bytes_read) *
                                     double(file_size - bytes_read) * estimate_margin));
    if (needed <= 0)
        return QString();
    const qint64 available = available_memory();
    if (available < 0 || needed <= available)
        return QString();
    // Told as for the whole file: what it takes, against what the reading had.
    return memory_refusal_text(used + needed, used + available);
}

QString ConvertCSV::too_long(int row_number)
{
    return tr("La ligne %1 dépasse %2 Mo : un guillemet y est sans doute resté ouvert. Corrigez "
              "le fichier pour qu'il puisse être lu.")
        .arg(row_number)
        .arg(DelimitedRecords::record_length_limit / (1024 * 1024));
}

// The next record (from `first` when given); false at the end of the file, and when the reading
// has to stop, with its error line.
bool ConvertCSV::next_record(DelimitedRecords &records, TextLines &lines, const QString *first,
                             int row_number, DelimitedRecords::Fields *fields)
{
    const bool read = first ? records.next(*first, fields) : records.next(fields);
    if (records.too_long() || lines.too_long()) {
        report(too_long(row_number));
        m_stopped = true;
        return false;
    }
    if (read && records.unclosed()) {
        m_unclosed_told = true;
        report(tr("Ligne %1 : un guillemet ouvert n'est jamais refermé, et la suite du fichier "
                  "est lue comme un seul texte. Refermez-le dans le fichier.")
                   .arg(row_number),
               QStringLiteral("a quoted field is not closed"));
    }
    return read;
}

// The file is read as a stream of lines: only the tree it becomes is held, never its text.
bool ConvertCSV::read()
{
    m_stopped = false;
    m_unclosed_told = false;
    m_estimate = Estimate();
    m_elements_read = 0;
    if (const QString refusal = file_size_refusal(file_path, price_list_size_limit);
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
                                : tr("Le fichier %1 a moins de deux lignes : il lui faut une "
                                     "ligne de titres, puis une ligne par élément.")
                                      .arg(file_path));
        return false;
    }
    lines.push_back(second_line);

    const QChar separator = find_separator(title_line.trimmed());
    if (separator.isNull()) {
        report(tr("La première ligne du fichier %1 ne contient aucun séparateur (tabulation, "
                  "« ; », « | » ou « , ») : elle doit porter les titres des colonnes, séparés "
                  "comme les valeurs des lignes suivantes.")
                   .arg(file_path),
               QStringLiteral("not find_separator"));
        return false;
    }
    m_separator = separator;

    DelimitedRecords records(lines, m_separator);
    DelimitedRecords::Fields titles;
    if (!next_record(records, lines, &title_line, 1, &titles))
        return false;
    AttributeColumns table;
    // Their values are read as they stand, as the values of any attribute.
    QVector<AttributeColumns::Column> undefined;
    for (int index = 0; index < titles.size(); ++index) {
        const QString title = titles.at(index).trimmed().toString();
        if (title.isEmpty() || title == QLatin1String("0"))
            continue;
        bool whole = false;
        title.toLongLong(&whole);
        const QString number = whole ? title : tarvelo->find_number_by_name(title);
        if (number.isEmpty())
            continue;
        const AttributeColumns::Added added = table.add(number, index);
        if (added == AttributeColumns::Added::duplicate)
            report(reader_column_twice(index + 1, number),
                   QStringLiteral("number in columns_dict"));
        else if (added == AttributeColumns::Added::attribute && !defined(*tarvelo, number))
            undefined.append({number, index});
    }
    if (!table.has_code()) {
        report(reader_no_code_column(file_path, attribut_default_obj.current),
               QStringLiteral("83 not in columns_base"));
        return false;
    }
    for (int at = 0; at < qMin(int(undefined.size()), undefined_columns_told); ++at)
        report(reader_column_undefined(undefined.at(at).index + 1, undefined.at(at).number),
               QStringLiteral("number not in attributes_dict"));
    if (undefined.size() > undefined_columns_told)
        report(reader_more_columns(undefined.size() - undefined_columns_told));
    table.sort();

    // Refused before the rows are read when they cannot fit.
    const qint64 size = file.size();
    m_estimate = estimate_memory(size, table);
    if (const QString refusal = memory_short(size, 0, 0); !refusal.isEmpty()) {
        refuse(refusal);
        return false;
    }

    const CompactRows::Node folder =
        rows().add_element(CompactRows::top, ItemKind::folder, find_filename(file_path), QString());
    QVector<int> columns;
    for (const AttributeColumns::Column &column : table.attributes())
        columns.append(rows().column(column.number));
    const ItemKind kind = m_materials ? ItemKind::material : ItemKind::component;
    // Rows are counted as a spreadsheet shows them: a quoted line break stays in its row.
    DelimitedRecords::Fields fields;
    for (int row_number = 2; next_record(records, lines, nullptr, row_number, &fields);
         ++row_number) {
        // The row whose quote is never closed is told once, by that message.
        const bool unclosed = records.unclosed();
        if (!holds_element(fields)) {
            if (const QString message = left_out_message(fields, row_number);
                !message.isEmpty() && !unclosed)
                report_row(row_number, message, QStringLiteral("no element in the line"));
            continue;
        }
        // Other programs take memory too: the rest of the file is weighed again now and then.
        if (++m_elements_read % memory_check_interval == 0) {
            if (const QString refusal = memory_short(size, file.pos(), m_elements_read);
                !refusal.isEmpty()) {
                rows().clear();
                refuse(refusal);
                return false;
            }
        }
        // A record too short for its code or description is left out alone, not the whole file.
        if (table.code_index() >= fields.size() || table.description_index() >= fields.size()) {
            if (!unclosed)
                report_row(row_number, reader_row_without_code(row_number),
                           QStringLiteral("code or description column > column_count"));
            continue;
        }
        const QStringView name = fields.at(table.code_index());
        const QStringView description =
            table.description_index() < 0 ? QStringView() : fields.at(table.description_index());
        rows().add_element(folder, kind, name, description);
        for (int index = 0; index < columns.size(); ++index) {
            const int field = table.attributes().at(index).index;
            if (field >= fields.size()) {
                if (!unclosed)
                    report_row(row_number, reader_row_short(row_number, field + 1),
                               QStringLiteral("column > column_count"));
                continue;
            }
            rows().add_attribute(columns.at(index), fields.at(field));
        }
        element_added();
    }
    // A reading that stopped leaves nothing.
    if (m_stopped) {
        rows().clear();
        return false;
    }
    // Only blank lines under the titles: told as a list without rows, not shown as an empty one.
    if (m_elements_read == 0) {
        rows().clear();
        if (m_unclosed_told)
            return false;
        report(tr("Le fichier %1 a moins de deux lignes : il lui faut une "
                  "ligne de titres, puis une ligne par élément.")
                   .arg(file_path),
               QStringLiteral("no row under the titles"));
        return false;
    }
    return true;
}
