/*
 * Builds small SQLite databases and checks how ConvertMXDB reads them into folders, materials and
 * components. Rows of FLivelliArt give the folders, each naming its parent's number, and rows of
 * FElencoPrezzi give the articles and sub-articles placed in them. The tests compare the tree as
 * text, the messages and the success flag, then check that the file is left alone and what remains
 * when a table is missing, levels nest too deep or a view computes without end. database() writes
 * to one fixed name below the host's root, so a test that needs a second database has to remove
 * the first.
 */
#include "readerrun.h"

#include "conversion/convertmxdb.h"

#include "foundation/readlimits.h"

#include "tree/catalogmodel.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

// SQLite column types are affinities, not checks: 'x' can be stored in ID_Uni, and '7,5' stays
// text in PREZZO1, while 5 becomes 5.0 there. The rows of the tests lean on this.
const char *const schema =
    "CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, "
    "NOMELIVART1 TEXT);"
    "CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, PUNT_LIVELLOART INTEGER, "
    "PUNTARTPADRE INTEGER, DESCRIZIONE1 TEXT, UM1 TEXT, PREZZO1 REAL);";

// A database made of the schema and the given statements.
bool make_database(const QString &path, const QByteArray &statements, const char *tables = schema)
{
    sqlite3 *database = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &database) != SQLITE_OK) {
        // sqlite3_open usually gives back a handle even when it fails, so it has to be closed on
        // this path as well.
        sqlite3_close(database);
        return false;
    }
    const QByteArray script = QByteArray(tables) + statements;
    const bool made =
        sqlite3_exec(database, script.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed before the reader opens the file, so that no lock or pending write of this connection
    // is left.
    sqlite3_close(database);
    return made;
}

class ConvertMxdbTest : public ::testing::Test
{
protected:
    QString database(const QByteArray &statements, const char *tables = schema)
    {
        const QString path = host.environment.root() + "/prezzi.mxdb";
        EXPECT_TRUE(make_database(path, statements, tables));
        return path;
    }
    // done receives the reader's success where a test asks for it. Such tests set it to true
    // first, so that a false has to come from the run.
    ReadResult read(const QString &path, bool *done = nullptr)
    {
        ConvertMXDB reader(host.datas.get(), path, "Prezzario");
        return run_reader(reader, done);
    }

    SampleHost host;
};

// Rows in order: a name to trim, a child whose code loses its space ("01 02" becomes 0102), a
// blank code with a note, which vanishes without a message, and an empty code, which is reported.
// Then come a NULL name, a parent (7) that is read after its child, that parent itself, and an
// identifier that is text.
const QByteArray levels = "INSERT INTO FLivelliArt VALUES (1, 0, '01', ' Murs ');"
                          "INSERT INTO FLivelliArt VALUES (2, 1, '01 02', 'Béton');"
                          "INSERT INTO FLivelliArt VALUES (3, 0, '  ', 'Attenzione: nota');"
                          "INSERT INTO FLivelliArt VALUES (4, 0, '', 'Autre');"
                          "INSERT INTO FLivelliArt VALUES (5, 0, '00', NULL);"
                          "INSERT INTO FLivelliArt VALUES (6, 7, '02', 'Orphelin');"
                          "INSERT INTO FLivelliArt VALUES (7, 0, '03', 'Tard');"
                          "INSERT INTO FLivelliArt VALUES ('x', 0, '04', 'Mauvais');";

} // namespace

TEST_F(ConvertMxdbTest, LevelsArticlesAndSubArticles)
{
    // A non-zero PUNTARTPADRE marks a sub-article, but its value does not choose the parent: 9, 8
    // and 9 all land below A1, the article just before them. '0' has no article before it and is
    // reported. A2, with level 0, is left out silently; A3, with the unknown level 99, is left out
    // with a message. A4 comes twice and both stay, with A4.1 below the second.
    const ReadResult result = read(database(
        levels + "INSERT INTO FElencoPrezzi VALUES ('0', 2, 5, 'Avant', 'm', 1.0);"
                 "INSERT INTO FElencoPrezzi VALUES ('A1 ', 2, 0, 'Mur', NULL, NULL);"
                 "INSERT INTO FElencoPrezzi VALUES ('A1.1', 0, 9, 'Bloc', 'm²', 12.5);"
                 "INSERT INTO FElencoPrezzi VALUES ('A1.2', 0, 8, NULL, 'm', 5);"
                 "INSERT INTO FElencoPrezzi VALUES ('A1.3', 0, 9, 'Texte', '', '7,5');"
                 "INSERT INTO FElencoPrezzi VALUES ('A1.4', 0, 9, 'Vide', 'kg', NULL);"
                 "INSERT INTO FElencoPrezzi VALUES ('A2', 0, NULL, 'Sans niveau', NULL, NULL);"
                 "INSERT INTO FElencoPrezzi VALUES ('A3', 99, '', 'Niveau absent', NULL, NULL);"
                 "INSERT INTO FElencoPrezzi VALUES ('A4', 5, 0, 'Autre', NULL, NULL);"
                 "INSERT INTO FElencoPrezzi VALUES ('A4', 5, 0, 'Double', NULL, NULL);"
                 "INSERT INTO FElencoPrezzi VALUES ('A4.1', 0, 1, 'Sous', 'pce', 3.456);"));
    // Folders follow their codes, not the order of insertion: 00 comes before 01. A component's
    // 207 is the article's text, a space and its own text, so a NULL gives "Mur ". 267 follows the
    // unit: @229@ for m², @220@ for m and 1 for the others here, the empty one included. A NULL
    // price leaves out the 203 line.
    EXPECT_EQ(tree_lines(result.model->root()), (QStringList{"Folder 00",
                                                             "  @207 ",
                                                             "  Material A4 [Autre]",
                                                             "    @207 Autre",
                                                             "  Material A4 [Double]",
                                                             "    @207 Double",
                                                             "    Component A4.1 [Double Sous]",
                                                             "      @207 Double Sous",
                                                             "      @202 pce [6]",
                                                             "      @203 3.46",
                                                             "      @267 1",
                                                             "Folder 01 [Murs]",
                                                             "  @207 Murs",
                                                             "  Folder 0102 [Béton]",
                                                             "    @207 Béton",
                                                             "    Material A1 [Mur]",
                                                             "      @207 Mur",
                                                             "      Component A1.1 [Mur Bloc]",
                                                             "        @207 Mur Bloc",
                                                             "        @202 m² [1]",
                                                             "        @203 12.50",
                                                             "        @267 @229@",
                                                             "      Component A1.2 [Mur ]",
                                                             "        @207 Mur ",
                                                             "        @202 m [2]",
                                                             "        @203 5.00",
                                                             "        @267 @220@",
                                                             "      Component A1.3 [Mur Texte]",
                                                             "        @207 Mur Texte",
                                                             "        @202 ",
                                                             "        @203 7.50",
                                                             "        @267 1",
                                                             "      Component A1.4 [Mur Vide]",
                                                             "        @207 Mur Vide",
                                                             "        @202 kg [4]",
                                                             "        @267 1",
                                                             "Folder 03 [Tard]",
                                                             "  @207 Tard"}));
    // Messages about levels come before those about articles; the note's row and A2 add none.
    ASSERT_EQ(result.errors.size(), 5) << result.errors.join('|').toStdString();
    EXPECT_EQ(result.errors.at(0),
              "Le niveau 4 (« Autre ») n'a pas de code : il est ignoré, avec ce qu'il contient.");
    EXPECT_TRUE(result.errors.at(1).startsWith("Le niveau ") &&
                result.errors.at(1).contains("que la base ne contient pas avant lui"))
        << result.errors.at(1).toStdString();
    EXPECT_TRUE(result.errors.at(2).startsWith("L'identifiant du niveau"));  // identifier 'x'
    EXPECT_TRUE(result.errors.at(3).startsWith("Aucun ouvrage ne précède")); // before '0'
    EXPECT_TRUE(result.errors.at(4).startsWith("Le dossier du niveau 99"));  // level 99 missing
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
}

TEST(ConvertMxdbPrice, TwoDecimalsForEveryNumber)
{
    const struct
    {
        // SQLite's storage class of the value; it decides which of the three value fields counts,
        // the others being filler.
        int storage;
        qint64 integer;
        double real;
        QString text;
        QString expected;
    } cases[] = {
        {SQLITE_FLOAT, 0, 12.5, {}, "12.50"}, {SQLITE_FLOAT, 0, 5.0, {}, "5.00"},
        {SQLITE_INTEGER, 5, 0, {}, "5.00"},   {SQLITE_TEXT, 0, 0, " 5.5 ", "5.50"},
        {SQLITE_TEXT, 0, 0, "7,25", "7.25"},  {SQLITE_TEXT, 0, 0, "", ""},
        {SQLITE_TEXT, 0, 0, "n.d.", ""},      {SQLITE_NULL, 0, 0, {}, ""},
        {SQLITE_BLOB, 0, 0, {}, ""},          {SQLITE_FLOAT, 0, 0.005, {}, "0.01"},
    };
    // Text is trimmed and may use a comma. Text that is no number gives an empty string, not 0.00,
    // as do NULL and a blob. The double nearest to 0.005 lies slightly above it, so two decimals
    // give 0.01.
    for (const auto &test : cases)
        EXPECT_EQ(ConvertMXDB::price_text(test.storage, test.integer, test.real, test.text),
                  test.expected)
            << test.storage << " " << test.text.toStdString();
}

TEST_F(ConvertMxdbTest, DatabaseIsLeftAsItWas)
{
    const QString path = database(levels);
    // Opens the file anew at each call, so the second call sees what is on disk after the reading.
    const auto content = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = content();
    read(path);
    EXPECT_EQ(content(), before);
    EXPECT_FALSE(QFile::exists(path + "-journal"));
    EXPECT_FALSE(QFile::exists(path + "-wal"));
}

TEST_F(ConvertMxdbTest, MissingFileIsNotCreated)
{
    // Plain sqlite3_open creates a database that is missing; here the reader has to fail and leave
    // the path absent.
    const QString path = host.environment.root() + "/absent.mxdb";
    bool done = true;
    const ReadResult result = read(path, &done);
    EXPECT_FALSE(done);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(result.model->rowCount(), 0);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith("La base de données ")) << joined(result.errors);
}

TEST_F(ConvertMxdbTest, MissingPriceTableKeepsTheFolders)
{
    bool done = true;
    // The tables passed here lack FElencoPrezzi. The folder read from the levels stays in the
    // model, although the reading as a whole counts as failed.
    const ReadResult result = read(
        database("INSERT INTO FLivelliArt VALUES (1, 0, '01', 'Murs');",
                 "CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, "
                 "NOMELIVART1 TEXT);"),
        &done);
    EXPECT_FALSE(done);
    EXPECT_EQ(tree_lines(result.model->root(), false), QStringList{"Folder 01 [Murs]"});
    ASSERT_EQ(result.errors.size(), 1);
    // What SQLite said (the table is missing) goes to the log; the user reads a sentence.
    EXPECT_TRUE(result.errors.first().startsWith("La base de données ")) << joined(result.errors);
    EXPECT_FALSE(result.errors.first().contains("FElencoPrezzi")) << joined(result.errors);
}

TEST_F(ConvertMxdbTest, FileThatIsNoDatabase)
{
    const QString path = host.environment.write_file("texte.mxdb", "plain text, not SQLite");
    const QByteArray before = [&path] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    const ReadResult result = read(path);
    EXPECT_EQ(result.model->rowCount(), 0);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith("La base de données ")) << joined(result.errors);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// Each level naming the one before as its parent, the levels went on without end: a chain of
// 20,000 took a minute to free and its tree could not be saved as a catalog read back.
TEST_F(ConvertMxdbTest, LevelsDeeperThanACatalogGoesAreLeftOut)
{
    // One transaction holds all the inserts, since SQLite would otherwise commit after each of the
    // 300 and more.
    QByteArray statements = "BEGIN;";
    // Level 1 names 0, the top, as its parent and level n names n - 1, which makes a single chain.
    // Codes are padded to four digits, so level 7 is L0007 and the codes sort like the numbers.
    for (int level = 1; level <= 300; ++level)
        statements += QStringLiteral("INSERT INTO FLivelliArt VALUES (%1, %2, 'L%3', 'N');")
                          .arg(level)
                          .arg(level - 1)
                          .arg(level, 4, 10, QLatin1Char('0'))
                          .toUtf8();
    // An article with its sub-article in the deepest level kept, one in the deepest level.
    const QByteArray deepest_kept = QByteArray::number(tree_depth_limit - 2);
    statements += "INSERT INTO FElencoPrezzi VALUES ('A1', " + deepest_kept +
                  ", 0, 'Mur', '', NULL);"
                  "INSERT INTO FElencoPrezzi VALUES ('A1.1', 0, 1, 'Pose', 'm', 2);"
                  "INSERT INTO FElencoPrezzi VALUES ('A2', 300, 0, 'Dalle', '', NULL);"
                  "COMMIT;";
    const ReadResult result = read(database(statements));
    EXPECT_EQ(element_depth(result.model->root()), tree_depth_limit);
    // The levels cut off share one message instead of giving one each; A2, whose level 300 was
    // cut, gets its own.
    const QStringList deeper = result.errors.filter("plus de 253 niveaux");
    ASSERT_EQ(deeper.size(), 1) << joined(result.errors);
    EXPECT_TRUE(deeper.first().contains("L0252")) << joined(result.errors);
    EXPECT_EQ(result.errors.filter("A2").size(), 1) << joined(result.errors);
}

// A view computing levels without end kept the reader sorting them for ever (an 8 KB file
// filling the temporary folder); a view made a text of 100 MB from a few bytes.
// The queries are held to what the file's size allows.
TEST_F(ConvertMxdbTest, DatabasesComputingWithoutEndAreStopped)
{
    const char *const prices =
        "CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, PUNT_LIVELLOART INTEGER, "
        "PUNTARTPADRE INTEGER, DESCRIZIONE1 TEXT, UM1 TEXT, PREZZO1 REAL);";
    // Each case supplies FLivelliArt as a view under the name the reader queries. The recursion
    // has no LIMIT, so its rows do not end. hex writes two digits per byte, so 50,000,000 zero
    // bytes become 100,000,000 characters.
    const struct
    {
        const char *name;
        QByteArray tables;
    } cases[] = {
        {"endless view", QByteArray(prices) +
                             "CREATE VIEW FLivelliArt AS WITH RECURSIVE n(x) AS (SELECT 1 UNION "
                             "ALL SELECT x + 1 FROM n) SELECT x AS ID_Uni, 0 AS PUNTLIVART, "
                             "printf('L%012d', x) AS CODLIVART, 'N' AS NOMELIVART1 FROM n;"},
        {"huge text", QByteArray(prices) +
                          "CREATE VIEW FLivelliArt AS SELECT 1 AS ID_Uni, 0 AS PUNTLIVART, "
                          "'01' AS CODLIVART, hex(zeroblob(50000000)) AS NOMELIVART1;"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Both cases use the same path; with the first database still there, CREATE TABLE would
        // fail on the table that exists.
        QFile::remove(host.environment.root() + "/prezzi.mxdb");
        bool done = true;
        const ReadResult result = read(database("", test.tables.constData()), &done);
        EXPECT_FALSE(done);
        ASSERT_EQ(result.errors.size(), 1) << joined(result.errors);
        EXPECT_TRUE(result.errors.first().startsWith("La base de données "))
            << joined(result.errors);
    }
}
