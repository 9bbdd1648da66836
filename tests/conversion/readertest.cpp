/*
 * Builds the workbooks that the reader tests read and turns the resulting trees into lists that
 * are easy to compare. write_workbook() maps each QVariant to a typed cell; the ReaderTest methods
 * walk the model of a result and also accept a result without one.
 */
#include "readertest.h"

#include "document/converttemplate.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <QDate>
#include <QFile>

#include <xlsxwriter.h>

QString write_workbook(const QString &path, const QList<SheetRow> &rows, const char *sheet_name)
{
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook *book = workbook_new(name.constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, sheet_name);
    lxw_format *date_format = workbook_add_format(book);
    format_set_num_format(date_format, "dd/mm/yyyy");
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column) {
            const QVariant &cell = rows.at(row).at(column);
            // The stored type decides, not what the value could convert to: the text "12" stays
            // text, the int 12 becomes a number.
            switch (cell.userType()) {
            case QMetaType::QString:
                worksheet_write_string(sheet, row, column, cell.toString().toUtf8().constData(),
                                       nullptr);
                break;
            case QMetaType::Bool:
                worksheet_write_boolean(sheet, row, column, cell.toBool() ? 1 : 0, nullptr);
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Double:
                worksheet_write_number(sheet, row, column, cell.toDouble(), nullptr);
                break;
            case QMetaType::QDate: {
                const QDate date = cell.toDate();
                lxw_datetime stamp = {date.year(), date.month(), date.day(), 0, 0, 0};
                // A workbook stores a date as a plain number; only the format marks it as a date
                // for whoever reads it.
                worksheet_write_datetime(sheet, row, column, &stamp, date_format);
                break;
            }
            default:
                break;
            }
        }
    }
    // The file is written here, and the workbook is freed with its sheet and format, so none of
    // them may be used afterwards.
    workbook_close(book);
    return path;
}

QStringList ReaderTest::lines(const ReadResult &result, bool attributes)
{
    // Without a model a marker line is returned, so a comparison fails readably instead of
    // following a null pointer.
    return result.model ? tree_lines(result.model->root(), attributes) : QStringList{"<no model>"};
}

namespace {

void collect_tooltip_kinds(const QStandardItem *parent, QStringList &kinds)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const CatalogItem *cell = CatalogItem::from(parent->child(row));
        // A row that is no element is skipped with whatever lies below it.
        if (cell == nullptr || !CatalogItem::is_element(cell))
            continue;
        // The kinds stand in the order in which they are first met, a parent before its children.
        if (cell->tooltips() && !kinds.contains(cell->kind_code()))
            kinds.append(cell->kind_code());
        collect_tooltip_kinds(cell, kinds);
    }
}

} // namespace

QStringList ReaderTest::kinds_with_tooltips(const ReadResult &result)
{
    QStringList kinds;
    if (result.model)
        collect_tooltip_kinds(result.model->root(), kinds);
    return kinds;
}
