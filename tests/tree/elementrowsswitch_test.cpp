/*
 * Runs two proxy chains over one sample catalog and requires them to show the same tree. The
 * fixture sets text and kinds on both chains at once, so that they are always compared in the same
 * search state, while the edits go to the catalog they share and reach both through its signals.
 * The first test compares the chains as text after every edit in every state; the second follows
 * persistent indexes of the new chain into a search and out again. Model checks watch the new
 * chain from SetUp to TearDown, where their failures are reported.
 */
#include "modelchecks.h"
#include "viewcatalog.h"

#include "tree/catalogrows.h"
#include "tree/proxies/elementrowsswitch.h"
#include "tree/proxies/searchkindsswitch.h"
#include "tree/proxies/specialfilterproxymodel.h"

#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"

#include <QPersistentModelIndex>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The rows a model shows, depth first: depth, name, description, whether the row shows an
// arrow and its flags, and the kind of any attribute row shown.
QString shown(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex(),
              int depth = 0)
{
    // A row is written before its children, so two equal strings mean the same rows in the same
    // order and nesting. A top row "Murs" with children starts as "0Murs|", followed by its
    // description, "|1|" and its flags as a number.
    QString text;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex index = model.index(r, col_cat_value, parent);
        text +=
            QStringLiteral("%1%2|%3|%4|%5%6 ")
                .arg(depth)
                .arg(index.data().toString(), index.siblingAtColumn(col_cat_desc).data().toString())
                .arg(model.hasChildren(index))
                .arg(int(model.flags(index)))
                .arg(index.data(type_role).toString() == attribute_code
                         ? QStringLiteral(" ATTRIBUTE")
                         : QString());
        text += shown(model, index, depth + 1);
    }
    return text;
}

// Whether a model shows an attribute row anywhere.
bool shows_attribute_row(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex index = model.index(r, col_cat_value, parent);
        // An attribute row may sit below an element row at any depth, so the search goes down into
        // every row that is not one itself.
        if (index.data(type_role).toString() == attribute_code || shows_attribute_row(model, index))
            return true;
    }
    return false;
}

void set_tree_filter(SpecialFilterProxyModel &filter)
{
    // Recursive filtering keeps the ancestors of an accepted row, without which a matching row
    // under a folder that does not match would vanish with it. The same function brings a filter
    // back from a text search, so it sets the role and the expression again rather than counting
    // on earlier values.
    filter.setRecursiveFilteringEnabled(true);
    filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    filter.setFilterRole(type_role);
    filter.setFilterRegularExpression(
        QRegularExpression(pattern_filter, QRegularExpression::CaseInsensitiveOption));
}

void set_text_search(SpecialFilterProxyModel &filter, const QString &text)
{
    // The kind pattern is dropped before the role changes. Each setter makes the proxy filter
    // again, and with the old order of things the display texts would be matched against a pattern
    // meant for kinds.
    filter.setFilterRegularExpression(QRegularExpression());
    filter.setFilterRole(Qt::DisplayRole);
    filter.setFilterRegularExpression(
        QRegularExpression(text, QRegularExpression::CaseInsensitiveOption));
}

// Handed to the edit functions for both of their last arguments; the tests do not look at it
// afterwards.
const QString owner = QStringLiteral("test");

// The sample catalog behind the tree's two chains: the former, the tree's filter always on
// the catalog, and the new one, the switch of element rows with its own search filter; each
// under the kinds switch the tree puts on top.
class ElementRowsSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The filters get their settings before their sources, and the sources are connected from
        // the catalog upwards. The checks start last, on a finished chain, so they see the edits
        // and searches of the test and not the wiring.
        catalog.reset(sample_catalog());
        set_tree_filter(former);
        set_tree_filter(search);
        former.setSourceModel(catalog.get());
        search.setSourceModel(catalog.get());
        rows.setSourceModel(catalog.get());
        former_top.setSourceModel(&former);
        top.setSourceModel(&rows);
        checks = std::make_unique<ModelChecks>();
        checks->watch(&rows);
        checks->watch(&top);
    }
    void TearDown() override
    {
        // Ended here, while the models still exist: the members are destroyed only after TearDown
        // has returned.
        const QString failures = checks->end();
        EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    }

    void set_text(const QString &text)
    {
        // The order keeps half-set filters out of sight. On the way out, `rows` leaves the search
        // filter before that filter gets its kind pattern back; on the way in, the filter already
        // holds the text when `rows` turns to it. The former chain has no such switch and simply
        // has its one filter reset.
        if (text.isEmpty()) {
            rows.set_searching(false);
            set_tree_filter(search);
            set_tree_filter(former);
        } else {
            set_text_search(search, text);
            rows.set_searching(true);
            set_text_search(former, text);
        }
    }
    void set_kinds(const QString &kinds)
    {
        // Both tops get the same expression, since a kind filter set on one chain alone would make
        // every later comparison fail.
        const QRegularExpression expression(kinds, QRegularExpression::CaseInsensitiveOption);
        top.set_kinds(expression);
        former_top.set_kinds(expression);
    }

    QStandardItem *cell(const QString &name) const { return cell_named(catalog.get(), name); }
    // The position of the row of `name` as the new chain shows it.
    QModelIndex position(const QString &name) const
    {
        return top.mapFromSource(rows.mapFromSource(cell(name)->index()));
    }

    // Members are destroyed in reverse order, so the catalog, declared first, outlives the proxies
    // that read it, and the checks go before the models they watch.
    std::unique_ptr<CatalogModel> catalog;
    SpecialFilterProxyModel former;
    SpecialFilterProxyModel search;
    // Takes the address of `search`, which therefore has to be declared above it.
    ElementRowsSwitch rows{&search};
    SearchKindsSwitch former_top;
    SearchKindsSwitch top;
    std::unique_ptr<ModelChecks> checks;
};

} // namespace

// Outside a search the catalog's element rows, during a text search and a search of kinds the
// rows of the search filter, as the former chain showed them, row by row with their arrows and
// flags, through the ways rows come into the catalog and leave it, alone or by blocks, element
// rows and attribute rows, with Qt's model checks holding all along.
TEST_F(ElementRowsSwitchTest, ShowsTheRowsOfTheFormerChainThroughEditsInEveryState)
{
    // Counts on through all edits and states, so no two new materials share a name and lookups by
    // name stay unambiguous. One round of edits makes seven materials, "Neuf 1" to "Neuf 7" in the
    // first state, and the second state begins with "Neuf 8".
    int made = 0;
    const auto materials = [&](int count) {
        QList<CatalogRow> made_rows;
        for (int k = 0; k < count; ++k) {
            const QString name = QStringLiteral("Neuf %1").arg(++made);
            made_rows.append(with_attributes(material_row(name), {{"207", name}}));
        }
        return made_rows;
    };
    // Number of attribute rows ahead of the first element row, which is also the row of that
    // element. For a holder with attribute rows alone it is the row count, that is, the place to
    // append.
    const auto leading = [](const QStandardItem *holder) {
        int row = 0;
        while (row < holder->rowCount() && !CatalogItem::is_element(holder->child(row)))
            ++row;
        return row;
    };
    // Carries rows taken out by one edit to a later one that puts them back. The edits therefore
    // depend on their order and can't be shuffled or run singly.
    QList<CatalogRow> held;
    const std::vector<std::pair<const char *, std::function<void()>>> edits = {
        {"materials put in first as a block",
         [&] {
             QStandardItem *beton = cell("Béton");
             ASSERT_TRUE(insert_catalog_rows(beton, leading(beton), materials(3), owner, owner));
         }},
        {"materials put in last as a block",
         [&] { ASSERT_TRUE(insert_catalog_rows(cell("Béton"), -1, materials(2), owner, owner)); }},
        {"one material put in among others",
         [&] {
             QStandardItem *dalles = cell("Dalles");
             ASSERT_TRUE(insert_catalog_row(dalles, leading(dalles) + 1, materials(1).first(),
                                            owner, owner));
         }},
        {"a component put into a material without rows",
         [&] {
             // Nothing takes "Joint" out again, so only the first state finds the material without
             // it; later states add one more to those already there.
             ASSERT_TRUE(
                 insert_catalog_row(cell("DALLE BA"), -1, component_row("Joint"), owner, owner));
         }},
        {"attribute rows put in first",
         [&] {
             // With the three attribute rows of "Mur 20", this makes five, and the next edit adds
             // a sixth. The two edits after that take out two and one, so each state ends with
             // three again, though not the same three.
             ASSERT_TRUE(insert_catalog_rows(cell("Mur 20"), 0,
                                             {attribute_row("300", "x"), attribute_row("301", "y")},
                                             owner, owner));
         }},
        {"attribute row put in before the element rows",
         [&] {
             QStandardItem *mur20 = cell("Mur 20");
             ASSERT_TRUE(insert_catalog_row(mur20, leading(mur20), attribute_row("302", "z"), owner,
                                            owner));
         }},
        {"attribute rows taken out",
         [&] {
             const QList<CatalogRow> taken = take_catalog_rows(cell("Mur 20"), 1, 2);
             EXPECT_EQ(taken.size(), 2);
             // Rows taken from the catalog belong to the caller, who has to delete their cells.
             for (const CatalogRow &row : taken)
                 qDeleteAll(row);
         }},
        {"attribute row removed", [&] { cell("Mur 20")->removeRow(0); }},
        {"materials taken out as a block",
         [&] {
             QStandardItem *beton = cell("Béton");
             held = take_catalog_rows(beton, leading(beton) + 1, 3);
             EXPECT_EQ(held.size(), 3);
         }},
        {"materials put back",
         [&] {
             ASSERT_TRUE(insert_catalog_rows(cell("Béton"), leading(cell("Béton")) + 1, held, owner,
                                             owner));
         }},
        {"materials taken here and there",
         [&] {
             QStandardItem *beton = cell("Béton");
             const int first = leading(beton);
             // Offsets 5, 0 and 2 from the first element row leave gaps between them and come
             // unsorted, so the removal can't be handled as one contiguous block.
             const auto taken =
                 take_catalog_rows_at(beton, {first + 5, first, first + 2}, owner, owner);
             ASSERT_TRUE(taken.has_value());
             held = *taken;
         }},
        {"a stretch replaced, its rows coming back with others",
         [&] {
             QStandardItem *beton = cell("Béton");
             const int first = leading(beton);
             const QList<CatalogRow> stretch = {catalog_row_at(beton, first),
                                                catalog_row_at(beton, first + 1)};
             // The two replaced rows are also the first two of the new rows. They stay in the
             // catalog, so nothing is left over to hand back and `gone` is empty.
             const auto gone =
                 replace_catalog_rows(beton, first, 2, stretch + held + materials(1), owner, owner);
             ASSERT_TRUE(gone.has_value());
             EXPECT_TRUE(gone->isEmpty());
         }},
        {"every element row taken out",
         [&] {
             QStandardItem *beton = cell("Béton");
             const int first = leading(beton);
             held = take_catalog_rows(beton, first, beton->rowCount() - first);
         }},
        {"every element row put back",
         [&] { ASSERT_TRUE(insert_catalog_rows(cell("Béton"), -1, held, owner, owner)); }},
        {"a folder removed", [&] { catalog->removeRow(cell("Vide")->row()); }},
        {"a folder put in",
         [&] {
             // The folder comes back at the top instead of at its old place, and with a component
             // in it, so its arrow changes as well as its row.
             ASSERT_TRUE(insert_catalog_row(catalog->invisibleRootItem(), 0,
                                            with_children(folder_row("Vide"), {component_row("C")}),
                                            owner, owner));
         }},
        {"renamed", [&] { cell("Mur 15")->setText(QStringLiteral("Mur 16")); }},
        {"renamed back", [&] { cell("Mur 16")->setText(QStringLiteral("Mur 15")); }},
        {"flags of its own",
         [&] { cell("Mur 15")->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled); }},
        // The tree sorts nothing but a search's rows.
        {"sorted by the view during a search",
         [&] {
             // Outside a text search this edit does nothing, and the comparison after it merely
             // repeats the previous one.
             if (!rows.searching())
                 return;
             top.sort(col_cat_value, Qt::DescendingOrder);
             former_top.sort(col_cat_value, Qt::DescendingOrder);
         }},
        {"in the catalog's order again",
         [&] {
             if (!rows.searching())
                 return;
             // Both tops return to no sort column, or the next state would begin with a tree still
             // sorted.
             top.sort(-1);
             former_top.sort(-1);
         }},
    };
    // The last state equals the first but meets a catalog changed by four rounds of edits. In the
    // fourth, kinds are set without a text, so `rows` is not searching and the kinds are filtered
    // by the top proxy alone.
    const std::vector<std::pair<const char *, const char *>> states = {
        {"", ""}, {"e", ""}, {"e", "^(Material)"}, {"", "^(Folder|Component)"}, {"", ""}};
    for (const auto &[text, kinds] : states) {
        SCOPED_TRACE(std::string("text ") + text + ", kinds " + kinds);
        set_text(text);
        set_kinds(kinds);
        EXPECT_EQ(rows.searching(), text[0] != 0);
        EXPECT_EQ(shown(top), shown(former_top));
        for (const auto &[name, edit] : edits) {
            SCOPED_TRACE(name);
            // An ASSERT that fails inside an edit leaves only that lambda; the loop goes on and
            // the comparison still runs.
            edit();
            EXPECT_EQ(shown(top), shown(former_top));
            if (text[0] == 0) {
                EXPECT_FALSE(shows_attribute_row(rows));
            }
        }
    }
}

// Going into a text search and out of it, and edits in either state, keep the persistent
// positions of the rows still shown on their rows, and end those of the rows the search hides;
// the source positions are the catalog's in both states.
TEST_F(ElementRowsSwitchTest, PersistentPositionsFollowTheirRowsThroughTheSwitch)
{
    // Taken outside a search and on the top model, as a view would hold them.
    const QPersistentModelIndex mur15 = position("Mur 15");
    const QPersistentModelIndex coffrage = position("Coffrage");
    const QPersistentModelIndex brique = position("Brique 10");
    for (const QPersistentModelIndex &kept : {mur15, coffrage, brique})
        ASSERT_TRUE(kept.isValid());
    // Checks a kept position from both ends: it still shows the name, equals a position looked up
    // afresh, and maps down through both proxies to the cell in the catalog.
    const auto follows = [&](const QPersistentModelIndex &kept, const QString &name) {
        ASSERT_TRUE(kept.isValid()) << name.toStdString();
        EXPECT_EQ(kept.data().toString(), name);
        EXPECT_EQ(kept, position(name));
        EXPECT_EQ(rows.mapToSource(top.mapToSource(kept)), cell(name)->index());
    };

    set_text(QStringLiteral("mur"));
    follows(mur15, "Mur 15");
    // "Coffrage" lies under "Mur 20" and "Brique 10" under "Murs". Both of those match the text,
    // but a match does not bring along the rows below it.
    EXPECT_FALSE(coffrage.isValid());
    EXPECT_FALSE(brique.isValid());
    QStandardItem *beton = cell("Béton");
    // "Mur 20" stands before "Mur 15", so taking it out moves the kept row up by one; putting it
    // back at the end leaves "Mur 15" first.
    const QList<CatalogRow> taken = take_catalog_rows(beton, cell("Mur 20")->row(), 1);
    follows(mur15, "Mur 15");
    ASSERT_TRUE(insert_catalog_rows(beton, -1, taken, owner, owner));
    follows(mur15, "Mur 15");

    set_text(QString());
    follows(mur15, "Mur 15");
    // Made after the search ended, for rows that the coming edits shift, remove or leave alone.
    const QPersistentModelIndex mur20 = position("Mur 20");
    const QPersistentModelIndex dalle = position("Dalle");
    // Catalog rows and shown rows part here: "Mur 15" goes from catalog row 1 to row 3, while its
    // shown row stays 0 because attribute rows are not shown.
    ASSERT_TRUE(insert_catalog_rows(
        beton, 1, {attribute_row("300", "x"), attribute_row("301", "y")}, owner, owner));
    follows(mur15, "Mur 15");
    follows(mur20, "Mur 20");
    const QList<CatalogRow> first = take_catalog_rows(beton, cell("Mur 20")->row(), 1);
    // Taking a row out ends its persistent positions for good. Putting the same cells back later
    // does not revive them, which is why the position under "Dalles" is looked up anew.
    EXPECT_FALSE(mur20.isValid());
    follows(mur15, "Mur 15");
    follows(dalle, "Dalle");
    ASSERT_TRUE(insert_catalog_rows(cell("Dalles"), -1, first, owner, owner));
    const QPersistentModelIndex moved = position("Mur 20");
    EXPECT_EQ(moved.parent(), position("Dalles"));
    // The component and the link came along with their material.
    EXPECT_EQ(top.rowCount(moved), 2);
    follows(dalle, "Dalle");
}
