/*
 * Drives the code that reads a catalog's display entries and the code that turns icon texts into
 * picture paths. The matcher tests parse a small XML text, keep the document alive in the test,
 * and ask a DisplayMatcher for entries below a parent node; the matcher remembers what it has
 * handed out, so the order of the queries is part of each test. The flag tests call static readers
 * on single entries. The icon tests point the global icon folder at a temporary one and put the
 * old value back afterwards.
 */
#include "catalogfiles.h"

#include "document/catalogtags.h"
#include "document/displayicons.h"
#include "document/displaymatcher.h"

#include "foundation/elementkinds.h"
#include "foundation/maindatas.h"
#include "foundation/xmltools.h"
#include "support/testenvironment.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A picture of `width` x `height` transparent pixels.
QString write_png(const QString &path, int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled before it is saved.
    picture.fill(Qt::transparent);
    picture.save(path, "PNG");
    return path;
}

// The nodes found later belong to the returned document, so each test keeps it in a local variable
// for as long as it uses them.
XmlDocument parse(const QByteArray &content)
{
    return xml_parse_bytes(content, "display");
}

// Joins name and icon, so that two entries of the same name can be told apart: the second "Two"
// reads "Two/2". A null entry reads "none", which lets a miss be compared like a hit.
QString name_of(xmlNodePtr entry)
{
    return entry ? xml_attribute(entry, catalog_key::name) + "/" +
                       xml_attribute(entry, catalog_key::icon)
                 : QString("none");
}

} // namespace

TEST(DisplayMatcher, SameNamedSiblingsTakeEntriesInOrder)
{
    // The Group named "Two" stands beside the Nodes of that name: it must neither serve as their
    // third entry nor be used up by their queries.
    const XmlDocument document = parse(R"(<Quillorie>
        <Node name="Two" icon="1"/><Node name="Two" icon="2"/>
        <Node name="One" icon="a"/>
        <Group name="Two"/>
    </Quillorie>)");
    DisplayMatcher matcher(document.root());
    // Three rows, two entries: the third row has none.
    EXPECT_EQ(name_of(matcher.find_entry(matcher.root(), catalog_tag::node, "Two")), "Two/1");
    // The same query as the line before gives the next entry, because the matcher keeps its place
    // for this parent, tag and name.
    EXPECT_EQ(name_of(matcher.find_entry(matcher.root(), catalog_tag::node, "Two")), "Two/2");
    EXPECT_EQ(name_of(matcher.find_entry(matcher.root(), catalog_tag::node, "Two")), "none");
    // Three rows, one entry: all three share it.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(name_of(matcher.find_entry(matcher.root(), catalog_tag::node, "One")), "One/a");
    // Tag and exact name both count.
    EXPECT_NE(matcher.find_entry(matcher.root(), catalog_tag::group, "Two"), nullptr);
    EXPECT_EQ(matcher.find_entry(matcher.root(), catalog_tag::node, "one"), nullptr);
    // A null parent gives a null entry, so a caller whose folder had no entry can go on asking for
    // its children.
    EXPECT_EQ(matcher.find_entry(nullptr, catalog_tag::node, "One"), nullptr);
}

TEST(DisplayMatcher, LinksFallBackOnTheOlderTagAndNamesMayHoldQuotes)
{
    // The parser decodes &quot;, so the name searched below holds both kinds of quotes. "K" is
    // written under both tags, and just the older one is selected: reading "not selected" for it
    // proves that the Link entry was taken.
    const XmlDocument document = parse(R"(<Quillorie><Group name="M">
        <link name="L 'x' &quot;y&quot;" selected="True"/>
        <Link name="K"/><link name="K" selected="True"/>
    </Group></Quillorie>)");
    DisplayMatcher matcher(document.root());
    xmlNodePtr group = matcher.find_entry(matcher.root(), catalog_tag::group, "M");
    ASSERT_NE(group, nullptr);
    xmlNodePtr legacy = matcher.find_entry(group, catalog_tag::link, "L 'x' \"y\"");
    ASSERT_NE(legacy, nullptr);
    EXPECT_TRUE(DisplayMatcher::selected(legacy));
    // A Link entry of the name exists: the older tag is not looked at.
    EXPECT_FALSE(DisplayMatcher::selected(matcher.find_entry(group, catalog_tag::link, "K")));
}

TEST(DisplayMatcher, FewOrManyChildrenAnswerAlike)
{
    // A parent with few children is searched in place until a name has several entries; one
    // with many is indexed at once. Both give the same entries in the same order.
    for (const int extra : {0, 12}) {
        // Six elements, or eighteen with the extra ones. Among them are a name with two entries,
        // an entry without a name, an escaped ampersand and a link under its older tag.
        QByteArray children = R"(<Position name="P" icon="p"/><Position name="Q" icon="1"/>
            <Position icon="unnamed"/><Position name="Q" icon="2"/><link name="L" icon="l"/>
            <Position name="R &amp; S" icon="rs"/>)";
        for (int index = 0; index < extra; ++index)
            children += "<Position name=\"X" + QByteArray::number(index) + "\"/>";
        const XmlDocument document =
            parse("<Quillorie><Group name=\"M\">" + children + "</Group></Quillorie>");
        DisplayMatcher matcher(document.root());
        xmlNodePtr group = matcher.find_entry(matcher.root(), catalog_tag::group, "M");
        ASSERT_NE(group, nullptr);
        // All queries go through one matcher, so each answer depends on those before it. The
        // result is a std::string, which a failed check prints as readable text.
        const auto find = [&](const char *tag, const QString &name) {
            return name_of(matcher.find_entry(group, tag, name)).toStdString();
        };
        SCOPED_TRACE(extra);
        EXPECT_EQ(find(catalog_tag::position, "P"), "P/p");
        EXPECT_EQ(find(catalog_tag::position, "P"), "P/p");
        EXPECT_EQ(find(catalog_tag::position, "R & S"), "R & S/rs");
        EXPECT_EQ(find(catalog_tag::link, "L"), "L/l");
        // An empty name finds nothing, although one Position has no name at all.
        EXPECT_EQ(find(catalog_tag::position, ""), "none");
        EXPECT_EQ(find(catalog_tag::position, "Q"), "Q/1");
        EXPECT_EQ(find(catalog_tag::position, "Q"), "Q/2");
        EXPECT_EQ(find(catalog_tag::position, "Q"), "none");
        // "Q" is used up by now, and "P" still answers: the place reached is kept for each name,
        // not for the parent as a whole.
        EXPECT_EQ(find(catalog_tag::position, "P"), "P/p");
        EXPECT_EQ(find(catalog_tag::group, "P"), "none");
    }
}

TEST(DisplayMatcher, FlagsAndIconTextsWithTheirOlderForms)
{
    const XmlDocument document = parse(R"(<Quillorie>
        <Node name="a" expanded="True" selected="True" icon="x.png"/>
        <Node name="b" expanded="False" deplier="True" icon="" icone_dossier="old.png"/>
        <Node name="c" deplier="True" icone_dossier="old.png"/>
        <Node name="d" expanded="true" selected="1"/>
    </Quillorie>)");
    // Finds the entry without a matcher, so that the readers are tested alone. The type check
    // skips the whitespace between the elements, which the parser may keep as text nodes.
    const auto entry = [&document](const QString &name) {
        for (xmlNodePtr child = document.root()->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE && xml_attribute(child, "name") == name)
                return child;
        return xmlNodePtr(nullptr);
    };
    // An older attribute counts when the newer one is absent, not when it is "False" or empty: "b"
    // stays folded with an empty icon despite its older attributes, while "c" takes both of them.
    // The flags want the exact text "True", so the "true" and "1" of "d" read as false.
    const struct
    {
        const char *name;
        bool expanded;
        bool selected;
        QString icon;
    } cases[] = {{"a", true, true, "x.png"},
                 {"b", false, false, ""},
                 {"c", true, false, "old.png"},
                 {"d", false, false, ""}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(DisplayMatcher::expanded(entry(test.name)), test.expanded);
        EXPECT_EQ(DisplayMatcher::selected(entry(test.name)), test.selected);
        EXPECT_EQ(DisplayMatcher::icon_text(entry(test.name)), test.icon);
    }
}

class DisplayIconsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The icon folder is a global of the program: it is saved here and restored in TearDown,
        // or later tests would look into a deleted folder. It ends with a slash because file names
        // are appended to it directly.
        saved_icon_path = app_icon_path;
        app_icon_path = environment.make_folder("program/icons") + "/";
        environment.write_file("program/icons/icon_97.png", "png");
        environment.write_file("program/icons/icon_12.png", "png");
    }
    void TearDown() override { app_icon_path = saved_icon_path; }

    TestEnvironment environment;
    QString saved_icon_path;
};

TEST_F(DisplayIconsTest, IconsWrittenAndReadBack)
{
    environment.make_folder("pictures");
    const QString picture = write_png(environment.root() + "/pictures/wall.png", 32, 32);
    // Each row goes from a path to the text written in the file and back. A picture of the
    // program's resources or icon folder is written as its bare name, one from elsewhere keeps its
    // full path, and the folder icon keeps its resource path. An empty path comes back as the
    // folder icon.
    const struct
    {
        QString icon_path;
        QString text;
        QString read_back;
    } cases[] = {
        {folder_icon, ":/Images/folder.png", folder_icon},
        {QString(), QString(), folder_icon},
        {":/Images/material.png", "material.png", ":/Images/material.png"},
        {app_icon_path + "icon_12.png", "icon_12.png", app_icon_path + "icon_12.png"},
        {picture, picture, picture},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.icon_path.toStdString());
        EXPECT_EQ(DisplayIcons::icon_text(test.icon_path), test.text);
        EXPECT_EQ(DisplayIcons::find_img(test.text), test.read_back);
    }
}

TEST_F(DisplayIconsTest, LegacyNamesAndMissingPictures)
{
    EXPECT_EQ(DisplayIcons::find_img("folder.png"), folder_icon);
    // This older name leads to a numbered icon, with or without its extension. Another name
    // without an extension, such as "icon_12", gets ".png".
    EXPECT_EQ(DisplayIcons::find_img("pièce"), app_icon_path + "icon_97.png");
    EXPECT_EQ(DisplayIcons::find_img("pièce.png"), app_icon_path + "icon_97.png");
    EXPECT_EQ(DisplayIcons::find_img("icon_12"), app_icon_path + "icon_12.png");
    // A missing picture gives an empty path, not the folder icon.
    EXPECT_EQ(DisplayIcons::find_img("absent.png"), QString());
    EXPECT_EQ(DisplayIcons::find_img("/no/such/picture.png"), QString());

    // Each text is resolved once: a picture that appears later is not seen.
    DisplayIcons icons;
    EXPECT_EQ(icons.resolve("late.png"), QString());
    environment.write_file("program/icons/late.png", "png");
    EXPECT_EQ(icons.resolve("late.png"), QString());
    // The static search keeps no memory, so it sees the file that the object above still reports
    // as missing.
    EXPECT_EQ(DisplayIcons::find_img("late.png"), app_icon_path + "late.png");
}

// A display file comes with the catalog, from anywhere: the pictures it names are weighed by the
// size their header claims before anything is decoded, and one that claims more than an icon
// holds, or tells no size, shows the standard folder icon.
TEST_F(DisplayIconsTest, PicturesClaimingMoreThanAnIconShowTheStandardFolderIcon)
{
    const QString folder = environment.make_folder("pictures") + "/";
    QFile::copy(QStringLiteral(QUILLORY_FIXTURES "/document/icon-claims-20000-by-20000-pixels.png"),
                folder + "huge.png");
    // The limit is 1024 pixels a side, itself included: 1025 by 1024 is refused for one pixel of
    // width.
    const struct
    {
        QString path;
        bool shown;
    } cases[] = {
        {write_png(folder + "small.png", 16, 16), true},
        {write_png(folder + "largest.png", 1024, 1024), true},
        {write_png(folder + "wider.png", 1025, 1024), false},
        {folder + "huge.png", false},
        {environment.write_file("pictures/not-a-picture.png", "png"), false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.path.toStdString());
        const QString found = DisplayIcons::find_img(test.path);
        EXPECT_EQ(found, test.shown ? test.path : folder_icon);
        // A new object has no remembered answer, so its result comes from its own look at the
        // picture and must agree with the static search.
        DisplayIcons icons;
        EXPECT_EQ(icons.resolve(test.path), found);
    }
}
