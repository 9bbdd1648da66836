#include "convertcsv.h"

#include "attributecolumns.h"
#include "delimitedrecords.h"
#include "readerrows.h"
#include "textlines.h"

#include "foundation/pathtools.h"
#include "foundation/readlimits.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include <QFile>
#include <QStandardItem>

#include <algorithm>
#include <exception>

namespace {

const QString owner = QStringLiteral("ConvertCSV");
const QString step = QStringLiteral("run");
// The comma comes last: a title row holding a tab, ";" or "|" keeps the separator it always had.
const QString separators = QStringLiteral("\t;|,");

bool all_blank(const QStringList &fields)
{
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString &field) { return field.trimmed().isEmpty(); });
}

} // namespace

ConvertCSV::ConvertCSV(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                       bool conversion, RowKindQuestion question, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent),
      m_question(std::move(question))
{
}

void ConvertCSV::report(const QString &detail)
{
    report_reader_error(errors_list, owner, step, detail);
}

bool ConvertCSV::load()
{
    m_materials = m_question ? m_question() : true;
    start_loading();
    bool result = false;
    try {
        result = read();
    } catch (const std::exception &error) {
        report(QString::fromLocal8Bit(error.what()));
        result = false;
    }
    end_loading();
    return result;
}

QString ConvertCSV::too_long(int row_number)
{
    return QStringLiteral("row %1 is longer than %2 MB")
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
        report(QStringLiteral("a quoted field of row %1 is not closed").arg(row_number));
    return read;
}

// The file is read as a stream of lines: only the tree it becomes is held, never its text.
bool ConvertCSV::read()
{
    m_stopped = false;
    if (const QString refusal = file_size_refusal(file_path); !refusal.isEmpty()) {
        report(refusal);
        return false;
    }
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        log_reader(owner, QStringLiteral("read"),
                   file_path + QStringLiteral(" : ") + file.errorString());
        report(QStringLiteral("the file holds fewer than two lines"));
        return false;
    }
    TextLines lines(&file);
    QString title_line;
    QString second_line;
    if (!lines.next(&title_line) || !lines.next(&second_line)) {
        report(lines.too_long() ? too_long(lines.number() + 1)
                                : QStringLiteral("the file holds fewer than two lines"));
        return false;
    }
    lines.push_back(second_line);

    const QString title_row = title_line.trimmed();
    bool found = false;
    for (const QChar candidate : separators) {
        if (title_row.contains(candidate)) {
            m_separator = candidate;
            found = true;
            break;
        }
    }
    if (!found) {
        report(QStringLiteral("not find_separator"));
        return false;
    }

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
            report(QStringLiteral("number in columns_dict") +
                   QStringLiteral(" (column %1)").arg(index + 1));
    }
    if (!table.has_code()) {
        report(QStringLiteral("83 not in columns_base"));
        return false;
    }
    table.sort();

    const CatalogRow folder =
        creation->folder_line(find_filename(file_path), QString(), QString(), false);
    if (folder.isEmpty())
        return false;
    // Rows are counted as a spreadsheet shows them: a quoted line break stays in its row.
    QStringList fields;
    for (int row_number = 2; next_record(records, lines, nullptr, row_number, &fields);
         ++row_number) {
        // Records without a separator, or with nothing but separators, hold no element.
        if (fields.size() < 2 || all_blank(fields))
            continue;
        // A record too short for its code or description is left out alone, not the whole file.
        if (table.code_index() >= fields.size() || table.description_index() >= fields.size()) {
            report(QStringLiteral("code or description column > column_count") +
                   row_mark(row_number));
            continue;
        }
        const QString name = fields.at(table.code_index());
        const QString description =
            table.description_index() < 0 ? QString() : fields.at(table.description_index());
        const CatalogRow element = m_materials
                                       ? creation->material_line(name, description, 0, false)
                                       : creation->component_line(name, description, false);
        for (const AttributeColumns::Column &column : table.attributes()) {
            if (column.index >= fields.size()) {
                report(QStringLiteral("column > column_count") + row_mark(row_number));
                continue;
            }
            append_reader_row(element.first(),
                              creation->attribute_line(fields.at(column.index), column.number),
                              owner);
        }
        append_reader_row(folder.first(), element, owner);
    }
    if (m_stopped) {
        // The folder never reached the model: its cells, and the rows under them, are ours.
        qDeleteAll(folder);
        return false;
    }
    append_reader_row(cat_model->root(), folder, owner);
    return true;
}
