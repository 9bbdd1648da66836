// The readers that keep their rows compact for the library tabs (CSV, workbooks, Zorv component
// databases): what they read of their fixtures, cell by cell with every role, is what they read
// before they kept it compact (the expected dumps are fixtures written from those readings), and
// the rows a library tab makes from the compact rows are the same cells.

#include "celldump.h"
#include "fixturefiles.h"
#include "readertest.h"

#include "conversion/compactreader.h"
#include "conversion/compactrowmaker.h"
#include "conversion/compactrows.h"
#include "conversion/convertcsv.h"
#include "conversion/convertexcel.h"
#include "conversion/convertzorvcomposants.h"

#include "host/attributedatas.h"
#include "host/tarvelodatas.h"

#include "foundation/itemroles.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>

#include <functional>
#include <memory>

namespace {

const QString fixtures = QStringLiteral(QUILLORY_FIXTURES "/conversion/");
const QString examples = QStringLiteral(QUILLORY_HELP_EXAMPLES "/");

enum class Format
{
    csv_materials,
    csv_components,
    workbook,
    zorv_components,
};

struct CellsCase
{
    const char *name;
    Format format;
    // A fixture's path, or a file name the case writes into the test's folder.
    QString file;
};

const QList<CellsCase> &cells_cases()
{
    static const QList<CellsCase> cases = {
        {"CsvTreeRoles", Format::csv_materials, fixtures + "csv-tree-roles.csv"},
        {"CsvUtf8Quoted", Format::csv_materials, fixtures + "prix-utf8-quoted.csv"},
        {"Csv1252", Format::csv_components, fixtures + "prix-1252.csv"},
        {"CsvExample", Format::csv_materials, examples + "prix-fournisseur.csv"},
        {"CsvExampleTabs", Format::csv_components, examples + "quincaillerie-1252.csv"},
        {"ElementListLibreOffice", Format::workbook, fixtures + "liste-libreoffice.xlsx"},
        {"ElementListOpenpyxl", Format::workbook, fixtures + "liste-openpyxl.xlsx"},
        {"ElementListExample", Format::workbook, examples + "liste-elements.xlsx"},
        {"ChartSheetFirst", Format::workbook, fixtures + "chart-sheet-first.xlsx"},
        {"PriceColumnsExample", Format::workbook, examples + "prix-colonnes.xlsx"},
        {"PriceColumnsWritten", Format::workbook, "colonnes.xlsx"},
        {"FillingsWritten", Format::workbook, "remplissages.xlsx"},
        {"ZorvComponents", Format::zorv_components, "VW1.DBF"},
    };
    return cases;
}

class ReaderCells : public ReaderTest, public ::testing::WithParamInterface<int>
{
protected:
    const CellsCase &test() const { return cells_cases().at(GetParam()); }

    // The case's file, written first when the case makes its own.
    QString path()
    {
        const CellsCase &test = this->test();
        if (test.file.contains(QLatin1Char('/')))
            return test.file;
        const QString written = file(test.file);
        if (test.file == QLatin1String("colonnes.xlsx"))
            workbook(test.file, {{"Code", "207", "202", "Prix", "9999"},
                                 {"A1", "Bloc", QString::fromUtf8("m²"), 12.5, "x"},
                                 {"A2", QVariant(), "u", QVariant(), "y"},
                                 {3, "Trois"}});
        else if (test.file == QLatin1String("remplissages.xlsx"))
            workbook(test.file, {{"Type", "Parent", "Attribute", "Value"},
                                 {"Folder", "", "", "Sols"},
                                 {"Material", "Sols", "", "Dalle"},
                                 {"Attribute", "Dalle", "118", "1"},
                                 {"Attribute", "Dalle", "111", "2"},
                                 {"Attribute", "Dalle", 207, "Dalle coulée"},
                                 {"Component", "Dalle", "", "Ciment"},
                                 {"Attribute", "Ciment", "111", "1"},
                                 {"Attribute", "Ciment", "118", "3"},
                                 {"Material", "Sols", "", "Chape"},
                                 {"Attribute", "Chape", "118", "9"},
                                 {"Attribute", "Chape", "111", "4"}});
        else if (test.format == Format::zorv_components)
            write_zorv_database();
        return written;
    }

    void write_zorv_database()
    {
        ASSERT_TRUE(write_zorv(
            file("VW1.DBF"),
            {
                {"X", "R", "", "0", "", "Racine"},
                {"E", "1", "", "1", "01", "Gros oeuvre"},
                {"P", "2", "1", "10", "P10", "Mur", "Mur en b\xE9ton", "m\xB2", "Ma\xE7on"},
                {"P", "3", "1", "2", "", "Dalle", "", "m3"},
                {"P", "4", "1", "1", "P1", "Poteau", "", "xyz", "", "CAD.@267@:2*3 CAD.@215@:4"},
                {"P", "5", "1", "-1", "P5", "Refus"},
                {"E", "6", "1", "3", "02", "Sous-dossier"},
                {"P", "7", "6", "1", "P7", "Linteau", "", "ml"},
                {"E", "8", "", "2", "Vide", "Dossier vide"},
                {"P", "10", "", "3", "Top", "Dessus", "", "U"},
            }));
        ASSERT_TRUE(write_zorv_prices(file("pr1.dbf"), {{"2", "12.5"}, {"4", "7.126"}}));
    }

    std::unique_ptr<ConvertTemplate> reader(const QString &path) const
    {
        const QString title = QStringLiteral("Liste");
        switch (test().format) {
        case Format::csv_materials:
        case Format::csv_components: {
            const bool materials = test().format == Format::csv_materials;
            return std::make_unique<ConvertCSV>(datas(), path, title, false,
                                                [materials] { return materials; });
        }
        case Format::workbook:
            return std::make_unique<ConvertExcel>(datas(), path, title);
        case Format::zorv_components:
            return std::make_unique<ConvertZorvComposants>(datas(), path, title);
        }
        return nullptr;
    }

    // What a reading told, then its tree's cells, then the host's unit list, which takes the
    // units it lacked.
    QStringList dump(const ReadResult &result, const QStandardItemModel &model) const
    {
        QStringList lines{result.emitted.join(' ')};
        lines += result.errors;
        lines += result.numbers;
        lines += result.materials;
        dump_cells(model, model.invisibleRootItem(), 0, &lines);
        const QStandardItemModel *units = datas()->attributes_dict.value("202")->enumeration.get();
        for (int row = 0; units != nullptr && row < units->rowCount(); ++row) {
            const QStandardItem *value = units->item(row, col_enum_value);
            lines.append(QStringLiteral("unit %1 %2 %3 %4")
                             .arg(units->item(row, col_enum_index)->text(), value->text(),
                                  shown(value->data(Qt::BackgroundRole)),
                                  shown(value->data(Qt::ToolTipRole))));
        }
        return (lines.join('\n') + '\n').split('\n');
    }
};

} // namespace

// The tree each reader gives for its fixture, cell by cell, as before the rows were compact.
TEST_P(ReaderCells, TreeAsBefore)
{
    const QString source = path();
    std::unique_ptr<ConvertTemplate> read = reader(source);
    const ReadResult result = run_reader(*read);
    const QStringList actual = dump(result, *result.model);
    const QString name = QString::fromLatin1(test().name) + QStringLiteral(".txt");
    if (qEnvironmentVariableIsSet("QUILLORY_WRITE_EXPECTED")) {
        QFile written(qEnvironmentVariable("QUILLORY_WRITE_EXPECTED") + '/' + name);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(actual.join('\n').toUtf8());
    }
    QFile expected(fixtures + QStringLiteral("cells/") + name);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << name.toStdString();
    const QStringList wanted = QString::fromUtf8(expected.readAll()).split('\n');
    ASSERT_EQ(actual.size(), wanted.size()) << joined(actual);
    for (int line = 0; line < actual.size(); ++line)
        EXPECT_EQ(actual.at(line).toStdString(), wanted.at(line).toStdString())
            << "line " << line + 1;
}

// The rows a library tab makes from the compact rows, element by element, are the tree's cells.
TEST_P(ReaderCells, RowsMadeFromCompactRowsAreTheTreesRows)
{
    const QString source = path();
    std::unique_ptr<ConvertTemplate> compact = reader(source);
    auto *compact_reader = qobject_cast<CompactReader *>(compact.get());
    ASSERT_NE(compact_reader, nullptr);
    compact_reader->set_rows_kept_compact(true);
    const ReadResult kept = run_reader(*compact);
    EXPECT_EQ(kept.model->rowCount(), 0);
    const std::unique_ptr<CompactRows> rows = compact_reader->take_rows();
    // A catalog model answers every role of its cells, as the tab's model of made rows does.
    CatalogModel made;
    CompactRowMaker(*rows, datas()).make_all(made.root());

    std::unique_ptr<ConvertTemplate> tree = reader(source);
    const ReadResult result = run_reader(*tree);
    EXPECT_EQ(joined(dump(kept, made)), joined(dump(result, *result.model)));
    EXPECT_GT(result.model->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReaderCells, ::testing::Range(0, int(cells_cases().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(cells_cases().at(info.param).name);
                         });

// An element's texts grow past the block they began in, and texts past the short lengths.
TEST(CompactRowsStore, KeepsLongAndNullTextsAcrossBlocks)
{
    CompactRows rows;
    const CompactRows::Node folder =
        rows.add_element(CompactRows::top, ItemKind::folder, QStringView(u"Dossier"), QString());
    const QString long_text(70000, QLatin1Char('x'));
    QVector<CompactRows::Node> elements;
    for (int index = 0; index < 40; ++index) {
        elements.append(rows.add_element(folder, ItemKind::material, QString::number(index),
                                         QStringLiteral("")));
        rows.add_attribute(QStringLiteral("208"), long_text + QString::number(index));
        rows.add_attribute(QStringLiteral("202"), QString());
    }
    ASSERT_EQ(rows.element_count(), 41u);
    EXPECT_TRUE(rows.description(folder).isNull());
    EXPECT_EQ(rows.child_count(folder), 40);
    for (int index = 0; index < 40; ++index) {
        const CompactRows::Node element = rows.child(folder, index);
        EXPECT_EQ(element, elements.at(index));
        EXPECT_EQ(rows.row(element), index);
        EXPECT_EQ(rows.parent(element), folder);
        EXPECT_EQ(rows.name(element), QString::number(index));
        EXPECT_FALSE(rows.description(element).isNull());
        EXPECT_TRUE(rows.description(element).isEmpty());
        const QVector<CompactRows::Attribute> attributes = rows.attributes(element);
        ASSERT_EQ(attributes.size(), 2);
        EXPECT_EQ(attributes.at(0).number, QStringLiteral("208"));
        EXPECT_EQ(attributes.at(0).value, long_text + QString::number(index));
        EXPECT_TRUE(attributes.at(1).value.isNull());
    }
    rows.clear();
    EXPECT_TRUE(rows.is_empty());
    EXPECT_EQ(rows.child_count(CompactRows::top), 0);
}

// Texts of Latin-1 characters are kept one byte a character, the others as they are; either
// comes back as it was added, whatever its length.
TEST(CompactRowsStore, KeepsLatin1TextsInHalfTheRoomAndOthersAsTheyAre)
{
    const QString latin1_text = QStringLiteral("Bloc béton creux 20 cm, m² à 12,50 ; ÿ");
    const QString texts[] = {
        latin1_text,
        latin1_text + QLatin1Char('x'), // the other parity
        QStringLiteral("Prix en €"),
        QStringLiteral("混凝土砌块 🧱"),
        QString(70001, QChar(0x20ac)),
        QString(70001, QChar(0xe9)),
        QStringLiteral(""),
        QString(),
    };
    CompactRows rows;
    const CompactRows::Node folder =
        rows.add_element(CompactRows::top, ItemKind::folder, QStringView(u"Lot"), QString());
    for (const QString &text : texts) {
        rows.add_element(folder, ItemKind::material, text, text);
        rows.add_attribute(QStringLiteral("208"), text);
        rows.add_attribute(QStringLiteral("202"), QStringLiteral("u"));
    }
    ASSERT_EQ(rows.child_count(folder), int(std::size(texts)));
    for (int index = 0; index < int(std::size(texts)); ++index) {
        const QString &text = texts[index];
        const CompactRows::Node element = rows.child(folder, index);
        for (const CompactRows::Text held : {rows.name(element), rows.description(element),
                                             rows.attributes(element).at(0).value}) {
            EXPECT_EQ(held.toString(), text) << index;
            EXPECT_TRUE(held == text) << index;
            EXPECT_EQ(held.isNull(), text.isNull()) << index;
            EXPECT_EQ(held.size(), text.size()) << index;
        }
        EXPECT_EQ(rows.attribute_value(element, u"202"), QStringLiteral("u"));
    }

    // A list of Latin-1 texts takes about a byte a character.
    CompactRows list;
    const CompactRows::Node top =
        list.add_element(CompactRows::top, ItemKind::folder, QStringView(u"Tarif"), QString());
    const QString long_text = latin1_text.repeated(10);
    qint64 characters = 0;
    for (int index = 0; index < 50000; ++index) {
        const QString name = QStringLiteral("ART-%1").arg(index, 7, 10, QLatin1Char('0'));
        list.add_element(top, ItemKind::material, name, latin1_text);
        list.add_attribute(QStringLiteral("208"), long_text);
        characters += name.size() + latin1_text.size() + long_text.size();
    }
    EXPECT_LT(list.memory_use(), characters * 3 / 2);
}

namespace {

// A reader that runs out of memory after some rows, as a Zorv reading can while it lays out its
// hierarchy once the table is read.
class ShortOfMemoryReader : public CompactReader
{
public:
    using CompactReader::CompactReader;

protected:
    bool load() override
    {
        start_loading();
        const CompactRows::Node folder =
            rows().add_element(CompactRows::top, ItemKind::folder, u"Lot", QString());
        for (int index = 0; index < 100; ++index)
            rows().add_element(folder, ItemKind::component, QString::number(index), u"Mur");
        throw std::bad_alloc();
    }
};

class CompactReaderTest : public ReaderTest
{
};

} // namespace

// A reading stopped by an exception leaves a library tab no rows: none of a list cut at an
// unknown place is shown, and the user is told why.
TEST_F(CompactReaderTest, AReadingStoppedByAnExceptionLeavesNoRows)
{
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "rows kept compact" : "rows made a tree");
        ShortOfMemoryReader reader(datas(), file("liste.dbf"), "Liste");
        reader.set_rows_kept_compact(compact);
        const ReadResult result = run_reader(reader);
        EXPECT_EQ(reader.take_rows()->element_count(), 0u);
        ASSERT_TRUE(result.model);
        EXPECT_EQ(result.model->rowCount(), 0);
        ASSERT_EQ(result.errors.size(), 1) << joined(result.errors);
        EXPECT_TRUE(result.errors.first().startsWith(QStringLiteral("La mémoire ne suffit pas")))
            << joined(result.errors);
    }
}
