/*
 * Pins the fixed lookup tables of the foundation library to the sizes, positions and strings that
 * index-based code relies on. Several tables are read in parallel: a position found in one is used
 * in another, so inserting or reordering an entry in only one of them breaks the pairing. The
 * tests therefore check lengths first and then follow chosen indices through to their text.
 * Lookups by language ignore letter case and give an empty list for an unknown code. The file name
 * checks cover two separate questions, what can be opened and what can be imported.
 */
#include "foundation/databasekinds.h"
#include "foundation/formulatables.h"
#include "foundation/icons.h"
#include "foundation/languages.h"
#include "foundation/roomtables.h"
#include "foundation/unittables.h"

#include <gtest/gtest.h>

TEST(DatabaseKinds, IconsAndPositions)
{
    EXPECT_EQ(bdd_icons_dict.size(), 19);
    EXPECT_EQ(bdd_kind_index(bdd_type_xml), 0);
    EXPECT_EQ(bdd_kind_index(bdd_type_pendrix), 2);
    EXPECT_EQ(bdd_kind_index(bdd_type_team_system_xlsx), 16);
    EXPECT_EQ(bdd_kind_index(bdd_type_extern), 18);
    // The csv kind has a constant but no table row, so its index is -1 and its icon is empty. Test
    // for -1 before using the result as a position.
    EXPECT_EQ(bdd_kind_index(bdd_type_csv), -1);
    EXPECT_TRUE(bdd_kind_icon(bdd_type_csv).isEmpty());
    EXPECT_EQ(bdd_kind_icon(bdd_type_pravia_a), external_bdd_aj_soft_icon);
    EXPECT_EQ(bdd_kind_icon(bdd_type_velkor), tarvelo_icon);
    EXPECT_EQ(categories_extern.size(), 11);
    // Every kind but "Csv" stands in the library table exactly once.
    QStringList kinds;
    for (const DatabaseKind &kind : bdd_icons_dict)
        kinds.append(kind.kind);
    // With 19 rows counted at the top, 19 distinct names left after this step mean that no kind is
    // repeated.
    kinds.removeDuplicates();
    EXPECT_EQ(kinds.size(), 19);
}

TEST(DatabaseKinds, OpenableAndImportableEndings)
{
    EXPECT_EQ(openable_file_extension.size(), 32);
    const struct
    {
        QString path;
        bool openable;
        bool importable;
    } cases[] = {
        {QStringLiteral("/db/base.KAT"), true, true},
        {QStringLiteral("/db/base.kat"), false, true}, // the library counts letter case
        {QStringLiteral("/db/base.xlsx"), true, true},
        {QStringLiteral("/db/basexlsx"), true, false}, // no dot needed for the library
        {QStringLiteral("/db/base.XML"), false, true},
        {QStringLiteral("/db/walls.wafanfx"), true, false},
        {QStringLiteral("/db/base.dbf"), false, true},
        {QStringLiteral("/db/base.txt"), false, false},
    };
    // The two answers are independent: base.kat can only be imported, walls.wafanfx can only be
    // opened, base.KAT allows both and base.txt neither.
    for (const auto &c : cases) {
        EXPECT_EQ(is_openable_database(c.path), c.openable) << c.path.toStdString();
        EXPECT_EQ(is_importable_file(c.path), c.importable) << c.path.toStdString();
    }
}

TEST(UnitTables, UnitsByLanguageAndPosition)
{
    EXPECT_EQ(unit_dict("FR"), QStringList({"m³", "m²", "m", "Qt", "kg"}));
    EXPECT_EQ(unit_dict("ru"), QStringList({"м3", "м2", "м", "Шт", "кг"}));
    // There is no fallback language, so calling at() on this result would be out of range.
    EXPECT_TRUE(unit_dict("PT").isEmpty());
    // The piece unit of each language sits where the default formulas expect it.
    const int piece = 3;
    EXPECT_EQ(unit_dict("DE").at(piece), QStringLiteral("St"));
    EXPECT_EQ(dict_formules_by_unite.at(piece), QStringLiteral("1"));
    EXPECT_EQ(unit_list_datas.size(), unit_count);
}

TEST(RoomTables, EveryLanguageColumnHasItsCount)
{
    for (const QString &language : language_codes()) {
        SCOPED_TRACE(language.toStdString());
        EXPECT_EQ(translation_room(language).size(), translation_room_count);
        EXPECT_EQ(translation_231(language).size(), translation_231_count);
        EXPECT_EQ(translation_232(language).size(), translation_232_count);
        // The combo variant must be as long as the plain 232 table, so that an index valid in one
        // is valid in the other.
        EXPECT_EQ(translation_232_combo(language).size(), translation_232_count);
        EXPECT_EQ(translation_233(language).size(), translation_233_count);
        EXPECT_EQ(translation_235(language).size(), translation_235_count);
        // Room names are keys of the room favourites: they must be distinct.
        QStringList names = translation_room(language);
        names.removeDuplicates();
        EXPECT_EQ(names.size(), translation_room_count);
    }
    EXPECT_TRUE(translation_room("PT").isEmpty());
    EXPECT_TRUE(translation_231("").isEmpty());
}

TEST(RoomTables, DefaultRoomsPickTheirCodes)
{
    // A room stores positions, not codes. Resolving them through the French column shows that
    // reordering a translation table would change the defaults of a room: index_231 must still
    // land on "S".
    const RoomConfig &balcon = room_config_list[balcon_index];
    EXPECT_EQ(translation_room("FR").at(balcon_index), QStringLiteral("Balcon"));
    EXPECT_EQ(translation_231("FR").at(balcon.index_231), QStringLiteral("S"));
    EXPECT_EQ(translation_232("FR").at(balcon.index_232), QStringLiteral("N"));
    EXPECT_EQ(translation_233("FR").at(balcon.index_233), QStringLiteral("SH"));
    EXPECT_EQ(translation_235("FR").at(balcon.index_235), QStringLiteral("SU"));
    EXPECT_DOUBLE_EQ(balcon.value_264, 0.25);
    EXPECT_DOUBLE_EQ(balcon.value_266, 1.0);

    const RoomConfig &sejour = room_config_list[sejour_index];
    EXPECT_EQ(translation_room("DE").at(sejour_index), QStringLiteral("Wohnen"));
    EXPECT_EQ(translation_231("DE").at(sejour.index_231), QStringLiteral("R"));
    EXPECT_EQ(translation_232("RU").at(0), QStringLiteral("\u041d")); // Cyrillic, not Latin N
    EXPECT_EQ(translation_232("RU").at(1), QStringLiteral("M"));
    EXPECT_EQ(translation_232("HR").at(2), QStringLiteral("D"));

    // All language columns share these counts, so an index below the count can be read in each
    // language.
    for (const RoomConfig &room : room_config_list) {
        EXPECT_LT(room.index_231, translation_231_count);
        EXPECT_LT(room.index_232, translation_232_count);
        EXPECT_LT(room.index_233, translation_233_count);
        EXPECT_LT(room.index_235, translation_235_count);
    }
}
