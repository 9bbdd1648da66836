/*
 * Turns the active sheet of a Pendrix workbook into one catalog folder of materials with their
 * components and attributes. load() hands the rows after the first to get_row_datas() one at a
 * time, together with the last record kept, which that method may alter because an element's kind
 * is settled only by later rows. build() therefore starts once the whole list is read, and an
 * element that no position or link followed stays out of the tree. A row that cannot be used is
 * dropped alone, and reading goes on.
 */
#include "convertpendrixexcel.h"

#include "readermessages.h"
#include "readerrows.h"
#include "workbookcells.h"

#include "foundation/formats.h"
#include "foundation/xlsx/xlsxreader.h"

#include "host/creation.h"

#include "tree/catalogmodel.h"

#include <QStandardItem>

#include <exception>

namespace {

const QString owner = QStringLiteral("ConvertPendrixExcel");
const QString step_row = QStringLiteral("get_row_datas");

// These indexes count from zero, so messages add one before asking sheet_column() for the column
// to show.
constexpr int column_code = 0;        // A
constexpr int column_type = 1;        // B
constexpr int column_description = 2; // C
constexpr int column_unit = 3;        // D
constexpr int column_text = 4;        // E
constexpr int column_number = 5;      // F
constexpr int column_value = 8;       // I
constexpr int cells_needed = 9;

const QString kind_element = QStringLiteral("Element");
const QString kind_material = QStringLiteral("Material");
const QString kind_component = QStringLiteral("Component");

const QString type_root = QStringLiteral("Raumelement");
const QString type_element = QStringLiteral("Element");
const QString type_position = QStringLiteral("Position");
const QString type_link = QStringLiteral("Link");
const QString type_note = QStringLiteral("Hinweis");

} // namespace

// The first value given for a number stays. The unit is added under 202 before the pair from
// columns F and I, so a row with "m2" in D and 202 in F keeps "m2".
void ConvertPendrixExcel::Record::add_attribute(const QString &number, const QString &value)
{
    for (const auto &entry : std::as_const(attributes)) {
        if (entry.first == number)
            return;
    }
    attributes.append({number, value});
}

ConvertPendrixExcel::ConvertPendrixExcel(TarveloDatas *tarvelo, const QString &file_path,
                                         const QString &bdd_title, bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
}

void ConvertPendrixExcel::report(const QString &function, const QString &message,
                                 const QString &detail)
{
    report_reader_error(errors_list, owner, function, message, detail);
}

bool ConvertPendrixExcel::load()
{
    start_loading();
    const auto read = [this](const XlsxSheet &sheet) {
        QVector<Record> records;
        // A row holds its values only; it counts as many cells as the sheet has columns.
        const int cells = sheet.max_column();
        const QVector<QVector<QVariant>> &rows = sheet.rows();
        // Index 0 is skipped as the heading row; index + 1 is the row number a user sees, so the
        // first row read is reported as row 2.
        for (int index = 1; index < rows.size(); ++index) {
            // The pointer to the last record is taken again for each row, because an append may
            // move the vector's storage.
            std::optional<Record> record = get_row_datas(
                rows.at(index), cells, index + 1, records.isEmpty() ? nullptr : &records.last());
            if (record)
                records.append(std::move(*record));
        }
        build(records);
    };
    const bool result =
        read_active_sheet(file_path, errors_list, owner, QStringLiteral("parse_excel"), read);
    end_loading();
    return result;
}

std::optional<ConvertPendrixExcel::Record>
ConvertPendrixExcel::get_row_datas(const QVector<QVariant> &row, int cells, int row_number,
                                   Record *previous)
{
    try {
        // The width tested is the sheet's, not the row's: a sheet that is too narrow has each row
        // after the heading reported and dropped, while a short row in a wide sheet passes.
        if (cells < cells_needed) {
            report(step_row,
                   tr("Ligne %1 : la feuille a moins de neuf colonnes, quand une liste Pendrix en "
                      "a au moins neuf ; la ligne est ignorée.")
                       .arg(row_number));
            return std::nullopt;
        }
        // The merge test below needs the code and kind as they stood before this row; the
        // promotion may change both in place.
        const QString previous_code = previous ? previous->code : QString();
        const QString previous_kind = previous ? previous->kind : QString();

        const QVariant &type_cell = row_cell(row, column_type);
        if (!cell_is_text(type_cell)) {
            report(step_row, tr("Ligne %1 : la cellule du type (colonne %2) ne contient pas de "
                                "texte ; la ligne est ignorée.")
                                 .arg(row_number)
                                 .arg(sheet_column(column_type + 1)));
            return std::nullopt;
        }
        const QString type = type_cell.toString();
        QString kind;
        // Leaves the previous record alone, as a note row does, so a position after such a row
        // still belongs to the element above it.
        if (type == type_root)
            return std::nullopt;
        if (type == type_position || type == type_link) {
            if (previous && previous->kind == kind_element) {
                // The element above holds positions or links: it is a material.
                previous->kind = kind_material;
                const QString upper = previous->code.toUpper();
                // Codes are compared in upper case, so "Wall" and "WALL" clash and the later one
                // gets a new title. The title finally used is registered too, so that later
                // materials are checked against it.
                if (material_upper_list->contains(upper)) {
                    previous->code = find_new_title(previous->code, *material_upper_list);
                    material_upper_list->append(previous->code.toUpper());
                } else {
                    material_upper_list->append(upper);
                }
            }
            // A link serves only to promote the element above it. An element followed by links
            // alone becomes a material without components.
            if (type == type_link)
                return std::nullopt;
            kind = kind_component;
        } else if (type == type_note) {
            return std::nullopt;
        } else if (type != type_element) {
            report(step_row, tr("Ligne %1 : le type « %2 » n'est pas un type de ligne Pendrix "
                                "(Element, Position, Link, Hinweis ou Raumelement) ; la ligne est "
                                "ignorée.")
                                 .arg(row_number)
                                 .arg(type));
            return std::nullopt;
        } else {
            kind = kind_element;
        }

        const QString description = cell_text_only(row_cell(row, column_description));
        const QVariant &code_cell = row_cell(row, column_code);
        // A code cell that holds no text gives way to the description, which then also serves for
        // the merge test.
        const QString code = cell_is_text(code_cell) ? code_cell.toString() : description;

        // Two position rows in succession with the code "P1" give one component: the second adds
        // only attribute numbers the first did not have, and its description is not used.
        const bool merged = previous && code == previous_code && kind == previous_kind;
        Record record;
        Record &target = merged ? *previous : record;
        if (!merged) {
            record.code = code;
            record.kind = kind;
            record.description = description;
        }
        const QString unit = cell_text_only(row_cell(row, column_unit));
        if (!unit.isEmpty())
            target.add_attribute(QStringLiteral("202"), unit);
        const QString text = cell_text_only(row_cell(row, column_text));
        if (!text.isEmpty())
            target.add_attribute(QStringLiteral("208"), text);
        const QString number = cell_text_only(row_cell(row, column_number));
        // Only the number decides whether the pair is kept; the value is not tested.
        if (!number.isEmpty())
            target.add_attribute(number, cell_text_only(row_cell(row, column_value)));
        // The values are already in the previous record; returning one here would list the row
        // twice.
        if (merged)
            return std::nullopt;
        return record;
    } catch (const std::exception &error) {
        report(step_row, reader_stopped(file_path),
               QString::fromLocal8Bit(error.what()) + QStringLiteral(" (row %1)").arg(row_number));
        return std::nullopt;
    }
}

void ConvertPendrixExcel::build(const QVector<Record> &records)
{
    const CatalogRow folder = creation->folder_line(bdd_title, QString(), QString(), false);
    if (folder.isEmpty())
        return;
    append_reader_row(cat_model->root(), folder, owner);
    QStandardItem *material = nullptr;
    for (const Record &record : records) {
        if (record.kind == kind_element || record.code.isEmpty())
            continue;
        CatalogRow line;
        if (record.kind == kind_material) {
            // The XML reader passes the number of links to the material in place of this 0; here
            // links leave no record to count.
            line = creation->material_line(record.code, record.description, 0, true);
            if (!append_reader_row(folder.first(), line, owner))
                continue;
            material = line.first();
        } else {
            // A position that comes before the first material has nowhere to go and is dropped
            // without a message.
            if (material == nullptr)
                continue;
            line = creation->component_line(record.code, record.description, true);
            if (!append_reader_row(material, line, owner))
                continue;
        }
        // The record keeps the number first, while attribute_line() takes the value first.
        for (const auto &[number, value] : record.attributes)
            append_reader_row(line.first(), creation->attribute_line(value, number), owner);
    }
}
