/*
 * Checks the path of the favourites between the JSON settings file and the item model: read_file()
 * filters and normalises the entries into rows, and write_file() puts the named rows back. Reading
 * falls back to the defaults of the language when the file gives no usable object. The file tests
 * use the fixture for its settings directory, whereas the factor tests are plain functions of text
 * and need no fixture.
 */
#include "roomstest.h"

#include "foundation/jsontools.h"
#include "foundation/settingsstore.h"
#include "rooms/roomfavorites.h"

#include <QFile>
#include <QStandardItemModel>

using namespace RoomFavorites;

namespace {

QStringList names(const QStandardItemModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(row_name(&model, row));
    return result;
}

} // namespace

TEST_F(RoomsTest, FavouritesFileEntriesAreTrimmedCheckedAndMatchedToTheListCodes)
{
    // An entry is kept when its name is not blank and its value is an object with exactly six
    // members. "Cinq" has five, "Sept" has seven, "Texte" is a string and one name is just spaces,
    // so these four are dropped. Member names are not part of that check: "Autres noms" has six
    // foreign ones and stays, with six empty values.
    write_favorites(R"({
  " Cave ": {"231": " s ", "235": "su 2", "232": "n", "266": "1,0", "233": "sa", "264": " 0.5 "},
  "Cinq": {"231": "R", "235": "SU", "232": "N", "266": "1.0", "233": "SH"},
  "Sept": {"231": "R", "235": "SU", "232": "N", "266": "1.0", "233": "SH", "264": "1", "1": "x"},
  "   ": {"231": "R", "235": "SU", "232": "N", "266": "1.0", "233": "SH", "264": "1"},
  "Texte": "R",
  "Autres noms": {"a": "1", "b": "2", "c": "3", "d": "4", "e": "5", "f": "6"},
  "Combles bas": {"231": "BC", "235": "xx", "232": "N", "266": "1", "233": "SH", "264": "1"}
})");
    QStandardItemModel model;
    read_file(&model, settings_name(QStringLiteral("FR")), QStringLiteral("FR"), "Nom favoris");
    EXPECT_EQ(names(model), QStringList({"Cave", "Autres noms", "Combles bas"}));
    // Codes are trimmed and put in the list's spelling ("su 2" becomes "SU 2"), but factors are
    // just trimmed: "1,0" keeps its comma.
    EXPECT_EQ(row_values(&model, 0), QStringList({"S", "SU 2", "N", "1,0", "SA", "0.5"}));
    EXPECT_EQ(row_values(&model, 1), QStringList({"", "", "", "", "", ""}));
    // A lower-case code of the list is found whatever the case; an unknown text stays as is.
    EXPECT_EQ(row_values(&model, 2), QStringList({"bc", "xx", "N", "1", "SH", "1"}));
    // The tooltip shows the values as normalised, in room order and not in numerical order.
    EXPECT_EQ(model.item(0, col_favoris)->toolTip(),
              "Nom favoris : <b>Cave</b><br><br>231 : <b>S</b><br>235 : <b>SU 2</b><br>232 : "
              "<b>N</b><br>266 : <b>1,0</b><br>233 : <b>SA</b><br>264 : <b>0.5</b>");
}

TEST_F(RoomsTest, MissingOrEmptyFavouritesFileGivesTheLanguageDefaults)
{
    // Three ways to have no favourites: the empty array stands for a removed file, "{}" is an
    // object without entries, and "[1, 2]" is valid JSON but not an object.
    for (const QByteArray &content : {QByteArray(), QByteArray("{}"), QByteArray("[1, 2]")}) {
        if (content.isEmpty())
            QFile::remove(settings_file_path(QStringLiteral("room_config_de")));
        else
            write_favorites(content, QStringLiteral("de"));
        QStandardItemModel model;
        read_file(&model, settings_name(QStringLiteral("DE")), QStringLiteral("DE"), QString());
        // Must stop here on failure, since row 2 is read just below.
        ASSERT_EQ(model.rowCount(), 14) << content.toStdString();
        EXPECT_EQ(row_name(&model, 2), QStringLiteral("Bad"));
        EXPECT_EQ(row_values(&model, 2), QStringList({"R", "NUF", "N", "1.0", "WO", "1.0"}));
    }
}

TEST_F(RoomsTest, EachLanguageFileHoldsItsOwnDefaults)
{
    // The start-up check wrote every file, the interface language being French.
    for (const auto &[language, bath] : QList<QPair<QString, QString>>{
             {"EN", "Bath"}, {"DE", "Bad"}, {"IT", "Bagno"}, {"FR", "Bain"}}) {
        QStandardItemModel model;
        read_file(&model, settings_name(language), language, QString());
        EXPECT_EQ(row_name(&model, 2), bath) << language.toStdString();
    }
    // A language without its own file name falls back to the English one.
    EXPECT_EQ(settings_name(QStringLiteral("XX")), QStringLiteral("room_config_en"));
    EXPECT_EQ(settings_name(QStringLiteral("SK")), QStringLiteral("room_config_sk"));
}

TEST_F(RoomsTest, WritingKeepsOnlyNamedRowsInRowOrderAndRoomOrder)
{
    QStandardItemModel model;
    // The unnamed row is the dialog's entry for unmatched values; it must not reach the file.
    model.appendRow(favorite_row(QString(), {"R", "SU", "N", "1", "SH", "1"}, QString()));
    model.appendRow(favorite_row("Zeta", {"S", "SD", "M", "1.000", "SA", "0.250"}, QString()));
    model.appendRow(favorite_row("Alpha", {"R", "SIT", "N", "1", "NH", "1"}, QString()));
    ASSERT_TRUE(write_file(&model, QStringLiteral("room_config_fr")));
    QFile file(settings_file_path(QStringLiteral("room_config_fr")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // ordered_json keeps the order of the file. The plain json type sorts its keys, giving "Alpha"
    // before "Zeta" and "264" before "266", and would hide a wrong order.
    const nlohmann::ordered_json document = json_parse(file.readAll());
    ASSERT_TRUE(document.is_object());
    std::vector<std::string> keys;
    for (auto entry = document.begin(); entry != document.end(); ++entry)
        keys.push_back(entry.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"Zeta", "Alpha"}));
    std::vector<std::string> members;
    for (auto entry = document["Zeta"].begin(); entry != document["Zeta"].end(); ++entry)
        members.push_back(entry.key());
    EXPECT_EQ(members, (std::vector<std::string>{"231", "235", "232", "266", "233", "264"}));
    EXPECT_EQ(document["Zeta"]["264"], "0.250");
}

TEST(RoomFactors, FactorsAreWrittenWithThreeDecimalsAndTheVersionSeparator)
{
    // The separator comes from the version, not from the input: "0,25" gives "0.250" for 2025, and
    // "0.5" gives "0,500" for 2022. Rounding goes to the third decimal, so 1.23456 becomes 1.235.
    // Text that is no number, such as "" or "-", comes back unchanged.
    const struct
    {
        const char *text;
        const char *version;
        const char *expected;
    } cases[] = {
        {"1", "2025", "1.000"},   {"0,25", "2025", "0.250"},    {"1,5", "2023", "1,500"},
        {"0.5", "2022", "0,500"}, {"1.23456", "2025", "1.235"}, {"", "2025", ""},
        {"-", "2025", "-"},       {" 2 ", "2023", "2,000"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(factor_text(entry.text, entry.version), QString(entry.expected)) << entry.text;
}

TEST(RoomFactors, FactorsAreComparedAsNumbers)
{
    // A comma is a decimal separator, not a thousands mark: "1,000" equals 1, and "1,0" differs
    // from "10". Two empty texts are equal, but empty is not zero.
    EXPECT_TRUE(factor_same("1,000", "1.0"));
    EXPECT_TRUE(factor_same("1", "1.000"));
    EXPECT_FALSE(factor_same("1,0", "10"));
    EXPECT_FALSE(factor_same("0.25", "0.5"));
    EXPECT_TRUE(factor_same("", ""));
    EXPECT_FALSE(factor_same("", "0"));
    // Only the fourth and sixth values are factors and compared as numbers; the four codes are
    // compared as text, so "r" differs from "R".
    EXPECT_TRUE(values_same({"R", "SU", "N", "1,000", "SH", "0,25"},
                            {"R", "SU", "N", "1.0", "SH", "0.250"}));
    EXPECT_FALSE(values_same({"R", "SU", "N", "1", "SH", "1"}, {"r", "SU", "N", "1", "SH", "1"}));
}
