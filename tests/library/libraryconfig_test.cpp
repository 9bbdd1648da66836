/*
 * Checks the rules behind the stored library list without opening a window: reading and writing
 * the JSON document, folder keys, free titles, tooltips and the form of paths. The parser receives
 * its file check as a function and the writer receives the tab positions in the same way, so these
 * tests need neither a disk nor tabs.
 */
#include "library/libraryconfig.h"

#include "foundation/databasekinds.h"

#include <QSet>

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

namespace {

// Every stored path exists except those naming "missing".
bool exists(const QString &path)
{
    return !path.contains(QLatin1String("missing"));
}

// Keeps the order of the entries, which is part of what is tested.
QStringList titles(const LibraryConfigRead &read)
{
    QStringList result;
    for (const LibraryEntry &entry : read.entries)
        result.append(entry.title);
    return result;
}

} // namespace

TEST(LibraryConfigParse, KeepsFileOrderAndSkipsWhatCannotBeShown)
{
    const json document = json::parse(R"({
        "Z last": {"path": "/data/z.xml", "type": "Tarvelo - Quillory", "use": 2},
        "Legacy": {"path": "/data/old.xml", "type": "Tarvelo - Quillorie", "use": 1},
        "No path": {"path": "", "type": "Excel", "use": 0},
        "Csv": {"path": "/data/a.csv", "type": "Csv", "use": 0},
        "Unknown": {"path": "/data/a.xml", "type": "Nope", "use": 0},
        "Gone": {"path": "/data/missing.xml", "type": "Excel", "use": 1},
        "Web": {"path": "https://example.org/missing.xml", "type": "Extern", "use": 0},
        "Gimi": {"path": "/data/TABLE.fic", "type": "Euriciel - Gimi", "use": 0},
        "Gimi gone": {"path": "/data/missing.FIC", "type": "Euriciel - Gimi", "use": 0},
        "Not a map": 3,
        "A first": {"path": "/data/a.xlsx", "type": "Excel"}
    })");
    const LibraryConfigRead read = library_config_parse(document, exists);
    // An empty path, the csv kind, an unknown kind, a missing file and a value that is not an
    // object are all dropped. "Web" stays although its address contains "missing", so the file
    // check does not decide over addresses. "A first" has no "use" and is kept all the same.
    EXPECT_EQ(titles(read), (QStringList{"Z last", "Legacy", "Web", "A first"}));
    EXPECT_EQ(read.entries.at(1).kind, bdd_type_xml);
    // Only the Gimi library whose file exists is reported; the one that is gone disappears without
    // a mention.
    EXPECT_EQ(read.fic_titles, QStringList{"Gimi"});
    EXPECT_FALSE(read.damaged);
}

TEST(LibraryConfigParse, UseValues)
{
    struct Case
    {
        const char *use;
        bool used;
    };
    // A zero of either number type, false and null mean not in use. Any other number, true and
    // even a text count as in use.
    const Case cases[] = {{"0", false},     {"1", true},     {"7", true},     {"true", true},
                          {"false", false}, {"null", false}, {"\"x\"", true}, {"0.0", false}};
    for (const Case &item : cases) {
        json document = json::object();
        // The value is pasted in as JSON source, so each case keeps its own type: "0.0" becomes a
        // floating-point number and "\"x\"" a string.
        document["A"] = json::parse(std::string(R"({"path": "/a.xml", "type": "Excel", "use": )") +
                                    item.use + "}");
        const LibraryConfigRead read = library_config_parse(document, exists);
        ASSERT_EQ(read.entries.size(), 1) << item.use;
        EXPECT_EQ(read.entries.first().used, item.used) << item.use;
    }
}

TEST(LibraryConfigDocument, WritesPathTypeUseInOrderWithTabPositions)
{
    const QVector<LibraryEntry> entries = {{"B", "/b.xml", bdd_type_xml, true},
                                           {"A", "https://x.org/a", bdd_type_extern, false},
                                           {"C", "/c.xml", bdd_type_xml, true}};
    const json document = library_config_document(entries, [](const QString &title) {
        return title == QLatin1String("B") ? 2 : 0; // C has no tab open
    });
    // Only B has an open tab. A is not in use and C has none, so both are written with 0. The text
    // is compared whole, which also fixes the order of the entries and of their fields.
    EXPECT_EQ(document.dump(), R"({"B":{"path":"/b.xml","type":"Tarvelo - Quillory","use":2},)"
                               R"("A":{"path":"https://x.org/a","type":"Extern","use":0},)"
                               R"("C":{"path":"/c.xml","type":"Tarvelo - Quillory","use":0}})");
}

TEST(LibraryConfigRules, FolderKeyPerKind)
{
    // Related kinds share a folder, such as csv with Excel. Pendrix and Extern have no key of
    // their own here and use "path_open".
    const QVector<QPair<QString, QString>> cases = {
        {bdd_type_xml, "path_cat"},         {bdd_type_excel, "path_excel"},
        {bdd_type_csv, "path_excel"},       {bdd_type_fav, "path_favorites"},
        {bdd_type_zorv, "path_zorv"},       {bdd_type_zorv_c, "path_zorv"},
        {bdd_type_velkor, "path_velkor"},   {bdd_type_pravia_e, "path_pravia"},
        {bdd_type_pravia_a, "path_pravia"}, {bdd_type_gimi, "path_gimi"},
        {bdd_type_pendrix, "path_open"},    {bdd_type_extern, "path_open"},
    };
    for (const auto &item : cases)
        EXPECT_EQ(library_folder_key(item.first), item.second) << item.first.toStdString();
}

TEST(LibraryConfigRules, UniqueTitles)
{
    const QString base = QStringLiteral("Bible externe");
    // An empty title takes the base and a two-digit number. A typed title is kept while it is
    // free, and otherwise gets " - 1". The titles already taken are given in capitals.
    EXPECT_EQ(library_unique_title(QString(), {}, base), "Bible externe 01");
    EXPECT_EQ(library_unique_title(QString(), {"BIBLE EXTERNE 01"}, base), "Bible externe 02");
    EXPECT_EQ(library_unique_title("Prix", {"PRIX"}, base), "Prix - 1");
    EXPECT_EQ(library_unique_title("Prix", {"AUTRE"}, base), "Prix");
}

TEST(LibraryConfigRules, TabTooltips)
{
    EXPECT_EQ(library_tab_tooltip("Gestion", 0), "Gestion (F6)");
    // The key number is the tab position plus 6. Position 6 gives F12, the last one, and position
    // 7 gets no key.
    EXPECT_EQ(library_tab_tooltip("A", 1), "A (F7)");
    EXPECT_EQ(library_tab_tooltip("A", 6), "A (F12)");
    EXPECT_EQ(library_tab_tooltip("A", 7), "A");
}

TEST(LibraryConfigRules, StoredPaths)
{
    // An address typed with backslashes is stored with slashes, and the native form must not turn
    // them back.
    EXPECT_EQ(library_stored_path("http:\\\\x.org\\a.xml"), "http://x.org/a.xml");
    EXPECT_EQ(library_stored_path("/tmp/a.xml"), "/tmp/a.xml");
    EXPECT_EQ(library_native_path("https://x.org/a"), "https://x.org/a");
    EXPECT_TRUE(library_kind_valid(bdd_type_extern));
    EXPECT_FALSE(library_kind_valid(bdd_type_csv));
}
