/*
 * Checks the index that answers, by material name, how many links name it, which description it
 * has and whether it exists. Each test builds an XML tree, adds its root to an index and then
 * queries it. The code attribute given to the constructor decides which name a material bears.
 */
#include "catalogfiles.h"

#include "document/cataloglinkindex.h"

#include "foundation/xmltools.h"

#include <gtest/gtest.h>

TEST(CatalogLinkIndex, CountsDescriptionsAndMaterialNames)
{
    const XmlDocument document = xml_parse_bytes(R"(<TarveloCatalog>
      <Links><LinkDef name="Orphan"/><LinkDef name="B 'q' &quot;r&quot;"/></Links>
      <Node name="F">
        <Group name="ignored"><GroupDef>
          <Attribute id="83" value="A"/><Attribute id="500" value="B 'q' &quot;r&quot;"/>
          <Attribute id="207" value="first"/>
        </GroupDef><Link name="B 'q' &quot;r&quot;"/></Group>
        <Group name="B 'q' &quot;r&quot;"><GroupDef>
          <Attribute id="207" value="second"/><Attribute id="83" value="B 'q' &quot;r&quot;"/>
        </GroupDef><Link name="A"/><Link name="B 'q' &quot;r&quot;"/></Group>
        <Group name="C"><GroupDef><Attribute id="83" value="C"/></GroupDef></Group>
        <Group name="D"><GroupDef><Attribute id="83" value="A"/></GroupDef></Group>
      </Node>
    </TarveloCatalog>)",
                                                 "links");
    ASSERT_TRUE(document);
    const QString quoted = "B 'q' \"r\"";

    CatalogLinkIndex index("83");
    index.add(document.root());
    // One Link in each of the first two Groups bears the quoted name. The LinkDef of that name is
    // not counted, or this would be 3.
    EXPECT_EQ(index.link_count(quoted), 2);
    EXPECT_EQ(index.link_count("A"), 1);
    EXPECT_EQ(index.link_count("C"), 0);
    // The first material attribute holding the name, whatever its number, gives the 207.
    EXPECT_EQ(index.link_description(quoted), "first");
    // "A" is also the code of Group "D", but the first Group holds it earlier, next to the 207
    // "first".
    EXPECT_EQ(index.link_description("A"), "first");
    EXPECT_EQ(index.link_description("C"), QString());
    EXPECT_TRUE(index.has_material(quoted));
    EXPECT_TRUE(index.has_material("A"));
    EXPECT_FALSE(index.has_material("Orphan"));

    // Without code attribute, materials bear their Group names.
    CatalogLinkIndex by_group{QString()};
    by_group.add(document.root());
    EXPECT_TRUE(by_group.has_material(quoted));
    // "A" occurs only as a value of attribute 83; the Group names are "ignored", the quoted one,
    // "C" and "D".
    EXPECT_FALSE(by_group.has_material("A"));
}

TEST(CatalogLinkIndex, ElementsNestedFarDeeperThanTheCallStackGoes)
{
    // A material 100,000 levels deep overflowed the stack: the walk is one step per element.
    XmlDocument document = XmlDocument::create("Group");
    xmlNodePtr element = document.root();
    xmlNewProp(element, BAD_CAST "name", BAD_CAST "top");
    for (int level = 0; level < 100000; ++level)
        element = xmlNewChild(element, nullptr, BAD_CAST "Group", nullptr);
    // The Link at the very bottom names the outermost Group, so a count of 1 shows that the walk
    // went through every level.
    xmlNewProp(xmlNewChild(element, nullptr, BAD_CAST "Link", nullptr), BAD_CAST "name",
               BAD_CAST "top");
    CatalogLinkIndex index{QString()};
    index.add(document.root());
    EXPECT_EQ(index.link_count("top"), 1);
    EXPECT_TRUE(index.has_material("top"));
}
