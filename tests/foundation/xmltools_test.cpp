/*
 * Runs the XML helpers on files placed under the test environment's root and compares exact bytes,
 * node contents and the wording and number of reported messages. Within a test the message count
 * is a running total, so the order of its calls matters. Reading, parsing from memory and
 * validation are set against each other on the same input, and the bytes of a written tree serve
 * as the reference for the stream writer. The last part pins down which characters XML 1.0 cannot
 * hold, how they are replaced in plain text, and that a stream given one gives up without touching
 * the target.
 */
#include "foundation/readlimits.h"
#include "foundation/xmlcharacters.h"
#include "foundation/xmlstreamwriter.h"
#include "foundation/xmltools.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives a marker instead of empty bytes, so a failed comparison tells
// a missing file from an empty one.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// libxml2 keeps names as UTF-8 in unsigned characters, hence the cast. The node must not be null.
// A text node answers too, with the fixed name "text".
QString name_of(xmlNodePtr node)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(node->name));
}

} // namespace

// GoogleTest builds a new fixture for each test, so files and recorded messages do not carry over
// from one to the next. The environment is declared first and therefore outlives the message
// record.
class XmlToolsTest : public ::testing::Test
{
protected:
    TestEnvironment environment;
    RecordedMessages messages;
};

TEST_F(XmlToolsTest, WriterUsesTheProgramsDeclarationIndentationAndFinalLineEnd)
{
    // The blanks and line breaks between these elements are uneven. None of them shows in the
    // expected text, because the reader drops blank text and the writer indents afresh.
    const QString source = environment.write_file(
        "in.xml", "<?xml version=\"1.0\"?>\n<TarveloCatalog a=\"1\" b=\"2\">   <Node>\n<Empty/>"
                  "<Text>Bâti &amp; co</Text></Node>\n</TarveloCatalog>");
    const XmlDocument document = xml_get_root(source);
    ASSERT_TRUE(document);
    const QString target = environment.root() + "/out.xml";
    ASSERT_TRUE(xml_write_root(target, document));
    // Whole bytes are compared because an XML parser would see no difference in the quotes of the
    // declaration, the indentation or the final line end.
    EXPECT_EQ(read(target),
              QString::fromUtf8("<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
                                "<TarveloCatalog a=\"1\" b=\"2\">\n"
                                "  <Node>\n"
                                "    <Empty/>\n"
                                "    <Text>Bâti &amp; co</Text>\n"
                                "  </Node>\n"
                                "</TarveloCatalog>\n")
                  .toUtf8());

    // An element below the root is written as the root of a new document.
    ASSERT_TRUE(xml_write_root(target, document.root()->children, QStringLiteral("UTF-8"), true));
    // Depth is counted from the element given, so Empty moves from four blanks in the first file
    // to two here. The last argument turns standalone from no to yes.
    EXPECT_EQ(read(target),
              QByteArray("<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n"
                         "<Node>\n  <Empty/>\n  <Text>Bâti &amp; co</Text>\n</Node>\n"));
}

TEST_F(XmlToolsTest, WriterEncodesUtf16WithAByteOrderMark)
{
    XmlDocument document = XmlDocument::create("Menu");
    xmlNewTextChild(document.root(), nullptr, BAD_CAST "Item", BAD_CAST "Éditeur");
    const QByteArray bytes = xml_to_bytes(document.get(), "UTF-16");
    // FF FE is the little endian mark. The decoding below skips exactly these two bytes, so the
    // test stops here if they are absent.
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    // The length is counted in 16-bit units, not bytes: 100 bytes would give (100 - 2) / 2 = 49
    // units.
    const QString text = QString::fromUtf16(
        reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_EQ(text, QString::fromUtf8("<?xml version='1.0' encoding='UTF-16' standalone='no'?>\n"
                                      "<Menu>\n  <Item>Éditeur</Item>\n</Menu>\n"));
    // A character the encoding lacks becomes a character reference.
    const QByteArray latin = xml_to_bytes(document.get(), "ISO-8859-1");
    // É exists in ISO-8859-1 as the byte C9, so either spelling is accepted. The literal is split
    // because "\xC9d" would take the d as a further hexadecimal digit.
    EXPECT_TRUE(latin.contains("&#xC9;diteur") || latin.contains("\xC9"
                                                                 "diteur"));
    xmlNewTextChild(document.root(), nullptr, BAD_CAST "Euro", BAD_CAST "€");
    const QByteArray euro = xml_to_bytes(document.get(), "ISO-8859-1");
    // The euro sign is U+20AC, which is 8364 in decimal, and ISO-8859-1 has no byte for it.
    EXPECT_TRUE(euro.contains("&#8364;")) << euro.toStdString();
}

TEST_F(XmlToolsTest, WriteFailureIsReportedAndLeavesNoFile)
{
    const XmlDocument document = XmlDocument::create("Root");
    EXPECT_FALSE(xml_write_root(environment.root() + "/missing/folder/out.xml", document));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).message,
              QString("Le fichier %1/missing/folder/out.xml n'a pas pu être écrit : Le fichier "
                      "ou le dossier n'existe pas.")
                  .arg(environment.root()));
    EXPECT_FALSE(xml_write_root(QString(), document));
    EXPECT_FALSE(
        xml_write_root(environment.root() + "/out.xml", XmlDocument(), "UTF-8", false, false));
    // Still the one message from the missing folder: neither the empty path nor the empty document
    // added another.
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(XmlToolsTest, ParseErrorsAndUnreadableFilesAreToldOnlyWhenAsked)
{
    const QString broken = environment.write_file("broken.xml", "<a><b></a>");
    EXPECT_FALSE(xml_get_root(broken));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(xml_get_root(broken, true, true));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).message,
              QString::fromUtf8("Une erreur a été détecté dans le fichier"));
    EXPECT_TRUE(messages.at(0).details.toString().contains("line 1"));

    EXPECT_FALSE(xml_get_root(environment.root() + "/absent.xml", true, true));
    // Stops the test if the second message is absent, since reading index 1 would then be out of
    // range.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(1).message, "Le fichier est inaccessible");

    // The validation read is silent about a missing file only.
    EXPECT_FALSE(validation_fichier_xml(environment.root() + "/absent.xml"));
    EXPECT_EQ(messages.size(), 2);
    EXPECT_FALSE(validation_fichier_xml(broken));
    // Validation reports the broken file without being asked to, whereas xml_get_root needed its
    // flags for that.
    EXPECT_EQ(messages.size(), 3);
    EXPECT_FALSE(xml_get_root(QString()));
}

TEST_F(XmlToolsTest, ValidationKeepsBlankTextAndGetRootDropsIt)
{
    const QString path = environment.write_file("blank.xml", "<a>\n  <b>x</b>\n</a>");
    const XmlDocument kept = validation_fichier_xml(path);
    ASSERT_TRUE(kept);
    // The first child is the line break and two blanks that stand before b.
    EXPECT_EQ(kept.root()->children->type, XML_TEXT_NODE);
    const XmlDocument dropped = xml_get_root(path);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(name_of(dropped.root()->children), "b");
    // With false as second argument the blank text stays. The temporary document lives until the
    // end of the full expression, so the node is still valid while its name is copied.
    EXPECT_EQ(name_of(xml_get_root(path, false).root()->children), "text");
}

TEST_F(XmlToolsTest, DocumentsDeclaringEntitiesAreRefusedAndExternalOnesNeverLoaded)
{
    // An entity used in many values was expanded again at every read of each: a 200 KB file
    // took 25 s to read. Declaring one is enough to be refused; a bare document type is not.
    const QString secret = environment.write_file("secret.txt", "top secret");
    // Each level repeats the one below five times: l2 stands for 5 x 5 = 25 times "lol", or 75
    // characters.
    const QByteArray laughs = "<!ENTITY l0 \"lol\"><!ENTITY l1 \"&l0;&l0;&l0;&l0;&l0;\">"
                              "<!ENTITY l2 \"&l1;&l1;&l1;&l1;&l1;\">";
    // One case for each form of declaration: an external entity, nested internal ones, one that is
    // never used and a parameter entity.
    const struct
    {
        const char *name;
        QByteArray content;
    } refused[] = {
        {"external.xml", "<!DOCTYPE a [<!ENTITY ext SYSTEM \"file://" + secret.toUtf8() +
                             "\">]>\n<a><b>&ext;</b></a>"},
        {"internal.xml", "<!DOCTYPE a [" + laughs + "]>\n<a v=\"&l2;\"><b v=\"&l2;\"/></a>"},
        {"unused.xml", "<!DOCTYPE a [<!ENTITY word \"inner\">]>\n<a/>"},
        {"parameter.xml", "<!DOCTYPE a [<!ENTITY % p \"x\">]>\n<a/>"},
    };
    // Each document goes through both the file and the memory route, so the refusal cannot depend
    // on where the bytes come from.
    for (const auto &test : refused) {
        SCOPED_TRACE(test.name);
        const QByteArray content = "<?xml version=\"1.0\"?>\n" + test.content;
        EXPECT_FALSE(xml_get_root(environment.write_file(test.name, content)));
        QString error;
        EXPECT_FALSE(xml_parse_bytes(content, test.name, true, &error));
        EXPECT_EQ(error, "the document declares entities");
    }
    EXPECT_TRUE(messages.isEmpty());
    const XmlDocument bare = xml_parse_bytes("<!DOCTYPE a SYSTEM \"file://" + secret.toUtf8() +
                                                 "\">\n<a v=\"x &amp; &#233;\"/>",
                                             "bare");
    ASSERT_TRUE(bare);
    // &amp; is predefined and &#233; is a character reference. Neither needs a declaration, so
    // both still resolve in an accepted document.
    EXPECT_EQ(xml_attribute(bare.root(), "v"), QString::fromUtf8("x & é"));
    EXPECT_FALSE(xml_to_bytes(bare.get()).contains("top secret"));
}

TEST_F(XmlToolsTest, FilesTooLargeToBeReadWholeAreRefusedBeforeReading)
{
    const QString path = environment.write_file("big.xml", "<a/>");
    QFile file(path);
    // Sparse: nothing of it is written to disk.
    ASSERT_TRUE(file.resize(xml_file_size_limit + 1));
    EXPECT_FALSE(xml_get_root(path));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(xml_get_root(path, true, true));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).message, "Le fichier est inaccessible");
    // One byte over the limit is shown as 1025 Mo: the size is rounded up, so a refused file does
    // not appear to be exactly at the limit.
    EXPECT_TRUE(messages.at(0).details.toString().endsWith(
        "Le fichier est trop volumineux : 1025 Mo, quand le programme en lit au plus 1024 Mo."))
        << messages.at(0).details.toString().toStdString();
    // The limit itself is allowed. Only the size check is called here, which avoids reading a file
    // of 1024 Mo.
    ASSERT_TRUE(file.resize(xml_file_size_limit));
    EXPECT_EQ(file_size_refusal(path), QString());
}

TEST_F(XmlToolsTest, ElementTextAccessors)
{
    const XmlDocument document =
        xml_parse_bytes("<a><b>text<i/>tail</b><c/><d><![CDATA[x<y]]></d></a>", "memory");
    ASSERT_TRUE(document);
    // These pointers belong to the document. Stepping by next reaches c and d directly because no
    // blank text lies between the elements.
    xmlNodePtr b = document.root()->children;
    xmlNodePtr c = b->next;
    xmlNodePtr d = c->next;
    // Only the text before the i element is returned; "tail" is a separate node after it.
    EXPECT_EQ(xml_get_value(b), "text");
    EXPECT_TRUE(get_value_is_valid(b));
    EXPECT_EQ(xml_get_value(c), QString());
    // An empty element and a null node both read as an empty string, so this second function is
    // what tells that there is no value.
    EXPECT_FALSE(get_value_is_valid(c));
    EXPECT_EQ(xml_get_value(d), "x<y");
    EXPECT_FALSE(get_value_is_valid(nullptr));
    EXPECT_EQ(xml_get_value(nullptr), QString());
}

TEST_F(XmlToolsTest, StreamedDocumentsHaveTheBytesOfWrittenTrees)
{
    // One document as a tree and as a stream: namespaces, escapes, characters beyond ASCII,
    // empty and nested elements, attributes in the order given.
    XmlDocument tree = XmlDocument::create("Root");
    xmlNsPtr xsi =
        xmlNewNs(tree.root(), BAD_CAST "http://www.w3.org/2001/XMLSchema-instance", BAD_CAST "xsi");
    // b is set before a, so a writer that sorted attributes would be caught.
    xml_set_attribute(tree.root(), "b", "2");
    xml_set_attribute(tree.root(), "a", "1");
    xmlNewNsProp(tree.root(), xsi, BAD_CAST "noNamespaceSchemaLocation", BAD_CAST "x.xsd");
    xmlNodePtr first = xmlNewChild(tree.root(), nullptr, BAD_CAST "Node", nullptr);
    // A line break or tab written bare in an attribute would be read back as a blank, so escaping
    // matters here. The last character lies beyond 16 bits: two units in a QString, four bytes in
    // UTF-8.
    const QString awkward = QString::fromUtf8("a & b <c> \"d\" 'e'\n\tBâti € \xF0\x9D\x84\x9E");
    xml_set_attribute(first, "name", awkward);
    xmlNodePtr second = xmlNewChild(tree.root(), nullptr, BAD_CAST "Node", nullptr);
    xmlNewChild(xmlNewChild(second, nullptr, BAD_CAST "Group", nullptr), nullptr,
                BAD_CAST "GroupDef", nullptr);
    const QString tree_path = environment.root() + "/tree.xml";
    ASSERT_TRUE(xml_write_root(tree_path, tree));

    // Same namespace and attributes as the tree's root but no children: it supplies the start tag
    // only, and the calls in the callback supply the content.
    XmlDocument template_root = XmlDocument::create("Root");
    xmlNsPtr template_xsi = xmlNewNs(
        template_root.root(), BAD_CAST "http://www.w3.org/2001/XMLSchema-instance", BAD_CAST "xsi");
    xml_set_attribute(template_root.root(), "b", "2");
    xml_set_attribute(template_root.root(), "a", "1");
    xmlNewNsProp(template_root.root(), template_xsi, BAD_CAST "noNamespaceSchemaLocation",
                 BAD_CAST "x.xsd");
    const QString stream_path = environment.root() + "/stream.xml";
    ASSERT_TRUE(xml_write_stream(stream_path, [&](XmlStreamWriter &writer) {
        writer.start_element_of(template_root.root());
        writer.start_element("Node");
        writer.attribute("name", awkward);
        writer.end_element();
        // Copies a ready-made subtree while Root is open, so its lines must be indented from depth
        // one to match the tree file.
        writer.write_element(second);
        writer.end_element();
        return true;
    }));
    EXPECT_EQ(read(stream_path), read(tree_path));
    // Two unreadable files would also compare equal, as both would give the marker; this check
    // rules that out.
    EXPECT_TRUE(read(stream_path).contains("Bâti € \xF0\x9D\x84\x9E"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(XmlToolsTest, FailedStreamIsReportedAndLeavesTheOldFile)
{
    const QString path = environment.write_file("stream/out.xml", "old");
    EXPECT_FALSE(xml_write_stream(path, [](XmlStreamWriter &writer) {
        writer.start_element("Root");
        return false;
    }));
    EXPECT_EQ(read(path), "old");
    ASSERT_EQ(messages.size(), 1);
    // The callback returned false without any error in the writer, so the message carries a
    // general reason.
    EXPECT_EQ(
        messages.at(0).message,
        QString("Le fichier %1 n'a pas pu être écrit : the document cannot be written").arg(path));
    // Hidden files are listed too, so a temporary file left behind by the abandoned write would
    // show up.
    EXPECT_EQ(QDir(environment.root() + "/stream").entryList(QDir::Files | QDir::Hidden),
              QStringList{"out.xml"});
    EXPECT_FALSE(xml_write_stream(
        environment.root() + "/missing/folder/out.xml", [](XmlStreamWriter &) { return true; },
        false));
    EXPECT_EQ(messages.size(), 1);
}

// What a spreadsheet cell or a pasted text may carry and XML 1.0 cannot hold.
TEST(XmlCharacters, AVerticalTabIsALineBreakAControlCharacterBetweenWordsABlankTheOthersGo)
{
    // Characters that are not controls, such as U+FFFE or half a surrogate pair, vanish without a
    // blank. In the case x, D834, y, DD1E the two halves are not adjacent, so each is dropped and
    // "xy" remains.
    const struct
    {
        QString text;
        bool storable;
        QString stored;
        // Names the first offending character in the original text, and is empty exactly when the
        // text is storable. For a, 1F, FFFE, b, FFFF it is U+001F, although three characters are
        // refused.
        QString first;
    } cases[] = {
        {"Béton\tbanché\r\n", true, "Béton\tbanché\r\n", ""},
        {"Ligne 1\vLigne 2", false, "Ligne 1\nLigne 2", "U+000B"},
        {"Saut\fde page", false, "Saut de page", "U+000C"},
        {"\fpage\f suivante\f\f", false, "page suivante", "U+000C"},
        {QString::fromUtf8("avant\0après", 12), false, "avant après", "U+0000"},
        {QString("a") + QChar(0x1F) + QChar(0xFFFE) + "b" + QChar(0xFFFF), false, "a b", "U+001F"},
        // Any other control character between two words keeps them apart as a form feed does,
        // one blank for a run of them; at an end or beside a blank it goes.
        {QString("un") + QChar(0x1F) + "deux" + QChar(0x01) + "trois", false, "un deux trois",
         "U+001F"},
        {QString("un") + QChar(0x1F) + QChar(0x01) + QChar(0x02) + "deux", false, "un deux",
         "U+001F"},
        {QChar(0x01) + QString("début fin") + QChar(0x1F), false, "début fin", "U+0001"},
        {"mot\x1B mot \x1Bmot", false, "mot mot mot", "U+001B"},
        {QString("a") + QChar(0x1F) + QChar(0xFFFE) + " b", false, "a b", "U+001F"},
        {QString("a") + QChar(0x0E) + QChar(0xD834) + "b", false, "a b", "U+000E"},
        {QString::fromUtf8("clé \xF0\x9D\x84\x9E"), true, QString::fromUtf8("clé \xF0\x9D\x84\x9E"),
         ""},
        {QString("x") + QChar(0xD834) + "y" + QChar(0xDD1E), false, "xy", "U+D834"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.text.toStdString());
        EXPECT_EQ(XmlCharacters::storable(test.text), test.storable);
        EXPECT_EQ(XmlCharacters::storable_form(test.text), test.stored);
        EXPECT_EQ(XmlCharacters::first_unstorable(test.text), test.first);
    }
}

// A streamed value XML cannot hold fails the write: the file stays as it was.
TEST_F(XmlToolsTest, AStreamedValueXmlCannotHoldLeavesTheOldFile)
{
    const QString path = environment.write_file("stream/out.xml", "old");
    // The explicit length 3 is needed because a plain literal would end at the zero byte and leave
    // just "a".
    for (const QString &value : {QString("a\vb"), QString::fromUtf8("a\0b", 3)}) {
        bool refused = false;
        EXPECT_FALSE(xml_write_stream(
            path,
            [&value, &refused](XmlStreamWriter &writer) {
                writer.start_element("Root");
                writer.attribute("name", value);
                // A refused character must be recorded as well, which shows that the value caused
                // the failure and not the file.
                refused = writer.failed() && !writer.refused_character().isEmpty();
                return !writer.failed();
            },
            false));
        EXPECT_TRUE(refused);
        // Both rounds use the same path, so the old content must survive the first for the second
        // to start from it.
        EXPECT_EQ(read(path), "old");
    }
}
