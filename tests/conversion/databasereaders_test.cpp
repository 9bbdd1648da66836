/*
 * Checks the table that ties each kind of database to its icon, its reader and its conversion
 * loader, along with the functions that look things up in it. The tests compare the table with the
 * library's own list of kinds, then try the lookups by kind, by address and by loader name,
 * including the inputs that must find nothing. Readers are built but never run, so only the choice
 * of class is tested.
 */
#include "conversion/databasereaders.h"

#include "document/catalogload.h"
#include "foundation/databasekinds.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseReadersTest, OneRowPerKindInTheLibraryOrderThenCsv)
{
    const QVector<DatabaseReader> &table = database_readers();
    // The loop reads both lists by the same index, so a difference in size has to end the test
    // first.
    ASSERT_EQ(table.size(), bdd_icons_dict.size() + 1);
    for (int index = 0; index < bdd_icons_dict.size(); ++index) {
        EXPECT_EQ(table.at(index).kind, bdd_icons_dict.at(index).kind);
        EXPECT_EQ(database_kind_icon(table.at(index).kind), bdd_icons_dict.at(index).icon);
        // Compares addresses: the lookup must return the row of the table itself, not a copy. Two
        // rows with the same kind would fail here for one of them.
        EXPECT_EQ(database_reader(table.at(index).kind), &table.at(index));
    }
    // CSV comes after the kinds of the library and has no icon.
    EXPECT_EQ(table.last().kind, bdd_type_csv);
    EXPECT_TRUE(database_kind_icon(bdd_type_csv).isEmpty());
    EXPECT_EQ(database_reader(QStringLiteral("Tarvelo - Quillorie")), nullptr);
}

TEST(DatabaseReadersTest, SixKindsCanBecomeACatalog)
{
    // The order of this list counts as well, since whole lists are compared.
    EXPECT_EQ(convert_valid_bdd(),
              (QStringList{bdd_type_pravia_a, bdd_type_pravia_e, bdd_type_zorv, bdd_type_velkor,
                           bdd_type_pendrix, bdd_type_zorv_c}));
    const struct
    {
        QString kind;
        QString loader;
        // Loader expected when the second argument is true. It differs from the plain one for
        // bdd_type_zorv_c alone, which has no loader without it and uses ZORV with it.
        QString loader_with_ctrl;
    } cases[] = {
        {bdd_type_zorv, QStringLiteral("ZORV"), QStringLiteral("ZORV")},
        {bdd_type_zorv_c, QString(), QStringLiteral("ZORV")},
        {bdd_type_pravia_e, QStringLiteral("ZORV"), QStringLiteral("ZORV")},
        {bdd_type_pravia_a, QStringLiteral("ZORV"), QStringLiteral("ZORV")},
        {bdd_type_velkor, QStringLiteral("VELKOR"), QStringLiteral("VELKOR")},
        {bdd_type_pendrix, QStringLiteral("PENDRIX"), QStringLiteral("PENDRIX")},
        {bdd_type_excel, QString(), QString()},
        {bdd_type_xml, QString(), QString()},
        {QStringLiteral("unknown"), QString(), QString()},
    };
    for (const auto &test : cases) {
        EXPECT_EQ(conversion_loader(test.kind, false), test.loader) << test.kind.toStdString();
        EXPECT_EQ(conversion_loader(test.kind, true), test.loader_with_ctrl)
            << test.kind.toStdString();
    }
    // Each loader is listed once, although ZORV serves four of the kinds above.
    EXPECT_EQ(conversion_loaders(), (QStringList{QStringLiteral("PENDRIX"), QStringLiteral("ZORV"),
                                                 QStringLiteral("VELKOR")}));
}

TEST(DatabaseReadersTest, AddressWordsAreTriedInTheirOrder)
{
    // The address contains both capmi and synermi, and synermi wins although it stands last: the
    // order of the words tried decides, not their place in the address. Case is ignored. In the
    // next address capmi wins over progemi in the same way.
    const DatabaseReader *reader =
        database_reader_for_address(QStringLiteral("https://CAPMI.example/SynErmi"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->kind, bdd_type_synermi);
    reader = database_reader_for_address(QStringLiteral("https://x/progemi/capmi"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->kind, bdd_type_capmi);
    EXPECT_EQ(database_reader_for_address(QStringLiteral("https://example.org/x.xml")), nullptr);
}

TEST(DatabaseReadersTest, ReadersAreMadeFromTheTable)
{
    // The datas pointer is null and the test creates no file, so building a reader must not depend
    // on either.
    std::unique_ptr<ConvertTemplate> reader = make_library_reader(
        bdd_type_xml, nullptr, QStringLiteral("/tmp/c.xml"), QStringLiteral("C"));
    ASSERT_NE(reader, nullptr);
    EXPECT_NE(qobject_cast<CatalogLoad *>(reader.get()), nullptr);
    EXPECT_EQ(reader->title(), QStringLiteral("C"));
    // CSV has a row in the table, yet this function makes no reader for it, just as for an unknown
    // kind.
    EXPECT_EQ(make_library_reader(bdd_type_csv, nullptr, QString(), QString()), nullptr);
    EXPECT_EQ(make_library_reader(QStringLiteral("unknown"), nullptr, QString(), QString()),
              nullptr);
    const struct
    {
        QString kind;
        QString path;
        // Compared with the name in the meta-object, which is that of the actual class only if the
        // class declares Q_OBJECT; otherwise it would be that of a base class.
        const char *reader_class;
    } workbook_cases[] = {
        {bdd_type_excel, QStringLiteral("/tmp/list.XLSX"), "ConvertExcel"},
        {bdd_type_excel, QStringLiteral("/tmp/list.csv"), "ConvertCSV"},
        {bdd_type_pendrix_xlsx, QStringLiteral("/tmp/p.xlsx"), "ConvertPendrixExcel"},
        {bdd_type_team_system_xlsx, QStringLiteral("/tmp/t.xlsx"), "ConvertTeamSystemXlsx"},
        {bdd_type_team_system_xml, QStringLiteral("/tmp/t.xml"), "ConvertTeamSystemXml"},
        {bdd_type_fav, QStringLiteral("/tmp/f.fav"), "ConvertFavorite"},
        {bdd_type_gimi, QStringLiteral("/tmp/g.xml"), "ConvertExtern"},
        {bdd_type_synermi, QStringLiteral("https://x/synermi.xml"), "ConvertExtern"},
        {bdd_type_capmi, QStringLiteral("https://x/capmi.xml"), "ConvertExtern"},
        {bdd_type_progemi, QStringLiteral("https://x/progemi.xml"), "ConvertExtern"},
        {bdd_type_extern, QStringLiteral("/tmp/e.xml"), "ConvertExtern"},
        {bdd_type_mxdb, QStringLiteral("/tmp/p.mxdb"), "ConvertMXDB"},
        {bdd_type_xpwe, QStringLiteral("/tmp/x.xpwe"), "ConvertXpwe"},
    };
    // For bdd_type_excel the extension decides: "list.XLSX" gives ConvertExcel whatever its case,
    // and "list.csv" gives ConvertCSV. Five kinds share ConvertExtern.
    for (const auto &entry : workbook_cases) {
        reader = make_library_reader(entry.kind, nullptr, entry.path, QStringLiteral("T"));
        ASSERT_NE(reader, nullptr) << entry.kind.toStdString();
        EXPECT_STREQ(reader->metaObject()->className(), entry.reader_class)
            << entry.path.toStdString();
    }
    // conversion_loader returns an empty text for a kind that cannot be converted, and passing
    // that on has to give no reader.
    EXPECT_EQ(make_conversion_reader(QString(), nullptr, QString(), QString()), nullptr);
    EXPECT_EQ(make_conversion_reader(QStringLiteral("xml"), nullptr, QString(), QString()),
              nullptr);
}

} // namespace
