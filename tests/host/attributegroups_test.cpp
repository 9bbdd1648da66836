/*
 * Checks how the group number of an attribute becomes the text shown for it. Each set bit picks a
 * code from a table, and the labels of the favourites lists that hold the attribute's number go
 * before the codes. The table has to be loaded before any lookup, so both tests start with that.
 */
#include "definitionhost.h"

#include "host/attributegroups.h"

#include <gtest/gtest.h>

namespace {

const QString all = QStringLiteral("Tous les attributs Tarvelo");

} // namespace

TEST(AttributeGroups, TableHasOneCodeForEachBit)
{
    AttributeGroups groups;
    groups.tarvelo_group_loading();
    // The entries stand for bits 0 to 53. The test stops here on another size, since the lines
    // below read positions up to 53.
    ASSERT_EQ(groups.group_list().size(), 54);
    EXPECT_EQ(groups.group_list().first().first, "ATTR_PRG_BEREICH_BENUTZER");
    EXPECT_EQ(groups.group_list().at(50).second, "Inconnu3");
    EXPECT_EQ(groups.group_list().at(53).first, "ATTR_PRG_BEREICH_IMPORT");
    EXPECT_EQ(groups.group_code(QString::fromUtf8("Généralité")), "ATTR_PRG_BEREICH_ALLGEMEIN");
    EXPECT_EQ(groups.group_code("no such label"), QString());
}

TEST(AttributeGroups, GroupTextJoinsFavouritesAndCodesOfTheSetBits)
{
    AttributeGroups groups;
    groups.tarvelo_group_loading();
    // The three lists are Ouvrage, Composant and Formule in that order, so 120 gets two labels and
    // 99 gets the third.
    const AttributeFavorites favorites{{"120"}, {"120", "96"}, {"99"}};
    // "5" sets bits 0 and 2, and " 3 " sets bits 0 and 1 once its blanks are gone. "word" is no
    // number and yields the general label alone, even though 120 is a favourite.
    const struct
    {
        QString group;
        QString number;
        bool import_number;
        QString expected;
    } cases[] = {
        {"5", "120", false,
         all + ", Favoris Ouvrage, Favoris Composant, ATTR_PRG_BEREICH_BENUTZER, "
               "ATTR_PRG_BEREICH_ALLGEMEIN"},
        {"0", "99", false, all + ", Favoris Formule"},
        {QString::number(1LL << 53), "83", false, all + ", ATTR_PRG_BEREICH_IMPORT"},
        // Bits above the table add nothing.
        {QString::number(1LL << 54), "83", false, all},
        {"1", "56000", true, all + ", ATTR_PRG_BEREICH_IMPORT"},
        {"word", "120", false, all},
        {" 3 ", "83", false, all + ", ATTR_PRG_BEREICH_BENUTZER, ATTR_PRG_BEREICH_MENGEN"},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(
            groups.group_by_number_get(entry.group, entry.number, entry.import_number, favorites),
            entry.expected)
            << entry.group.toStdString();
    }
    // The cache answers the same for a second definition of the group.
    EXPECT_EQ(groups.group_by_number_get("5", "83", false, {}),
              all + ", ATTR_PRG_BEREICH_BENUTZER, ATTR_PRG_BEREICH_ALLGEMEIN");
}
