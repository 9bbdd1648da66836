/*
 * Builds XML price lists from short fragments, reads them and checks the tree and the messages.
 * The items are a flat list: the length of a code gives the level, and the latest item read on the
 * level above becomes the parent. The tests cover that placement, the items that cannot be placed,
 * and documents in which no item can be found or that cannot be parsed.
 */
#include "readerrun.h"

#include "conversion/convertxpwe.h"

#include "tree/catalogmodel.h"

#include <gtest/gtest.h>

namespace {

// The code goes into Tariffa exactly as given, blanks included, while the title uses it trimmed.
// Elements that are not passed in children are absent from the item, which is not the same as
// empty: an absent one can give a message.
QByteArray item(const QByteArray &code, const QByteArray &children = QByteArray())
{
    return "<EPItem><Tariffa>" + code + "</Tariffa><DesRidotta>D " + code.trimmed() +
           "</DesRidotta>" + children + "</EPItem>\n";
}

QByteArray document(const QByteArray &items)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<PweDocumento><PweDatiGenerali/>"
           "<PweMisurazioni><PweElencoPrezzi>\n" +
           items + "</PweElencoPrezzi></PweMisurazioni></PweDocumento>\n";
}

class ConvertXpweTest : public ::testing::Test
{
protected:
    // A null done is passed on when the test has no use for the outcome.
    ReadResult read(const QByteArray &content, bool *done = nullptr)
    {
        const QString path = host.environment.write_file("prezzi.xpwe", content);
        ConvertXpwe reader(host.datas.get(), path, "ACCA");
        return run_reader(reader, done);
    }

    SampleHost host;
};

} // namespace

TEST_F(ConvertXpweTest, CodeLengthPlacesTheItems)
{
    // Starts with the opposite of the expected value, so that the check fails if nothing is
    // stored.
    bool done = false;
    const ReadResult result = read(
        document(item("A") + item("A.01") +
                 item(" A.01.1 ", "<DesEstesa> Muratura lunga </DesEstesa><UnMisura>m²</UnMisura>"
                                  "<Prezzo1>99</Prezzo1>") +
                 item("A.01.1.a", "<DesEstesa>Blocco</DesEstesa><UnMisura>m</UnMisura>"
                                  "<Prezzo1>12,30</Prezzo1>") +
                 item("A.01.1.b", "<DesEstesa/><UnMisura/>") + item("B") +
                 item("B.01.2", "<DesEstesa/><UnMisura/>")),
        &done);
    EXPECT_TRUE(done);
    // Lengths 1, 4, 6 and 8 give a folder, a subfolder, a material and a component. " A.01.1 " has
    // eight characters but is placed by its six trimmed ones. The material's price of 99 is not
    // shown, and empty elements give no line.
    EXPECT_EQ(tree_lines(result.model->root()),
              (QStringList{"Folder A [D A]", "  @207 D A", "  Folder A.01 [D A.01]",
                           "    @207 D A.01", "    Material A.01.1 [D A.01.1]",
                           "      @207 D A.01.1", "      @202 m² [1]", "      @208 Muratura lunga",
                           "      Component A.01.1.a [D A.01.1.a]", "        @207 D A.01.1.a",
                           "        @202 m [2]", "        @203 12,30", "        @208 Blocco",
                           "        @267 @220@", "      Component A.01.1.b [D A.01.1.b]",
                           "        @207 D A.01.1.b", "        @267 1",
                           // After a new top folder, the material joins the latest second-level
                           // folder, under the previous top folder.
                           "    Material B.01.2 [D B.01.2]", "      @207 D B.01.2",
                           "Folder B [D B]", "  @207 D B"}));
    // The component without Prezzo1.
    EXPECT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.value(0).contains("l'article n'a pas d'élément Prezzo1"))
        << joined(result.errors);
}

TEST_F(ConvertXpweTest, ItemsWithoutParentOrCodeAreLeftOut)
{
    const ReadResult result =
        read(document(item("B.01") + item("B.01.1", "<DesEstesa/><UnMisura/>") +
                      item("B.01.1.aa", "<DesEstesa/><UnMisura/><Prezzo1>1</Prezzo1>") +
                      item("   ") + "<EPItem><DesRidotta>x</DesRidotta></EPItem>" + item("C")));
    EXPECT_EQ(tree_lines(result.model->root(), false), QStringList{"Folder C [D C]"});
    // Five refused items give six messages, since the one without Tariffa is told twice: for the
    // missing element, then for the empty code that results. The count must hold before the
    // messages are read by index.
    ASSERT_EQ(result.errors.size(), 6) << result.errors.join('|').toStdString();
    EXPECT_TRUE(result.errors.at(0).startsWith("Le dossier B.01 ne suit aucun dossier de premier"));
    EXPECT_TRUE(result.errors.at(1).startsWith("L'ouvrage B.01.1 ne suit aucun dossier de second"));
    EXPECT_TRUE(result.errors.at(2).startsWith("Le composant B.01.1.aa ne suit aucun ouvrage"));
    EXPECT_TRUE(
        result.errors.at(3).endsWith("l'article n'a pas de code (Tariffa) ; il est ignoré."));
    EXPECT_TRUE(result.errors.at(4).contains("l'article n'a pas d'élément Tariffa"));
    EXPECT_TRUE(
        result.errors.at(5).endsWith("l'article n'a pas de code (Tariffa) ; il est ignoré."));
}

TEST_F(ConvertXpweTest, ItemsInANamespaceAreNotFound)
{
    // The default namespace applies to the items too, so a search by their plain names finds none.
    // This is no error: the tree is just empty.
    const ReadResult result =
        read("<?xml version='1.0'?>\n<Pwe xmlns=\"urn:acca\">" + item("A") + "</Pwe>\n");
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_TRUE(result.errors.isEmpty());
}

TEST_F(ConvertXpweTest, UnreadableFileEndsWithAnEmptyModel)
{
    bool done = true;
    // Two elements are left open, so the parsing fails. The end of the loading is still announced,
    // before the error.
    const ReadResult result = read("<PweDocumento><EPItem>", &done);
    EXPECT_FALSE(done);
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith("Le fichier ")) << joined(result.errors);
}
