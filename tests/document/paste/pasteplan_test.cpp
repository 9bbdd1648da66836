// The plans of the pastes, without a window: what an element paste places and where, which
// branches go with their rows, and what an attribute paste does with each row at each element.

#include "../../tree/viewcatalog.h"

#include "document/elementplacer.h"
#include "document/historyrecorder.h"
#include "document/historyreplay.h"
#include "document/materialregistry.h"
#include "document/outofboundsvalues.h"
#include "document/paste/attributepasteplacement.h"
#include "document/paste/attributepasteplan.h"
#include "document/paste/elementpasteplan.h"
#include "foundation/apptext.h"
#include "foundation/catalognames.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "tree/catalogmodel.h"
#include "tree/clipboarddatas.h"
#include "tree/history/actionsdata.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// sample_catalog() (viewcatalog.h), and the clipboards that a copy or a cut of its elements
// fills as the element commands fill them.
class ElementPastePlanTest : public ::testing::Test
{
protected:
    void SetUp() override { model.reset(sample_catalog()); }

    QStandardItem *cell(const QString &name) const { return cell_named(model.get(), name); }

    // The element's row copied into the clipboard and, with `cut`, referred to by the cut one.
    void take(const QString &name, bool cut)
    {
        QStandardItem *element = cell(name);
        QStandardItem *parent = catalog_parent(element);
        copied.append(name, ClipboardValue::copies(CatalogModel::clone_line(
                                catalog_row_at(parent, element->row()), false)));
        if (cut)
            cuts.append(name, ClipboardValue::references({parent, element}));
    }

    static QStringList names(const ElementPastePlan &plan)
    {
        // A cut element that moves is named by itself: the plan makes no copy of it.
        QStringList names;
        for (int row = 0; row < plan.rows().size(); ++row)
            names.append(plan.element(row)->text());
        return names;
    }

    std::unique_ptr<CatalogModel> model;
    ClipboardDatas copied{material_code};
    ClipboardDatas cuts{material_code};
};

} // namespace

// What goes: the clipboard's rows, or the chosen entry; the cut elements still in the tree move
// (a cut row below another goes with it), one that left the tree is pasted as its copy; the
// children of copied rows are asked about (the last of several rows of one name), and a row's
// branch goes with it as answered, a cut row's always.
TEST_F(ElementPastePlanTest, WhatGoesAndWhichBranchesGoWithTheirRows)
{
    const struct
    {
        const char *title;
        QStringList copied;
        QStringList cut;     // of the copied, those also cut
        QStringList removed; // taken out of the tree after the copy or cut
        QString chosen;      // the entry pasted; empty for the whole clipboard
        QList<int> answered; // the rows answered "with the children"
        QStringList rows;
        QList<bool> moving_rows;
        QList<bool> carried;
        QList<int> asked;
        QList<bool> branches;
    } cases[] = {
        {"copies: only rows with children are asked about",
         {"Mur 20", "Mur 15"},
         {},
         {},
         "",
         {0},
         {"Mur 20", "Mur 15"},
         {false, false},
         {false, false},
         {0},
         {true, false}},
        {"copies answered without children",
         {"Mur 20", "Mur 15"},
         {},
         {},
         "",
         {},
         {"Mur 20", "Mur 15"},
         {false, false},
         {false, false},
         {0},
         {false, false}},
        {"copies of one name: the last one is asked about",
         {"Mur 20", "Mur 20"},
         {},
         {},
         "",
         {1},
         {"Mur 20", "Mur 20"},
         {false, false},
         {false, false},
         {1},
         {false, true}},
        {"the chosen entry alone",
         {"Mur 20", "Mur 15"},
         {},
         {},
         "Mur 15",
         {},
         {"Mur 15"},
         {false},
         {false},
         {},
         {false}},
        {"a cut moves whole, a cut row below another goes with it",
         {"Murs", "Mur 20", "Dalle"},
         {"Murs", "Mur 20", "Dalle"},
         {},
         "",
         {},
         {"Murs", "Mur 20", "Dalle"},
         {true, true, true},
         {false, true, false},
         {},
         {true, true, true}},
        {"a cut element gone from the tree is pasted as its copy",
         {"Mur 15"},
         {"Mur 15"},
         {"Mur 15"},
         "",
         {},
         {"Mur 15"},
         {false},
         {false},
         {},
         {false}},
        {"a cut of other entries than the copies moves nothing",
         {"Mur 20", "Mur 15"},
         {"Mur 20"},
         {},
         "",
         {0},
         {"Mur 20", "Mur 15"},
         {false, false},
         {false, false},
         {0},
         {true, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        SetUp();
        copied.clear();
        cuts.clear();
        for (const QString &name : c.copied)
            take(name, c.cut.contains(name) && c.cut.size() == c.copied.size());
        if (!c.cut.isEmpty() && c.cut.size() != c.copied.size()) {
            for (const QString &name : c.cut)
                cuts.append(name,
                            ClipboardValue::references({catalog_parent(cell(name)), cell(name)}));
        }
        for (const QString &name : c.removed) {
            QStandardItem *element = cell(name);
            qDeleteAll(catalog_parent(element)->takeRow(element->row()));
        }
        ElementPastePlan plan(copied, &cuts, c.chosen, QStringLiteral("0"), model.get());
        EXPECT_EQ(names(plan), c.rows);
        QList<bool> moving_rows;
        QList<bool> carried;
        for (const ElementPastePlan::Row &row : plan.rows()) {
            moving_rows.append(row.cut != nullptr);
            carried.append(row.carried);
            // The copy of a row is taken only when it is pasted rather than moved.
            EXPECT_EQ(row.cells.size(), row.cut != nullptr ? 0 : col_cat_count);
        }
        EXPECT_EQ(moving_rows, c.moving_rows);
        EXPECT_EQ(carried, c.carried);
        EXPECT_EQ(plan.moving(), c.moving_rows.contains(true));
        EXPECT_EQ(plan.real_title(), c.chosen);
        EXPECT_EQ(plan.moving() ? QList<int>() : plan.children_asked(), c.asked);
        plan.branches_set(c.answered);
        QList<bool> branches;
        for (const ElementPastePlan::Row &row : plan.rows())
            branches.append(row.branch);
        EXPECT_EQ(branches, c.branches);
    }
}

// Where the rows go: the place chosen at a selected element, a link after the material's
// components; the destination's elements of the pasted kind are its namesakes, and a
// destination met again is ignored.
TEST_F(ElementPastePlanTest, WhereTheRowsGoAndTheirNamesakes)
{
    QStandardItem *root = model->root();
    QStandardItem *beton = cell("Béton");
    QStandardItem *mur20 = cell("Mur 20");
    const PasteDestination at_root =
        ElementPastePlan::destination(root, root, 3, folder_code, root, "Racine");
    EXPECT_EQ(at_root.destination_name, "Racine");
    EXPECT_EQ(at_root.insertion_row, 3);
    EXPECT_EQ(at_root.child_names, (QStringList{"MURS", "DALLES", "VIDE"}));

    const PasteDestination in_folder =
        ElementPastePlan::destination(mur20, beton, 1, material_code, root, "Racine");
    EXPECT_EQ(in_folder.destination_name, "Béton");
    EXPECT_EQ(in_folder.insertion_row, 1);
    EXPECT_EQ(in_folder.selected.item(), mur20);
    EXPECT_EQ(in_folder.child_names, (QStringList{"MUR 20", "MUR 15"}));

    const PasteDestination link =
        ElementPastePlan::destination(mur20, mur20, 0, link_code, root, "Racine");
    EXPECT_EQ(link.insertion_row, mur20->rowCount());
    EXPECT_EQ(link.child_names, QStringList{"DALLE"});

    QList<PasteDestination> records{in_folder, in_folder, at_root};
    QList<int> asked;
    const QList<QStringList> by_title =
        ElementPastePlan::namesakes(records, "Mur 15", {"MUR 15"}, &asked);
    EXPECT_EQ(by_title, (QList<QStringList>{{"Mur 15"}, {"Mur 15"}, {}}));
    EXPECT_EQ(asked, QList<int>{0});
    EXPECT_FALSE(records.at(0).ignored);
    EXPECT_TRUE(records.at(1).ignored);

    records = {in_folder, at_root};
    const QList<QStringList> by_titles =
        ElementPastePlan::namesakes(records, QString(), {"MUR 20", "VIDE", "MUR 20"}, &asked);
    EXPECT_EQ(by_titles, (QList<QStringList>{{"MUR 20"}, {"VIDE"}}));
    EXPECT_EQ(asked, (QList<int>{0, 1}));
}

// A cut cannot go into itself; the element rows a paste touches count its branches at every
// destination.
TEST_F(ElementPastePlanTest, RefusalsAndTheRowsTouched)
{
    take("Béton", true);
    ElementPastePlan plan(copied, &cuts, QString(), QStringLiteral("0"), model.get());
    plan.branches_set({});
    const auto at = [this](const QString &name) {
        return ElementPastePlan::destination(cell(name), cell(name), 0, folder_code, model->root(),
                                             QString());
    };
    EXPECT_TRUE(plan.cut_into_itself({at("Dalles"), at("Mur 20")}));
    EXPECT_FALSE(plan.cut_into_itself({at("Dalles"), at("Brique")}));
    EXPECT_FALSE(plan.too_deep({at("Dalles")}));
    // Béton, Mur 20, Coffrage, the link Dalle and Mur 15: the cut row goes once.
    EXPECT_EQ(plan.touched(3, 100), 5);

    copied.clear();
    cuts.clear();
    take("Béton", false);
    ElementPastePlan copies(copied, &cuts, QString(), QStringLiteral("0"), model.get());
    copies.branches_set({});
    EXPECT_EQ(copies.touched(3, 100), 3);
    copies.branches_set({0});
    EXPECT_EQ(copies.touched(3, 100), 15);
    // Counted as far as the bound.
    EXPECT_EQ(copies.touched(3, 4), 4);
}

// A whole price list's folder is walked once for its depth, however many the destinations, and
// lets the busy window be painted every few thousand rows of the walk.
TEST_F(ElementPastePlanTest, ABigBranchIsMeasuredOnceWithProgressBetweenBlocks)
{
    constexpr int materials = 10000;
    const CatalogRow list = folder_row(QStringLiteral("Tarif"));
    for (int row = 0; row < materials; ++row)
        value_of(list)->appendRow(material_row(QStringLiteral("M%1").arg(row)));
    ClipboardDatas folders(folder_code);
    folders.append(QStringLiteral("Tarif"), ClipboardValue::copies(list));
    ClipboardDatas no_cut(folder_code);
    ElementPastePlan plan(folders, &no_cut, QString(), QStringLiteral("0"), model.get());
    plan.branches_set({0});
    const auto at = [this](const QString &name) {
        return ElementPastePlan::destination(cell(name), cell(name), 0, folder_code, model->root(),
                                             QString());
    };
    int progress = 0;
    EXPECT_FALSE(
        plan.too_deep({at("Murs"), at("Dalles"), at("Vide")}, [&progress] { ++progress; }));
    EXPECT_EQ(progress, materials / 4096);
}

namespace {

class AttributePastePlanTest : public ::testing::Test
{
protected:
    void SetUp() override { app_text.translate(); }

    // A clipboard entry of attribute rows: a single number's, or a group's members after one
    // another.
    void copy(const QString &key, const QList<QPair<QString, QString>> &rows)
    {
        CatalogRow cells;
        for (const auto &row : rows)
            cells += attribute_row(row.first, row.second);
        clipboard.append(key, ClipboardValue::copies(cells));
    }

    static QStringList pasted(const AttributePastePlan &plan)
    {
        QStringList rows;
        for (const auto &entry : plan.rows())
            rows.append(entry.first + "=" + entry.second.value(col_cat_value)->text());
        return rows;
    }

    ClipboardDatas clipboard{attribute_code};
};

} // namespace

// What becomes of a row at an element: a copy updates the element's row or is added, a cut row
// is written over it or moved in; nothing happens in the element of the cut, nor to a present
// row not updated (a copy's still ends its group's record); a copy's row that is not whole
// stops the paste.
TEST_F(AttributePastePlanTest, WhatBecomesOfARowAtAnElement)
{
    using Step = AttributePastePlan::Step;
    const struct
    {
        bool moved;
        bool cut_element;
        bool has;
        bool update;
        bool whole;
        Step step;
    } cases[] = {
        {false, false, false, true, true, Step::add},
        {false, false, false, false, true, Step::add},
        {false, false, true, true, true, Step::update},
        {false, false, true, false, true, Step::leave},
        {false, true, true, true, true, Step::skip},
        {false, true, false, true, false, Step::skip},
        {false, false, false, true, false, Step::refuse},
        {false, false, true, false, false, Step::refuse},
        {true, false, false, true, false, Step::move_add},
        {true, false, false, false, true, Step::move_add},
        {true, false, true, true, true, Step::move_over},
        {true, false, true, false, true, Step::skip},
        {true, true, false, true, true, Step::skip},
        {true, true, true, true, true, Step::skip},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AttributePastePlan::step(c.moved, c.cut_element, c.has, c.update, c.whole),
                  c.step)
            << c.moved << c.cut_element << c.has << c.update << c.whole;
}

// The rows pasted come by number from the clipboard's entries, a group's entry giving each
// member its row; a number given again keeps the last row, an entry that fits no number is
// left out. A group's records end with its last member.
TEST_F(AttributePastePlanTest, TheRowsOfTheClipboardByNumber)
{
    const QString layer = app_text.layer_group_text();
    copy("202 -- Unité -- m2", {{"202", "m2"}});
    copy(layer, {{"141", "L1"}, {"349", "0"}, {"346", "1"}, {"345", "2"}, {"347", "3"}});
    copy("202 -- Unité -- m3", {{"202", "m3"}});
    copy("sans numéro", {{"209", "x"}});
    copy(layer, {{"141", "L2"}});

    EXPECT_EQ(pasted(AttributePastePlan(clipboard, QString(), "0")),
              (QStringList{"202=m3", "141=L1", "349=0", "346=1", "345=2", "347=3"}));
    EXPECT_EQ(pasted(AttributePastePlan(clipboard, "202 -- Unité -- m2", "0")),
              QStringList{"202=m2"});
    EXPECT_TRUE(AttributePastePlan(clipboard, "absent", "0").rows().isEmpty());

    EXPECT_EQ(AttributePastePlan::label("202"), "@202@");
    EXPECT_EQ(AttributePastePlan::label("349"), layer);
    EXPECT_TRUE(AttributePastePlan::closes("202"));
    EXPECT_FALSE(AttributePastePlan::closes("141"));
    EXPECT_TRUE(AttributePastePlan::closes("347"));
}

// The numbers an element holds already are named by the update question: a group's member by
// its first member, the code attribute 83 never.
TEST_F(AttributePastePlanTest, TheNumbersAnElementHoldsAlready)
{
    copy("202 -- Unité -- m2", {{"202", "m2"}});
    copy("83 -- Code -- x", {{"83", "x"}});
    copy(app_text.layer_group_text(),
         {{"141", "L1"}, {"349", "0"}, {"346", "1"}, {"345", "2"}, {"347", "3"}});
    const AttributePastePlan plan(clipboard, QString(), "0");
    const CatalogRow wall = with_attributes(
        material_row("Mur"), {{"83", "Mur"}, {"207", ""}, {"349", "0"}, {"202", "m3"}});
    EXPECT_EQ(plan.present_in(wall.first()), (QStringList{"141", "202"}));
    qDeleteAll(wall);
}

// A paste that stops inside an element, at a clipboard row that is not whole, keeps the records
// of the rows it changed there before: an undo gives them back.
TEST_F(AttributePastePlanTest, APasteStoppedInsideAnElementRecordsWhatItChanged)
{
    const QString layer = app_text.layer_group_text();
    // The layer group's last member first, then its other members: they wait for it to end
    // their record; then a row without its number cell.
    copy("347 -- Calque -- 3", {{"347", "3"}});
    copy(layer, {{"141", "L1"}, {"349", "0"}, {"346", "1"}, {"345", "2"}, {"347", "3"}});
    CatalogRow broken = attribute_row("202", "m3");
    delete broken.takeLast();
    clipboard.append("202 -- Unité -- m3", ClipboardValue::copies(broken));
    const AttributePastePlan plan(clipboard, QString(), "0");
    ASSERT_EQ(plan.rows().size(), 6);

    CatalogModel model;
    model.appendRow(with_attributes(material_row("Mur"), {{"83", "Mur"}, {"207", ""}}));
    QStandardItem *wall = model.item(0);
    ActionsData undo_list;
    ActionsData redo_list;
    HistoryRecorder recorder(undo_list, redo_list);
    const MaterialRegistry registry(model.invisibleRootItem());
    OutOfBoundsValues brought(nullptr);
    const QHash<QString, AttributeCutData> no_cut;
    AttributePastePlacement placement(plan, nullptr, no_cut, registry, recorder, brought);
    recorder.command_begin();
    EXPECT_FALSE(placement.place({wall}, true));
    recorder.command_end(QString());
    ASSERT_TRUE(placement.changed());
    EXPECT_EQ(CatalogItem::from(wall)->get_attribute_numbers_list(),
              (QStringList{"83", "141", "349", "346", "345", "347", "207"}));

    ASSERT_EQ(undo_list.size(), 1);
    HistoryReplay replay(&model, [] { return nullptr; });
    ASSERT_TRUE(replay.history_apply(undo_list.newest(), true));
    EXPECT_EQ(CatalogItem::from(wall)->get_attribute_numbers_list(), (QStringList{"83", "207"}));
}

// A paste of a material asks the catalog's names where they are kept, without a copy of them:
// with a whole price list they are hundreds of thousands. Each copy takes a free name, one
// not taken by the catalog nor by the copies pasted before it, and registers it.
TEST(ElementPlacerNames, EachPastedCopyTakesANameFreeInTheCatalog)
{
    constexpr int materials = 10000;
    CatalogModel model;
    model.appendRow(folder_row("Tarif"));
    NameRegistry &material_list = model.catalog_names().material_list;
    NameRegistry &material_upper_list = model.catalog_names().material_upper_list;
    for (int row = 0; row < materials; ++row) {
        material_list.append(QStringLiteral("m%1").arg(row));
        material_upper_list.append(material_list.last().toUpper());
    }
    const MaterialRegistry registry(model.invisibleRootItem());
    ElementPlacer placer(registry, {});
    const auto pasted = [&placer, &model] {
        const CatalogRow copied = material_row("m7");
        const ElementPlacer::Copy copy = placer.copy_of(model.item(0), copied, false);
        qDeleteAll(copied);
        EXPECT_FALSE(copy.failed);
        const QString name = copy.cells.isEmpty() ? QString() : copy.cells.first()->text();
        qDeleteAll(copy.cells);
        return name;
    };
    const QString first = pasted();
    EXPECT_EQ(first, QStringLiteral("m7 - 1"));
    EXPECT_EQ(material_list.count(first), 1);
    EXPECT_EQ(material_upper_list.count(first.toUpper()), 1);
    // A name taken meanwhile by other means is not given either.
    material_list.append(QStringLiteral("M7 - 2"));
    material_upper_list.append(QStringLiteral("M7 - 2"));
    const QString second = pasted();
    EXPECT_EQ(second, QStringLiteral("m7 - 3"));
    EXPECT_EQ(material_upper_list.count(second.toUpper()), 1);
    EXPECT_EQ(material_list.size(), materials + 3);
}
