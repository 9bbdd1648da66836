/*
 * Checks how attribute titles and choices are read from the SQLite database of the sibling
 * program, and how that database is located through the registry. Each reading test builds its own
 * database file with make_database() and passes its path to bwl_get_attributes(), which fills a
 * BwlDict keyed by attribute number. The return value tells whether the file could be opened, not
 * whether titles were found. The cases cover precedence between tables, missing tables, an endless
 * view and files that must stay untouched.
 */
#include "definitionhost.h"

#include "host/siblingtitles.h"

#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

// A database of the sibling program built by the test.
QString make_database(const QString &path, const char *sql)
{
    // sqlite3_open() creates the file if needed. The checks are EXPECT and not ASSERT because a
    // fatal check returns without a value, which a function returning QString does not allow.
    sqlite3 *database = nullptr;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &database), SQLITE_OK);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // SQLite allocates the message, so it must be released with its own function, which accepts
    // null when there was no error.
    sqlite3_free(error);
    sqlite3_close(database);
    return path;
}

// The columns have no type on purpose. SQLite then stores values as they are given, so '83' stays
// text and 84 stays an integer; a TEXT column would turn 84 into text and hide the difference the
// first test relies on.
const char *const full_schema = R"(
CREATE TABLE INFOS_LINEEDIT (num_attr, titre_attr);
CREATE TABLE INFOS_CHECKBOX (num_attr, titre_attr);
CREATE TABLE INFOS_FORMATAGE (num_attr, titre_attr);
CREATE TABLE INFOS_COMBOBOX (num_attr, titre_attr, liste_attr);
CREATE TABLE INFOS_RADIO (num_attr, titre_attr, nom_radio_1, nom_radio_2, nom_radio_3,
                          nom_radio_4, nom_radio_5, nom_radio_6);
)";

} // namespace

TEST(SiblingTitles, FirstTableWinsAndOnlyTextNumbersCount)
{
    TestEnvironment environment;
    // The line breaks inside the quoted lists are data: they separate the choices of a combo box.
    const QString path =
        make_database(environment.root() + "/bwl.db", (QByteArray(full_schema) + R"(
INSERT INTO INFOS_LINEEDIT VALUES ('83', 'Code'), (84, 'Stored as a number');
INSERT INTO INFOS_CHECKBOX VALUES ('600', 'Checked');
INSERT INTO INFOS_FORMATAGE VALUES ('601', 'Formatted');
INSERT INTO INFOS_COMBOBOX VALUES ('83', 'Code again', 'a
b'), ('700', 'Colours', 'red
green'), ('701', 'Empty list', ''), ('702', 'No list', NULL);
INSERT INTO INFOS_RADIO VALUES ('800', 'Yes or no', 'Oui', '', 'Non', NULL, NULL, NULL),
                               ('801', 'Three', 'a', 'b', 'c', NULL, 'e', 'f');
)")
                                                          .constData());

    BwlDict titles;
    ASSERT_TRUE(SiblingTitles::bwl_get_attributes(path, titles));
    EXPECT_EQ(titles.value("83").title, "Code");
    // The combo box row for 83 adds nothing to the earlier line edit entry, not even its choices.
    EXPECT_TRUE(titles.value("83").choices.isEmpty());
    EXPECT_FALSE(titles.contains("84"));
    EXPECT_EQ(titles.value("600").title, "Checked");
    EXPECT_EQ(titles.value("601").title, "Formatted");
    // 700 has two choices. 701 shows that an empty list still gives a title, and 702 that a NULL
    // list drops the row.
    EXPECT_EQ(titles.value("700").choices, (QStringList{"red", "green"}));
    EXPECT_TRUE(titles.value("701").choices.isEmpty());
    EXPECT_TRUE(titles.contains("701"));
    EXPECT_FALSE(titles.contains("702"));
    // Radio names are read up to the first empty or NULL one: 800 stops after "Oui" although "Non"
    // follows, and 801 stops after "c" although "e" and "f" follow.
    EXPECT_EQ(titles.value("800").choices, QStringList{"Oui"});
    EXPECT_EQ(titles.value("801").choices, (QStringList{"a", "b", "c"}));
}

TEST(SiblingTitles, AMissingTableStopsOnlyItsOwnReader)
{
    TestEnvironment environment;
    const QString path = make_database(environment.root() + "/bwl.db", R"(
CREATE TABLE INFOS_CHECKBOX (num_attr, titre_attr);
INSERT INTO INFOS_CHECKBOX VALUES ('600', 'Checked');
CREATE TABLE INFOS_COMBOBOX (num_attr, titre_attr, liste_attr);
INSERT INTO INFOS_COMBOBOX VALUES ('700', 'Colours', 'red');
)");
    BwlDict titles;
    // Missing tables do not make the call fail; it still returns true with what the other tables
    // gave.
    ASSERT_TRUE(SiblingTitles::bwl_get_attributes(path, titles));
    // Without INFOS_LINEEDIT the check-box and formatting tables are not read either.
    EXPECT_FALSE(titles.contains("600"));
    EXPECT_EQ(titles.value("700").title, "Colours");
}

// A view listing titles without end kept the start reading them for ever, its memory growing:
// the reading stops within what the file's size allows, and the other tables still count.
TEST(SiblingTitles, AViewListingTitlesWithoutEndIsStopped)
{
    TestEnvironment environment;
    // The view counts up from 1000, so it never reaches 83. The cast to text is needed, because
    // integer numbers would be passed over as not being titles.
    const QString path = make_database(environment.root() + "/bwl.db", R"(
CREATE TABLE INFOS_LINEEDIT (num_attr, titre_attr);
INSERT INTO INFOS_LINEEDIT VALUES ('83', 'Code');
CREATE VIEW INFOS_COMBOBOX AS WITH RECURSIVE n(x) AS (SELECT 1000 UNION ALL SELECT x + 1 FROM n)
    SELECT CAST(x AS TEXT) AS num_attr, 'Titre' AS titre_attr, 'a' AS liste_attr FROM n;
)");
    BwlDict titles;
    // Reaching the next line is the main result, since an unbounded read would not return.
    ASSERT_TRUE(SiblingTitles::bwl_get_attributes(path, titles));
    EXPECT_EQ(titles.value("83").title, "Code");
}

TEST(SiblingTitles, DatabaseIsOpenedReadOnlyAndNeverCreated)
{
    TestEnvironment environment;
    BwlDict titles;
    const QString missing = environment.root() + "/missing.db";
    EXPECT_FALSE(SiblingTitles::bwl_get_attributes(missing, titles));
    EXPECT_FALSE(QFileInfo::exists(missing));
    // SQLite takes an empty name as a request for a temporary database, so the empty path has to
    // be refused before it gets there.
    EXPECT_FALSE(SiblingTitles::bwl_get_attributes(QString(), titles));

    // A file that is no database cannot be opened for reading, and stays as it was.
    const QString garbage = environment.write_file("garbage.db", "not a database");
    // The result is true because SQLite examines a file's content only when the first statement
    // runs; the queries then fail and give no titles.
    EXPECT_TRUE(SiblingTitles::bwl_get_attributes(garbage, titles));
    EXPECT_TRUE(titles.isEmpty());
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database"));

    // A read-only file is read all the same.
    const QString path = make_database(
        environment.root() + "/locked.db",
        (QByteArray(full_schema) + "INSERT INTO INFOS_LINEEDIT VALUES ('83', 'Code');")
            .constData());
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // Taken after the file is complete and its permissions are set, so that only the reading could
    // change it.
    const QDateTime modified = QFileInfo(path).lastModified();
    ASSERT_TRUE(SiblingTitles::bwl_get_attributes(path, titles));
    EXPECT_EQ(titles.value("83").title, "Code");
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    // A journal file would be a sign that a write had been started.
    EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
}

TEST(SiblingTitles, DatabasePathFromTheSiblingsSettings)
{
    TestEnvironment environment;
    // Without a registry entry the path is empty.
    EXPECT_EQ(SiblingTitles::database_path(), QString());
    // The stored Windows path is mapped through the "drives" table: "C:" stands for the folder C
    // below the root, and backslashes become slashes.
    environment.write_registry(
        {{"drives", {{"C:", "C"}}},
         {"HKEY_CURRENT_USER",
          {{"Software\\Tarvelo - Brantwell\\Settings", {{"chemin_bdd", "C:\\Bwl\\bwl.db"}}}}}});
    EXPECT_EQ(SiblingTitles::database_path(), environment.root() + "/C/Bwl/bwl.db");
}
