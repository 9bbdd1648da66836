/*
 * Builds small catalogs in a model, exports them to workbooks, and checks the result in several
 * ways: the rows kept in memory, the cells of the saved sheet, and the tree that ConvertExcel
 * reads back. The fixture fills the model through the host's factory and collects the text of each
 * message dialog, so the tests of the command can compare what the user is told. The current code
 * attribute, the dialog responder and the handler for file URLs are shared by the whole process;
 * they are set before use and put back afterwards so that one test does not disturb the next.
 */
#include "readertest.h"

#include "conversion/convertexcel.h"
#include "conversion/exportexcel.h"
#include "conversion/ui/exportexcelcommand.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/xlsx/xlsxreader.h"
#include "host/creation.h"
#include "tree/catalogrows.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using Row = ExportExcel::Row;

// Receives the files that the program opens with their handler.
class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler through the meta-object by the name given here, so "open" must stay the
    // name of a public slot taking a QUrl. The registration holds for the whole process until the
    // destructor removes it; otherwise a later test would reach a destroyed object.
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    QStringList paths;

public slots:
    // Turned back into a local path so that it compares directly with the path given to the
    // export.
    void open(const QUrl &url) { paths.append(url.toLocalFile()); }
};

} // namespace

class ExportExcelTest : public ReaderTest
{
protected:
    void SetUp() override
    {
        // This setting is global, and one test changes it to "507". Setting it both here and in
        // TearDown keeps the outcome independent of the order of the tests.
        attribut_default_obj.set_current("83");
        // Answers Ok in place of a user. Text and details are appended together, so the same index
        // in both lists means the same dialog. The lambda captures the fixture, which is why
        // TearDown must clear the responder before the fixture goes away.
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            details.append(dialog.details_text());
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        MessageDialog::set_responder(nullptr);
        attribut_default_obj.set_current("83");
    }

    Creation *factory() const { return datas()->creation_line; }
    // Appends a row under `parent` and gives its element cell.
    QStandardItem *add(QStandardItem *parent, const CatalogRow &row)
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a method that returns one.
        EXPECT_TRUE(insert_catalog_row(parent, -1, row, "test", "add"));
        return row.value(0);
    }
    // The value comes first and the number second: `attribute(material, "2", "209")` gives
    // attribute 209 the value 2.
    void attribute(QStandardItem *element, const QString &value, const QString &number)
    {
        add(element, factory()->attribute_line(value, number));
    }
    QString option(const QString &number) const
    {
        // A number the host does not know yields a null pointer and so an empty string, which
        // SampleHostKinds relies on for 9999.
        const AttributeDatasPtr datas = this->datas()->attributes_dict.value(number);
        return datas ? datas->option : QString();
    }

    // Folder "Murs" [Murs porteurs] holding material MB20 (a choice, a check box, a formula,
    // a user formula, an unknown number and the code attribute), two components, a link.
    void small_catalog()
    {
        // The order of the calls below is the order of the rows expected from the export, so
        // moving a line here means moving it in the expected lists too.
        QStandardItem *folder = add(model.root(), factory()->folder_line("Murs", "Murs porteurs"));
        QStandardItem *material = add(folder, factory()->material_line("MB20", "Mur béton 20"));
        attribute(material, "2", "209");
        attribute(material, "1", "620");
        // Must be the last row added before the next statement, which finds this attribute as the
        // last child of the material.
        attribute(material, "Longueur * 2", "267");
        // A formula as the formula editor leaves it, over two lines.
        material->child(material->rowCount() - 1, col_cat_value)->setText("Longueur\n* 2");
        attribute(material, "Surface * 3", "2001");
        attribute(material, "libre", "9999");
        attribute(material, "MB20", "83");
        QStandardItem *first = add(material, factory()->component_line("C1", "Coffrage"));
        // "true" and "oui" are two different texts for the same check box: the first is exported
        // as 1, the second as 0.
        attribute(first, "true", "620");
        QStandardItem *second = add(material, factory()->component_line("C2"));
        attribute(second, "oui", "620");
        add(material, factory()->link_line("MB30"));
    }

    CatalogModel model;
    QStringList messages;
    QStringList details;
};

TEST_F(ExportExcelTest, SampleHostKinds)
{
    // The cases below rely on these editor kinds of the sample host.
    EXPECT_EQ(option("209"), code_attr_combo_int);
    EXPECT_EQ(option("620"), code_attr_chk);
    // Both numbers are formulas by kind, yet they export differently: 267 keeps its text, while
    // 2001 gives "1" whatever formula the catalog holds.
    EXPECT_TRUE(code_attr_formula_list.contains(option("267")));
    EXPECT_TRUE(code_attr_formula_list.contains(option("2001")));
    EXPECT_TRUE(option("9999").isEmpty());
}

TEST_F(ExportExcelTest, RowsOfASmallCatalogInDepthFirstOrder)
{
    small_catalog();
    const ExportExcel exported(datas(), &model, file("export.xlsx"));
    ASSERT_TRUE(exported.written()) << exported.error().toStdString();
    // The title row, then each element followed by its attributes and its children. "Parent" is
    // the text of the element that holds the row, so both the attributes and the components of
    // MB20 carry "MB20". The line break in the 267 formula goes without a space in its place:
    // "Longueur\n* 2" becomes "Longueur* 2". Attributes 9999 and 83 give no row, and a missing
    // description still gives a 207 row with an empty value, as for C2.
    const QVector<Row> expected = {
        {"Type", "Parent", "Attribute", "Value"},
        {"Folder", "", "", "Murs"},
        {"Attribute", "Murs", "207", "Murs porteurs"},
        {"Material", "Murs", "", "MB20"},
        {"Attribute", "MB20", "207", "Mur béton 20"},
        {"Attribute", "MB20", "209", "2"},
        {"Attribute", "MB20", "620", "1"},
        {"Attribute", "MB20", "267", "Longueur* 2"},
        {"Attribute", "MB20", "2001", "1"},
        {"Component", "MB20", "", "C1"},
        {"Attribute", "C1", "207", "Coffrage"},
        {"Attribute", "C1", "620", "1"},
        {"Component", "MB20", "", "C2"},
        {"Attribute", "C2", "207", ""},
        {"Attribute", "C2", "620", "0"},
        {"Link", "MB20", "", "MB30"},
    };
    EXPECT_EQ(exported.rows(), expected);

    // The file holds the same rows, every filled cell as text.
    const std::optional<XlsxWorkbook> book = excel_load_workbook(file("export.xlsx"));
    ASSERT_TRUE(book.has_value());
    const XlsxSheet *sheet = book->active();
    ASSERT_NE(sheet, nullptr);
    // Also proves that nothing follows the last row: 16 rows expected, 16 in the sheet.
    ASSERT_EQ(sheet->max_row(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        for (int column = 0; column < 4; ++column) {
            // The list counts from 0 and the sheet from 1. The empty value of C2's 207 attribute,
            // at row 13 and column 3 of the list, is looked up as cell(14, 4).
            const QVariant cell = sheet->cell(row + 1, column + 1);
            if (expected.at(row)[column].isEmpty()) {
                // An empty text leaves no cell at all, rather than a cell holding an empty string.
                EXPECT_FALSE(cell.isValid()) << row << " " << column;
            } else {
                // The type is checked apart from the text because a numeric cell 207 would also
                // give "207" through toString().
                EXPECT_EQ(cell.userType(), QMetaType::QString) << row << " " << column;
                EXPECT_EQ(cell.toString(), expected.at(row)[column]);
            }
        }
    }
}

TEST_F(ExportExcelTest, ReadBackGivesTheSameTree)
{
    small_catalog();
    const QString path = file("export.xlsx");
    // The export does its work in the constructor, so the temporary is enough; it is gone before
    // the reader opens the same path.
    ASSERT_TRUE(ExportExcel(datas(), &model, path).written());
    ConvertExcel reader(datas(), path, "export");
    const ReadResult result = run_reader(reader);
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join("\n").toStdString();
    // Links, unknown numbers and the code attribute are not carried over; the rest is.
    QStringList original;
    // Brings the source tree to what a round trip can keep, instead of writing a second expected
    // tree by hand. The space in "@83 " keeps numbers that merely begin with 83 from being
    // dropped.
    for (const QString &line : tree_lines(model.root())) {
        if (!line.contains("Link ") && !line.contains("@9999") && !line.contains("@83 "))
            original.append(line);
    }
    // Check boxes come back as 1 or 0, formulas on one line; a user formula is the host's.
    original.replaceInStrings("@267 Longueur\n* 2", "@267 Longueur* 2");
    // The material's own check box already holds "1" and needs no change; only the "true" of C1
    // and the "oui" of C2 are rewritten.
    original.replaceInStrings("@620 true", "@620 1");
    original.replaceInStrings("@620 oui", "@620 0");
    QStringList read_back = lines(result);
    EXPECT_EQ(read_back, original);
}

TEST_F(ExportExcelTest, EmptyCatalogGivesTheTitleRowOnly)
{
    // Having nothing to export is not an error: the workbook is still written and can be loaded.
    const ExportExcel exported(datas(), &model, file("vide.xlsx"));
    ASSERT_TRUE(exported.written());
    EXPECT_EQ(exported.rows(), (QVector<Row>{{"Type", "Parent", "Attribute", "Value"}}));
    const std::optional<XlsxWorkbook> book = excel_load_workbook(file("vide.xlsx"));
    ASSERT_TRUE(book.has_value());
    EXPECT_EQ(book->active()->max_row(), 1);
}

TEST_F(ExportExcelTest, CodeAttributeOfTheCatalogIsLeftOut)
{
    // With 507 as the code attribute, 83 becomes an ordinary attribute. Both are added to the
    // material to show that the exclusion follows the current setting and is not tied to the
    // number 83.
    attribut_default_obj.set_current("507");
    QStandardItem *folder = add(model.root(), factory()->folder_line("F"));
    QStandardItem *material = add(folder, factory()->material_line("R-12"));
    attribute(material, "R-12", "507");
    attribute(material, "MB20", "83");
    const ExportExcel exported(datas(), &model, file("code.xlsx"));
    // mid(3) skips the title row, the folder row and the folder's 207 row, so the comparison
    // starts at the material.
    EXPECT_EQ(exported.rows().mid(3), (QVector<Row>{{"Material", "F", "", "R-12"},
                                                    {"Attribute", "R-12", "207", ""},
                                                    {"Attribute", "R-12", "83", "MB20"}}));
}

// A catalog's number that the host does not define is registered, flagged unknown, when the
// catalog is read; it stays unknown to the host and gives no row.
TEST_F(ExportExcelTest, NumbersTheCatalogBroughtButTheHostLacksGiveNoRow)
{
    // Unlike 9999 in the small catalog, 4711 is registered here before it is used. Finding a
    // number among the registered attributes is therefore not enough to export it; the unknown
    // flag counts too.
    ASSERT_TRUE(datas()->tarvelo_attribute_add(
        "4711", "Attribut inconnu (1)", QString(), QString(), type_unknown, type_unknown, QString(),
        "???", false, false, std::nullopt, std::nullopt, QVariant(), QVariant(), nullptr, true));
    QStandardItem *folder = add(model.root(), factory()->folder_line("F"));
    QStandardItem *material = add(folder, factory()->material_line("M"));
    attribute(material, "Ossature renforcée", "4711");
    attribute(material, "2", "209");
    const ExportExcel exported(datas(), &model, file("inconnu.xlsx"));
    EXPECT_EQ(exported.rows().mid(3), (QVector<Row>{{"Material", "F", "", "M"},
                                                    {"Attribute", "M", "207", ""},
                                                    {"Attribute", "M", "209", "2"}}));
}

TEST_F(ExportExcelTest, CommandTellsTheUserAndOpensTheWorkbook)
{
    small_catalog();
    // Must exist before the command runs, since the workbook is opened during that call.
    OpenedFiles opened;
    const QString path = file("ouvert.xlsx");
    EXPECT_TRUE(export_excel_run(datas(), &model, path));
    EXPECT_EQ(messages, QStringList{"L'export s'est correctement déroulé !"});
    EXPECT_EQ(opened.paths, QStringList{path});
}

// Nothing on the desktop opens workbooks: the user learns that the workbook was written all
// the same, and where it lies.
TEST_F(ExportExcelTest, WorkbookThatNothingCanOpenIsToldAsWritten)
{
    // No OpenedFiles object here, on purpose: the URL goes to the desktop, where the test expects
    // no program to take it. The command still returns true because the result tells whether the
    // workbook was written, not whether it was opened.
    small_catalog();
    const QString path = file("sans lecteur.xlsx");
    EXPECT_TRUE(export_excel_run(datas(), &model, path));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(messages, (QStringList{"L'export s'est correctement déroulé !",
                                     "Le classeur a été écrit mais n'a pas pu être ouvert."}));
    // Index 1 is the second dialog, the one about opening. value() gives an empty string when that
    // dialog is missing, so the test fails here instead of reading past the end.
    EXPECT_EQ(details.value(1), path);
}

TEST_F(ExportExcelTest, WorkbookHeldByAnotherProgramIsNotReplaced)
{
    small_catalog();
    const QString path = file("tenu.xlsx");
    {
        // The inner block closes the file, which flushes "ancien" to disk before the lock is taken
        // and the export tried.
        QFile former(path);
        ASSERT_TRUE(former.open(QIODevice::WriteOnly));
        former.write("ancien");
    }
    // An flock lock belongs to the open file description, not to the process. Holding it through
    // this separate descriptor therefore conflicts with a lock tried through another opening of
    // the file, just as if another program held it. Read access is enough to take it.
    const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    OpenedFiles opened;
    EXPECT_FALSE(export_excel_run(datas(), &model, path));
    ::close(held);
    // One message naming the workbook and the reason.
    ASSERT_EQ(messages.size(), 1);
    // The whole sentence is compared, so the path and the reason must both be there, in this
    // order.
    EXPECT_EQ(messages.first(), "Le fichier " + path +
                                    " n'a pas pu être écrit : Le fichier est utilisé par un "
                                    "autre programme.");
    EXPECT_TRUE(opened.paths.isEmpty());
    // The former content must survive whole: a refused export may neither truncate the file nor
    // write part of it.
    QFile former(path);
    ASSERT_TRUE(former.open(QIODevice::ReadOnly));
    EXPECT_EQ(former.readAll(), "ancien");
}

TEST_F(ExportExcelTest, MissingTargetFolderIsReported)
{
    small_catalog();
    // The folder "absent" is never created, and the export is expected to report that rather than
    // create it.
    const ExportExcel exported(datas(), &model, file("absent/export.xlsx"));
    EXPECT_FALSE(exported.written());
    EXPECT_TRUE(exported.error().contains("export.xlsx")) << exported.error().toStdString();
    EXPECT_TRUE(exported.error().contains("Le fichier ou le dossier n'existe pas."))
        << exported.error().toStdString();
}

#include "exportexcel_test.moc"
