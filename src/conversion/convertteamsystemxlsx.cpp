/*
 * Reads a TeamSystem price list from the active sheet and hands each usable row to a
 * TeamSystemPlacement, which puts it into the catalog tree. The length of the code decides which
 * cells creation_get_datas() reads, using the same two limits that load() gives to the placement.
 * An empty code in the returned data is the sign that the row is to be skipped.
 */
#include "convertteamsystemxlsx.h"

#include "readermessages.h"
#include "readerrows.h"
#include "teamsystemplacement.h"
#include "workbookcells.h"

#include "foundation/xlsx/xlsxreader.h"

#include "tree/catalogmodel.h"

#include <exception>

namespace {

const QString owner = QStringLiteral("ConvertTeamSystemXlsx");
// Codes of up to 8 characters bring only the short description, 9 to 13 add the long one, and 14
// or more add unit and price as well.
constexpr int folder_length = 8;
constexpr int material_length = 13;
// Counted from one as in the sheet: reading starts at index 2, and the two rows above are passed
// over.
constexpr int first_row = 3;
constexpr int cells_needed = 6;

constexpr int column_code = 0;  // A
constexpr int column_short = 1; // B
constexpr int column_long = 2;  // C
constexpr int column_unit = 4;  // E
constexpr int column_price = 5; // F

} // namespace

ConvertTeamSystemXlsx::ConvertTeamSystemXlsx(TarveloDatas *tarvelo, const QString &file_path,
                                             const QString &bdd_title, bool conversion,
                                             QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
}

void ConvertTeamSystemXlsx::report(const QString &function, const QString &message,
                                   const QString &detail)
{
    report_reader_error(errors_list, owner, function, message, detail);
}

bool ConvertTeamSystemXlsx::load()
{
    start_loading();
    const auto read = [this](const XlsxSheet &sheet) {
        // One placement serves the whole sheet and receives the rows in sheet order.
        TeamSystemPlacement placement(tarvelo, cat_model->root(), folder_length, material_length,
                                      errors_list, owner);
        // A row holds its values only; it counts as many cells as the sheet has columns.
        const int cells = sheet.max_column();
        const QVector<QVector<QVariant>> &rows = sheet.rows();
        for (int index = first_row - 1; index < rows.size(); ++index) {
            const int row_number = index + 1;
            const RowDatas datas = creation_get_datas(rows.at(index), cells, row_number);
            if (datas.code.isEmpty()) {
                report(QStringLiteral("run"),
                       tr("Ligne %1 : la cellule du code (colonne %2) est vide ou n'est pas un "
                          "texte ; la ligne est ignorée.")
                           .arg(row_number)
                           .arg(sheet_column(column_code + 1)),
                       QStringLiteral("code_len == 0"));
                continue;
            }
            placement.creation_add_item(datas.code, datas.short_description, datas.long_description,
                                        datas.unit, datas.price, tr("Ligne %1 : ").arg(row_number));
        }
    };
    const bool result =
        read_active_sheet(file_path, errors_list, owner, QStringLiteral("run"), read);
    end_loading();
    return result;
}

// Reads one row without placing it. Cells that the code's length does not call for stay empty in
// the result even when the sheet fills them.
ConvertTeamSystemXlsx::RowDatas
ConvertTeamSystemXlsx::creation_get_datas(const QVector<QVariant> &row, int cells, int row_number)
{
    RowDatas datas;
    try {
        // Tests the sheet's width, so in a sheet of five columns no row is placed.
        if (cells < cells_needed) {
            report(QStringLiteral("creation_get_datas"),
                   tr("Ligne %1 : la feuille a moins de six colonnes, quand une liste de prix "
                      "TeamSystem en a au moins six ; la ligne est ignorée.")
                       .arg(row_number));
            return datas;
        }
        const QVariant &code = row_cell(row, column_code);
        // A code stored as a number is not converted: the data goes back empty and load() reports
        // the row.
        if (!cell_is_text(code))
            return datas;
        datas.code = code.toString();
        datas.short_description = cell_text_only(row_cell(row, column_short));
        const int length = datas.code.size();
        if (length > folder_length)
            datas.long_description = cell_text_only(row_cell(row, column_long));
        if (length > material_length) {
            datas.unit = cell_text_only(row_cell(row, column_unit));
            datas.price = cell_price_text(row_cell(row, column_price));
        }
    } catch (const std::exception &error) {
        report(QStringLiteral("creation_get_datas"), reader_stopped(file_path),
               QString::fromLocal8Bit(error.what()) + QStringLiteral(" (row %1)").arg(row_number));
        // Returns fresh data rather than what was read so far; a code already filled in would make
        // load() place a half-read row.
        return RowDatas();
    }
    return datas;
}
