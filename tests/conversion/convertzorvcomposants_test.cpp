/*
 * Writes component tables and their price tables as files, reads them and checks the tree, the
 * messages and the calls made during the reading. Records name their parent by identifier and
 * their place among siblings by a sort index, so the tree does not depend on the order of the
 * table. That order does decide when rows appear: a table already in the tree's order can show
 * them while it is read. Other tests cover tables that cannot give a tree and parents that form
 * loops or very long chains.
 */
#include "fixturefiles.h"
#include "readerrun.h"

#include "conversion/convertzorvcomposants.h"
#include "conversion/readermessages.h"

#include "foundation/readlimits.h"

#include "tree/catalogmodel.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class ConvertZorvComposantsTest : public ::testing::Test
{
protected:
    // The folder must exist before a test writes its tables into it.
    ConvertZorvComposantsTest() { folder = host.environment.make_folder(QStringLiteral("zorv")); }

    // The reader gets only the path of the component table; the price table is found beside it.
    ReadResult read(const QString &table = QStringLiteral("VW1.DBF"))
    {
        ConvertZorvComposants reader(host.datas.get(), folder + QLatin1Char('/') + table,
                                     QStringLiteral("Composants"));
        return run_reader(reader);
    }
    QString path(const QString &name) const { return folder + QLatin1Char('/') + name; }

    SampleHost host;
    QString folder;
};

TEST_F(ConvertZorvComposantsTest, FoldersOfPricedComponentsInSortOrder)
{
    // The records are out of order on purpose: sort indexes 10, 2 and 1 must come out as 1, 2, 10,
    // by number and not by text. Top-level records have an empty parent, not the identifier of the
    // root. Types B and V give no element, and neither does the record whose last value marks it
    // as deleted.
    ASSERT_TRUE(write_zorv(
        path(QStringLiteral("VW1.DBF")),
        {
            {"X", "R", "", "0", "", "Racine"},
            {"E", "1", "", "1", "01", "Gros oeuvre"},
            {"P", "2", "1", "10", "P10", "Mur", "Mur en b\xE9ton", "m\xB2", "Ma\xE7on"},
            {"P", "3", "1", "2", "", "Dalle", "", "m3"},
            {"P", "4", "1", "1", "P1", "Poteau", "", "xyz", "", "CAD.@267@:2*3 CAD.@215@:4"},
            {"P", "5", "1", "-1", "P5", "Refus"},
            {"B", "6", "1", "3", "Note", "Commentaire"},
            {"V", "7", "1", "4", "Lien", "Lien"},
            {"P", "9", "1", "5", "Efface", "Efface", "", "", "", "", "", true},
            {"E", "8", "", "2", "Vide", "Dossier vide"},
            {"P", "10", "", "3", "Top", "Dessus", "", "U"},
        }));
    // Component 2 has two prices and the first one counts. A price of 0 gives no @203 line, and
    // 7.126 is rounded to 7.13.
    ASSERT_TRUE(write_zorv_prices(path(QStringLiteral("pr1.dbf")),
                                  {{"2", "12.5"}, {"2", "99"}, {"3", "0"}, {"4", "7.126"}}));
    const ReadResult result = read();
    ASSERT_TRUE(result.model);
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    EXPECT_EQ(result.title, QStringLiteral("Composants"));
    // The component without a code takes its short text, "Dalle", as its code. Poteau gets its
    // @215 and @267 lines from the values written in its record.
    EXPECT_EQ(tree_lines(result.model->root()), (QStringList{
                                                    "Folder 01 [Gros oeuvre]",
                                                    "  @207 Gros oeuvre",
                                                    "  Component P1 [Poteau]",
                                                    "    @207 Poteau",
                                                    "    @202 xyz [6]",
                                                    "    @203 7.13",
                                                    "    @215 4",
                                                    "    @267 2*3",
                                                    "  Component Dalle [Dalle]",
                                                    "    @207 Dalle",
                                                    "    @202 m3 [7]",
                                                    "    @267 @223@",
                                                    "  Component P10 [Mur]",
                                                    "    @207 Mur",
                                                    "    @202 m² [1]",
                                                    "    @203 12.50",
                                                    "    @208 Mur en béton",
                                                    "    @209 Index non valide ! [Maçon]",
                                                    "    @267 @229@",
                                                    "Component Top [Dessus]",
                                                    "  @207 Dessus",
                                                    "  @202 U [8]",
                                                    "  @267 1",
                                                }));
    // Record 6 is the component with sort index -1, counting from 1 with the root included. The
    // other records left out, by type or by deletion, are not reported, but the empty folder is.
    EXPECT_EQ(joined(result.errors),
              joined({"Enregistrement 6 : son numéro d'ordre (champ VWSRT) vaut -1, qui écarte un "
                      "enregistrement ; il est ignoré.",
                      "Le dossier « Vide » ne contient aucun élément : il est laissé de côté."}));
    EXPECT_TRUE(result.materials.isEmpty());
}

TEST_F(ConvertZorvComposantsTest, WithoutPriceTableNoPriceAndNoError)
{
    ASSERT_TRUE(write_zorv(path(QStringLiteral("vw2.dbf")),
                           {{"X", "R", "", "0", "", "Racine"},
                            {"L", "1", "", "1", "F", "Dossier"},
                            {"P", "2", "1", "1", "C", "Composant", "", "m3"}}));
    // The number in the name ties a price table to its component table: pr1 goes with VW1, so VW2
    // has none here. Its absence is no error.
    ASSERT_TRUE(write_zorv_prices(path(QStringLiteral("pr1.dbf")), {{"2", "5"}}));
    // The table was written as vw2.dbf: the name is found whatever its case.
    const ReadResult result = read(QStringLiteral("VW2.DBF"));
    EXPECT_EQ(result.emitted, QStringList{"loading_completed"});
    EXPECT_EQ(tree_lines(result.model->root(), false),
              (QStringList{"Folder F [Dossier]", "  Component C [Composant]"}));
}

TEST_F(ConvertZorvComposantsTest, ReadingsThatStopGiveAnEmptyTree)
{
    ASSERT_TRUE(write_zorv(path(QStringLiteral("noroot.dbf")),
                           {{"E", "1", "", "1", "F", "Dossier"}, {"P", "2", "1", "1", "C", "C"}}));
    ASSERT_TRUE(write_zorv(path(QStringLiteral("alone.dbf")), {{"X", "R", "", "0", "", "Racine"}}));
    // Byte 0x81 has no character in windows-1252, the character set that the message names. One
    // such byte stops the whole reading instead of losing one record.
    ASSERT_TRUE(write_zorv(
        path(QStringLiteral("undecodable.dbf")),
        {{"X", "R", "", "0", "", "Racine"}, {"P", "2", "", "1", "C", "Bad \x81 byte"}}, 0x03));
    const struct
    {
        QString table;
        QString error;
    } cases[] = {
        {QStringLiteral("noroot.dbf"),
         "La table " + path(QStringLiteral("noroot.dbf")) + " n'a pas d'enregistrement racine"},
        {QStringLiteral("alone.dbf"), "La racine de la table " + path(QStringLiteral("alone.dbf")) +
                                          " ne contient aucun élément"},
        {QStringLiteral("undecodable.dbf"),
         QStringLiteral("Le champ VWKTX de l'enregistrement 2 de la table undecodable.dbf contient "
                        "des caractères que son jeu de caractères (windows-1252) ne définit pas")},
        {QStringLiteral("missing.dbf"),
         "La table " + path(QStringLiteral("missing.dbf")) + " est introuvable"},
    };
    // Each case must end in the same state: a model without rows, both signals, and a single
    // message. Only the start of that message is compared.
    for (const auto &test : cases) {
        SCOPED_TRACE(test.table.toStdString());
        const ReadResult result = read(test.table);
        ASSERT_TRUE(result.model);
        EXPECT_EQ(result.model->rowCount(), 0);
        EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
        ASSERT_EQ(result.errors.size(), 1);
        EXPECT_TRUE(result.errors.first().startsWith(test.error))
            << result.errors.first().toStdString();
    }
}

TEST_F(ConvertZorvComposantsTest, AFolderThatIsItsOwnAncestorIsLeftOut)
{
    // The second folder has the identifier A and also A as its parent, so looking for its children
    // would find the folder itself again. It is reported by its code, A2, and the component beside
    // it is kept.
    ASSERT_TRUE(
        write_zorv(path(QStringLiteral("VW1.DBF")), {{"X", "R", "", "0", "", "Racine"},
                                                     {"E", "A", "", "1", "A", "Dossier A"},
                                                     {"E", "A", "A", "1", "A2", "Encore A"},
                                                     {"P", "C", "A", "2", "C", "Composant"}}));
    const ReadResult result = read();
    EXPECT_EQ(tree_lines(result.model->root(), false),
              (QStringList{"Folder A [Dossier A]", "  Component C [Composant]"}));
    EXPECT_EQ(result.errors, QStringList{reader_own_parent("A2")}) << joined(result.errors);
}

TEST_F(ConvertZorvComposantsTest, FoldersDeeperThanACatalogGoesAreLeftOut)
{
    // Parent identifiers can chain folders without end: each level was a call deeper.
    ASSERT_TRUE(write_zorv(path(QStringLiteral("VW1.DBF")), zorv_folder_chain(300)));
    const ReadResult result = read();
    EXPECT_EQ(element_depth(result.model->root()), tree_depth_limit);
    // One message, for f253, stands for all the rest of the chain of 300 folders.
    EXPECT_EQ(result.errors, QStringList{reader_too_deep("f253")}) << joined(result.errors);
}

} // namespace

// A table is read whole before its tree can be built: while it is, the library tab is called
// often enough to keep its busy window painted, and its rows show as they are built.
TEST_F(ConvertZorvComposantsTest, ATabIsCalledWhileTheTableIsReadAndShownTheRowsBuilt)
{
    QVector<ZorvRow> records = {{"X", "R", "", "0", "", "Racine"}};
    QVector<QPair<QByteArray, QByteArray>> prices;
    for (int folder_index = 0; folder_index < 3; ++folder_index) {
        const QByteArray folder_id = "F" + QByteArray::number(folder_index);
        // Folders and components are added in increasing sort order, each folder just before its
        // own components, so the table is in the order of the tree.
        records.append({"E", folder_id, "", QByteArray::number(folder_index), folder_id, "Lot"});
        for (int position = 0; position < 4000; ++position) {
            const QByteArray id = folder_id + "P" + QByteArray::number(position);
            records.append(
                {"P", id, folder_id, QByteArray::number(position), id, "Brique", "", "u"});
            prices.append({id, "1.50"});
        }
    }
    ASSERT_TRUE(write_zorv(path(QStringLiteral("VW1.DBF")), records));
    ASSERT_TRUE(write_zorv_prices(path(QStringLiteral("pr1.dbf")), prices));
    ConvertZorvComposants reader(host.datas.get(), path(QStringLiteral("VW1.DBF")),
                                 QStringLiteral("Composants"));
    // Must be set before the run: the test then follows the rows through rows_read() and takes
    // them with take_rows().
    reader.set_rows_kept_compact(true);
    int before_rows = 0;
    QVector<quint32> shown;
    // The callback uses the reader and the two counters by reference, so they are declared in this
    // scope and outlive the run. It sorts the calls into those made before any row exists and
    // those that find some.
    reader.set_progress([&] {
        if (reader.rows_read().is_empty())
            ++before_rows;
        else
            shown.append(reader.rows_read().element_count());
    });
    const ReadResult result = run_reader(reader);
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join('\n').toStdString();
    // At least one call must come while the table is still being read, before the first row is
    // built.
    EXPECT_GE(before_rows, 1);
    ASSERT_FALSE(shown.isEmpty());
    // The whole tree has 3 folders and 3 * 4000 components, 12003 elements. The first count seen
    // must be lower, which proves that rows are shown before the tree is complete.
    EXPECT_LT(shown.first(), 3u * 4001u);
    EXPECT_EQ(reader.take_rows()->element_count(), 3u * 4001u);
}

// A table in the tree's order is shown while it is read, a table in another order is built at
// its end: both give the same rows (siblings of one sort index in the table's order) and tell
// the same, the refused records where they are read, the folders left empty after them.
TEST_F(ConvertZorvComposantsTest, TheTreesOrderAndAnotherGiveTheSameRows)
{
    // AB and A2 share sort index 2 under A, so their order in the table decides: AB with its
    // content comes first. AE, V and BE are folders that end up empty at different depths, and A4
    // is refused for its index of -1.
    const QVector<ZorvRow> in_order = {
        {"X", "R", "", "0", "", "Racine"},
        {"E", "A", "", "1", "A", "Lot A"},
        {"P", "A1", "A", "1", "A1", "Premier", "", "u"},
        {"E", "AB", "A", "2", "AB", "Sous-lot"},
        {"P", "AB1", "AB", "5", "AB1", "Profond", "Texte", "m2"},
        {"E", "AE", "AB", "6", "AE", "Vide dessous"},
        {"P", "A2", "A", "2", "A2", "M\xEAme rang", "", "m3"},
        {"P", "A3", "A", "3", "A3", "Effac\xE9", "", "u", "", "", "", true},
        {"P", "A4", "A", "-1", "A4", "\xC9cart\xE9"},
        {"E", "V", "", "2", "V", "Vide"},
        {"E", "B", "", "3", "B", "Lot B"},
        {"E", "BE", "B", "1", "BE", "Vide aussi"},
        {"P", "T", "", "4", "T", "Dessus", "", "U"},
    };
    // The top-level component before the folder it follows.
    QVector<ZorvRow> other = in_order;
    // Moves T from index 12 to index 10, just before B, although its sort index 4 is greater than
    // B's 3. Records 1 to 10 keep their places, so the number quoted for A4 is the same in both
    // tables.
    other.move(other.size() - 1, other.size() - 3);
    ASSERT_TRUE(write_zorv(path(QStringLiteral("VW1.DBF")), in_order));
    ASSERT_TRUE(write_zorv(path(QStringLiteral("VW2.DBF")), other));
    // Each table gets its own price table with the same content, since the full lines compared
    // below include prices.
    for (const char *prices : {"pr1.dbf", "pr2.dbf"})
        ASSERT_TRUE(write_zorv_prices(path(QLatin1String(prices)), {{"AB1", "4"}, {"T", "2"}}));
    const ReadResult streamed = read(QStringLiteral("VW1.DBF"));
    const ReadResult built = read(QStringLiteral("VW2.DBF"));
    ASSERT_TRUE(streamed.model && built.model);
    // This compares each line of the elements; the check after it fixes the order of the elements
    // themselves, so that two equal but wrong trees cannot pass.
    EXPECT_EQ(tree_lines(streamed.model->root()), tree_lines(built.model->root()));
    EXPECT_EQ(tree_lines(streamed.model->root(), false),
              (QStringList{"Folder A [Lot A]", "  Component A1 [Premier]", "  Folder AB [Sous-lot]",
                           "    Component AB1 [Profond]", "  Component A2 [Même rang]",
                           "Folder B [Lot B]", "Component T [Dessus]"}));
    EXPECT_EQ(joined(streamed.errors), joined(built.errors));
    ASSERT_EQ(streamed.errors.size(), 4) << joined(streamed.errors);
    // A4 is the ninth record, as the deleted A3 before it is counted too. Its message comes first
    // because it is refused during the reading; the empty folders follow in the order AE, V, BE.
    EXPECT_TRUE(streamed.errors.at(0).startsWith(QStringLiteral("Enregistrement 9\u00a0:")));
    EXPECT_TRUE(streamed.errors.at(1).contains(QStringLiteral("\u00a0AE\u00a0")));
    // The no-break spaces around the code keep a V elsewhere in the message from matching.
    EXPECT_TRUE(streamed.errors.at(2).contains(QStringLiteral("\u00a0V\u00a0")));
    EXPECT_TRUE(streamed.errors.at(3).contains(QStringLiteral("\u00a0BE\u00a0")));
}
