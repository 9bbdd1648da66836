/*
 * Keeps one row for each database kind in a table and answers questions about kinds by scanning
 * it: which reader opens a library tab, which one converts into a new catalog, which loader code
 * stands for a kind. Where several rows fit, the first one wins, so row order is part of the
 * behaviour. A conversion takes two steps: conversion_loader() turns a kind and the state of Ctrl
 * into a loader code, and make_conversion_reader() turns that code into a reader. Rows live until
 * the program ends, so the row pointers handed out stay valid and belong to the table.
 */
#include "databasereaders.h"

#include "convertcsv.h"
#include "convertexcel.h"
#include "convertextern.h"
#include "convertfavorite.h"
#include "convertmxdb.h"
#include "convertpendrixexcel.h"
#include "convertpendrixxml.h"
#include "convertteamsystemxlsx.h"
#include "convertteamsystemxml.h"
#include "convertvelkor.h"
#include "convertxpwe.h"
#include "convertzorvcomposants.h"
#include "convertzorvmaterial.h"

#include "document/catalogload.h"
#include "document/converttemplate.h"
#include "foundation/databasekinds.h"
#include "foundation/logger.h"

namespace {

// Rows that carry the same code are converted by the same reader; four kinds share this one.
const QString zorv_loader = QStringLiteral("ZORV");
const QString velkor_loader = QStringLiteral("VELKOR");
const QString pendrix_loader = QStringLiteral("PENDRIX");

// "Excel" is read as a workbook from a path ending in .xlsx and as CSV text otherwise.
std::unique_ptr<ConvertTemplate> make_workbook_or_csv_reader(TarveloDatas *tarvelo,
                                                             const QString &file_path,
                                                             const QString &title, bool conversion)
{
    // Case is ignored, so "LIST.XLSX" opens as a workbook, while "list.xls" fails the test and is
    // read as CSV text.
    if (file_path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return std::make_unique<ConvertExcel>(tarvelo, file_path, title, conversion);
    return std::make_unique<ConvertCSV>(tarvelo, file_path, title, conversion);
}

// A null reader means the kind cannot be used that way, and callers test for it before the call.
// The library and conversion readers of a row may differ: bdd_type_zorv_c opens in a tab through
// ConvertZorvComposants but converts through ConvertZorvMaterial. Rows are filled by position, so
// a new field in DatabaseReader must go at the end or be added to each row here.
QVector<DatabaseReader> make_table()
{
    // kind, address word, loader, convertible, library reader, conversion reader
    return {
        {bdd_type_xml, {}, {}, Convertible::no, make_reader<CatalogLoad>, nullptr},
        {bdd_type_fav, {}, {}, Convertible::no, make_reader<ConvertFavorite>, nullptr},
        {bdd_type_pendrix,
         {},
         pendrix_loader,
         Convertible::yes,
         make_reader<ConvertPendrixXml>,
         make_reader<ConvertPendrixXml>},
        {bdd_type_pendrix_xlsx, {}, {}, Convertible::no, make_reader<ConvertPendrixExcel>, nullptr},
        {bdd_type_zorv,
         {},
         zorv_loader,
         Convertible::yes,
         make_reader<ConvertZorvMaterial>,
         make_reader<ConvertZorvMaterial>},
        {bdd_type_zorv_c,
         {},
         zorv_loader,
         Convertible::with_ctrl,
         make_reader<ConvertZorvComposants>,
         make_reader<ConvertZorvMaterial>},
        {bdd_type_velkor,
         {},
         velkor_loader,
         Convertible::yes,
         make_reader<ConvertVelkor>,
         make_reader<ConvertVelkor>},
        {bdd_type_excel, {}, {}, Convertible::no, make_workbook_or_csv_reader, nullptr},
        {bdd_type_gimi, {}, {}, Convertible::no, make_reader<ConvertExtern>, nullptr},
        {bdd_type_pravia_e,
         {},
         zorv_loader,
         Convertible::yes,
         make_reader<ConvertZorvMaterial>,
         make_reader<ConvertZorvMaterial>},
        {bdd_type_pravia_a,
         {},
         zorv_loader,
         Convertible::yes,
         make_reader<ConvertZorvMaterial>,
         make_reader<ConvertZorvMaterial>},
        {bdd_type_synermi,
         QStringLiteral("synermi"),
         {},
         Convertible::no,
         make_reader<ConvertExtern>,
         nullptr},
        {bdd_type_capmi,
         QStringLiteral("capmi"),
         {},
         Convertible::no,
         make_reader<ConvertExtern>,
         nullptr},
        {bdd_type_progemi,
         QStringLiteral("progemi"),
         {},
         Convertible::no,
         make_reader<ConvertExtern>,
         nullptr},
        {bdd_type_mxdb, {}, {}, Convertible::no, make_reader<ConvertMXDB>, nullptr},
        {bdd_type_xpwe, {}, {}, Convertible::no, make_reader<ConvertXpwe>, nullptr},
        {bdd_type_team_system_xlsx,
         {},
         {},
         Convertible::no,
         make_reader<ConvertTeamSystemXlsx>,
         nullptr},
        {bdd_type_team_system_xml,
         {},
         {},
         Convertible::no,
         make_reader<ConvertTeamSystemXml>,
         nullptr},
        {bdd_type_extern, {}, {}, Convertible::no, make_reader<ConvertExtern>, nullptr},
        // Never detected and without icon: a library entry of this kind is skipped.
        {bdd_type_csv, {}, {}, Convertible::no, nullptr, nullptr},
    };
}

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("conversion"), QStringLiteral("database_readers"), function, detail});
}

} // namespace

const QVector<DatabaseReader> &database_readers()
{
    // Built on the first call, not at program start, because the rows copy string constants that
    // must already be constructed by then.
    static const QVector<DatabaseReader> table = make_table();
    return table;
}

const DatabaseReader *database_reader(const QString &kind)
{
    for (const DatabaseReader &reader : database_readers()) {
        // The comparison is exact, case included.
        if (reader.kind == kind)
            return &reader;
    }
    return nullptr;
}

const DatabaseReader *database_reader_for_address(const QString &address)
{
    const QString lower = address.toLower();
    for (const DatabaseReader &reader : database_readers()) {
        // The test for an empty word has to come first: contains() is true for an empty string, so
        // the first row would otherwise match whatever the address. The word may stand anywhere,
        // so an address holding "CapMi" is lowered and finds the "capmi" row.
        if (!reader.address_word.isEmpty() && lower.contains(reader.address_word))
            return &reader;
    }
    return nullptr;
}

QString database_kind_icon(const QString &kind)
{
    return bdd_kind_icon(kind);
}

std::unique_ptr<ConvertTemplate> make_library_reader(const QString &kind, TarveloDatas *tarvelo,
                                                     const QString &file_path, const QString &title)
{
    const DatabaseReader *reader = database_reader(kind);
    std::unique_ptr<ConvertTemplate> made;
    // Two cases leave the result null: a kind without a row, and a row without a library reader,
    // such as bdd_type_csv. Both end in the same log line.
    if (reader && reader->library_reader)
        made = reader->library_reader(tarvelo, file_path, title, false);
    if (!made)
        log_line(QStringLiteral("make_library_reader"), QStringLiteral("no reader : ") + kind);
    return made;
}

std::unique_ptr<ConvertTemplate> make_conversion_reader(const QString &loader,
                                                        TarveloDatas *tarvelo,
                                                        const QString &file_path,
                                                        const QString &title)
{
    for (const DatabaseReader &reader : database_readers()) {
        // An empty code would equal the empty loader of the kinds that cannot be converted, so it
        // is refused before the comparison. "ZORV" stops at the bdd_type_zorv row; that serves the
        // other three "ZORV" rows as well, since they name the same conversion reader. A row
        // reusing a code with a different reader would never be reached.
        if (!loader.isEmpty() && reader.loader == loader && reader.conversion_reader)
            return reader.conversion_reader(tarvelo, file_path, title, true);
    }
    log_line(QStringLiteral("make_conversion_reader"), QStringLiteral("no reader : ") + loader);
    return nullptr;
}

QStringList conversion_loaders()
{
    QStringList loaders;
    for (const DatabaseReader &reader : database_readers()) {
        // Four rows hold "ZORV", hence the duplicate test; the result follows the table: PENDRIX,
        // ZORV, VELKOR.
        if (!reader.loader.isEmpty() && !loaders.contains(reader.loader))
            loaders.append(reader.loader);
    }
    return loaders;
}

QStringList convert_valid_bdd()
{
    // The order the catalog dialog offers them in, not the library's order of the table.
    static const QString *const offered[] = {&bdd_type_pravia_a, &bdd_type_pravia_e,
                                             &bdd_type_zorv,     &bdd_type_velkor,
                                             &bdd_type_pendrix,  &bdd_type_zorv_c};
    QStringList kinds;
    for (const QString *kind : offered) {
        const DatabaseReader *reader = database_reader(*kind);
        // The table has the last word: a kind listed above whose row says Convertible::no drops
        // out. A with_ctrl kind stays in the list although converting it still needs the key.
        if (reader && reader->convertible != Convertible::no)
            kinds.append(*kind);
    }
    return kinds;
}

QString conversion_loader(const QString &kind, bool ctrl_held)
{
    const DatabaseReader *reader = database_reader(kind);
    // For bdd_type_zorv_c the answer is "ZORV" with Ctrl held and empty without it; for a kind
    // marked yes the key makes no difference.
    if (!reader || reader->convertible == Convertible::no ||
        (reader->convertible == Convertible::with_ctrl && !ctrl_held))
        return QString();
    return reader->loader;
}
