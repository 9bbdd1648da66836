/*
 * Checks how the catalog tree opens and closes its branches, through the view's batch calls, its
 * expansion helper and the expand and collapse menus. The tests build a TestHierarchy on a fresh
 * sample catalog, run a batch or trigger a menu entry, then compare the names of the open rows, or
 * the rows visible on screen, with literal lists. The two differ: a row can be open while a closed
 * parent hides it. Many tests also keep signal spies on the view, because a batch must stay silent
 * while a single expand or collapse must still be announced.
 */
#include "viewcatalog.h"

#include "foundation/ui/mycontextmenu.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The view's expanded and collapsed signals, which the main window ties to the document's
// modified flag.
struct ExpansionSignals
{
    // Recording begins when the spies are constructed, so whatever the view emitted earlier is not
    // counted. Tests that need a quiet start create this object after their setup calls.
    explicit ExpansionSignals(Hierarchy &view)
        : expanded(&view, &QTreeView::expanded), collapsed(&view, &QTreeView::collapsed)
    {
    }
    // Neither count can be negative, so a sum of zero proves that both signals stayed silent.
    int count() const { return expanded.count() + collapsed.count(); }

    QSignalSpy expanded;
    QSignalSpy collapsed;
};

// The menu's rows: titles in brackets, then the entries.
QStringList menu_rows(const MyContextMenu &menu)
{
    // A row counts as a title only when it is a QWidgetAction whose default widget is a QLabel.
    // Anything else is listed by its action text, including a widget action that holds another
    // widget.
    QStringList rows;
    for (QAction *action : menu.actions()) {
        const auto *title = qobject_cast<QWidgetAction *>(action);
        const auto *label =
            title != nullptr ? qobject_cast<QLabel *>(title->defaultWidget()) : nullptr;
        if (label == nullptr) {
            rows.append(action->text());
            continue;
        }
        // The label text may be rich text, so it is reduced to plain text before the dashes and
        // outer blanks go. A label reading "--- Sélection ---" is listed as "[Sélection]".
        QString text = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        text.remove(QStringLiteral("---"));
        rows.append(QLatin1Char('[') + text.trimmed() + QLatin1Char(']'));
    }
    return rows;
}

// Compares the whole text and returns the first match, or null when there is none. The tests
// trigger the result directly, so the text passed must belong to an entry which that menu holds
// for the current selection.
QAction *menu_entry(const MyContextMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

TEST(TreeExpansion, WholeCatalogAndItsFolders)
{
    TestHierarchy view(sample_catalog());
    // The trailing underscore matters: Qt defines `signals` as a macro unless its keywords are
    // switched off, so the bare word cannot serve as a variable name.
    ExpansionSignals signals_(view);

    // With false only the top-level folders open. "Vide" is visible but is not reported as open,
    // since it has no rows below it.
    view.expand_all_folders(false);
    EXPECT_EQ(expanded_names(view), QStringList({"Murs", "Dalles"}));
    EXPECT_EQ(shown_rows(view), QStringList({"Murs", "  Béton", "  Brique", "Dalles", "  Dalle",
                                             "  DALLE BA", "Vide"}));
    // With true the nested folders open too, while the material "Mur 20" inside "Béton" stays
    // closed.
    view.expand_all_folders(true);
    EXPECT_EQ(expanded_names(view), QStringList({"Murs", "Béton", "Brique", "Dalles"}));
    view.expand_all();
    EXPECT_TRUE(view.isExpanded(view_row(view, "Mur 20")));

    // Starting from a fully open tree, this closes "Mur 20" and leaves the four folders open, the
    // same state that expand_all_folders(true) gave above.
    view.collapse_all_materials(true);
    EXPECT_EQ(expanded_names(view), QStringList({"Murs", "Béton", "Brique", "Dalles"}));
    view.collapse_all();
    EXPECT_TRUE(expanded_names(view).isEmpty());
    // One check at the end covers the six batches above, since the spies have been recording from
    // the start.
    EXPECT_EQ(signals_.count(), 0);
}

TEST(TreeExpansion, SubItemsOfAnElementByKindAndDepth)
{
    // The kind says how deep the opening goes: material_code opens folders and materials,
    // folder_code stops at folders. Without `recursive` only the element and its direct children
    // are considered.
    struct Case
    {
        const char *element;
        bool recursive;
        QString kind;
        QStringList expanded;
    };
    // "Mur 15" and "Brique 10" are missing from the expected lists although they are materials:
    // they show no rows below them, so they are never reported as open.
    const Case cases[] = {
        // "Sélection": the folder, every folder and every material below it.
        {"Murs", true, material_code, {"Murs", "Béton", "Mur 20", "Brique"}},
        // "Sélection (Dossiers)": the folders only.
        {"Murs", true, folder_code, {"Murs", "Béton", "Brique"}},
        // "Sélection (1er niveau)": its own materials; a folder of folders opens alone.
        {"Béton", false, material_code, {"Béton", "Mur 20"}},
        {"Murs", false, material_code, {"Murs"}},
        {"Mur 20", true, material_code, {"Mur 20"}},
    };
    for (const Case &test : cases) {
        TestHierarchy view(sample_catalog());
        view.tree_select_list({guid_named(view.cat_model(), QString::fromUtf8(test.element))});
        // Collapsing after the selection gives a fully closed start, so the open rows found below
        // come from the call under test alone.
        view.collapse_all();
        ExpansionSignals signals_(view);
        EXPECT_TRUE(view.expand_all_sub_items_selected(test.recursive, test.kind));
        EXPECT_EQ(expanded_names(view), test.expanded) << test.element;
        EXPECT_EQ(signals_.count(), 0) << test.element;
    }
}

// The refusals take two forms: expand_all_sub_items and its selection variant return false, while
// expand_all_children returns an empty list. A kind that cannot be expanded and an element without
// rows both end in the empty list.
TEST(TreeExpansion, SubItemsNeedASelectionAndAKnownKind)
{
    TestHierarchy view(sample_catalog());
    EXPECT_FALSE(view.expand_all_sub_items_selected(true, material_code));
    EXPECT_FALSE(view.expansion().expand_all_sub_items({guid_named(view.cat_model(), "Murs")}, true,
                                                       component_code));
    EXPECT_TRUE(view.expansion()
                    .expand_all_children(guid_named(view.cat_model(), "Murs"), true, link_code)
                    .isEmpty());
    // An element without rows in the view handles nothing.
    EXPECT_TRUE(view.expansion()
                    .expand_all_children(guid_named(view.cat_model(), "Vide"), true, material_code)
                    .isEmpty());
    // The three entries match the folder case of the previous test: "Murs" itself, then "Béton"
    // and "Brique".
    EXPECT_EQ(view.expansion()
                  .expand_all_children(guid_named(view.cat_model(), "Murs"), true, folder_code)
                  .size(),
              3);
}

TEST(TreeExpansion, CollapsingTheSelectionLeavesItOpenAndClosesWhatIsBelow)
{
    TestHierarchy view(sample_catalog());
    view.tree_select_list({guid_named(view.cat_model(), "Murs")});
    ExpansionSignals signals_(view);
    view.collapse_all();
    view.expand_all();

    // Closing by folder_code also closes the materials further down: "Mur 20" would still be
    // listed if it had merely been hidden by its closed parent. "Dalles" stays open because it
    // lies outside the selection.
    view.collapse_all_sub_items(true, folder_code);
    EXPECT_EQ(expanded_names(view), QStringList({"Murs", "Dalles"}));
    EXPECT_EQ(shown_rows(view), QStringList({"Murs", "  Béton", "  Brique", "Dalles", "  Dalle",
                                             "  DALLE BA", "Vide"}));

    // "Sélection (Ouvrages)" closes the materials below only.
    view.expand_all();
    view.collapse_all_sub_items(true, material_code);
    EXPECT_EQ(expanded_names(view), QStringList({"Murs", "Béton", "Brique", "Dalles"}));
    EXPECT_EQ(signals_.count(), 0);
}

TEST(TreeExpansion, BatchCollapseKeepsTheSelection)
{
    // "Mur 15" sits two levels down, under "Murs" and "Béton", so the collapse hides it. Being
    // hidden must not cost it its place in the selection.
    TestHierarchy view(sample_catalog());
    view.tree_select_list({guid_named(view.cat_model(), "Mur 15")});
    ExpansionSignals signals_(view);
    view.collapse_all();
    EXPECT_EQ(selected_names(view), QStringList({"Mur 15"}));
    EXPECT_EQ(signals_.count(), 0);
}

TEST(TreeExpansion, ListedRowsOpenEvenUnderClosedParents)
{
    TestHierarchy view(sample_catalog());
    CatalogModel *catalog = view.cat_model();
    ExpansionSignals signals_(view);
    // Opening a row does not open its ancestors. Both rows are marked open while "Murs" stays
    // closed, so the visible rows do not change.
    EXPECT_TRUE(view.expand_list({guid_named(catalog, "Mur 20"), guid_named(catalog, "Brique")}));
    EXPECT_EQ(shown_rows(view), QStringList({"Murs", "Dalles", "Vide"}));
    EXPECT_EQ(expanded_names(view), QStringList({"Mur 20", "Brique"}));
    // A second call adds to the open rows instead of replacing them. Once "Murs" and "Béton" open,
    // the rows opened earlier show their children at once.
    view.expand_list({guid_named(catalog, "Murs"), guid_named(catalog, "Béton")});
    EXPECT_EQ(shown_rows(view),
              QStringList({"Murs", "  Béton", "    Mur 20", "      Coffrage", "      Dalle",
                           "    Mur 15", "  Brique", "    Brique 10", "Dalles", "Vide"}));
    EXPECT_EQ(signals_.count(), 0);

    // The result tells whether there was anything to open: an empty list gives false, while a list
    // with one unknown guid and one valid guid gives true.
    EXPECT_FALSE(view.expand_list({}));
    // Unknown guids are skipped.
    EXPECT_TRUE(view.expand_list({QStringLiteral("x"), guid_named(catalog, "Dalles")}));
    EXPECT_TRUE(view.isExpanded(view_row(view, "Dalles")));

    // With children: the materials below open as well.
    view.collapse_all();
    // The folders between "Murs" and its materials open too, which gives the same rows as a
    // recursive expansion of "Murs" by material_code.
    view.expand_list({guid_named(catalog, "Murs")}, true);
    EXPECT_EQ(expanded_names(view), QStringList({"Murs", "Béton", "Mur 20", "Brique"}));
}

TEST(TreeExpansion, ExpandedListGivesFoldersFirstThenMaterials)
{
    TestHierarchy view(sample_catalog());
    CatalogModel *catalog = view.cat_model();
    // The material is passed before the folder on purpose: the list must come back ordered by kind
    // and not in the order of the request.
    view.expand_list({guid_named(catalog, "Mur 20"), guid_named(catalog, "Béton")});
    EXPECT_EQ(view.get_qm_model_expanded_list(),
              QStringList({guid_named(catalog, "Béton"), guid_named(catalog, "Mur 20")}));
    view.save_qm_model_expanded_list();
    EXPECT_EQ(view.expanded_list(), view.get_qm_model_expanded_list());

    // A catalog read again opens the same rows.
    CatalogModel *again = sample_catalog();
    // The guids are carried over by name: each open row's text is read from the first catalog and
    // looked up in the second. This has to happen before loading_model, while view.cat_model()
    // still refers to the first catalog.
    QStringList guids;
    for (const QString &guid : view.get_qm_model_expanded_list())
        guids.append(guid_named(again, view.cat_model()->get_qs_by_guid(guid)->text()));
    view.loading_model(again, guids, {}, QString());
    EXPECT_EQ(expanded_names(view), QStringList({"Béton", "Mur 20"}));
}

TEST(TreeExpansion, UserExpansionsStillSignal)
{
    TestHierarchy view(sample_catalog());
    ExpansionSignals signals_(view);
    // Direct calls to expand and collapse stand for the user's clicks and emit one signal each.
    view.expand(view_row(view, "Murs"));
    view.collapse(view_row(view, "Murs"));
    EXPECT_EQ(signals_.expanded.count(), 1);
    EXPECT_EQ(signals_.collapsed.count(), 1);
    // A batch left open does not swallow later signals once it ends.
    view.expansion().expand_start();
    // Batches nest: two starts need two ends. "Dalles" opens after the first end, still inside the
    // outer batch, and stays silent. "Murs" opens after the second end and signals, which brings
    // the expanded count from 1 to 2; a count of 3 would mean that the inner end had closed the
    // whole batch.
    view.expansion().expand_start();
    view.expansion().expand_end();
    view.expand(view_row(view, "Dalles"));
    view.expansion().expand_end();
    view.expand(view_row(view, "Murs"));
    EXPECT_EQ(signals_.expanded.count(), 2);
}

TEST(TreeExpansionMenus, TheExpandMenuGoesAsFarAsTheFirstSelectedRowAllows)
{
    // These rows do not depend on the selection, so each case below expects them first.
    const QStringList catalog_rows = {"[Catalogue]", "Tous le catalogue",
                                      "Tous le catalogue (Dossiers)",
                                      "Tous le catalogue (Dossiers du 1er niveau)"};
    struct Case
    {
        QString selected;
        QStringList rows;
    };
    // A component such as "Coffrage" has nothing to open and adds no section. A material adds a
    // single entry, and a folder adds the folder and first-level entries as well.
    const Case cases[] = {
        {QString(), catalog_rows},
        {QStringLiteral("Coffrage"), catalog_rows},
        {QStringLiteral("Mur 20"), catalog_rows + QStringList{"[Sélection]", "Sélection"}},
        {QStringLiteral("Béton"),
         catalog_rows + QStringList{"[Sélection]", "Sélection", "Sélection (Dossiers)",
                                    "[Sélection (1er niveau)]", "Sélection (1er niveau)"}},
    };
    for (const Case &test : cases) {
        TestHierarchy view(sample_catalog());
        if (!test.selected.isEmpty())
            view.tree_select_list({guid_named(view.cat_model(), test.selected)});
        const std::unique_ptr<MyContextMenu> menu = view.expand_menu_creation();
        EXPECT_EQ(menu_rows(*menu), test.rows) << test.selected.toStdString();
        // QAction falls back on its text when no tooltip is set, so this rejects only a tooltip
        // that says something else.
        for (QAction *action : menu->actions())
            EXPECT_TRUE(action->toolTip().isEmpty() || action->toolTip() == action->text());
    }
}

TEST(TreeExpansionMenus, ExpandEntriesRunTheirBatch)
{
    TestHierarchy view(sample_catalog());
    std::unique_ptr<MyContextMenu> menu = view.expand_menu_creation();
    menu_entry(*menu, "Tous le catalogue (Dossiers du 1er niveau)")->trigger();
    EXPECT_EQ(shown_rows(view), QStringList({"Murs", "  Béton", "  Brique", "Dalles", "  Dalle",
                                             "  DALLE BA", "Vide"}));

    view.collapse_all();
    view.tree_select_list({guid_named(view.cat_model(), "Béton")});
    view.collapse_all();
    // The menu is built again because its entries depend on the selection: the first one was made
    // with nothing selected and has no "Sélection" section.
    menu = view.expand_menu_creation();
    menu_entry(*menu, "Sélection (1er niveau)")->trigger();
    EXPECT_EQ(expanded_names(view), QStringList({"Béton", "Mur 20"}));
    // "Brique" lies outside the selected "Béton", so its opening shows that the catalog entry
    // ignores the selection.
    menu_entry(*menu, "Tous le catalogue")->trigger();
    EXPECT_TRUE(view.isExpanded(view_row(view, "Brique")));
}

TEST(TreeExpansionMenus, TheCollapseMenuFollowsTheCurrentRow)
{
    TestHierarchy view(sample_catalog());
    view.expand_all();
    // The temporary menu lives until the end of the full expression, long enough for menu_rows to
    // copy the texts out.
    EXPECT_EQ(menu_rows(*view.collapse_menu_creation()),
              QStringList({"[Catalogue]", "Tous le catalogue", "Tous le catalogue (Ouvrages)"}));

    // The current row decides, not the first selected one.
    view.tree_select_list({guid_named(view.cat_model(), "Mur 20")});
    // NoUpdate moves the current row without touching the selection. "Mur 20" stays selected while
    // "Murs" is current, so the folder entry "Sélection (Ouvrages)" can only come from the current
    // row.
    view.selectionModel()->setCurrentIndex(view_row(view, "Murs"), QItemSelectionModel::NoUpdate);
    std::unique_ptr<MyContextMenu> menu = view.collapse_menu_creation();
    EXPECT_EQ(menu_rows(*menu),
              QStringList({"[Catalogue]", "Tous le catalogue", "Tous le catalogue (Ouvrages)",
                           "[Sélection]", "Sélection", "Sélection (Ouvrages)"}));

    view.selectionModel()->setCurrentIndex(view_row(view, "Mur 20"), QItemSelectionModel::NoUpdate);
    // With a material as the current row the menu has one row fewer than the six listed for a
    // folder.
    EXPECT_EQ(menu_rows(*view.collapse_menu_creation()).size(), 5);

    view.tree_select_list({guid_named(view.cat_model(), "Murs")});
    // The tree is still fully open here. This entry closes materials across the catalog and keeps
    // folders open, hence "Mur 20" closed and "Béton" open.
    menu_entry(*menu, "Tous le catalogue (Ouvrages)")->trigger();
    EXPECT_FALSE(view.isExpanded(view_row(view, "Mur 20")));
    EXPECT_TRUE(view.isExpanded(view_row(view, "Béton")));
    // Closes what lies below "Murs" but not "Murs" itself; "Dalles" is outside the selection and
    // stays open.
    menu_entry(*menu, "Sélection")->trigger();
    EXPECT_EQ(expanded_names(view), QStringList({"Murs", "Dalles"}));
}

TEST(TreeExpansionMenus, AMenuOutlivingItsViewDoesNothing)
{
    auto view = std::make_unique<TestHierarchy>(sample_catalog());
    // The caller owns the menu. It must not be a child of the view, or destroying the view would
    // delete it and this pointer would delete it a second time.
    const std::unique_ptr<MyContextMenu> menu = view->expand_menu_creation();
    view.reset();
    // The entry's action must notice that its view is gone. The test passes when the call returns
    // without touching the destroyed object.
    menu_entry(*menu, "Tous le catalogue")->trigger();
    SUCCEED();
}
