#include "foundation/readlimits.h"
#include "foundation/xlsx/xlsxnumberformat.h"
#include "foundation/xlsx/xlsxreader.h"
#include "foundation/xlsx/xlsxrowreceiver.h"
#include "support/testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <xlsxwriter.h>

#include <sys/resource.h>

namespace {

// The most memory this process has held so far, in kilobytes.
long peak_memory_kb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Two sheets written by libxlsxwriter; the second is the active one. With constant memory the
// writer stores texts inline instead of in the shared-string table.
QString write_workbook(const QString &path, bool constant_memory)
{
    lxw_workbook_options options = {};
    options.constant_memory = constant_memory ? LXW_TRUE : LXW_FALSE;
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new_opt(name.constData(), &options);
    lxw_worksheet *first = workbook_add_worksheet(workbook, "Première");
    lxw_worksheet *second = workbook_add_worksheet(workbook, "Données");
    lxw_format *date_format = workbook_add_format(workbook);
    format_set_num_format(date_format, "dd/mm/yyyy");

    worksheet_write_string(first, 0, 0, "only", nullptr);
    worksheet_write_string(second, 0, 0, "type", nullptr);
    worksheet_write_string(second, 0, 1, "Béton armé", nullptr);
    worksheet_write_number(second, 1, 0, 42, nullptr);
    worksheet_write_number(second, 1, 1, 2.5, nullptr);
    worksheet_write_boolean(second, 2, 0, 1, nullptr);
    worksheet_write_boolean(second, 2, 1, 0, nullptr);
    worksheet_write_formula_num(second, 3, 0, "=A2*2", nullptr, 84);
    worksheet_write_formula_str(second, 3, 1, "=B1&\"!\"", nullptr, "Béton armé!");
    lxw_datetime date = {2025, 5, 12, 13, 30, 0};
    worksheet_write_datetime(second, 4, 0, &date, date_format);
    worksheet_write_string(second, 5, 3, "far", nullptr);
    worksheet_activate(second);
    workbook_close(workbook);
    return path;
}

bool same_cell(const QVariant &left, const QVariant &right)
{
    if (left.userType() != right.userType())
        return false;
    if (left.userType() == qMetaTypeId<XlsxTime>())
        return left.value<XlsxTime>() == right.value<XlsxTime>();
    return left == right;
}

// Checks the rows of a sheet given while it is read against those of the whole read, keeping
// none of them: hostile sheets hold rows of thousands of empty cells.
class RowsCompared : public XlsxRowReceiver
{
public:
    explicit RowsCompared(const XlsxSheet *whole = nullptr) : m_whole(whole) {}

    bool take_row(int number, const QVector<QVariant> &values) override
    {
        if (number != ++given)
            faults.append(QStringLiteral("row %1 after %2").arg(number).arg(given - 1));
        if (m_whole) {
            const QVector<QVariant> expected = m_whole->rows().value(number - 1);
            bool same = expected.size() == values.size();
            for (int index = 0; same && index < values.size(); ++index)
                same = same_cell(expected.at(index), values.at(index));
            if (!same)
                faults.append(QStringLiteral("row %1 differs").arg(number));
        }
        return true;
    }
    // What was given before is void.
    void start_again() override
    {
        given = 0;
        faults.clear();
        ++starts_again;
    }

    int given = 0;
    int starts_again = 0;
    QStringList faults;

private:
    const XlsxSheet *m_whole;
};

QByteArray file_content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class XlsxReaderTest : public ::testing::TestWithParam<bool>
{
protected:
    TestEnvironment environment;
};

TEST_P(XlsxReaderTest, ReadsStoredValuesOfARealWorkbook)
{
    const QString path = write_workbook(environment.root() + "/book.xlsx", GetParam());
    const std::optional<XlsxWorkbook> workbook = excel_load_workbook(path);
    ASSERT_TRUE(workbook);
    EXPECT_EQ(workbook->sheet_names(), (QStringList{"Première", "Données"}));
    const XlsxSheet *sheet = workbook->active();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->name(), "Données");
    EXPECT_EQ(sheet->max_row(), 6);
    EXPECT_EQ(sheet->max_column(), 4);

    EXPECT_EQ(sheet->cell(1, 1), QVariant(QStringLiteral("type")));
    EXPECT_EQ(sheet->cell(1, 2), QVariant(QString::fromUtf8("Béton armé")));
    EXPECT_EQ(sheet->cell(2, 1).userType(), QMetaType::LongLong);
    EXPECT_EQ(sheet->cell(2, 1).toLongLong(), 42);
    EXPECT_EQ(sheet->cell(2, 2).userType(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(sheet->cell(2, 2).toDouble(), 2.5);
    EXPECT_EQ(sheet->cell(3, 1), QVariant(true));
    EXPECT_EQ(sheet->cell(3, 2), QVariant(false));
    EXPECT_EQ(sheet->cell(4, 1).toLongLong(), 84);
    EXPECT_EQ(sheet->cell(4, 2), QVariant(QString::fromUtf8("Béton armé!")));
    EXPECT_EQ(sheet->cell(5, 1).toDateTime(),
              QDateTime(QDate(2025, 5, 12), QTime(13, 30), Qt::UTC));
    EXPECT_FALSE(sheet->cell(6, 1).isValid());
    EXPECT_EQ(sheet->cell(6, 4), QVariant(QStringLiteral("far")));
    EXPECT_FALSE(sheet->cell(99, 1).isValid());
    EXPECT_FALSE(sheet->cell(0, 0).isValid());

    ASSERT_NE(workbook->sheet("Première"), nullptr);
    EXPECT_EQ(workbook->sheet(0)->cell(1, 1), QVariant(QStringLiteral("only")));
}

INSTANTIATE_TEST_SUITE_P(SharedAndInlineStrings, XlsxReaderTest, ::testing::Values(false, true));

TEST(XlsxReader, FailuresGiveNoWorkbook)
{
    TestEnvironment environment;
    EXPECT_FALSE(excel_load_workbook(QString()));
    EXPECT_FALSE(excel_load_workbook(environment.root() + "/absent.xlsx"));
    EXPECT_FALSE(excel_load_workbook(environment.write_file("text.xlsx", "not a zip")));
    // "http" without the "s" is taken as a file name.
    EXPECT_FALSE(excel_load_workbook("http://127.0.0.1:1/book.xlsx"));

    QString error;
    EXPECT_FALSE(XlsxReader::read("PK\x05\x06" + QByteArray(18, '\0'), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(XlsxReader, HostileWorkbooksGiveAClearErrorAndNothingElse)
{
    // Each of these once overflowed, threw or allocated gigabytes; they are kept with the fuzz
    // corpus of the reader.
    const char *const claims_too_much =
        "L'archive est refusée : décompressée, elle occuperait plus de 64 Mo.";
    const struct
    {
        const char *file;
        const char *error;
    } cases[] = {
        {"failed-long-column.xlsx", "cell reference past the sheet's limits : AAAAAAAA1"},
        {"failed-column-zzzzzz.xlsx", "cell reference past the sheet's limits : ZZZZZZ1"},
        {"failed-row-int-max.xlsx", "cell reference past the sheet's limits : A2147483647"},
        {"failed-row-200000000.xlsx", "cell reference past the sheet's limits : A200000000"},
        // What the parts claim to unpack into is weighed against the package's own size
        // before any part is read.
        {"failed-entry-claims-1gb.xlsx", claims_too_much},
        {"failed-entry-claims-2gb.xlsx", claims_too_much},
        {"entry-claims-100mb.xlsx", claims_too_much},
        {"column-past-xfd.xlsx", "cell reference past the sheet's limits : XFE1"},
        {"row-past-limit.xlsx", "row past the sheet's last row"},
        // "../../../worksheets/sheet1.xml" from "xl": nothing lies above the package's root.
        {"target-above-root.xlsx", "missing part worksheets/sheet1.xml"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.file);
        QFile file(QStringLiteral(QUILLORY_FIXTURES "/../fuzz/corpus/xlsx/") + test.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString error;
        EXPECT_FALSE(XlsxReader::read(file.readAll(), &error));
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(test.error))) << error.toStdString();
    }
}

TEST(XlsxReader, CellsAtTheSheetLimitsAndDatesOutOfRange)
{
    QFile seed(QStringLiteral(QUILLORY_FIXTURES "/../fuzz/corpus/xlsx/seed-workbook.xlsx"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    const std::optional<XlsxWorkbook> workbook = XlsxReader::read(seed.readAll());
    ASSERT_TRUE(workbook);
    const XlsxSheet *sheet = workbook->active();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->max_row(), 2);
    EXPECT_EQ(sheet->max_column(), 5);

    QFile limits(QStringLiteral(QUILLORY_FIXTURES "/../fuzz/corpus/xlsx/seed-sheet-limits.xlsx"));
    ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
    const std::optional<XlsxWorkbook> widest = XlsxReader::read(limits.readAll());
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->active()->max_row(), 1048576);
    EXPECT_EQ(widest->active()->max_column(), 16384);
    EXPECT_EQ(widest->active()->cell(1, 16384), QVariant(1));

    QFile date(QStringLiteral(QUILLORY_FIXTURES "/../fuzz/corpus/xlsx/failed-date-1e300.xlsx"));
    ASSERT_TRUE(date.open(QIODevice::ReadOnly));
    const std::optional<XlsxWorkbook> far = XlsxReader::read(date.readAll());
    ASSERT_TRUE(far);
    // No date lies that far: the cell keeps its number.
    EXPECT_EQ(far->active()->rows().at(0).at(0), QVariant(1e300));
}

TEST(XlsxReader, SharedStringIndexesThatAreNoWholeNumberInRangeReadAsEmptyCells)
{
    // Cells of type "s" holding 1, 1.5, 1e300, 2147483648, nothing, -1, 2 and 01, over a table
    // of the two strings "zero" and "one".
    QFile file(
        QStringLiteral(QUILLORY_FIXTURES "/../fuzz/corpus/xlsx/failed-shared-string-indexes.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<XlsxWorkbook> workbook = XlsxReader::read(file.readAll());
    ASSERT_TRUE(workbook);
    const XlsxSheet *sheet = workbook->active();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->cell(1, 1), QVariant(QStringLiteral("one")));
    for (int column = 2; column <= 7; ++column)
        EXPECT_FALSE(sheet->cell(1, column).isValid()) << "column " << column;
    EXPECT_EQ(sheet->cell(1, 8), QVariant(QStringLiteral("one")));
}

TEST(XlsxReader, PackagesWhosePartsShareBytesOrDeclareEntitiesAreRefused)
{
    const auto read = [](const char *file, QString *error) {
        QFile corpus(QStringLiteral(QUILLORY_FIXTURES "/../fuzz/corpus/xlsx/") + file);
        return corpus.open(QIODevice::ReadOnly) ? XlsxReader::read(corpus.readAll(), error)
                                                : std::nullopt;
    };
    // The same two sheets, the second one once with bytes of its own.
    QString error;
    const std::optional<XlsxWorkbook> sound = read("seed-two-sheets.xlsx", &error);
    ASSERT_TRUE(sound) << error.toStdString();
    EXPECT_EQ(sound->sheet(1)->cell(1, 1), QVariant(QStringLiteral("mur")));

    EXPECT_FALSE(read("failed-sheets-sharing-bytes.xlsx", &error));
    EXPECT_EQ(error, archive_overlap_refusal());
    EXPECT_FALSE(read("failed-sheet-declares-entities.xlsx", &error));
    EXPECT_EQ(error, "xl/worksheets/sheet2.xml : the part declares a document type");
    // Each sheet stayed below the bound on cells laid out as a grid, the workbook did not: a
    // few kilobytes of one sheet listed many times took gigabytes.
    EXPECT_FALSE(read("failed-one-sheet-listed-twice-10-million-cells-each.xlsx", &error));
    EXPECT_EQ(error, "xl/worksheets/sheet1.xml : sheet too large");
}

// The active tab counts every sheet of the workbook, chart sheets included, which hold no cells
// and are not among the sheets read.
TEST(XlsxReader, TheActiveSheetIsFoundPastAChartSheet)
{
    const std::optional<XlsxWorkbook> workbook =
        excel_load_workbook(QStringLiteral(QUILLORY_FIXTURES "/conversion/chart-sheet-first.xlsx"));
    ASSERT_TRUE(workbook.has_value());
    EXPECT_EQ(workbook->sheet_names(), (QStringList{QString::fromUtf8("Données"), "Autre"}));
    ASSERT_NE(workbook->active(), nullptr);
    EXPECT_EQ(workbook->active()->name(), QString::fromUtf8("Données"));
}

TEST(XlsxReader, SheetsClaimingMoreCellsThanTheBoundAreRefusedBeforeAnyGridIsLaidOut)
{
    // 4.8 KB: one sheet of 600 rows, each holding one cell in column XFD, listed twice. Laid
    // out as grids, each takes 10 million cells, the two more than the bound.
    QFile file(QStringLiteral(QUILLORY_FIXTURES
                              "/../fuzz/corpus/xlsx/failed-rows-claiming-cells-to-xfd.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    const long before = peak_memory_kb();
    QString error;
    EXPECT_FALSE(XlsxReader::read(content, &error));
    EXPECT_EQ(error, "xl/worksheets/sheet1.xml : sheet too large");
    // The claims are weighed before any grid is made: the refusal costs no more memory than the
    // cells the sheets really hold.
    EXPECT_LT(peak_memory_kb() - before, 32 * 1024);
}

// Characters XML cannot hold are stored as _xHHHH_ (a UTF-16 unit in hexadecimal), a literal
// underscore before such a pattern as _x005F_: shared strings, inline strings and their runs,
// and the text results formulas keep, read as the text their writer meant.
TEST(XlsxReader, EscapedCharactersReadAsTheTextWritten)
{
    const std::optional<XlsxWorkbook> workbook = excel_load_workbook(
        QStringLiteral(QUILLORY_FIXTURES "/foundation/workbooks/escaped-characters.xlsx"));
    ASSERT_TRUE(workbook);
    const XlsxSheet *sheet = workbook->active();
    ASSERT_NE(sheet, nullptr);
    const QStringList expected = {"a\rb",
                                  "_x000a_",
                                  QString::fromUtf8("\xF0\x9F\xA7\xB1"),
                                  QString::fromUtf8("été"),
                                  "_x00G1_ _x41_ x000D_",
                                  "Mur\r\nporteur"};
    for (const int row : {1, 2, 3}) {
        for (int column = 1; column <= expected.size(); ++column) {
            EXPECT_EQ(sheet->cell(row, column).toString().toStdString(),
                      expected.at(column - 1).toStdString())
                << "row " << row << ", column " << column;
        }
    }
}

// Workbooks made on a Mac by older Excels count their days from 1 January 1904
// (workbookPr date1904): the same serial is a date four years and a day later than in the
// 1900 system, and a plain number stays the number.
TEST(XlsxReader, DatesOfTheNineteenOFourSystemAreReadFromItsFirstDay)
{
    const std::optional<XlsxWorkbook> workbook = excel_load_workbook(
        QStringLiteral(QUILLORY_FIXTURES "/foundation/workbooks/date-1904.xlsx"));
    ASSERT_TRUE(workbook);
    const XlsxSheet *sheet = workbook->active();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->cell(1, 1).toDateTime(), QDateTime(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(sheet->cell(1, 2).toDateTime(), QDateTime(QDate(2023, 5, 16), QTime(0, 0), Qt::UTC));
    ASSERT_EQ(sheet->cell(1, 3).userType(), qMetaTypeId<XlsxTime>());
    const XlsxTime time = sheet->cell(1, 3).value<XlsxTime>();
    EXPECT_EQ(time.kind, XlsxTime::Kind::date_and_time);
    EXPECT_EQ(time.date, QDate(2023, 5, 16));
    EXPECT_EQ(time.milliseconds, qint64(13 * 3600 + 30 * 60) * 1000);
    EXPECT_EQ(sheet->cell(1, 4), QVariant(qlonglong(43600)));
}

// A long price list saved by a spreadsheet: its shared strings, a text per cell, run past the
// 10 MB libxml2 takes in one piece.
TEST(XlsxReader, ALargeSharedStringTableIsRead)
{
    TestEnvironment environment;
    const QString path = environment.root() + "/long.xlsx";
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook *book = workbook_new(name.constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Tarif");
    const QByteArray text(100, 'x');
    constexpr int rows = 120000;
    for (int row = 0; row < rows; ++row)
        worksheet_write_string(sheet, lxw_row_t(row), 0,
                               (text + QByteArray::number(row)).constData(), nullptr);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    const std::optional<XlsxWorkbook> workbook = excel_load_workbook(path);
    ASSERT_TRUE(workbook);
    EXPECT_EQ(workbook->active()->max_row(), rows);
    EXPECT_EQ(workbook->active()->cell(rows, 1).toString(),
              QString::fromLatin1(text + QByteArray::number(rows - 1)));
}

// Writers that indent their XML put blanks around an inline string's <t> and runs: a cell's
// text is that of its <t> elements, every blank inside them kept, phonetic runs left out.
TEST(XlsxReader, AnInlineStringIsTheTextOfItsTElementsOnly)
{
    const std::optional<XlsxWorkbook> workbook = excel_load_workbook(
        QStringLiteral(QUILLORY_FIXTURES "/foundation/workbooks/indented-inline-strings.xlsx"));
    ASSERT_TRUE(workbook);
    const XlsxSheet *sheet = workbook->active();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->cell(1, 4).toString().toStdString(), "");
    EXPECT_EQ(sheet->cell(2, 1).toString().toStdString(), "Date");
    EXPECT_EQ(sheet->cell(2, 2).toString().toStdString(), "Mur  porteur");
    EXPECT_EQ(sheet->cell(2, 3), QVariant(qlonglong(12)));
    EXPECT_EQ(sheet->cell(2, 4).toString().toStdString(), "Dalle");
}

// A package whose entries share a name (in any letter case: part names ignore it) has no one
// reading: it is refused as damaged.
TEST(XlsxReader, PackagesHoldingTwoEntriesOfOneNameAreRefused)
{
    for (const char *file : {"duplicate-sheet-entry.xlsx", "duplicate-sheet-entry-case.xlsx"}) {
        SCOPED_TRACE(file);
        QFile fixture(QStringLiteral(QUILLORY_FIXTURES "/foundation/workbooks/") + file);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        QString error;
        EXPECT_FALSE(XlsxReader::read(fixture.readAll(), &error));
        EXPECT_TRUE(error.contains("xl/worksheets/sheet1.xml", Qt::CaseInsensitive))
            << error.toStdString();
    }
}

// What a format code shows, as Excel and LibreOffice write them: number formats full of letters
// and brackets stay numbers.
TEST(XlsxNumberFormat, ACodeShowsANumberADateATimeOrASpan)
{
    using Shows = XlsxNumberFormat::Shows;
    const struct
    {
        const char *code;
        Shows shows;
    } cases[] = {
        {"General", Shows::number},
        {"Standard", Shows::number},
        {"0.00E+00", Shows::number},
        {"#,##0.00\\ \"m²\"", Shows::number},
        {"_-* #,##0.00\\ [$€-40C]_-;\\-* #,##0.00\\ [$€-40C]_-", Shows::number},
        {"[Red]0.00;[Blue]-0.00", Shows::number},
        {"\"Semaine \"0", Shows::number},
        {"BOOLEAN", Shows::number},
        {"@", Shows::number},
        {"dd/mm/yyyy;@", Shows::date},
        {"[$-F800]dddd\\,\\ mmmm\\ dd\\,\\ yyyy", Shows::date},
        {"MMM-YY", Shows::date},
        {"h:mm AM/PM", Shows::time_of_day},
        {"mm:ss.0", Shows::time_of_day},
        {"yyyy-mm-dd\\Thh:mm:ss", Shows::date_and_time},
        {"[h]:mm", Shows::span},
        {"[SS]", Shows::span},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.code);
        EXPECT_EQ(XlsxNumberFormat::of_code(QString::fromUtf8(test.code)).shows(), test.shows);
    }
}

// The rows of the active sheet, given while it is read, are those the whole read lays out, and a
// workbook the whole read refuses is refused for the same reason: every workbook of the tests
// and of the fuzz corpus, hostile ones included.
TEST(XlsxReader, RowsGivenWhileTheSheetIsReadAreTheWholeReadsRows)
{
    QStringList files;
    for (const char *folder : {"/../fuzz/corpus/xlsx", "/../fuzz/corpus/workbook",
                               "/foundation/workbooks", "/conversion"}) {
        const QDir directory(QStringLiteral(QUILLORY_FIXTURES) + folder);
        for (const QString &name : directory.entryList({"*.xlsx"}, QDir::Files))
            files.append(directory.filePath(name));
    }
    ASSERT_GT(files.size(), 30);
    for (const QString &path : qAsConst(files)) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray content = file_content(path);
        QString whole_error;
        const std::optional<XlsxWorkbook> workbook = XlsxReader::read(content, &whole_error);
        RowsCompared rows(workbook ? workbook->active() : nullptr);
        QString error;
        const bool read = XlsxReader::read_active_rows(content, rows, &error);
        ASSERT_EQ(read, workbook.has_value()) << error.toStdString();
        EXPECT_EQ(rows.faults.join(", ").toStdString(), "");
        if (read)
            EXPECT_EQ(rows.given, workbook->active()->max_row());
        else
            EXPECT_EQ(error, whole_error);
    }
}

// Rows are written in order by every spreadsheet; a sheet whose cells are not is read whole
// and its rows given again from the first, as the whole read lays them out.
TEST(XlsxReader, ASheetWrittenOutOfOrderIsGivenAgainAsLaidOut)
{
    const QByteArray content = file_content(
        QStringLiteral(QUILLORY_FIXTURES "/foundation/workbooks/cells-out-of-order.xlsx"));
    const std::optional<XlsxWorkbook> workbook = XlsxReader::read(content);
    ASSERT_TRUE(workbook);
    const XlsxSheet *sheet = workbook->active();
    EXPECT_EQ(sheet->max_row(), 6);
    EXPECT_EQ(sheet->cell(1, 2), QVariant(QStringLiteral("207")));
    EXPECT_EQ(sheet->cell(2, 1), QVariant(QStringLiteral("ART-2b")));
    EXPECT_EQ(sheet->cell(3, 1), QVariant(QStringLiteral("ART-3")));
    EXPECT_TRUE(sheet->rows().at(3).isEmpty());
    EXPECT_EQ(sheet->cell(6, 3), QVariant(6));

    RowsCompared rows(sheet);
    EXPECT_TRUE(XlsxReader::read_active_rows(content, rows));
    EXPECT_EQ(rows.starts_again, 1);
    EXPECT_EQ(rows.given, 6);
    EXPECT_EQ(rows.faults.join(", ").toStdString(), "");
}

// A sheet's rows are given before a later sheet is refused; the refusal is the whole read's,
// and as cheap.
TEST(XlsxReader, RowsGivenBeforeALaterSheetIsRefusedCostNoMoreMemory)
{
    const QByteArray content = file_content(QStringLiteral(
        QUILLORY_FIXTURES "/../fuzz/corpus/xlsx/failed-rows-claiming-cells-to-xfd.xlsx"));
    const long before = peak_memory_kb();
    RowsCompared rows;
    QString error;
    EXPECT_FALSE(XlsxReader::read_active_rows(content, rows, &error));
    EXPECT_EQ(error, "xl/worksheets/sheet1.xml : sheet too large");
    EXPECT_EQ(rows.given, 600);
    EXPECT_LT(peak_memory_kb() - before, 32 * 1024);
}
