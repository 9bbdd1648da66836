#include "convertcsv.h"

#include "attributecolumns.h"
#include "readerrows.h"
#include "textfiledecoding.h"

#include "foundation/pathtools.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include <QFile>
#include <QStandardItem>

#include <exception>

namespace {

const QString owner = QStringLiteral("ConvertCSV");
const QString step = QStringLiteral("run");
const QString separators = QStringLiteral("\t;|");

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
        result = read(read_lines());
    } catch (const std::exception &error) {
        report(QString::fromLocal8Bit(error.what()));
        result = false;
    }
    end_loading();
    return result;
}

QStringList ConvertCSV::read_lines() const
{
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        log_reader(owner, QStringLiteral("read_lines"),
                   file_path + QStringLiteral(" : ") + file.errorString());
        return QStringList();
    }
    QString text = decode_text_file(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// Blanks and line ends go, separators stay: a trimmed tab would shift every later field of a
// line whose first or last field is empty.
QString ConvertCSV::trimmed_line(const QString &line) const
{
    int start = 0;
    int end = line.size();
    while (start < end && line.at(start).isSpace() && line.at(start) != m_separator)
        ++start;
    while (end > start && line.at(end - 1).isSpace() && line.at(end - 1) != m_separator)
        --end;
    return line.mid(start, end - start);
}

bool ConvertCSV::read(const QStringList &lines)
{
    if (lines.size() < 2) {
        report(QStringLiteral("the file holds fewer than two lines"));
        return false;
    }
    const QString title_row = lines.first().trimmed();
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

    AttributeColumns table;
    const QStringList titles = trimmed_line(lines.first()).split(m_separator);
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
    for (int index = 1; index < lines.size(); ++index) {
        const QString line = trimmed_line(lines.at(index));
        // Lines without a separator, or with nothing but separators, hold no element.
        if (!line.contains(m_separator) || QString(line).remove(m_separator).trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(m_separator);
        const int row_number = index + 1;
        // A line too short for its code or description is left out alone, not the whole file.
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
    append_reader_row(cat_model->root(), folder, owner);
    return true;
}
