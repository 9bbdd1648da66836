/*
 * Checks what is decided about a catalog file before it is opened: whether it is well formed,
 * which kind it is, what the user is told when it is refused, and which content a later save would
 * lose. Each test builds the bytes of a file, writes them into a temporary environment and
 * compares the answer of one check with a table or a fixed text. Files of 20000 folders put the
 * deciding element or the fault far into the file, so a check that stops early gives a different
 * answer there. The quick look at the start of a file is the exception: it is expected to miss
 * late faults. Expected line numbers follow from the fixed two-line header that the generated
 * catalogs share.
 */
#include "document/catalogfilecheck.h"
#include "document/saxrecording.h"

#include "foundation/catalogcheck.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QVector>

#include <gtest/gtest.h>

namespace {

// A catalog of `folders` folders: past the parser's first chunk when there are many.
QByteArray catalog_bytes(int folders, const QByteArray &end = "</TarveloCatalog>\n")
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                       "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n";
    for (int folder = 0; folder < folders; ++folder)
        bytes += "  <Node name=\"Dossier " + QByteArray::number(folder) + "\" comment=\"Murs\"/>\n";
    return bytes + end;
}

// The text in UTF-16LE after its byte order mark.
QByteArray utf16(const QByteArray &utf8)
{
    // Going through QString gives the 16-bit units, two bytes each, hence the size times 2. They
    // are copied in the machine's own byte order, so the result matches the little-endian mark on
    // a little-endian machine.
    const QString text = QString::fromUtf8(utf8);
    return QByteArray("\xFF\xFE", 2) +
           QByteArray(reinterpret_cast<const char *>(text.utf16()), int(text.size()) * 2);
}

// The text in UTF-32, little-endian or big-endian, with or without its byte order mark.
QByteArray utf32(const QByteArray &utf8, bool little_endian, bool mark)
{
    QByteArray bytes;
    const QVector<uint> characters = QString::fromUtf8(utf8).toUcs4();
    // The mark is added as an ordinary first character, U+FEFF, so the loop below gives it the
    // same byte order as the text.
    for (uint character : (mark ? QVector<uint>{0xFEFF} : QVector<uint>()) + characters) {
        // Little-endian writes the lowest byte first, with shifts 0, 8, 16, 24, and big-endian the
        // reverse: "<" (0x3C) becomes 3C 00 00 00 or 00 00 00 3C.
        for (int byte = 0; byte < 4; ++byte)
            bytes += char(character >> (8 * (little_endian ? byte : 3 - byte)));
    }
    return bytes;
}

} // namespace

TEST(CatalogFileCheck, OnlyWellFormedCatalogsFromStartToEndPass)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        const char *error; // empty: accepted; "*": any error text
    };
    // The faults of cut.xml and mismatch.xml come after 20000 sound folders, so they pass
    // unnoticed if the parse stops early. other_broken.xml has two faults, a foreign root and a
    // missing end, and the root is the one to be named.
    const Case cases[] = {
        {"small.xml", catalog_bytes(1), ""},
        {"big.xml", catalog_bytes(20000), ""},
        {"bom.xml", "\xEF\xBB\xBF" + catalog_bytes(2), ""},
        {"cut.xml", catalog_bytes(20000, "  <Node name=\"x\""), "*"},
        {"mismatch.xml", catalog_bytes(20000, "</Catalog>\n"), "*"},
        {"other.xml", "<?xml version='1.0'?>\n<Quillorie><Node name=\"a\"/></Quillorie>\n",
         "not a catalog"},
        {"other_broken.xml", "<Quillorie><Node name=\"a\">", "not a catalog"},
        {"empty.xml", "", "*"},
        {"text.xml", "Tarvelo catalog", "*"},
    };
    TestEnvironment environment;
    for (const Case &test : cases) {
        const QString path = environment.write_file(QString::fromLatin1(test.name), test.content);
        const QString error = catalog_file_error(path);
        // Texts that come from the parser are only required to exist; the check's own texts are
        // compared word for word.
        if (qstrcmp(test.error, "*") == 0)
            EXPECT_FALSE(error.isEmpty()) << test.name;
        else
            EXPECT_EQ(error.toStdString(), test.error) << test.name;
    }
    // A missing file, a directory and a null path all get the same answer, so a caller needs no
    // test of its own before asking.
    EXPECT_EQ(catalog_file_error(environment.root() + "/missing.xml").toStdString(),
              "file not found");
    EXPECT_EQ(catalog_file_error(environment.root()).toStdString(), "file not found");
    EXPECT_EQ(catalog_file_error(QString()).toStdString(), "file not found");
}

TEST(CatalogFileCheck, ParserMessageNamesTheLine)
{
    TestEnvironment environment;
    const QString path = environment.write_file(
        "broken.xml", catalog_bytes(3, "  <Node name=\"a\"></Group>\n</TarveloCatalog>\n"));
    const QString error = catalog_file_error(path);
    EXPECT_TRUE(error.endsWith("(line 6)")) << error.toStdString();
}

TEST(CatalogFileCheck, CatalogKinds)
{
    TestEnvironment environment;
    RecordedMessages recorded;
    // Here the PositionDef sits inside a Position, which gives one kind; directly under the root,
    // as in the next file, it gives the other.
    const QString written = environment.write_file(
        "Maison.xml", "<TarveloCatalog><Node name='-'/><Position><PositionDef/></Position>"
                      "</TarveloCatalog>");
    EXPECT_EQ(catalog_is_correct(written), catalog_kind_xml_o);
    const QString flat = environment.write_file(
        "Flat.xml", "<TarveloCatalog><Node/><PositionDef/></TarveloCatalog>");
    EXPECT_EQ(catalog_is_correct(flat), catalog_kind_xml);
    // Past the parser's first chunk, after many folders.
    const QString big_flat = environment.write_file(
        "BigFlat.xml", catalog_bytes(20000, "<PositionDef/></TarveloCatalog>\n"));
    EXPECT_EQ(catalog_is_correct(big_flat), catalog_kind_xml);
    // Accepted files must raise no message; this also makes the count of messages below start from
    // zero.
    EXPECT_TRUE(recorded.isEmpty());

    // Each refused file breaks one condition: the root must be TarveloCatalog, a Node must be
    // there, it must be a direct child of the root, and the document must be well formed to its
    // end.
    const QString foreign = environment.write_file("Foreign.xml", "<Other><Node/></Other>");
    const QString no_node =
        environment.write_file("NoNode.xml", "<TarveloCatalog><PositionDef/></TarveloCatalog>");
    const QString deep_node = environment.write_file(
        "DeepNode.xml", "<TarveloCatalog><Links><Node/></Links></TarveloCatalog>");
    const QString broken = environment.write_file("Broken.xml", "<TarveloCatalog>");
    const QString broken_late =
        environment.write_file("BrokenLate.xml", catalog_bytes(20000, "</Catalog>\n"));
    const QStringList refused = {foreign,  no_node,     deep_node,
                                 broken,   broken_late, environment.root() + "/missing.xml",
                                 QString()};
    for (const QString &path : refused)
        EXPECT_EQ(catalog_is_correct(path), "") << path.toStdString();
    // One message for each refused path, the missing file and the null path included. Asserted,
    // since at(0) is read next.
    ASSERT_EQ(recorded.size(), refused.size());
    EXPECT_EQ(recorded.at(0).message, "Le fichier semble être vide, désolé");
    // With false as its second argument the check refuses in silence: the answer is the same and
    // the number of messages does not move.
    EXPECT_EQ(catalog_is_correct(foreign, false), "");
    EXPECT_EQ(recorded.size(), refused.size());
}

// The kind test keeps the elements it parses, as the check before an open does.
TEST(CatalogFileCheck, CatalogTooLargeIsToldAsSuchBeforeItIsRead)
{
    // A catalog of 2 GB was read whole (5.7 GB at the peak), then said to be empty.
    TestEnvironment environment;
    RecordedMessages recorded;
    // The content is a sound catalog before the file is stretched, so what is refused is its size
    // and not its elements.
    const QString big =
        environment.write_file("Huge.xml", "<TarveloCatalog><Node name='a'/></TarveloCatalog>");
    QFile file(big);
    // 2 << 30 is 2147483648 bytes, the 2048 Mo of the message. The cast is needed, as this value
    // does not fit in a 32-bit int.
    ASSERT_TRUE(file.resize(qint64(2) << 30)); // sparse: nothing of it is written to disk
    EXPECT_EQ(catalog_is_correct(big), "");
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.at(0).message, "Le fichier est trop volumineux : 2048 Mo, quand le "
                                      "programme en lit au plus 1024 Mo.");
    // The silent form applies the same limit, without adding a message.
    EXPECT_EQ(catalog_is_correct(big, false), "");
    EXPECT_EQ(recorded.size(), 1);
}

TEST(CatalogFileCheck, KindTestKeepsTheEventsOfItsPass)
{
    TestEnvironment environment;
    const QString path = environment.write_file("Maison.xml", catalog_bytes(20000));
    // Two recordings filled by two separate passes over the same file: one by the kind test, one
    // by the full check.
    SaxRecording kind_events;
    SaxRecording check_events;
    EXPECT_EQ(catalog_is_correct(path, false, &kind_events), catalog_kind_xml_o);
    EXPECT_TRUE(catalog_file_error(path, &check_events).isEmpty());
    // Asserted before any replay: the kind test must have left a complete recording, or the
    // comparison below has nothing to stand on.
    ASSERT_TRUE(kind_events.usable());

    // Both play back the same element names, in the same order.
    struct Names
    {
        // The signature is the one libxml2 sets for a namespace-aware start handler. Its first
        // argument is the pointer given to replay(), here the list to fill.
        static void start(void *names, const xmlChar *name, const xmlChar *, const xmlChar *, int,
                          const xmlChar **, int, int, const xmlChar **)
        {
            static_cast<QByteArrayList *>(names)->append(reinterpret_cast<const char *>(name));
        }
        static void end(void *names, const xmlChar *, const xmlChar *, const xmlChar *)
        {
            // A slash cannot occur in an element name, so an end is never mistaken for a start,
            // and the two lists compare the nesting as well as the names.
            static_cast<QByteArrayList *>(names)->append("/");
        }
    };
    // Zeroed, so the callbacks not set below are null and the replay delivers only starts and
    // ends.
    xmlSAXHandler handler{};
    // libxml2 takes the namespace-aware callbacks into account only when this field holds its SAX2
    // mark.
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = &Names::start;
    handler.endElementNs = &Names::end;
    QByteArrayList from_kind;
    QByteArrayList from_check;
    // The events come from the recordings alone, after both passes are over; the file is not
    // parsed again.
    kind_events.replay(handler, &from_kind);
    check_events.replay(handler, &from_check);
    // 20000 folders and the root make 20001 elements, each with a start and an end: 40002 entries.
    // Without this count, two recordings cut at the same place would still compare equal.
    EXPECT_EQ(from_kind.size(), 2 * 20001);
    EXPECT_EQ(from_kind, from_check);
}

// While a file is dragged, only its start is read: a catalog broken further on still looks
// like one there, and its open refuses it.
TEST(CatalogFileCheck, StartOfAFile)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        bool catalog;
    };
    // What counts is a Node directly under the root, reached before any fault. links_first.xml has
    // other elements ahead of it and passes, deep_node.xml has its Node one level too low, and
    // broken_early.xml goes wrong just before its Node.
    const Case cases[] = {
        {"small.xml", catalog_bytes(1), true},
        {"big.xml", catalog_bytes(20000), true},
        {"broken_late.xml", catalog_bytes(20000, "</Catalog>\n"), true},
        {"links_first.xml",
         "<TarveloCatalog><Links><LinkDef name=\"a\"/></Links><Node name=\"-\"/>"
         "</TarveloCatalog>",
         true},
        {"no_node.xml", "<TarveloCatalog><PositionDef/></TarveloCatalog>", false},
        {"deep_node.xml", "<TarveloCatalog><Links><Node/></Links></TarveloCatalog>", false},
        {"other.xml", "<Quillorie><Node name=\"a\"/></Quillorie>", false},
        {"broken_early.xml", "<TarveloCatalog><Links></Link><Node/></TarveloCatalog>", false},
        {"empty.xml", "", false},
    };
    TestEnvironment environment;
    for (const Case &test : cases) {
        const QString path = environment.write_file(QString::fromLatin1(test.name), test.content);
        EXPECT_EQ(catalog_file_starts_right(path), test.catalog) << test.name;
    }
    // A path that cannot be read gives a plain false, as does a null one.
    EXPECT_FALSE(catalog_file_starts_right(environment.root() + "/missing.xml"));
    EXPECT_FALSE(catalog_file_starts_right(QString()));
}

// What the user is told of a file that cannot be opened: one sentence, with its line where
// the file has one, in any encoding.
TEST(CatalogFileCheck, ReasonsToldToTheUser)
{
    const QByteArray cut = catalog_bytes(3, "  <Node name=\"x\"");
    // Shared by four files, since the reason must not depend on the byte order or on the presence
    // of a mark.
    const char *utf32_reason = "Le fichier est encodé en UTF-32, que l'éditeur ne lit pas : "
                               "enregistrez-le en UTF-8 ou en UTF-16.";
    const struct
    {
        const char *name;
        QByteArray content;
        const char *reason;
    } cases[] = {
        {"empty.xml", "", "Le fichier semble être vide, désolé"},
        {"blank.xml", " \r\n\t\n", "Le fichier semble être vide, désolé"},
        {"no_node.xml", "<TarveloCatalog><PositionDef/></TarveloCatalog>",
         "Le fichier semble être vide, désolé"},
        {"text.xml", "Tarvelo catalog",
         "Le fichier n'est pas un XML bien formé : erreur à la ligne 1."},
        {"mismatch.xml", catalog_bytes(3, "</Catalog>\n"),
         "Le fichier n'est pas un XML bien formé : balise de fin « </Catalog> » au lieu de "
         "« </TarveloCatalog> » à la ligne 6."},
        {"cut.xml", cut, "Le fichier s'arrête à la ligne 6, avant la fin du catalogue."},
        {"cut16.xml", utf16(cut), "Le fichier s'arrête à la ligne 6, avant la fin du catalogue."},
        {"other.xml", "<Quillorie><Node name=\"a\"/></Quillorie>",
         "Le fichier n'est pas un catalogue : son élément racine n'est pas TarveloCatalog."},
        {"declared-entity.xml",
         "<?xml version='1.0'?>\n<!DOCTYPE TarveloCatalog [\n<!ENTITY beton \"Béton\">\n]>\n"
         "<TarveloCatalog>\n  <Node name=\"&beton;\"/>\n</TarveloCatalog>\n",
         "Le fichier utilise à la ligne 6 l'entité « &beton; », qu'il déclare lui-même : "
         "l'éditeur ne lit pas les entités déclarées dans un fichier."},
        // A parameter entity, which declares others in the document type.
        {"declared-parameter-entity.xml",
         "<?xml version='1.0'?>\n<!DOCTYPE TarveloCatalog [\n"
         "<!ENTITY % murs \"<!ENTITY m 'Murs'>\">\n%murs;\n]>\n"
         "<TarveloCatalog>\n  <Node name=\"&m;\"/>\n</TarveloCatalog>\n",
         "Le fichier utilise à la ligne 4 l'entité « %murs; », qu'il déclare lui-même : "
         "l'éditeur ne lit pas les entités déclarées dans un fichier."},
        {"undeclared-parameter-entity.xml",
         "<?xml version='1.0'?>\n<!DOCTYPE TarveloCatalog [\n%murs;\n]>\n"
         "<TarveloCatalog>\n  <Node name=\"Murs\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : entité inconnue « %murs; » à la ligne 3."},
        // A notation names a system or a public identifier: libxml2's own handler refuses one
        // without, which a handler of its own would let through.
        {"notation-without-identifier.xml",
         "<?xml version='1.0'?>\n<!DOCTYPE TarveloCatalog [\n<!NOTATION jpeg >\n]>\n"
         "<TarveloCatalog>\n  <Node name=\"Murs\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : erreur à la ligne 3."},
        {"utf-32le.xml", utf32(catalog_bytes(1), true, true), utf32_reason},
        {"utf-32be.xml", utf32(catalog_bytes(1), false, true), utf32_reason},
        {"utf-32le-without-mark.xml", utf32(catalog_bytes(1), true, false), utf32_reason},
        {"utf-32be-without-mark.xml", utf32(catalog_bytes(1), false, false), utf32_reason},
    };
    TestEnvironment environment;
    for (const auto &test : cases) {
        const QString path = environment.write_file(QString::fromLatin1(test.name), test.content);
        const CatalogFileVerdict verdict = catalog_file_verdict(path);
        // Compared as UTF-8 strings, which also makes a null and an empty text equal and lets a
        // failure print the accents.
        EXPECT_EQ(verdict.reason.toStdString(), test.reason) << test.name;
        // A file that has a reason to be refused never has a kind, so a caller may test either of
        // them.
        EXPECT_EQ(verdict.kind, QString()) << test.name;
    }
    EXPECT_EQ(catalog_file_verdict(environment.root() + "/missing.xml").reason.toStdString(),
              "Le fichier est introuvable.");
    // The opposite case: for a sound file both texts are empty and the kind is set.
    const CatalogFileVerdict sound =
        catalog_file_verdict(environment.write_file("sound.xml", catalog_bytes(3)));
    EXPECT_EQ(sound.error, QString());
    EXPECT_EQ(sound.reason, QString());
    EXPECT_EQ(sound.kind, catalog_kind_xml_o);
}

// A hand-written catalog that is no XML says why in a few words, beside the line.
TEST(CatalogFileCheck, DamagedXmlNamesItsCause)
{
    const QByteArray head = "<?xml version='1.0' encoding='UTF-8'?>\n"
                            "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n";
    // \xE9 is an accented letter in Latin-1; in UTF-8 it opens a sequence of three bytes, which
    // the "p" after it breaks. Files with no declaration are held to UTF-8, the default of XML,
    // and the reason names it as declared all the same.
    const struct
    {
        const char *name;
        // For the UTF-16 case, the bytes 00 D8 are the unit 0xD800, half of a surrogate pair,
        // followed by an ordinary "M": no valid character. The second half is built by utf16()
        // too, so mid(2) drops its byte order mark, which belongs only at the start of a file.
        QByteArray content;
        // When a file has two faults, the reason is for the one that comes first in the text, even
        // when both are on the same line.
        const char *reason;
    } cases[] = {
        {"ampersand.xml", head + "  <Node name=\"Murs & cloisons\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : « & » isolé (à écrire &amp;) à la ligne 3."},
        {"ampersand-text.xml", head + "  <Node name=\"Murs &amp cloisons\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : « & » isolé (à écrire &amp;) à la ligne 3."},
        {"entity.xml", head + "\n  <Node name=\"Cloisons &eacute;paisses\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : entité inconnue « &eacute; » à la ligne 4."},
        {"end-tag.xml",
         head + "  <Node name=\"Murs\">\n    <Node name=\"Béton\">\n  </Node>\n"
                "</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : balise de fin « </TarveloCatalog> » au lieu "
         "de « </Node> » à la ligne 6."},
        {"latin1.xml", head + "  <Node name=\"Cloisons \xE9paisses\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : octets hors de l'encodage déclaré (UTF-8) à "
         "la ligne 3."},
        {"undeclared.xml",
         "<TarveloCatalog>\n  <Node name=\"Cloisons \xE9paisses\"/>\n"
         "</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : octets hors de l'encodage déclaré (UTF-8) à "
         "la ligne 2."},
        {"windows-1252.xml",
         "<?xml version='1.0' encoding='windows-1252'?>\n<TarveloCatalog>\n"
         "  <Node name=\"Cloisons \x81\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : octets hors de l'encodage déclaré "
         "(windows-1252) à la ligne 3."},
        // The file is whole: its accents stop the decoder of its encoding, not its end.
        {"us-ascii.xml",
         "<?xml version='1.0' encoding='US-ASCII'?>\n<TarveloCatalog>\n"
         "  <Node name=\"Cloisons \xE9paisses\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : octets hors de l'encodage déclaré "
         "(US-ASCII) à la ligne 3."},
        // The first cause is named, not bytes the decoder meets further on.
        {"syntax-before-bytes.xml",
         "<?xml version='1.0' encoding='windows-1252'?>\n<TarveloCatalog>\n"
         "  <Node name=\"Murs\"></Nod>\n  <Node name=\"Cloisons \x81\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : balise de fin « </Nod> » au lieu de "
         "« </Node> » à la ligne 3."},
        {"syntax-before-bytes-on-its-line.xml",
         "<?xml version='1.0' encoding='US-ASCII'?>\n<TarveloCatalog>\n"
         "  <Node name=\"Murs\"></Nod><Node name=\"Cloisons \xE9paisses\"/>\n"
         "</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : balise de fin « </Nod> » au lieu de "
         "« </Node> » à la ligne 3."},
        // The byte order mark wins over the declaration: its encoding is the one named.
        {"utf-16-declaring-utf-8.xml",
         utf16("<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog>\n  <Node name=\"") +
             QByteArray("\x00\xD8", 2) + utf16("Murs\"/>\n</TarveloCatalog>\n").mid(2),
         "Le fichier n'est pas un XML bien formé : octets hors de l'encodage déclaré "
         "(UTF-16LE) à la ligne 3."},
        // A declaration naming an encoding or a version no reader knows.
        {"unknown-encoding.xml",
         "<?xml version='1.0' encoding='ISO-8859-1-Windows-3.1-Latin-1'?>\n<TarveloCatalog>\n"
         "  <Node name=\"Murs\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : encodage « ISO-8859-1-Windows-3.1-Latin-1 » "
         "inconnu de l'éditeur à la ligne 1."},
        {"xml-2.0.xml",
         "<?xml version='2.0' encoding='UTF-8'?>\n<TarveloCatalog>\n  <Node name=\"Murs\"/>\n"
         "</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : version XML « 2.0 » inconnue de l'éditeur à la "
         "ligne 1."},
        // A declaration whose encoding or version is no name or number at all.
        {"empty-encoding.xml",
         "<?xml version=\"1.0\" encoding=\"\"?>\n<TarveloCatalog>\n  <Node name=\"Murs\"/>\n"
         "</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : nom d'encodage vide à la ligne 1."},
        {"encoding-no-name.xml",
         "<?xml version=\"1.0\" encoding=\"8859-1\"?>\n<TarveloCatalog>\n"
         "  <Node name=\"Murs\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : encodage « 8859-1 » inconnu de l'éditeur à la "
         "ligne 1."},
        {"version-no-number.xml",
         "<?xml version=\"abc\"?>\n<TarveloCatalog>\n  <Node name=\"Murs\"/>\n</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : version XML « abc » inconnue de l'éditeur à la "
         "ligne 1."},
        {"version-no-number-single-quotes.xml",
         "<?xml version='1.x' encoding='UTF-8'?>\n<TarveloCatalog>\n  <Node name=\"Murs\"/>\n"
         "</TarveloCatalog>\n",
         "Le fichier n'est pas un XML bien formé : version XML « 1.x » inconnue de l'éditeur à la "
         "ligne 1."},
    };
    TestEnvironment environment;
    for (const auto &test : cases) {
        const QString path = environment.write_file(QString::fromLatin1(test.name), test.content);
        const CatalogFileVerdict verdict = catalog_file_verdict(path);
        // The whole sentence is compared, line number included, so a change of wording or of line
        // counting shows here.
        EXPECT_EQ(verdict.reason.toStdString(), test.reason) << test.name;
        EXPECT_EQ(verdict.kind, QString()) << test.name;
    }
}

// What a hand-written catalog holds that the editor does not model (the writer writes the tree
// anew) is told at the check, by kind, with the line of the first; what the program writes
// itself, and namespace declarations, are kept.
TEST(CatalogFileCheck, ContentTheEditorDoesNotKeepIsNamed)
{
    // The root carries a namespace declaration and a schema location, which must not be reported.
    // The same prefix on another element, as in xsi:type on a Node, is.
    const QByteArray head =
        "<?xml version='1.0' encoding='UTF-8'?>\n"
        "<TarveloCatalog xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" Region=\"FR\" "
        "version=\"1.0\" xsi:noNamespaceSchemaLocation=\"../Xsd/TarveloCatalog.xsd\">\n";
    const QByteArray material =
        "    <Group name=\"M\"><GroupDef><Attribute id=\"83\" value=\"M\"/>"
        "<Attribute id=\"207\" value=\"d\"/></GroupDef>"
        "<Position name=\"C\"><PositionDef><Attribute id=\"83\" value=\"C\"/></PositionDef>"
        "</Position><Link name=\"L\"/></Group>\n";
    const QByteArray links = "  <Links><LinkDef name=\"L\"><Position name=\"P\"><PositionDef>"
                             "<Attribute id=\"83\" value=\"P\"/></PositionDef></Position>"
                             "</LinkDef></Links>\n";
    // Puts the tested content inside a folder, among elements that are all known, so any report
    // can only come from what the case adds.
    const auto catalog = [&](const QByteArray &before, const QByteArray &inside) {
        return before + head + links + "  <Node name=\"Murs\" comment=\"c\">\n" + material +
               inside + "  </Node>\n</TarveloCatalog>\n";
    };
    // Null, and equal to the empty text once converted for the comparison.
    const QString kept_everything;
    // The first arg() fills %1 with the kinds and the second %2 with the line of the earliest one
    // found.
    const QString told = "Ce catalogue contient des données que l'éditeur ne conserve pas : %1 (la "
                         "première à la ligne %2). Elles seront perdues au premier "
                         "enregistrement ; d'ici là, le fichier reste tel quel.";
    const struct
    {
        const char *name;
        QByteArray content;
        QString unkept;
    } cases[] = {
        {"kept whole", catalog("", ""), kept_everything},
        {"comment", catalog("", "    <!-- à revoir -->\n"), told.arg("commentaires").arg(6)},
        {"comment before the root",
         catalog("", "").replace("?>\n<TarveloCatalog", "?>\n<!-- à la main -->\n<TarveloCatalog"),
         told.arg("commentaires").arg(2)},
        {"processing instruction", catalog("", "    <?tarvelo garder?>\n"),
         told.arg("instructions de traitement").arg(6)},
        {"CDATA",
         catalog("", "    <Group name=\"N\"><GroupDef><Attribute id=\"83\" "
                     "value=\"N\"><![CDATA[x]]></Attribute></GroupDef></Group>\n"),
         told.arg("sections CDATA").arg(6)},
        {"CDATA over several lines",
         catalog("", "    <Node name=\"N\"><![CDATA[x\ny\nz]]></Node>\n"),
         told.arg("sections CDATA").arg(6)},
        {"text", catalog("", "    Murs porteurs\n"), told.arg("texte entre les éléments").arg(6)},
        {"document type",
         catalog("", "").replace("?>\n<TarveloCatalog",
                                 "?>\n<!DOCTYPE TarveloCatalog>\n<TarveloCatalog"),
         told.arg("déclaration de type de document").arg(2)},
        {"unknown element", catalog("", "    <Note>à revoir</Note>\n"),
         told.arg("éléments XML inconnus").arg(6)},
        {"unknown element in a group",
         catalog("", "    <Group name=\"N\"><GroupDef><Attribute id=\"83\" value=\"N\"/>"
                     "</GroupDef><Note>x</Note></Group>\n"),
         told.arg("éléments XML inconnus").arg(6)},
        {"unknown element whose tag spans lines",
         catalog("", "    <Note\n      auteur=\"moi\"\n      date=\"hier\">x</Note>\n"),
         told.arg("éléments XML inconnus").arg(6)},
        {"unknown attribute on a later line of its tag",
         catalog("", "    <Group name=\"N\"\n           auteur=\"moi\"><GroupDef>"
                     "<Attribute id=\"83\" value=\"N\"/></GroupDef></Group>\n"),
         told.arg("attributs XML inconnus").arg(6)},
        {"unknown attribute",
         catalog("", "    <Group name=\"N\" auteur=\"moi\"><GroupDef>"
                     "<Attribute id=\"83\" value=\"N\"/></GroupDef></Group>\n"),
         told.arg("attributs XML inconnus").arg(6)},
        {"prefixed attribute", catalog("", "    <Node name=\"N\" xsi:type=\"t\"/>\n"),
         told.arg("attributs XML inconnus").arg(6)},
        {"every kind, in order",
         catalog("", "    <Note/>\n    <Node name=\"N\" auteur=\"moi\"/>\n    x\n"
                     "    <?pi?>\n    <!-- c -->\n    <Node name=\"O\"><![CDATA[y]]></Node>\n"),
         told.arg("commentaires, instructions de traitement, sections CDATA, texte entre les "
                  "éléments, éléments XML inconnus, attributs XML inconnus")
             .arg(6)},
    };
    TestEnvironment environment;
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // The same path is written again for each case, so every verdict has to come from the file
        // as it now stands.
        const QString path = environment.write_file("Maison.xml", test.content);
        const CatalogFileVerdict verdict = catalog_file_verdict(path);
        // Content that will be lost is no fault: the file stays accepted, with no error and its
        // usual kind, and only `unkept` speaks of it.
        EXPECT_EQ(verdict.error.toStdString(), "");
        EXPECT_EQ(verdict.kind, catalog_kind_xml_o);
        EXPECT_EQ(verdict.unkept.toStdString(), test.unkept.toStdString());
    }
    // The catalogs the program wrote are kept whole.
    for (const char *sample : {"/C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml",
                               "/C/ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/"
                               "Tarvelo.xml"}) {
        SCOPED_TRACE(sample);
        const CatalogFileVerdict verdict =
            catalog_file_verdict(QString::fromUtf8(QUILLORY_SAMPLE) + QString::fromUtf8(sample));
        // Requires some kind rather than a given one: it shows that the file was really read, as
        // an empty `unkept` alone could also come from a refused file.
        EXPECT_FALSE(verdict.kind.isEmpty());
        EXPECT_EQ(verdict.unkept.toStdString(), "");
    }
}
