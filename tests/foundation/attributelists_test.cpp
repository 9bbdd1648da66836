/*
 * Checks small helpers that clean lists and files: attribute numbers, favourites, recent and most
 * used entries, icons, and the default room values per language. Number lists are brought to one
 * normal form, so that duplicates written differently meet, and are then ordered. Icon refusals
 * are observed through RecordedMessages, and the files are written into a temporary folder that
 * goes away at the end of the test.
 */
#include "support/recordedmessages.h"

#include "foundation/apptext.h"
#include "foundation/attributenumberlists.h"
#include "foundation/iconfile.h"
#include "foundation/roomdefaults.h"
#include "foundation/usagelists.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

namespace {

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return file.fileName();
}

} // namespace

TEST(AttributeNumberLists, NumberTexts)
{
    // Blanks around the number, leading zeros and a plus sign go, and minus zero becomes 0; what
    // is not a whole decimal number gives an empty text.
    const struct
    {
        const char *value;
        const char *number;
    } cases[] = {{"207", "207"}, {"0207 ", "207"}, {" +12\n", "12"}, {"-0042", "-42"},
                 {"000", "0"},   {"-0", "0"},      {"12a", ""},      {"1.0", ""},
                 {"", ""},       {"-", ""},        {"1 2", ""},      {"0x1F", ""}};
    for (const auto &entry : cases)
        EXPECT_EQ(attribute_number_text(QString::fromUtf8(entry.value)), entry.number)
            << entry.value;
}

TEST(AttributeNumberLists, ModelsPutTheFixedOrderFirst)
{
    // 0252 is read as 252 and the second 207 is dropped. 120 is not in the fixed order, so it
    // follows 252 although it is smaller.
    EXPECT_EQ(model_verification({"0252", "207", "120", "207"}),
              (QStringList{"207", "252", "120"}));
    EXPECT_EQ(model_verification({"12", "x", "5"}), QStringList());
    // 141, 231 and 264 come from the fixed order; the rest follow by value, where a sort as text
    // would put 1000 before 99.
    EXPECT_EQ(model_verification({"1000", "99", "264", "-3", "141", "231"}),
              (QStringList{"141", "231", "264", "-3", "99", "1000"}));
    EXPECT_EQ(model_verification({}), QStringList());
}

TEST(AttributeNumberLists, FavouritesKeepShortDistinctNumbersInOrder)
{
    EXPECT_EQ(convert_list_attribute_number({"83", "083", "abc", "123456", "12"}),
              (QStringList{"12", "83"}));
    // The limit of five characters counts the sign: -1234 stays and -12345 goes. The order is by
    // value, so 9 precedes 10.
    EXPECT_EQ(convert_list_attribute_number({"-1234", "99999", "-12345", "10", "9"}),
              (QStringList{"-1234", "9", "10", "99999"}));
    EXPECT_EQ(convert_list_attribute_number({}), QStringList());
}

TEST(AttributeNumberLists, FavouritesFileCheck)
{
    QTemporaryDir dir;
    EXPECT_TRUE(favorites_import_verification(write(dir, "fav.CSV", "83, 207, 83\n")));
    EXPECT_FALSE(favorites_import_verification(write(dir, "letters.csv", "a, b")));
    EXPECT_FALSE(favorites_import_verification(write(dir, "fav.txt", "83, 207")));
    EXPECT_FALSE(favorites_import_verification(dir.filePath("missing.csv")));
}

TEST(UsageLists, RecentAndMostUsed)
{
    EXPECT_EQ(get_lastest_used({"a", "b", "a", "c"}), (QStringList{"a", "b", "c"}));
    QStringList twelve;
    for (int i = 10; i < 22; ++i)
        twelve.append(QString::number(i));
    // At most ten are kept, and the oldest stand at the front: of 10 to 21, the values 12 to 21
    // remain.
    EXPECT_EQ(get_lastest_used(twelve), twelve.mid(2));

    // c occurs three times and a once, yet the result is alphabetical: the counts choose the
    // entries, not their order.
    EXPECT_EQ(get_most_used({"c", "b", "c", "a", "b", "c"}), (QStringList{"a", "b", "c"}));
    QStringList eleven = twelve.mid(0, 11);
    // All counts are equal, so the first ten met are kept and 10 falls out; in rising order, a cut
    // made after sorting would give the same answer.
    std::reverse(eleven.begin(), eleven.end()); // 20 first, 10 last
    QStringList first_ten = eleven.mid(0, 10);
    first_ten.sort();
    EXPECT_EQ(get_most_used(eleven), first_ten);
    EXPECT_EQ(get_most_used({}), QStringList());
}

TEST(IconFile, TenThousandBytesAtMost)
{
    QTemporaryDir dir;
    RecordedMessages recorded;
    EXPECT_TRUE(get_image_dimensions(write(dir, "ok.png", QByteArray(10000, 'x'))));
    EXPECT_TRUE(recorded.isEmpty());

    EXPECT_FALSE(get_image_dimensions(write(dir, "big.png", QByteArray(10001, 'x'))));
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.at(0).message,
              QString::fromUtf8("La taille de l'icône choisie est supérieure à 10 ko.\n"
                                "Veuillez choisir une icône plus petite."));

    EXPECT_FALSE(get_image_dimensions(dir.filePath("missing.png")));
    EXPECT_EQ(recorded.at(recorded.size() - 1).message,
              QString::fromUtf8("La recherche du poids de l'image a échouée, désolé."));
    // The false silences the message, so the count stays at 2.
    EXPECT_FALSE(get_image_dimensions(dir.filePath("missing.png"), false));
    EXPECT_EQ(recorded.size(), 2);
}

// Ten kilobytes can claim a picture of gigabytes: the picker weighs the pixels the header
// claims as well, as the catalog's reader does for the icons its display file names.
TEST(IconFile, NoMoreThan1024By1024Pixels)
{
    QTemporaryDir dir;
    RecordedMessages recorded;
    const auto picture = [&dir](const QString &name, int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32);
        // A new QImage has undefined pixels; one flat colour lets the PNG shrink far below its raw
        // 4 MB.
        image.fill(Qt::transparent);
        const QString path = dir.filePath(name);
        image.save(path, "PNG");
        return path;
    };
    const QString largest = picture("largest.png", 1024, 1024);
    const QString taller = picture("taller.png", 1024, 1025);
    // The weight limit must let this file through, so that the refusal below comes from its 1025
    // rows.
    ASSERT_LE(QFile(taller).size(), 10000);
    EXPECT_TRUE(get_image_dimensions(largest));
    EXPECT_TRUE(recorded.isEmpty());
    EXPECT_FALSE(get_image_dimensions(taller));
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.at(0).message,
              QString::fromUtf8("L'icône choisie mesure plus de 1024 × 1024 pixels.\n"
                                "Veuillez choisir une icône plus petite."));
}

TEST(RoomDefaults, FrenchRooms)
{
    const json rooms = get_room_defaut_dict(default_room_version, QStringLiteral("FR"));
    ASSERT_EQ(rooms.size(), 14u);
    EXPECT_EQ(rooms["Balcon"], json::parse(R"({"231": "S", "232": "N", "233": "SH", "235": "SU",
                                              "264": "0.25", "266": "1.0"})"));
    EXPECT_EQ(rooms["Séjour"], json::parse(R"({"231": "R", "232": "N", "233": "SH", "235": "SU",
                                              "264": "1.0", "266": "1.0"})"));
    EXPECT_EQ(rooms.begin().key(), "Aération"); // room-index order

    // The 2023 tables write decimals with a comma, the default version with a point.
    const json older = get_room_defaut_dict(QStringLiteral("2023"), QStringLiteral("FR"));
    EXPECT_EQ(older["Balcon"]["264"], "0,25");
    EXPECT_EQ(older["Balcon"]["266"], "1,0");
}

TEST(RoomDefaults, InterfaceLanguageByDefaultAndNothingOutsideTheTables)
{
    const QString saved = app_text.language();
    app_text.set_language(QStringLiteral("RU"));
    const json rooms = get_room_defaut_dict();
    // app_text is global, so its language is put back as soon as the rooms are read.
    app_text.set_language(saved);
    EXPECT_EQ(rooms.size(), 14u);
    EXPECT_TRUE(rooms.contains("Балкон"));
    // The Russian 232 code is the Cyrillic letter.
    EXPECT_EQ(rooms["Балкон"]["232"], "Н");

    // Unlike the translation files, a language outside the tables has no English fallback.
    EXPECT_TRUE(get_room_defaut_dict(default_room_version, QStringLiteral("PT")).empty());
}
