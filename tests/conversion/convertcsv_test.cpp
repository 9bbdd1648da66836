#include "readertest.h"

#include "conversion/compactrows.h"
#include "conversion/convertcsv.h"
#include "conversion/delimitedrecords.h"
#include "conversion/readermessages.h"
#include "conversion/rowmessages.h"

#include "foundation/readlimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

class ConvertCSVTest : public ReaderTest
{
protected:
    ReadResult read(const QByteArray &content, bool materials = true)
    {
        const QString path = host.environment.write_file("Prix.csv", content);
        ConvertCSV reader(datas(), path, "Prix", false, [this, materials] {
            ++questions;
            return materials;
        });
        return run_reader(reader);
    }

    int questions = 0;
};

TEST_F(ConvertCSVTest, ReadsMaterialsOrComponentsAsAnswered)
{
    const QByteArray content = "83;207;202\r\nM1;Mur;m²\r\nM2;;m\r\n\r\n";
    ReadResult result = read(content);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(result.emitted, QStringList{"loading_completed"});
    EXPECT_EQ(lines(result),
              (QStringList{"Folder Prix", "  @207 ", "  Material M1 [Mur]", "    @207 Mur",
                           "    @202 m² [1]", "  Material M2", "    @207 ", "    @202 m [2]"}));
    EXPECT_TRUE(result.materials.isEmpty());

    result = read(content, false);
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(lines(result, false),
              (QStringList{"Folder Prix", "  Component M1 [Mur]", "  Component M2"}));
}

// Each case: the file, the tree without 207 rows, the errors.
struct CsvCase
{
    const char *name;
    QByteArray content;
    QStringList tree;
    QStringList errors;
};

class CsvCases : public ConvertCSVTest, public ::testing::WithParamInterface<int>
{
};

const QList<CsvCase> &csv_cases()
{
    static const QList<CsvCase> cases = {
        {"TabWinsOverSemicolonInTheTitleRow",
         "83\t207;x\t202\nA\tb;c\tm\n",
         {"Folder Prix", "  Material A", "    @202 m [2]"},
         {}},
        {"PipeAsLastChoice",
         "83|202\nA|m\n",
         {"Folder Prix", "  Material A", "    @202 m [2]"},
         {}},
        {"OneLine",
         "83;207;202",
         {},
         {"Le fichier Prix.csv a moins de deux lignes : il lui faut une ligne de titres, puis une "
          "ligne par élément."}},
        {"NoSeparator",
         "83\nA\n",
         {},
         {"La première ligne du fichier Prix.csv ne contient aucun séparateur (tabulation, « ; », "
          "« | » ou « , ») : elle doit porter les titres des colonnes, séparés comme les valeurs "
          "des lignes suivantes."}},
        {"NoCodeColumn", "207;202\nA;m\n", {}, {reader_no_code_column("Prix.csv", "83")}},
        {"TitlesByNameZeroAndUnknownSkipped",
         "0;Code;Inconnu;Unité;  Description \nx;A;y;m;Mur\n",
         {"Folder Prix", "  Material A [Mur]", "    @202 m [2]"},
         {}},
        {"SameNumberTwice",
         "83;202;202\nA;m;cm\n",
         {"Folder Prix", "  Material A", "    @202 m [2]"},
         {reader_column_twice(3, "202")}},
        {"GroupMembersLeftOut",
         "83;141;118;231;99\nA;1;2;R;5\n",
         {"Folder Prix", "  Material A", "    @99 5"},
         {}},
        {"SeparatorInsideAValueShiftsTheColumns",
         "83;207;202\nA;Mur;béton;m\n",
         {"Folder Prix", "  Material A [Mur]", "    @202 béton [6]"},
         {}},
        {"ShortLinesLoseTheirMissingCells",
         "83;207;202\nA\nB;desc\nC;d;m\n",
         {"Folder Prix", "  Material B [desc]", "  Material C [d]", "    @202 m [2]"},
         {reader_row_without_separator(2), reader_row_short(3, 3)}},
        {"ALineWithoutItsCodeIsSkippedAndTheReadGoesOn",
         "202;207;83\nm;desc\ncm;d;C\n",
         {"Folder Prix", "  Material C [d]", "    @202 cm [6]"},
         {reader_row_without_code(2)}},
        {"EmptyLeadingAndTrailingFieldsKeepTheirPlace",
         "207\t83\t202\t99\n\tA\tm\t\n  \t\t\t\n",
         {"Folder Prix", "  Material A", "    @99 ", "    @202 m [2]"},
         {reader_row_empty(3)}},
        // A line of one field or of empty fields holds no element, and says so; a blank line
        // says nothing.
        {"LinesOfOneFieldOrOfEmptyFieldsAreTold",
         "83;207;202\nA1\n;;\n\n  \nB;d;m\n; \t;\n",
         {"Folder Prix", "  Material B [d]", "    @202 m [2]"},
         {reader_row_without_separator(2), reader_row_empty(3), reader_row_empty(7)}},
        // Columns of numbers the host does not define are told, and read.
        {"UndefinedAttributeNumbersAreToldAndRead",
         "83;9001;202;9002\nA;x;m;y\n",
         {"Folder Prix", "  Material A", "    @202 m [2]", "    @9001 x", "    @9002 y"},
         {reader_column_undefined(2, "9001"), reader_column_undefined(4, "9002")}},
        {"OrderedByNumber",
         "600;83;202;99\n1;A;m;2\n",
         {"Folder Prix", "  Material A", "    @99 2", "    @202 m [2]", "    @600 1"},
         {}},
        // Python's csv module and Gnumeric write commas; a title row holding a tab, ";" or "|"
        // keeps the separator it always had.
        {"CommaWhenTheTitleRowHoldsNoOtherSeparator",
         "83,207,202\r\nA,\"Mur, porteur\",m\r\n",
         {"Folder Prix", "  Material A [Mur, porteur]", "    @202 m [2]"},
         {}},
        {"SemicolonBeforeComma",
         "83;207,x;202\nA;b,c;m\n",
         {"Folder Prix", "  Material A", "    @202 m [2]"},
         {}},
        {"PipeBeforeComma", "83|202,x\nA|m,n\n", {"Folder Prix", "  Material A"}, {}},
        // Programs that pad their fields with NUL bytes: the line goes on after one.
        {"ANulByteKeepsTheRestOfItsLine",
         QByteArray("83;207;202\nA;Mur\0porteur;m\n", 27),
         {"Folder Prix", QString("  Material A [Mur") + QChar(0) + "porteur]", "    @202 m [2]"},
         {}},
        {"ANulByteInAnAccentedLine",
         QByteArray("83;207;202\nA;B\xC3\xA9ton\0;m\n", 23),
         {"Folder Prix", QString("  Material A [Béton") + QChar(0) + "]", "    @202 m [2]"},
         {}},
    };
    return cases;
}

TEST_P(CsvCases, ReadsAsExpected)
{
    const CsvCase &test = csv_cases().at(GetParam());
    const ReadResult result = read(test.content);
    QStringList tree;
    for (const QString &line : lines(result)) {
        if (!line.trimmed().startsWith("@207"))
            tree.append(line);
    }
    EXPECT_EQ(tree, test.tree);
    // The messages name the file by its path: here by its name.
    QStringList errors = result.errors;
    errors.replaceInStrings(file("Prix.csv"), "Prix.csv");
    EXPECT_EQ(errors, test.errors) << joined(errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvCases, ::testing::Range(0, int(csv_cases().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(csv_cases().at(info.param).name);
                         });

TEST_F(ConvertCSVTest, ReadsUtf8AndWindows1252Files)
{
    for (const QByteArray &content :
         {QByteArray("83;207\nA;B\xE9ton arm\xE9\n"), QByteArray("83;207\nA;Béton armé\n"),
          QByteArray("\xEF\xBB\xBF"
                     "83;207\nA;Béton armé\n")}) {
        const ReadResult result = read(content);
        EXPECT_EQ(lines(result, false), (QStringList{"Folder Prix", "  Material A [Béton armé]"}))
            << content.toStdString();
        EXPECT_TRUE(result.errors.isEmpty());
    }
}

// Excel's "Texte Unicode" is UTF-16 with a byte order mark; the mark tells the encoding, as it
// does for catalogs.
TEST_F(ConvertCSVTest, ReadsUtf16FilesByTheirByteOrderMark)
{
    const QString text = QString::fromUtf8("83\t207\t202\r\nA\t\"Béton\r\narmé\"\tm²\r\n"
                                           "B\tDalle \xF0\x9F\xA7\xB1\tm\r\n");
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "UTF-16LE" : "UTF-16BE");
        QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar unit : text) {
            const char low = char(unit.unicode() & 0xFF);
            const char high = char(unit.unicode() >> 8);
            bytes += little ? low : high;
            bytes += little ? high : low;
        }
        const ReadResult result = read(bytes);
        EXPECT_EQ(lines(result, false),
                  (QStringList{"Folder Prix", "  Material A [Béton\narmé]",
                               QString::fromUtf8("  Material B [Dalle \xF0\x9F\xA7\xB1]")}));
        EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
    }
}

// Inside quotes a text is kept as written, blanks before a line break included: only the blanks
// around a whole record go. The description cell and the 207 row hold the same text.
TEST_F(ConvertCSVTest, QuotedTextsAreKeptAsWritten)
{
    const ReadResult result = read("  83;207;202\r\nA;\"Once upon \r\n  a time\";m  \r\n"
                                   "B;\"ha \n\"\"ha\"\" \nha\"  \r\n");
    EXPECT_EQ(lines(result),
              (QStringList{"Folder Prix", "  @207 ", "  Material A [Once upon \n  a time]",
                           "    @207 Once upon \n  a time", "    @202 m [2]",
                           "  Material B [ha \n\"ha\" \nha]", "    @207 ha \n\"ha\" \nha"}));
    EXPECT_EQ(result.errors, QStringList{reader_row_short(3, 3)}) << joined(result.errors);
}

// Spreadsheets quote a field that holds a separator, a quote or a line break (some quote
// every text); a field that does not begin with a quote reads as it always did.
const QList<CsvCase> &quoted_cases()
{
    static const QList<CsvCase> cases = {
        {"EveryTextQuoted",
         "\"83\";\"207\";\"202\"\r\n\"A\";\"Mur\";\"m²\"\r\n",
         {"Folder Prix", "  Material A [Mur]", "    @202 m² [1]"},
         {}},
        {"SeparatorInsideQuotes",
         "83;207;202\nA;\"Mur; porteur\";m\n",
         {"Folder Prix", "  Material A [Mur; porteur]", "    @202 m [2]"},
         {}},
        {"DoubledQuotes",
         "83;207;202\nA;\"Bande à joint \"\"kraft\"\"\";m\n",
         {"Folder Prix", "  Material A [Bande à joint \"kraft\"]", "    @202 m [2]"},
         {}},
        {"LineBreaksInsideQuotesStayInTheField",
         "83\t207\t202\r\nA\t\"Mur\r\nporteur\n\"\tm\r\nB\tDalle\tm²\r\n",
         {"Folder Prix", "  Material A [Mur\nporteur\n]", "    @202 m [2]", "  Material B [Dalle]",
          "    @202 m² [1]"},
         {}},
        {"QuotesInsideAnUnquotedFieldStay",
         "83|207|202\nA|Tube 12\" \"fin\"|m\n",
         {"Folder Prix", "  Material A [Tube 12\" \"fin\"]", "    @202 m [2]"},
         {}},
        {"EmptyQuotedFieldsAndBlanksAroundTheLine",
         "  \"83\";\"207\";\"202\"  \n  \"A\";\"\";\" m \"  \n",
         {"Folder Prix", "  Material A", "    @202  m  [6]"},
         {}},
        {"RowsCountedAsTheSpreadsheetShowsThem",
         "83;202;207\nA;m;\"deux\nlignes\"\nB;m\n",
         {"Folder Prix", "  Material A [deux\nlignes]", "    @202 m [2]"},
         {reader_row_without_code(3)}},
        // Python's csv module and Excel quote a title holding the other separators: they are
        // part of the title, not the separator of the list.
        {"SemicolonInsideAQuotedTitleOfACommaList",
         "83,\"Prix; HT\",202\r\nA,12,m\r\n",
         {"Folder Prix", "  Material A", "    @202 m [2]"},
         {}},
        {"TabAndPipeInsideQuotedTitlesOfACommaList",
         "\"Code\",\"Prix\tHT\",\"Prix | TTC\",202,207\nA,12,14,m,\"Mur; porteur\"\n",
         {"Folder Prix", "  Material A [Mur; porteur]", "    @202 m [2]"},
         {}},
        // One quote left open is told once: not again by what it does to its row (too short,
        // without code) or to the list (no row under the titles).
        {"AQuoteNeverClosedIsToldOnce",
         "83;207;202\nA;\"Mur;m\nB;Dalle;m\n",
         {"Folder Prix", "  Material A [Mur;m\nB;Dalle;m\n]"},
         {"Ligne 2 : un guillemet ouvert n'est jamais refermé, et la suite du fichier est lue "
          "comme un seul texte. Refermez-le dans le fichier."}},
        {"AQuoteOpenAtTheStartOfTheFirstRowIsToldOnce",
         "83;207;202\n\"A;Mur;m\nB;Dalle;m\n",
         {},
         {"Ligne 2 : un guillemet ouvert n'est jamais refermé, et la suite du fichier est lue "
          "comme un seul texte. Refermez-le dans le fichier."}},
        {"AQuoteOpenInTheTitlesIsToldOnce",
         "83;\"207;202\nA;Mur;m\n",
         {},
         {"Ligne 1 : un guillemet ouvert n'est jamais refermé, et la suite du fichier est lue "
          "comme un seul texte. Refermez-le dans le fichier."}},
    };
    return cases;
}

class QuotedCsvCases : public ConvertCSVTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(QuotedCsvCases, ReadsAsExpected)
{
    const CsvCase &test = quoted_cases().at(GetParam());
    const ReadResult result = read(test.content);
    QStringList tree;
    for (const QString &line : lines(result)) {
        if (!line.trimmed().startsWith("@207"))
            tree.append(line);
    }
    EXPECT_EQ(tree, test.tree);
    // The messages name the file by its path: here by its name.
    QStringList errors = result.errors;
    errors.replaceInStrings(file("Prix.csv"), "Prix.csv");
    EXPECT_EQ(errors, test.errors) << joined(errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuotedCsvCases, ::testing::Range(0, int(quoted_cases().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(quoted_cases().at(info.param).name);
                         });

// A price list is weighed by the memory its rows would take, past the bound of the text files
// read whole; past the bound of price lists it is refused by its size, before anything is read.
TEST_F(ConvertCSVTest, TheMemoryDecidesUpToTheBoundOfPriceLists)
{
    const struct
    {
        qint64 size;
        qint64 available;
        const char *refusal; // the start of the first error
    } cases[] = {
        {text_file_size_limit + 1, qint64(64) << 30, "La ligne 3"},
        {text_file_size_limit + 1, qint64(64) << 20, "Le fichier"},
        {price_list_size_limit + 1, qint64(64) << 30, "Le fichier est trop volumineux"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        const QString path = host.environment.write_file("Grand.csv", "83;207\nA;Mur\n");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Sparse: the test needs no disk for it. Past the rows, one line of zeros.
            ASSERT_TRUE(file.resize(c.size));
        }
        set_available_memory(c.available);
        ConvertCSV reader(datas(), path, "Grand");
        const ReadResult result = run_reader(reader);
        set_available_memory(-1);
        EXPECT_EQ(result.model->rowCount(), 0);
        ASSERT_FALSE(result.errors.isEmpty());
        EXPECT_TRUE(result.errors.first().contains(QString::fromUtf8(c.refusal)))
            << result.errors.first().toStdString();
        const bool by_size =
            result.errors.first() == file_size_refusal(path, price_list_size_limit);
        EXPECT_EQ(by_size, c.size > price_list_size_limit);
        QFile::remove(path);
    }
}

namespace {

// A price list of `rows` rows of five columns, each about `length` characters long.
QByteArray price_list(int rows, int length)
{
    QByteArray content = "83;207;202;203;208\r\n";
    const QByteArray text(qMax(1, length - 32), 'x');
    for (int row = 0; row < rows; ++row)
        content += "ART-" + QByteArray::number(row).rightJustified(7, '0') + ";Bloc " +
                   QByteArray::number(row % 40) + ";u;" + QByteArray::number(row % 900) + ",5;" +
                   text + "\r\n";
    return content;
}

// Puts a figure of the tests' own in place of the machine's, for one test.
struct MemoryProbe
{
    explicit MemoryProbe(std::function<qint64()> probe)
    {
        set_available_memory_probe(std::move(probe));
    }
    ~MemoryProbe() { set_available_memory_probe({}); }
};

// The sentence telling that the memory left cannot hold the file.
bool is_memory_refusal(const QString &line)
{
    return line.startsWith("Le fichier ") && line.contains(" demanderait environ ") &&
           line.contains(" Mo de disponibles");
}

} // namespace

// What a price list takes is told by its rows, not only its size: short rows cost more for their
// bytes than long ones. A list the memory left cannot hold is refused, with a sentence about the
// file, before its rows are read.
// A price list exported without its last column: every row ends before it. The first rows
// are told one by one, the others counted in one line after them, in the interface's way of
// writing numbers; the reading goes on and every row is read.
TEST_F(ConvertCSVTest, RowsWithTheSameFaultAreCountedAfterTheFirstOnes)
{
    const int rows = 10000;
    QByteArray content = "83;207;202;99\r\n";
    for (int row = 0; row < rows; ++row)
        content += "ART-" + QByteArray::number(row) + ";Bloc;u\r\n";
    // A row that misses two columns counts as one row.
    content += "ART-X;Bloc\r\n";
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const ReadResult result = read(content);
    QLocale::setDefault(former);
    ASSERT_EQ(result.model->rowCount(), 1);
    EXPECT_EQ(result.model->item(0)->rowCount(), 1 + rows + 1);
    ASSERT_EQ(result.errors.size(), RowMessages::shown_limit + 1) << result.errors.size();
    for (int row = 0; row < RowMessages::shown_limit; ++row)
        EXPECT_EQ(result.errors.at(row), reader_row_short(row + 2, 4));
    const QString more = "… et " +
                         QLocale(QLocale::French, QLocale::France).toString(rows + 1 - 100) +
                         " autres lignes";
    EXPECT_EQ(result.errors.last(), more);
}

// A title row of numbers no attribute has: the first columns are told one by one, the others
// counted in one line, and every value is read.
TEST_F(ConvertCSVTest, ColumnsOfUndefinedNumbersAreCountedAfterTheFirstOnes)
{
    const int columns = 9998;
    QByteArray titles = "83";
    QByteArray row = "A";
    for (int column = 0; column < columns; ++column) {
        titles += ";" + QByteArray::number(20001 + column);
        row += ";v";
    }
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const ReadResult result = read(titles + "\n" + row + "\n");
    QLocale::setDefault(former);
    ASSERT_EQ(result.model->rowCount(), 1);
    ASSERT_EQ(result.model->item(0)->rowCount(), 2);
    EXPECT_EQ(result.model->item(0)->child(1)->rowCount(), 1 + columns);
    ASSERT_EQ(result.errors.size(), ConvertCSV::undefined_columns_told + 1);
    for (int column = 0; column < ConvertCSV::undefined_columns_told; ++column)
        EXPECT_EQ(result.errors.at(column),
                  reader_column_undefined(column + 2, QString::number(20001 + column)));
    const QString more = "… et " +
                         QLocale(QLocale::French, QLocale::France)
                             .toString(columns - ConvertCSV::undefined_columns_told) +
                         " autres colonnes";
    EXPECT_EQ(result.errors.last(), more);
}

TEST_F(ConvertCSVTest, AListTheMemoryCannotHoldIsRefusedBeforeItsRowsAreRead)
{
    // Lists of some 8 MB: the blocks that hold their rows are then mostly filled.
    for (const int length : {40, 320}) {
        SCOPED_TRACE(length);
        const int count = 8 * 1024 * 1024 / length;
        const QString path = host.environment.write_file("Prix.csv", price_list(count, length));
        const qint64 file_size = QFileInfo(path).size();
        // The rows read with the memory `available` at the look before them, and plenty after.
        const auto read_with = [&](qint64 available, qint64 *estimate = nullptr,
                                   qint64 *taken = nullptr) {
            int looks = 0;
            MemoryProbe probe(
                [&looks, available] { return ++looks == 1 ? available : qint64(1) << 40; });
            ConvertCSV reader(datas(), path, "Prix");
            reader.set_rows_kept_compact(true);
            const ReadResult result = run_reader(reader);
            const std::unique_ptr<CompactRows> rows = reader.take_rows();
            if (estimate != nullptr)
                *estimate = reader.estimated_memory();
            if (taken != nullptr)
                *taken = rows->memory_use();
            return std::make_pair(rows->element_count(), result.errors);
        };
        qint64 estimate = 0;
        qint64 taken = 0;
        const auto plenty = read_with(qint64(1) << 40, &estimate, &taken);
        EXPECT_EQ(plenty.first, quint32(1 + count));
        EXPECT_TRUE(plenty.second.isEmpty()) << joined(plenty.second);
        // Short rows take more for their bytes than long ones.
        const double per_byte = double(taken) / double(file_size);
        if (length == 40)
            EXPECT_GT(per_byte, 1.5) << "short rows";
        else
            EXPECT_LT(per_byte, 1.5) << "long rows";

        // A list whose rows the memory holds, with a little room, is read: Latin-1 texts are
        // weighed as the rows keep them, one byte a character...
        const auto roomy = read_with(qint64(double(taken) * 1.3));
        EXPECT_EQ(roomy.first, quint32(1 + count));
        EXPECT_TRUE(roomy.second.isEmpty()) << joined(roomy.second);
        // ... and one it cannot hold, as estimated, is refused before its rows are read.
        const auto short_of = read_with(estimate - 1);
        EXPECT_EQ(short_of.first, 0u);
        ASSERT_EQ(short_of.second.size(), 1);
        EXPECT_TRUE(is_memory_refusal(short_of.second.first())) << joined(short_of.second);
    }
}

// Memory taken by others while the rows are read, or an allocation that fails, stops the
// reading cleanly: the rows read so far are freed and the user is told why.
TEST_F(ConvertCSVTest, MemoryRunningShortWhileReadingStopsCleanly)
{
    const QByteArray content = price_list(3 * ConvertCSV::memory_check_interval, 40);
    for (const bool failed_allocation : {false, true}) {
        SCOPED_TRACE(failed_allocation ? "a failed allocation" : "memory taken by others");
        int looks = 0;
        MemoryProbe probe([&looks, failed_allocation]() -> qint64 {
            // The look before the rows, then the first look among them.
            if (++looks == 1)
                return qint64(1) << 40;
            if (failed_allocation)
                throw std::bad_alloc();
            return 1024;
        });
        const ReadResult result = read(content);
        EXPECT_EQ(looks, 2);
        EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
        EXPECT_EQ(result.model->rowCount(), 0);
        ASSERT_EQ(result.errors.size(), 1);
        EXPECT_TRUE(is_memory_refusal(result.errors.first())) << joined(result.errors);
    }
}

namespace {

// Rows of a price list without their title row: `bytes` of short rows (about 40 characters),
// long rows (about 340) or rows holding only separators.
enum class RowShape
{
    short_rows,
    long_rows,
    empty_rows,
};

QByteArray rows_of(RowShape shape, qint64 bytes, int first = 0)
{
    QByteArray rows;
    for (int row = first; rows.size() < bytes; ++row) {
        if (shape == RowShape::empty_rows) {
            rows += ";;;;\r\n";
            continue;
        }
        const QByteArray text(shape == RowShape::long_rows ? 300 : 8, 'x');
        rows += "ART-" + QByteArray::number(row).rightJustified(7, '0') + ";Bloc " +
                QByteArray::number(row % 40) + ";u;" + QByteArray::number(row % 900) + ",5;" +
                text + "\r\n";
    }
    return rows;
}

const QByteArray titles = "83;207;202;203;208\r\n";

} // namespace

// What a list takes is weighed by rows from all over the file, not by its head: the same rows in
// another order weigh the same, and a head of rows without values tells nothing.
TEST_F(ConvertCSVTest, TheMemoryIsWeighedByRowsFromAllOverTheFile)
{
    MemoryProbe enough([] { return qint64(1) << 40; });
    const auto estimate = [this](const QByteArray &content) {
        const QString path = host.environment.write_file("Poids.csv", content);
        ConvertCSV reader(datas(), path, "Poids");
        run_reader(reader);
        return double(reader.estimated_memory());
    };
    const QByteArray long_rows = rows_of(RowShape::long_rows, 1200 * 1024);
    const QByteArray short_rows = rows_of(RowShape::short_rows, 3 * 1024 * 1024, 100000);
    const double long_first = estimate(titles + long_rows + short_rows);
    const double short_first = estimate(titles + short_rows + long_rows);
    EXPECT_GT(long_first, 0);
    EXPECT_LT(short_first / long_first, 1.3);
    EXPECT_GT(short_first / long_first, 1 / 1.3);

    const QByteArray empty_rows = rows_of(RowShape::empty_rows, 1200 * 1024);
    const double empty_first = estimate(titles + empty_rows + short_rows);
    const double empty_last = estimate(titles + short_rows + empty_rows);
    EXPECT_GT(empty_first, 0);
    EXPECT_LT(empty_last / empty_first, 1.3);
    EXPECT_GT(empty_last / empty_first, 1 / 1.3);
}

// The look at the memory while the rows are read stops the reading whatever the estimate
// before said: here a head of rows without values, from which nothing can be told (and which
// are told as empty lines, then counted).
TEST_F(ConvertCSVTest, TheLookWhileReadingStopsWhateverTheEstimateSaid)
{
    const QByteArray content = titles + rows_of(RowShape::empty_rows, 1200 * 1024) +
                               rows_of(RowShape::short_rows, 3 * 1024 * 1024);
    int looks = 0;
    MemoryProbe probe([&looks]() -> qint64 { return ++looks == 1 ? qint64(1) << 40 : 1024; });
    const ReadResult result = read(content);
    EXPECT_GE(looks, 2);
    EXPECT_EQ(result.model->rowCount(), 0);
    ASSERT_EQ(result.errors.size(), RowMessages::shown_limit + 2) << joined(result.errors);
    EXPECT_EQ(result.errors.first(), reader_row_empty(2));
    EXPECT_TRUE(is_memory_refusal(result.errors.last())) << joined(result.errors);
}

// A reading that runs out of address space (as under `ulimit -v`) frees what it read and ends
// with its message, whether the rows stay compact (a library tab) or become a tree. It runs in a
// process of its own (the case below) whose address space is bounded.
TEST_F(ConvertCSVTest, AReadingOutOfAddressSpaceEndsCleanly)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves the address space the bound is made of";
#endif
    const QString folder = host.environment.make_folder("bounded");
    host.environment.write_file("bounded/Grand.csv",
                                titles + rows_of(RowShape::short_rows, 40 * 1024 * 1024));
    host.environment.write_file("bounded/Moyen.csv",
                                titles + rows_of(RowShape::short_rows, 10 * 1024 * 1024));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLORY_BOUNDED_READ", folder);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=ConvertCSVTest.DISABLED_ReadsInBoundedAddressSpace"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST_F(ConvertCSVTest, DISABLED_ReadsInBoundedAddressSpace)
{
    const QString folder = qEnvironmentVariable("QUILLORY_BOUNDED_READ");
    ASSERT_FALSE(folder.isEmpty());
    MemoryProbe enough([] { return qint64(1) << 40; });
    // What the process holds now, and 64 MB more: the rows of the first list take about 100 MB,
    // those of the second 25 MB and its tree some 500 MB.
    QFile statm(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
    const rlim_t bound = rlim_t(pages * sysconf(_SC_PAGESIZE) + 64 * 1024 * 1024);
    const rlimit limit{bound, bound};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "compact rows" : "tree");
        ConvertCSV reader(datas(), folder + (compact ? "/Grand.csv" : "/Moyen.csv"), "Liste");
        reader.set_rows_kept_compact(compact);
        const ReadResult result = run_reader(reader);
        ASSERT_TRUE(result.model);
        EXPECT_EQ(result.model->rowCount(), 0);
        EXPECT_TRUE(reader.take_rows()->is_empty());
        ASSERT_EQ(result.errors.size(), 1) << joined(result.errors);
        EXPECT_TRUE(is_memory_refusal(result.errors.first()) ||
                    result.errors.first().startsWith("La mémoire ne suffit pas"))
            << joined(result.errors);
    }
}

// A reading stopped by an error while a library tab is shown the rows read so far ends with no
// rows at all: the tab shows none of a list cut at an unknown place, and the user is told why.
TEST_F(ConvertCSVTest, AReadingStoppedWhileShownLeavesNoRows)
{
    const QString path = host.environment.write_file("Prix.csv", price_list(5000, 40));
    for (const bool out_of_memory : {false, true}) {
        SCOPED_TRACE(out_of_memory ? "out of memory" : "an unexpected error");
        ConvertCSV reader(datas(), path, "Prix");
        reader.set_rows_kept_compact(true);
        reader.set_progress([out_of_memory] {
            if (out_of_memory)
                throw std::bad_alloc();
            throw std::runtime_error("unexpected");
        });
        const ReadResult result = run_reader(reader);
        EXPECT_TRUE(reader.take_rows()->is_empty());
        ASSERT_EQ(result.errors.size(), 1) << joined(result.errors);
        if (out_of_memory)
            EXPECT_TRUE(is_memory_refusal(result.errors.first())) << joined(result.errors);
        else
            EXPECT_EQ(result.errors.first(), reader_stopped(path));
    }
}

// A line, or a quoted field, that runs on past any table's row stops the reading rather than
// gathering the rest of the file into memory.
TEST_F(ConvertCSVTest, ARowPastTheBoundStopsTheReading)
{
    const QByteArray endless(DelimitedRecords::record_length_limit + 10, 'a');
    QByteArray lines;
    while (lines.size() <= DelimitedRecords::record_length_limit)
        lines += "a;b;c\n";
    for (const QByteArray &content :
         {QByteArray("83;207\nA;B\n") + endless, QByteArray("83;207\nA;\"") + lines}) {
        const ReadResult result = read(content);
        EXPECT_EQ(result.model->rowCount(), 0);
        EXPECT_EQ(
            result.errors,
            (QStringList{"La ligne " + QString::number(content.startsWith("83;207\nA;B") ? 3 : 2) +
                         " dépasse 16 Mo : un guillemet y est sans doute resté ouvert. "
                         "Corrigez le fichier pour qu'il puisse être lu."}))
            << joined(result.errors);
    }
}

// Line ends of every kind, and a file without a final line break.
TEST_F(ConvertCSVTest, LineEndsOfEveryKind)
{
    const ReadResult result = read("83;202\rA;m\r\nB;cm\nC;mm");
    EXPECT_EQ(lines(result, false),
              (QStringList{"Folder Prix", "  Material A", "  Material B", "  Material C"}));
    EXPECT_TRUE(result.errors.isEmpty());
}

TEST_F(ConvertCSVTest, AMissingFileEndsWithAnEmptyModel)
{
    ConvertCSV reader(datas(), file("absent.csv"), "Absent");
    const ReadResult result = run_reader(reader);
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.errors, QStringList{reader_cannot_open(file("absent.csv"))});
}
