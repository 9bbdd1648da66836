/*
 * Checks a catalog from the side of its model: which top-level rows it takes, what clear renews
 * and keeps, how lines are copied to a given depth, how cells are found by guid, how elements are
 * counted and what the filter proxy shows. Rows are built detached and handed to a model, which
 * owns them from then on; lines and copies that stay outside a model are deleted by the test. The
 * filter tests share one fixture with a small tree and compare the visible texts with a list.
 */
#include "treerows.h"

#include "tree/folder.h"
#include "tree/info.h"
#include "tree/material.h"
#include "tree/proxies/specialfilterproxymodel.h"

#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(CatalogModel, TopLevelRowsMustBeThreeFreeCells)
{
    CatalogModel model;
    CatalogRow two = {new Folder(QStringLiteral("F")), new Info(QString())};
    EXPECT_FALSE(model.appendRow(two));
    EXPECT_FALSE(model.insertRow(0, two));
    EXPECT_EQ(model.rowCount(), 0);
    qDeleteAll(two);
    const CatalogRow row = folder_row(QStringLiteral("F"));
    // The model is still empty, so 1 is past the end. The refusal must leave the row free, or the
    // insertion at 0 that follows would fail.
    EXPECT_FALSE(model.insertRow(1, row));
    EXPECT_TRUE(model.insertRow(0, row));
    // The cells already have a place, so a second one is refused and the count stays at 1.
    EXPECT_FALSE(model.appendRow(row));
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(CatalogModel, RootIsAFolderWhoseGuidIsRenewedByClear)
{
    CatalogModel model;
    model.set_catalog_name(QStringLiteral("Catalogue"));
    ASSERT_TRUE(model.appendRow(folder_row(QStringLiteral("F"))));
    EXPECT_EQ(model.root()->data(type_role).toString(), folder_code);
    const QString guid = model.root_guid();
    EXPECT_EQ(model.root()->data(guid_role).toString(), guid);
    // The lookup also finds the root itself, not only the cells under it.
    EXPECT_EQ(model.get_qs_by_guid(guid), model.root());

    // QStandardItemModel::clear drops the header items along with the rows, so the catalog name
    // and the second title have to be put back for the last two checks to hold. The root gets a
    // new guid but stays a folder.
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_NE(model.root_guid(), guid);
    EXPECT_EQ(model.root()->data(guid_role).toString(), model.root_guid());
    EXPECT_EQ(model.root()->data(type_role).toString(), folder_code);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Catalogue"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Description"));
}

TEST(CatalogModel, CloneLineOfAMaterialWithNewGuids)
{
    const CatalogRow source =
        with_children(with_attributes(material_row(QStringLiteral("M"), QStringLiteral("d"), 2),
                                      {{"207", "d"}, {"202", "m2"}}),
                      {with_attributes(component_row(QStringLiteral("C1")), {{"207", "c"}}),
                       component_row(QStringLiteral("C2")), link_row(QStringLiteral("M9"))});
    // Asks for new guids and, with -1, for a copy of all levels.
    const CatalogRow copy = CatalogModel::clone_line(source, true, true, -1);
    ASSERT_EQ(copy.size(), 3);
    EXPECT_EQ(outline(copy.at(0)), outline(source.at(0)));
    EXPECT_EQ(copy.at(1)->text(), QStringLiteral("d"));
    EXPECT_EQ(copy.at(1)->data(type_role).toString(), material_code);
    // The source was made with a count of 2, but no link refers to the new element yet.
    EXPECT_EQ(static_cast<Material *>(copy.at(0))->used_by_links_count(), 0);
    // guids_below leaves out the line itself, so the guids of its first two cells are added by
    // hand on both sides before comparing.
    const QStringList source_guids =
        guids_below(source.at(0)) +
        QStringList{value_of(source)->guid(), CatalogItem::from(source.at(1))->guid()};
    QStringList copy_guids = guids_below(copy.at(0));
    copy_guids << value_of(copy)->guid() << CatalogItem::from(copy.at(1))->guid();
    for (const QString &guid : copy_guids)
        EXPECT_FALSE(source_guids.contains(guid));

    // Without new guids the copy stands for the same element, so it also keeps the count of 2.
    const CatalogRow kept = CatalogModel::clone_line(source, false);
    EXPECT_EQ(guids_below(kept.at(0)), guids_below(source.at(0)));
    EXPECT_EQ(static_cast<Material *>(kept.at(0))->used_by_links_count(), 2);
    // The copies share no cells with the source, so the three lines are freed separately.
    qDeleteAll(source);
    qDeleteAll(copy);
    qDeleteAll(kept);
}

TEST(CatalogModel, CloneLineDepths)
{
    const CatalogRow source = with_children(
        with_attributes(folder_row(QStringLiteral("F")), {{"207", "top"}}),
        {with_children(with_attributes(folder_row(QStringLiteral("G")), {{"207", "g"}}),
                       {with_attributes(folder_row(QStringLiteral("H")), {{"207", "h"}})}),
         with_attributes(folder_row(QStringLiteral("K")), {{"207", "k"}})});
    struct Depth
    {
        int depth;
        QStringList outline;
    };
    // Depth counts the levels of child elements that are copied, and attribute rows come with
    // their element. 0 gives only the folder's own "top"; 1 adds G and K with their attributes but
    // not H; -1 sets no limit. The blanks in the texts show how deep a row lies.
    const Depth depths[] = {
        {0, {"top"}},
        {1, {"top", "G", "  g", "K", "  k"}},
        {-1, {"top", "G", "  g", "  H", "    h", "K", "  k"}},
    };
    for (const Depth &entry : depths) {
        const CatalogRow copy = CatalogModel::clone_line(source, true, true, entry.depth);
        ASSERT_EQ(copy.size(), 3);
        EXPECT_EQ(outline(copy.at(0)), entry.outline) << entry.depth;
        qDeleteAll(copy);
    }
    // A folder holding both kinds (never made by the program) is copied with the first only.
    value_of(source)->appendRow(material_row(QStringLiteral("M")));
    const CatalogRow copy = CatalogModel::clone_line(source);
    // G and K come before M, so folders are the kind that is copied and the material is left out.
    EXPECT_EQ(value_of(copy)->get_children_type_list(), (QStringList{folder_code, folder_code}));
    qDeleteAll(copy);

    // A line of two cells gives an empty row instead of a partial copy.
    EXPECT_TRUE(CatalogModel::clone_line({source.at(0), source.at(1)}).isEmpty());
    CatalogRow attribute = attribute_row(QStringLiteral("202"), QStringLiteral("m"));
    // Three cells are not enough: here the second is the value cell of an attribute instead of an
    // Info cell, and the line is refused. The cells are only borrowed, so both rows are still
    // deleted below.
    EXPECT_TRUE(CatalogModel::clone_line({source.at(0), attribute.at(0), source.at(2)}).isEmpty());
    qDeleteAll(attribute);
    qDeleteAll(source);
}

TEST(CatalogModel, ChildrenKindsAndNames)
{
    CatalogModel model;
    ASSERT_TRUE(model.appendRow(folder_row(QStringLiteral("Gros oeuvre"))));
    ASSERT_TRUE(model.appendRow(folder_row(QStringLiteral("Second oeuvre"))));
    const CatalogRow materials =
        with_children(with_attributes(folder_row(QStringLiteral("Murs")), {{"207", ""}}),
                      {material_row(QStringLiteral("M1")), material_row(QStringLiteral("M2"))});
    ASSERT_TRUE(model.appendRow(materials));
    EXPECT_EQ(model.get_children_type_list(model.root()),
              (QStringList{folder_code, folder_code, folder_code}));
    // Murs also has an attribute row, 207, which does not appear in the list: only child elements
    // count.
    EXPECT_EQ(model.get_children_type_list(materials.at(0)),
              (QStringList{material_code, material_code}));
    // With true the names come in upper case, and without an item the top level of the catalog is
    // listed.
    EXPECT_EQ(model.get_children_name(true), (QStringList{"GROS OEUVRE", "SECOND OEUVRE", "MURS"}));
    EXPECT_EQ(model.get_children_name(false, materials.at(0)), (QStringList{"M1", "M2"}));
    EXPECT_TRUE(model.get_children_type_list(nullptr).isEmpty());
}

TEST(CatalogModel, Statistics)
{
    CatalogModel model;
    EXPECT_EQ(model.get_statistic().attribute_count, 0);
    ASSERT_TRUE(model.appendRow(with_children(
        with_attributes(folder_row(QStringLiteral("F")), {{"207", ""}}),
        {with_children(
            with_attributes(material_row(QStringLiteral("M")),
                            {{"207", ""}, {"202", "m"}, {"267", "@1@"}}),
            {with_attributes(component_row(QStringLiteral("C")), {{"207", ""}, {"267", "2"}})})})));
    const Statistics statistics = model.get_statistic();
    EXPECT_EQ(statistics.folder_count, 1);
    EXPECT_EQ(statistics.material_count, 1);
    EXPECT_EQ(statistics.component_count, 1);
    EXPECT_EQ(statistics.link_count, 0);
    // One attribute on the folder, three on the material and two on the component.
    EXPECT_EQ(statistics.attribute_count, 6);
    // The two rows with number 267 count as formulas, the plain "2" just like "@1@".
    EXPECT_EQ(statistics.formula_count, 2);
}

TEST(CatalogModel, GuidLookupAndItemDataSeeEveryCell)
{
    CatalogModel model;
    const CatalogRow material = with_attributes(material_row(QStringLiteral("M")), {{"202", "m"}});
    ASSERT_TRUE(model.appendRow(with_children(folder_row(QStringLiteral("F")), {material})));
    // Column 2 of the attribute's row, to show that the lookup reaches beyond the first column and
    // below the elements.
    const QStandardItem *number = value_of(material)->child(0, 2);
    const QString guid = CatalogItem::from(number)->guid();
    EXPECT_EQ(model.get_qs_by_guid(guid), number);
    EXPECT_EQ(model.get_qs_by_guid(QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7")),
              nullptr);
    // An empty guid finds nothing instead of matching some cell.
    EXPECT_EQ(model.get_qs_by_guid(QString()), nullptr);
    // The item model's own search finds cells by guid too.
    const QModelIndexList found =
        model.match(model.index(0, 0), guid_role, value_of(material)->guid(), 1,
                    Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(model.itemFromIndex(found.first()), material.at(0));
    // The test set only the title, yet the map must also hold the kind, the guid and the bold
    // font.
    const QMap<int, QVariant> roles = model.itemData(found.first());
    EXPECT_EQ(roles.value(type_role).toString(), material_code);
    EXPECT_EQ(roles.value(guid_role).toString(), value_of(material)->guid());
    EXPECT_TRUE(roles.value(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(roles.value(Qt::DisplayRole).toString(), QStringLiteral("M"));

    // Setting them through the model reaches the cell as setData does.
    const QString renewed = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    ASSERT_TRUE(model.setItemData(
        found.first(), {{Qt::DisplayRole, QStringLiteral("M bis")}, {guid_role, renewed}}));
    EXPECT_EQ(material.at(0)->text(), QStringLiteral("M bis"));
    // The cell must be found under its new guid at once, so the lookup has to notice a guid
    // written through the model.
    EXPECT_EQ(model.get_qs_by_guid(renewed), material.at(0));
    // The index found earlier is still good, because changing data does not move rows.
    ASSERT_TRUE(model.setData(found.first(), QStringLiteral("M ter")));
    EXPECT_EQ(model.data(found.first(), Qt::EditRole).toString(), QStringLiteral("M ter"));
}

namespace {

// F holds the materials "Mur Beton" (with 202 = "m12" and 207 = "12 cm") and "Dalle", which
// has a component "Beton"; attribute rows are shown, as with the debug switch.
class FilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(model.appendRow(
            with_children(folder_row(QStringLiteral("F")),
                          {with_attributes(material_row(QStringLiteral("Mur Beton")),
                                           {{"207", "12 cm"}, {"202", "m12"}}),
                           with_children(material_row(QStringLiteral("Dalle")),
                                         {component_row(QStringLiteral("Beton"))})})));
        proxy.setSourceModel(&model);
        // Keeps a parent visible when something below it matches; without it a match inside F
        // would be hidden along with F.
        proxy.setRecursiveFilteringEnabled(true);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    }

    // The texts of the rows the proxy shows, depth first.
    QStringList shown(const QModelIndex &parent = QModelIndex()) const
    {
        QStringList texts;
        // Only column 0 is read, so the lists hold titles and attribute values but no descriptions
        // or numbers. Each row comes before its children.
        for (int row = 0; row < proxy.rowCount(parent); ++row) {
            const QModelIndex index = proxy.index(row, 0, parent);
            texts.append(index.data().toString());
            texts += shown(index);
        }
        return texts;
    }

    // Declared before the proxy, so that the proxy is destroyed first, while its source model
    // still exists.
    CatalogModel model;
    SpecialFilterProxyModel proxy;
};

} // namespace

TEST_F(FilterTest, KindConditionKeepsMatchingMaterialsAndTheirFolder)
{
    proxy.set_custom_filter(QString(), material_code);
    proxy.setFilterKeyColumn(0);
    proxy.setFilterRole(Qt::DisplayRole);
    // An expression object brings its own options, so the case option is given again here.
    proxy.setFilterRegularExpression(
        QRegularExpression(QStringLiteral("beton"), QRegularExpression::CaseInsensitiveOption));
    // The component "Beton" matches the text but is no material, so neither it nor its parent
    // Dalle is shown.
    EXPECT_EQ(shown(), (QStringList{"F", "Mur Beton"}));
    EXPECT_TRUE(proxy.active_custom_filter());
}

TEST_F(FilterTest, NumberConditionJudgesAttributeRowsByTheirElement)
{
    proxy.set_custom_filter(QStringLiteral("202"), pattern_filter);
    proxy.setFilterRole(Qt::DisplayRole);
    proxy.setFilterRegularExpression(QStringLiteral("12"));
    // "12" occurs in both attributes of the material, but only the row with number 202 passes. Its
    // element and the folder are shown as its parents.
    EXPECT_EQ(shown(), (QStringList{"F", "Mur Beton", "m12"}));
    proxy.set_custom_filter(QStringLiteral("207"), pattern_filter);
    proxy.setFilterRegularExpression(QStringLiteral("m12"));
    // "m12" is the value of 202, so nothing is left when 207 is asked for.
    EXPECT_EQ(shown(), QStringList());
}

TEST_F(FilterTest, EmptyExpressionShowsEveryRowAndTheKindPatternHidesAttributeRows)
{
    // No row has number 999 and the tree holds no link, so this condition alone would hide the
    // whole tree. The empty expression overrides it and the six rows appear.
    proxy.set_custom_filter(QStringLiteral("999"), link_code);
    proxy.setFilterRegularExpression(QString());
    EXPECT_EQ(shown().size(), 6);
    proxy.clear_custom_filter();
    EXPECT_FALSE(proxy.active_custom_filter());
    // With the custom condition gone, the expression is matched against the kind of each row. The
    // pattern fits folders, materials and components, and the two attribute rows drop out.
    proxy.setFilterRole(type_role);
    proxy.setFilterRegularExpression(pattern_filter);
    EXPECT_EQ(shown(), (QStringList{"F", "Mur Beton", "Dalle", "Beton"}));
    // The older fixed-string setter works as well.
    proxy.setFilterRole(Qt::DisplayRole);
    proxy.setFilterFixedString(QStringLiteral("dalle"));
    // Case does not count, as set in the fixture. A matching parent does not bring its children
    // along, so the component under Dalle stays hidden.
    EXPECT_EQ(shown(), (QStringList{"F", "Dalle"}));
}
