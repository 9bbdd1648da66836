/*
 * Checks how ConvertFavorite turns an XML file of attribute sets into a folder of materials. A
 * test gives its sets as "number=value" entries, the helpers wrap them in XML, and read() stores
 * the bytes in a file, runs the reader on it and hands back the model, messages and signals. Trees
 * are compared as indented text lines, so both the order and the depth of the elements count.
 */
#include "readerrun.h"

#include "conversion/convertfavorite.h"

#include "foundation/attributedefault.h"

#include "tree/catalogmodel.h"

#include <gtest/gtest.h>

namespace {

// One attribute set from "number=value" entries.
QByteArray set(const QStringList &entries)
{
    QByteArray text = "<VTX_ATTRIB_SET>";
    for (const QString &entry : entries) {
        // The split is at the first '=', so a value may hold further ones. Text goes in unescaped,
        // which lets a test pass "83=&a9;" as an entity reference.
        const int equal = entry.indexOf('=');
        text += "<ATTR><IFNR>" + entry.left(equal).toUtf8() + "</IFNR><VALUE>" +
                entry.mid(equal + 1).toUtf8() + "</VALUE></ATTR>";
    }
    return text + "</VTX_ATTRIB_SET>";
}

QByteArray favorites(const QByteArray &sets)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<VTX_FAVORITES><GROUP>" + sets +
           "</GROUP></VTX_FAVORITES>\n";
}

class ConvertFavoriteTest : public ::testing::Test
{
protected:
    ReadResult read(const QByteArray &content, const QString &name = "murs.wafanfx")
    {
        const QString path = host.environment.write_file("fav/" + name, content);
        ConvertFavorite reader(host.datas.get(), path, "Favoris");
        return run_reader(reader);
    }

    SampleHost host;
};

} // namespace

TEST_F(ConvertFavoriteTest, FolderTitleFollowsTheExtensionExactly)
{
    const QByteArray content = favorites(set({"83=M1"}));
    EXPECT_EQ(tree_lines(read(content).model->root(), false).first(), "Folder Favoris Tarvelo mur");
    EXPECT_EQ(tree_lines(read(content, "murs.dffanfx").model->root(), false).first(),
              "Folder Favoris Tarvelo pièces - plafond");
    // The upper-case extension is not matched: the folder is still made, but its title stops at
    // "Tarvelo".
    EXPECT_EQ(tree_lines(read(content, "murs.WAFANFX").model->root(), false).first(),
              "Folder Favoris Tarvelo");
}

struct FavoriteCase
{
    const char *name;
    QStringList entries;
    QStringList lines; // below the folder's own lines
};

class ConvertFavoriteSets : public ConvertFavoriteTest,
                            public ::testing::WithParamInterface<FavoriteCase>
{
};

TEST_P(ConvertFavoriteSets, OneSet)
{
    const ReadResult result = read(favorites(set(GetParam().entries)));
    EXPECT_TRUE(result.errors.isEmpty());
    // mid(2) skips the folder's line and its 207 line; an empty expected list means that the set
    // gave no material.
    EXPECT_EQ(tree_lines(result.model->root()).mid(2), GetParam().lines);
}

// The code comes from 83, or from 508 trimmed when 83 is blank; a set without 83 gives nothing,
// even with 508. 349 is dropped without 141, while 141, 118 and 231 each bring in the rest of
// their group with defaults, such as 346 as 0.13. A group's lines come together, so 300 given
// before 141 ends up after 347. A repeated number keeps its first place and takes the last value:
// 300=a, 2000=b, 300=c gives c, then b.
INSTANTIATE_TEST_SUITE_P(
    Edges, ConvertFavoriteSets,
    ::testing::Values(
        FavoriteCase{"code_and_description",
                     {"207=Mur porteur", "83=M1", "300=a"},
                     {"  Material M1 [Mur porteur]", "    @207 Mur porteur", "    @300 a [5]"}},
        FavoriteCase{"blank_code_takes_508",
                     {"83=  ", "508= REF-9 "},
                     {"  Material REF-9", "    @207 ", "    @508  REF-9 "}},
        FavoriteCase{"blank_code_without_508", {"83=  "}, {}},
        FavoriteCase{"no_code", {"508=X", "300=a"}, {}},
        FavoriteCase{"layer_member_without_141", {"83=M", "349=2"}, {"  Material M", "    @207 "}},
        FavoriteCase{"layer_141",
                     {"83=M", "300=a", "141=3"},
                     {"  Material M", "    @207 ", "    @141 Index non valide ! [3]", "    @349 0",
                      "    @346 0.13 [1]", "    @345 01 [1]", "    @347 1 [1]", "    @300 a [5]"}},
        FavoriteCase{
            "excluded_numbers_and_filling",
            {"83=M", "267=@220@", "336=tex", "4=x", "118=0"},
            {"  Material M", "    @207 ", "    @118 0", "    @111 ", "    @252 ", "    @336 "}},
        FavoriteCase{"room_231",
                     {"83=M", "233=2", "231=S"},
                     {"  Material M", "    @207 ", "    @231 S [1]", "    @235 SU [0]",
                      "    @232 N [0]", "    @266 1.000", "    @233 SE [2]", "    @264 1.000"}},
        FavoriteCase{"later_value_replaces_keeping_place",
                     {"83=M", "300=a", "2000=b", "300=c", "12345=unknown"},
                     {"  Material M", "    @207 ", "    @300 c [5]", "    @2000 b"}}),
    [](const ::testing::TestParamInfo<FavoriteCase> &info) { return info.param.name; });

TEST_F(ConvertFavoriteTest, FillingIndexResolvedInTheListOfItsType)
{
    const ReadResult result = read(favorites(set({"83=M", "118=2", "111=1"})));
    const QStringList lines = tree_lines(result.model->root());
    ASSERT_GE(lines.size(), 5);
    // Indexes 0 to 3 are the folder, its 207, Material M and its 207, so the group led by 118
    // starts at 4.
    EXPECT_EQ(lines.at(4), "    @118 2");
    // The pattern list's entry of index 1, not the raw number.
    EXPECT_TRUE(lines.at(5).startsWith("    @111 ")) << lines.at(5).toStdString();
    EXPECT_TRUE(lines.at(5).endsWith(" [1]")) << lines.at(5).toStdString();
}

TEST_F(ConvertFavoriteTest, SetsAtAnyDepthInDocumentOrder)
{
    // The second set lies two unrelated elements deeper. The repeated code A gives a second
    // material, neither merged nor renamed.
    const ReadResult result =
        read(favorites(set({"83=A"}) + "<X><Y>" + set({"83=B"}) + "</Y></X>" + set({"83=A"})));
    EXPECT_EQ(tree_lines(result.model->root(), false),
              (QStringList{"Folder Favoris Tarvelo mur", "  Material A", "  Material B",
                           "  Material A"}));
}

TEST_F(ConvertFavoriteTest, MalformedFileIsRecovered)
{
    // The first set is whole; the second has an IFNR left open, and the root is not closed. The
    // check is that the whole set survives, not what becomes of the broken one.
    const QByteArray content = "<?xml version='1.0'?>\n<VTX_FAVORITES>" + set({"83=A"}) +
                               "<VTX_ATTRIB_SET><ATTR><IFNR>83</IFNR><VALUE>B</VALUE></ATTR>"
                               "<ATTR><IFNR>300<VALUE>x</VALUE></ATTR>";
    const ReadResult result = read(content);
    const QStringList lines = tree_lines(result.model->root(), false);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(1), "  Material A");
}

TEST_F(ConvertFavoriteTest, UnreadableFileEndsWithAnEmptyModel)
{
    for (const QByteArray &content : {QByteArray(), QByteArray("not xml at all")}) {
        const ReadResult result = read(content);
        ASSERT_TRUE(result.model);
        EXPECT_EQ(result.model->rowCount(), 0);
        // The model is handed over even though it is empty, and loading_completed comes before
        // errors_signal.
        EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
        ASSERT_EQ(result.errors.size(), 1);
        EXPECT_TRUE(result.errors.first().startsWith("Le fichier ")) << joined(result.errors);
    }
}

TEST_F(ConvertFavoriteTest, EntityBombIsRefusedEvenWhenRecovering)
{
    // Each level refers ten times to the one below: a1 stands for 10 copies of a0 and a9 for
    // 1,000,000,000, about 6 GB from the six letters of "laughs".
    QByteArray entities = "<!ENTITY a0 \"laughs\">";
    for (int level = 1; level < 10; ++level) {
        QByteArray value;
        for (int i = 0; i < 10; ++i)
            value += "&a" + QByteArray::number(level - 1) + ";";
        entities += "<!ENTITY a" + QByteArray::number(level) + " \"" + value + "\">";
    }
    const QByteArray bomb =
        "<?xml version='1.0'?>\n<!DOCTYPE V [" + entities + "]>\n<V>" + set({"83=&a9;"}) + "</V>\n";
    const ReadResult result = read(bomb);
    EXPECT_EQ(result.model->rowCount(), 0);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().contains("déclare des entités XML")) << joined(result.errors);
}

TEST_F(ConvertFavoriteTest, DeclaredEntitiesAreRefusedEvenWhenRecovering)
{
    // Below the parser's own bound, each use would be expanded again at every read.
    const ReadResult result =
        read("<?xml version='1.0'?>\n<!DOCTYPE V [<!ENTITY m \"Mur\">]>\n<V>" + set({"83=&m;"}) +
             "</V>\n");
    // One three-letter entity gets the same refusal as the bomb, so the declaration counts, not
    // the size it expands to.
    EXPECT_EQ(result.model->rowCount(), 0);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().contains("déclare des entités XML")) << joined(result.errors);
}
