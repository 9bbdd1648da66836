/*
 * Checks the cells of the catalog tree, alone and in small sub-trees: which rows they accept,
 * their guids and kinds, their looks, how they are copied and how attributes are found by number.
 * Rows come mostly from the helpers in treerows.h and have three cells, the first of which holds
 * the children. A row that a parent or model has accepted is freed with it, while a row still on
 * its own is deleted by the test. Sub-trees are compared through outline and guids_below, which
 * turn what lies under a cell into lists of strings.
 */
#include "treerows.h"

#include "tree/attribute.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/link.h"
#include "tree/material.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"

#include <QBrush>
#include <QFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

TEST(CatalogItem, RowsOtherThanThreeFreeCellsAreRefusedAndStayWithTheCaller)
{
    Folder folder(QStringLiteral("F"));
    CatalogRow two = {new Attribute(QStringLiteral("a")), new Info(QStringLiteral("-1"))};
    // Both ways in must refuse the short row; the rowCount check then shows that no part of it was
    // kept.
    EXPECT_FALSE(folder.appendRow(two));
    EXPECT_FALSE(folder.insertRow(0, two));
    EXPECT_EQ(folder.rowCount(), 0);
    // Possible only because the refused cells still belong to the test; had the folder kept them,
    // they would be freed twice.
    qDeleteAll(two);

    CatalogRow row = attribute_row(QStringLiteral("207"), QStringLiteral("d"));
    EXPECT_FALSE(folder.insertRow(1, row)); // past the end
    EXPECT_FALSE(folder.insertRow(-1, row));
    // The two refusals above left the row free, so it can still be placed. From here the folder
    // owns it and frees it at the end of the scope, which is why the test does not delete it.
    EXPECT_TRUE(folder.appendRow(row));
    EXPECT_FALSE(folder.appendRow(row)); // already placed

    // A row whose cell would become its own ancestor.
    CatalogRow material = material_row(QStringLiteral("M"));
    CatalogRow component = component_row(QStringLiteral("C"));
    ASSERT_TRUE(value_of(material)->appendRow(component));
    // The first cell is the material that already holds the component, and it has no parent
    // itself. With two new Info cells the row is three free cells, so the only thing left to
    // refuse is the loop.
    CatalogRow loop = {material.at(0), new Info(QString()), new Info(QString())};
    EXPECT_FALSE(value_of(component)->appendRow(loop));
    // Only the two new Info cells are deleted here. The first cell belongs to the material row,
    // and deleting that row also frees the component under it.
    delete loop.at(1);
    delete loop.at(2);
    qDeleteAll(material);
}

TEST(CatalogItem, EveryCellHasItsOwnRandomGuidUnderGuidRole)
{
    const CatalogRow row = material_row(QStringLiteral("M"), QStringLiteral("d"));
    // The third group starts with 4 for the version, the fourth with 8, 9, a or b for the variant.
    // The text must be lower case and without the braces that QUuid::toString adds by default.
    const QRegularExpression version4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QStringList guids;
    for (QStandardItem *cell : row) {
        const QString guid = cell->data(guid_role).toString();
        EXPECT_TRUE(version4.match(guid).hasMatch()) << guid.toStdString();
        EXPECT_EQ(guid, CatalogItem::from(cell)->guid());
        guids.append(guid);
    }
    // Three texts are left only if no two cells of the row share a guid.
    guids.removeDuplicates();
    EXPECT_EQ(guids.size(), 3);

    Attribute given(QStringLiteral("v"), QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_EQ(given.guid(), QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    // Something that is no UUID cannot name a cell: it gets a new one.
    EXPECT_NE(given.set_guid(QStringLiteral("not a guid")), QStringLiteral("not a guid"));
    EXPECT_EQ(given.set_guid(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")),
              QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    // Writing through the role must have the same effect as set_guid, since code that only knows
    // the item model has no other way in.
    given.setData(QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7"), guid_role);
    EXPECT_EQ(given.data(guid_role).toString(),
              QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7"));
    qDeleteAll(row);
}

TEST(CatalogItem, KindCodesAreTheClassAndInfoCellsCarryTheirElementsKind)
{
    // In an element's row the two Info cells repeat the kind of the first cell. In an attribute's
    // row only the value cell has a kind, and the other two give an empty one.
    const CatalogRow element = link_row(QStringLiteral("M1"), QStringLiteral("d"));
    EXPECT_EQ(element.at(0)->data(type_role).toString(), link_code);
    EXPECT_EQ(element.at(1)->data(type_role).toString(), link_code);
    EXPECT_EQ(element.at(2)->data(type_role).toString(), link_code);
    const CatalogRow attribute = attribute_row(QStringLiteral("202"), QStringLiteral("m2"));
    EXPECT_EQ(attribute.at(0)->data(type_role).toString(), attribute_code);
    EXPECT_EQ(attribute.at(1)->data(type_role).toString(), QString());
    EXPECT_EQ(attribute.at(2)->data(type_role).toString(), QString());
    // toString() is also empty for a variant that holds nothing, so this check is what tells an
    // empty kind from no answer at all.
    EXPECT_TRUE(attribute.at(1)->data(type_role).isValid());
    qDeleteAll(element);
    qDeleteAll(attribute);
}

TEST(CatalogItem, ElementLooks)
{
    Folder folder(QStringLiteral("F"));
    EXPECT_EQ(folder.icon_path_str(), folder_icon);
    // QIcon has no equality operator; equal cache keys show that the cell uses the same icon that
    // get_icon hands out.
    EXPECT_EQ(folder.icon().cacheKey(), get_icon(folder_icon).cacheKey());
    // Two null icons would have equal cache keys too, so the comparison above proves little
    // without this.
    EXPECT_FALSE(folder.icon().isNull());
    EXPECT_EQ(Material(QStringLiteral("M")).icon().cacheKey(), get_icon(material_icon).cacheKey());
    EXPECT_TRUE(Attribute(QStringLiteral("v")).icon().isNull());
    EXPECT_FALSE(folder.font().bold());
    EXPECT_TRUE(folder.toolTip().contains(QStringLiteral("<b><u>Dossier</u></b>")));
    EXPECT_TRUE(folder.toolTip().contains(
        QStringLiteral("Un dossier peut contenir des dossiers OU des Ouvrages")));

    Component component(QStringLiteral("C"));
    EXPECT_TRUE(component.font().italic());
    EXPECT_TRUE(component.toolTip().contains(QStringLiteral("Composant")));
    Link link(QStringLiteral("M"), false);
    EXPECT_TRUE(link.font().italic());
    EXPECT_TRUE(link.toolTip().isEmpty());
    EXPECT_TRUE(Attribute(QStringLiteral("v")).toolTip().isEmpty());

    // A look set explicitly wins over the computed one.
    component.setFont(QFont());
    EXPECT_FALSE(component.font().italic());
}

TEST(CatalogItem, MaterialLookFollowsItsLinkCount)
{
    Material material(QStringLiteral("M"), 3);
    EXPECT_TRUE(material.font().bold());
    EXPECT_EQ(material.foreground().color(), QColor(QStringLiteral("#ff8a65")));
    EXPECT_TRUE(material.toolTip().contains(QStringLiteral("UNIQUEMENT")));
    EXPECT_TRUE(material.toolTip().contains(
        QStringLiteral("<br><br>Cette ouvrage est utilisé 3 fois en tant que lien.</p>")));

    // Going back to 0 has to undo the colour and exchange the tool tip text as well as change the
    // number.
    material.set_material_look(0);
    EXPECT_EQ(material.used_by_links_count(), 0);
    EXPECT_EQ(material.foreground().color(), QColor(QStringLiteral("#000000")));
    EXPECT_TRUE(material.toolTip().contains(
        QStringLiteral("Un Ouvrage peut contenir des composants ou des liens")));
    EXPECT_FALSE(material.toolTip().contains(QStringLiteral("fois en tant que lien")));
}

// A look refreshed to what it already shows tells the model nothing: a change of data marks
// the catalog modified. A change of the count does tell, linked or plain alike.
TEST(CatalogItem, AMaterialLookRefreshedAsItIsSignalsNoChange)
{
    // Starts once from the plain look and once from the linked one. 0 goes to 1, where the tool
    // tip gains its sentence about links; 2 goes to 3, where that sentence gets a new number.
    for (const int links : {0, 2}) {
        SCOPED_TRACE(links);
        QStandardItemModel model;
        auto *material = new Material(QStringLiteral("M"), links);
        // The material has to sit in a model, because a QStandardItem reports a change of its data
        // only through the model that holds it.
        model.appendRow({material, new Info(QString()), new Info(QString())});
        QSignalSpy changed(&model, &QStandardItemModel::dataChanged);
        material->set_material_look(links);
        EXPECT_EQ(changed.count(), 0);
        material->set_material_look(links + 1);
        // The whole change of look must arrive as a single signal, not one for each role that
        // differs.
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(material->used_by_links_count(), links + 1);
        EXPECT_TRUE(material->toolTip().contains(
            QStringLiteral("utilisé %1 fois en tant que lien").arg(links + 1)));
    }
}

TEST(CatalogItem, CopiesKeepOrRenewTheGuid)
{
    Folder folder(QStringLiteral("F"), true, QStringLiteral("/icons/icon_3.png"));
    // A copy has no parent, so the caller owns it; hence the unique_ptr here and below.
    std::unique_ptr<Folder> folder_copy(folder.clone_creation(true));
    EXPECT_EQ(folder_copy->text(), QStringLiteral("F"));
    EXPECT_EQ(folder_copy->icon_path_str(), QStringLiteral("/icons/icon_3.png"));
    EXPECT_NE(folder_copy->guid(), folder.guid());

    Material material(QStringLiteral("M"), 2);
    // With a new guid the copy is a new element that no link refers to yet, so its count starts at
    // 0 instead of 2. The copy made with false keeps the guid and therefore the count and the
    // linked look.
    std::unique_ptr<Material> fresh(material.clone_creation(true));
    EXPECT_EQ(fresh->used_by_links_count(), 0);
    EXPECT_FALSE(fresh->linked_look());
    EXPECT_NE(fresh->guid(), material.guid());
    std::unique_ptr<Material> kept(material.clone_creation(false));
    EXPECT_EQ(kept->used_by_links_count(), 2);
    EXPECT_TRUE(kept->linked_look());
    EXPECT_EQ(kept->guid(), material.guid());

    Attribute formula(QStringLiteral("@1@+"));
    formula.setData(QStringLiteral("Erreur"), formule_ok_role);
    formula.setData(QStringLiteral("yes"), attribute_unknown_role);
    std::unique_ptr<Attribute> formula_copy(formula.clone_creation(false));
    EXPECT_EQ(formula_copy->data(formule_ok_role).toString(), QStringLiteral("Erreur"));
    EXPECT_EQ(formula_copy->data(attribute_unknown_role).toString(), type_unknown);
    EXPECT_EQ(formula_copy->guid(), formula.guid());

    Info info(QStringLiteral("d"), material_code);
    std::unique_ptr<Info> same_kind(info.clone_creation());
    // An Info cell carries the kind of the element beside it, so a copy meant for a row of another
    // kind needs the new code.
    std::unique_ptr<Info> other_kind(info.clone_with_kind(folder_code));
    EXPECT_EQ(same_kind->type_ele(), material_code);
    EXPECT_EQ(other_kind->type_ele(), folder_code);
}

TEST(CatalogItem, CloneChildrenCopiesTheWholeSubTree)
{
    const CatalogRow source = with_children(
        with_attributes(material_row(QStringLiteral("M")), {{"207", "d"}, {"202", "m2"}}),
        {with_attributes(component_row(QStringLiteral("C")), {{"207", "c"}}),
         link_row(QStringLiteral("M2"))});
    Material destination(QStringLiteral("copy"));
    CatalogItem::clone_children(source.at(0), &destination, false);
    // Both helpers leave out the cell they are called on, so the differing title and guid of the
    // destination do not disturb the comparison.
    EXPECT_EQ(outline(&destination), outline(source.at(0)));
    EXPECT_EQ(guids_below(&destination), guids_below(source.at(0)));

    Material renewed(QStringLiteral("copy"));
    CatalogItem::clone_children(source.at(0), &renewed, true);
    EXPECT_EQ(outline(&renewed), outline(source.at(0)));
    // The outline alone would also match if guids had been carried over, so each new guid is
    // looked up among the old ones.
    for (const QString &guid : guids_below(&renewed))
        EXPECT_FALSE(guids_below(source.at(0)).contains(guid));
    qDeleteAll(source);
}

TEST(CatalogItem, CloneAttributesSkipsTheCodeAttributeAndRepeatedNumbers)
{
    const CatalogRow source = with_children(
        with_attributes(
            material_row(QStringLiteral("M")),
            {{"120", "first"}, {attribut_default_obj.current, "code"}, {"120", "second"}}),
        {component_row(QStringLiteral("C"))});
    Material destination(QStringLiteral("copy"));
    CatalogItem::clone_attributes(source.at(0), &destination);
    // One of three attribute rows arrives: the code attribute is left out, and the second 120
    // gives way to the first, whose value is checked next.
    EXPECT_EQ(destination.get_attribute_numbers_list(), QStringList{"120"});
    EXPECT_EQ(destination.get_attribute_value_by_number(QStringLiteral("120")),
              QStringLiteral("first"));
    qDeleteAll(source);
}

TEST(CatalogItem, LookupsByAttributeNumber)
{
    CatalogModel model;
    const CatalogRow folder = folder_row(QStringLiteral("F"));
    const CatalogRow material =
        with_children(with_attributes(material_row(QStringLiteral("M1"), QStringLiteral("Béton")),
                                      {{"207", "Béton"}, {"202", "m3"}}),
                      {link_row(QStringLiteral("M2"), QStringLiteral("Acier"))});
    // The model owns the folder and, through it, the material, so nothing is deleted at the end of
    // this test.
    ASSERT_TRUE(model.appendRow(folder));
    ASSERT_TRUE(value_of(folder)->appendRow(material));
    const CatalogItem *element = value_of(material);

    EXPECT_EQ(element->get_attribute_numbers_list(), (QStringList{"207", "202"}));
    EXPECT_EQ(element->get_attribute_value_by_number(QStringLiteral("202")), QStringLiteral("m3"));
    // The number of the code attribute is answered with the element's own text, M1. No row stands
    // behind it, which is why get_attribute_line_by_number gives an empty row for the same number
    // below.
    EXPECT_EQ(element->get_attribute_value_by_number(attribut_default_obj.current),
              QStringLiteral("M1"));
    EXPECT_EQ(element->get_attribute_value_by_number(QStringLiteral("120")), QString());
    EXPECT_EQ(element->get_attribute_line_by_number(QStringLiteral("202")).at(0)->text(),
              QStringLiteral("m3"));
    EXPECT_TRUE(element->get_attribute_line_by_number(attribut_default_obj.current).isEmpty());
    // Row 1 because 207 was added first and sits in row 0; a number that is not there gives -1.
    EXPECT_EQ(element->get_row_attribute_by_number(QStringLiteral("202")), 1);
    EXPECT_EQ(element->get_row_attribute_by_number(QStringLiteral("120")), -1);

    // The two attribute rows take 0 and 1, so the first child element is in row 2.
    const CatalogItem *link = CatalogItem::from(element->child(2));
    // The link was given no attribute rows here. Number 207 is still answered, with the text
    // passed to link_row as its description, while 202 gives an empty text.
    EXPECT_EQ(link->get_attribute_value_by_number(QStringLiteral("207")), QStringLiteral("Acier"));
    EXPECT_EQ(link->get_attribute_value_by_number(QStringLiteral("202")), QString());
    EXPECT_EQ(element->get_children_type_list(), QStringList{link_code});
    EXPECT_EQ(element->get_children_name(true), QStringList{"M2"});
    // The first flag asks for child elements (the one link), the second for attribute rows (207
    // and 202). With both off the list is empty.
    EXPECT_EQ(element->get_children_qs(true, false).size(), 1);
    EXPECT_EQ(element->get_children_qs(false, true).size(), 2);
    EXPECT_TRUE(element->get_children_qs(false, false).isEmpty());
}

TEST(CatalogItem, InsertionIndexes)
{
    const CatalogRow material =
        with_children(with_attributes(material_row(QStringLiteral("M")),
                                      {{"207", ""}, {"110", "100"}, {"120", "1"}, {"202", "m"}}),
                      {component_row(QStringLiteral("C1")), component_row(QStringLiteral("C2"))});
    const CatalogItem *element = value_of(material);
    // Four attribute rows take 0 to 3, so a new child element goes to 4, ahead of C1. An index
    // after the attributes, such as 5 between C1 and C2, is kept as asked.
    EXPECT_EQ(element->get_insertion_index(), 4);
    EXPECT_EQ(element->get_insertion_index(5), 5);
    Material empty(QStringLiteral("E"));
    EXPECT_EQ(empty.get_insertion_index(), 0);
    EXPECT_EQ(empty.get_attribute_insertion_index(QStringLiteral("141")), 0);

    const CatalogRow other = with_attributes(material_row(QStringLiteral("N")),
                                             {{"207", ""}, {"120", "1"}, {"202", "m"}});
    // The order is not that of the numbers. With rows 207, 120, 202, number 141 goes to 1, before
    // 120; 180 goes to 2, between 120 and 202; 2000 goes to 3, after the last row.
    EXPECT_EQ(value_of(other)->get_attribute_insertion_index(QStringLiteral("141")), 1);
    EXPECT_EQ(value_of(other)->get_attribute_insertion_index(QStringLiteral("180")), 2);
    EXPECT_EQ(value_of(other)->get_attribute_insertion_index(QStringLiteral("2000")), 3);
    // A number that is already there gives the index of its own row.
    EXPECT_EQ(value_of(other)->get_attribute_insertion_index(QStringLiteral("120")), 1);
    qDeleteAll(material);
    qDeleteAll(other);
}
