/*
 * Exercises the Hierarchy tree view on small catalogs: loading, mapping between catalog and view,
 * selection, expansion, column widths, child arrows, flags and the release of a replaced catalog.
 * The tests hand a catalog to the view, which then owns it, and find rows by name, through the
 * catalog for cells and through the view for shown rows. Catalog rows include attribute rows and
 * view rows do not, so the two numberings differ. A few tests put their own selection model, proxy
 * or event filter in place to count work or note the order of events.
 */
#include "viewcatalog.h"

#include "tree/catalogrows.h"
#include "tree/proxies/elementrowsswitch.h"
#include "tree/proxies/searchkindsswitch.h"
#include "tree/proxies/specialfilterproxymodel.h"
#include "tree/view/viewrows.h"

#include "foundation/itemroles.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

void select_rows(Hierarchy &view, const QStringList &names)
{
    // Rows are added one by one without clearing, so the order of the names is the order of
    // selection, which decides what tree_selection_manage() keeps.
    for (const QString &name : names) {
        const QModelIndex row = view_row(view, name);
        view.selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Notes the paints of a widget.
class PaintNotes : public QObject
{
public:
    // The list belongs to the caller and has to outlive this object, which writes to it at every
    // paint.
    PaintNotes(QWidget *widget, QStringList *notes) : m_notes(notes)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_notes->append(QStringLiteral("painted"));
        // False lets the event go on to the widget, so it paints as usual.
        return false;
    }

private:
    QStringList *m_notes;
};

} // namespace

TEST(Hierarchy, StartsEmptyWithTheSecondProxyAsItsModel)
{
    Hierarchy view;
    // Pins the order of the models from the view down: cat_filter_2, cat_rows, cat_model. The
    // first proxy is not a link of that chain but reads the catalog beside it.
    EXPECT_EQ(view.model(), view.cat_filter_2());
    EXPECT_EQ(view.cat_filter_2()->sourceModel(), view.cat_rows());
    EXPECT_EQ(view.cat_rows()->sourceModel(), view.cat_model());
    EXPECT_EQ(view.cat_filter_1()->sourceModel(), view.cat_model());
    EXPECT_EQ(view.cat_model()->rowCount(), 0);
    EXPECT_TRUE(view.description_show());
}

TEST(Hierarchy, LoadingShowsTheElementsCollapsedWithoutAttributeRows)
{
    TestHierarchy view(sample_catalog());
    EXPECT_EQ(shown_rows(view), QStringList({"Murs", "Dalles", "Vide"}));
    EXPECT_TRUE(expanded_names(view).isEmpty());
    EXPECT_FALSE(view.selectionModel()->hasSelection());
    EXPECT_TRUE(view.isColumnHidden(col_cat_number));
    EXPECT_FALSE(view.isColumnHidden(col_cat_desc));
    EXPECT_EQ(view.header()->height(), Hierarchy::header_height);
    EXPECT_EQ(view.cat_model()->catalog_name(), QStringLiteral("Catalogue"));

    // The material shows its component and link, not its three attribute rows.
    const QModelIndex mur20 = view_row(view, "Mur 20");
    ASSERT_TRUE(mur20.isValid());
    // Five rows in the catalog, two in the view.
    ASSERT_EQ(view.model()->rowCount(mur20), 2);
    EXPECT_EQ(view.model()->index(0, 0, mur20).data().toString(), QStringLiteral("Coffrage"));
    EXPECT_EQ(view.model()->index(1, 0, mur20).data().toString(), QStringLiteral("Dalle"));
}

TEST(Hierarchy, LoadingRestoresExpansionAndSelectionAndKeepsTheSelectionModel)
{
    CatalogModel *first = sample_catalog();
    TestHierarchy view(first);
    // Fetched before the second load. Objects connected to the selection model must go on hearing
    // from it, so loading has to keep this one rather than let the view make another.
    QItemSelectionModel *selection = view.selectionModel();
    QSignalSpy changes(selection, &QItemSelectionModel::selectionChanged);

    CatalogModel *second = sample_catalog();
    // The guids are read from the catalog being loaded, since that is where they are looked up.
    // The last argument becomes the header text of the first column.
    view.loading_model(second, {guid_named(second, "Murs"), guid_named(second, "Béton")},
                       {guid_named(second, "Mur 15")}, QStringLiteral("Autre"));
    EXPECT_EQ(view.cat_model(), second);
    EXPECT_EQ(view.selectionModel(), selection);
    EXPECT_EQ(view.model(), view.cat_filter_2());
    EXPECT_EQ(expanded_names(view), QStringList({"Murs", "Béton"}));
    EXPECT_EQ(selected_names(view), QStringList({"Mur 15"}));
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(second->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Autre"));
}

TEST(Hierarchy, LoadingSomethingElseThanACatalogChangesNothing)
{
    TestHierarchy view(sample_catalog());
    CatalogModel *shown = view.cat_model();
    // A plain standard item model, not a CatalogModel. It stays the property of the test, and
    // neither it nor the null pointer may displace the catalog already shown.
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    view.loading_model(&other, {}, {}, QStringLiteral("x"));
    view.loading_model(nullptr, {}, {}, QStringLiteral("x"));
    EXPECT_EQ(view.cat_model(), shown);
    EXPECT_EQ(view.cat_filter_1()->sourceModel(), shown);
    EXPECT_EQ(shown_rows(view), QStringList({"Murs", "Dalles", "Vide"}));
}

TEST(Hierarchy, MapsPositionsOfTheThreeSortsBothWays)
{
    TestHierarchy view(sample_catalog());
    QStandardItem *mur15 = cell_named(view.cat_model(), "Mur 15");
    const QModelIndex model_position = mur15->index();
    const QModelIndex first_proxy = view.cat_filter_1()->mapFromSource(model_position);
    const QModelIndex view_position = view.get_qm_filter_by_qs(mur15);
    ASSERT_TRUE(view_position.isValid());
    EXPECT_EQ(view_position.model(), view.model());

    // All three functions take an index of the catalog, of the first proxy or of the view and find
    // out themselves which one they were given, so the results must not depend on the origin.
    for (const QModelIndex &position : {model_position, first_proxy, view_position}) {
        EXPECT_EQ(view.map_to_model(position), model_position);
        EXPECT_EQ(view.map_to_filter(position), view_position);
        EXPECT_EQ(view.get_qs_by_qm(position), mur15);
    }
    EXPECT_FALSE(view.map_to_model(QModelIndex()).isValid());
    EXPECT_EQ(view.get_qs_by_qm(QModelIndex()), nullptr);
    // An attribute row is hidden by the proxies.
    const QStandardItem *attribute = mur15->child(0, col_cat_value);
    EXPECT_FALSE(view.map_to_filter(attribute->index()).isValid());
    EXPECT_FALSE(view.get_qm_filter_by_qs(attribute).isValid());
    // The parent of a top row is the catalog's root item. QStandardItem::parent() would give null
    // there, so the two can't be swapped for each other.
    EXPECT_EQ(view.get_parent(cell_named(view.cat_model(), "Murs")), view.cat_model()->root());
    EXPECT_EQ(view.get_parent(mur15), cell_named(view.cat_model(), "Béton"));
}

TEST(Hierarchy, FindsRowsByTheGuidOfTheirValueCell)
{
    TestHierarchy view(sample_catalog());
    CatalogModel *catalog = view.cat_model();
    const QString guid = guid_named(catalog, "Brique 10");
    EXPECT_EQ(view.get_qm_by_guid(guid), cell_named(catalog, "Brique 10")->index());
    // With true as second argument the answer is the position in the view instead of the one in
    // the catalog.
    EXPECT_EQ(view.get_qm_by_guid(guid, true), view_row(view, "Brique 10"));
    // The root has a guid but no row, so its guid finds nothing, just like an empty or unknown
    // one.
    EXPECT_FALSE(view.get_qm_by_guid(catalog->root_guid()).isValid());
    EXPECT_FALSE(view.get_qm_by_guid(QString()).isValid());
    EXPECT_FALSE(view.get_qm_by_guid(QStringLiteral("not a guid")).isValid());

    // An attribute row is a row of the model, not of the view.
    const QString attribute =
        cell_named(catalog, "Brique 10")->child(0, col_cat_value)->data(guid_role).toString();
    EXPECT_TRUE(view.get_qm_by_guid(attribute).isValid());
    EXPECT_FALSE(view.get_qm_by_guid(attribute, true).isValid());
    // A description cell is no row.
    const QString description = catalog->item(0, col_cat_desc)->data(guid_role).toString();
    EXPECT_FALSE(view.get_qm_by_guid(description).isValid());

    // Ancestors come nearest first, without the row itself and without the root, so a top row has
    // an empty list.
    EXPECT_EQ(view.selection().get_guid_parent_list(guid),
              QStringList({guid_named(catalog, "Brique"), guid_named(catalog, "Murs")}));
    EXPECT_TRUE(view.selection().get_guid_parent_list(guid_named(catalog, "Murs")).isEmpty());
    // Names come in upper case unless false is passed.
    EXPECT_EQ(view.get_root_children_name(), QStringList({"MURS", "DALLES", "VIDE"}));
    EXPECT_EQ(view.get_root_children_name(false), QStringList({"Murs", "Dalles", "Vide"}));
}

TEST(Hierarchy, SelectionKeepsTheKindOfTheRowSelectedLast)
{
    TestHierarchy view(sample_catalog());
    view.expand_all();
    // "Béton", a folder, is selected last, so the two materials are dropped. In the second round a
    // material comes last and the folder goes instead.
    select_rows(view, {"Mur 20", "Dalle", "Béton"});
    view.tree_selection_manage();
    EXPECT_EQ(selected_names(view), QStringList({"Béton"}));

    view.selectionModel()->clearSelection();
    select_rows(view, {"Béton", "Mur 20", "Dalle"});
    view.tree_selection_manage();
    EXPECT_EQ(selected_names(view), QStringList({"Mur 20", "Dalle"}));
    // Whole rows are deselected, not only their value cells.
    const QModelIndex beton = view_row(view, "Béton");
    for (int column = 0; column < col_cat_count; ++column)
        EXPECT_FALSE(view.selectionModel()->isSelected(beton.siblingAtColumn(column)));
}

// Notes the most ranges one select() of the selection model was given.
class RangesNoted : public QItemSelectionModel
{
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;
    // Overriding one select() hides the other in C++; the using declaration above keeps the
    // overload for a single index callable.
    void select(const QItemSelection &selection, SelectionFlags command) override
    {
        most = std::max(most, int(selection.size()));
        QItemSelectionModel::select(selection, command);
    }
    // Largest number so far, not that of the last call. A test that wants to measure one step sets
    // it back to 0 first.
    int most = 0;
};

// Ctrl+A over open folders selects every row shown; the kind kept is the last row's, the
// folders, and the rows dropped leave the selection as runs of rows: a range per
// dropped row makes the selection model compare each with all the others (minutes for a catalog
// of 100,000 materials).
TEST(Hierarchy, SelectAllKeepsTheRowsOfOneKindInRanges)
{
    TestHierarchy view(sample_catalog());
    // Parented to the view, so it is freed along with it. It has to be in place before anything is
    // selected, or the calls to be measured would go to the view's former selection model.
    auto *noted = new RangesNoted(view.model(), &view);
    view.setSelectionModel(noted);
    // As the main window's tree.
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.expand_all();
    view.selectAll();
    const int shown = int(noted->selectedRows().size());
    ASSERT_GT(shown, 3);
    // Forgets the ranges of selectAll() itself, so that only those given by
    // tree_selection_manage() count.
    noted->most = 0;
    view.tree_selection_manage();
    // Sorted by the row each has in the view: "Béton" and "Murs" are row 0 of their parents,
    // "Brique" and "Dalles" row 1, "Vide" row 2.
    EXPECT_EQ(selected_names(view), QStringList({"Béton", "Murs", "Brique", "Dalles", "Vide"}));
    // Five folders fit into two ranges because the rows kept are neighbours: three under the root
    // and two under "Murs".
    EXPECT_EQ(noted->most, 2) << "one range of folders under the root, one under \"Murs\"";
    for (int column = 0; column < col_cat_count; ++column)
        EXPECT_FALSE(noted->isSelected(view_row(view, "Mur 20").siblingAtColumn(column)));
}

// Ctrl+A selects what the tree view's own select-all selects, in the same ranges and order,
// with the tree closed, partly open and open.
TEST(Hierarchy, SelectAllGivesTheRangesOfTheTreeView)
{
    // Every state of the tree gets a view of its own, so no expansion or selection carries over
    // from one to the next.
    const std::vector<std::function<void(Hierarchy &)>> openings = {
        [](Hierarchy &) {},
        [](Hierarchy &view) { view.expand(view_row(view, "Murs")); },
        [](Hierarchy &view) {
            view.expand(view_row(view, "Murs"));
            view.expand(view_row(view, "Béton"));
        },
        [](Hierarchy &view) { view.expand_all(); },
        [](Hierarchy &view) {
            view.expand_all();
            view.collapse(view_row(view, "Dalles"));
        },
    };
    for (size_t opening = 0; opening < openings.size(); ++opening) {
        SCOPED_TRACE(opening);
        TestHierarchy view(sample_catalog());
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        openings[opening](view);
        // The qualified call goes past the view's own selectAll() to the one of Qt, whose result
        // serves as the reference.
        view.QTreeView::selectAll();
        const QItemSelection expected = view.selectionModel()->selection();
        // Without this the second selection would start from the first, and an implementation that
        // did nothing would pass.
        view.selectionModel()->clearSelection();
        view.selectAll();
        // A QItemSelection is a list of ranges, so equality here covers their number, bounds and
        // order, not just the cells they contain.
        EXPECT_EQ(view.selectionModel()->selection(), expected);
        EXPECT_FALSE(expected.isEmpty());
    }
}

TEST(Hierarchy, SelectionReadersSortByRowNumberAlone)
{
    TestHierarchy view(sample_catalog());
    view.expand_all();
    // Rows 1 and 2 of "Béton" and "Dalles" (after their 207 rows) and row 1 of "Murs".
    select_rows(view, {"Mur 15", "DALLE BA", "Mur 20"});
    // In the view, where the 207 rows are not counted, "Mur 20" is row 0 and the other two are row
    // 1. It comes first although it was selected last.
    EXPECT_EQ(selected_names(view), QStringList({"Mur 20", "Mur 15", "DALLE BA"}));
    const QList<QStandardItem *> items = view.get_qs_selection_list();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.first()->text(), QStringLiteral("Mur 20"));
    EXPECT_EQ(view.selection().tree_selection_get_list(), items);
    EXPECT_EQ(view.get_guid_selection_list().first(), guid_named(view.cat_model(), "Mur 20"));
    // The current element sorts last: the highest row number.
    view.selectionModel()->clearSelection();
    select_rows(view, {"DALLE BA", "Mur 20"});
    // "DALLE BA" was selected first and is still the current element: the last one of the sorted
    // list counts, not the latest one selected.
    EXPECT_EQ(view.get_current_qs()->text(), QStringLiteral("DALLE BA"));
    EXPECT_EQ(view.selection().get_current_qm_filter(), view_row(view, "DALLE BA"));
}

// The view reads its selection range by range; it must find the rows Qt's own reading finds, in
// its order, whatever way the user made the selection.
TEST(Hierarchy, SelectedRowsAreTheOnesQtFinds)
{
    TestHierarchy view(sample_catalog());
    view.expand_all();
    QItemSelectionModel *selection = view.selectionModel();
    const auto row = [&view](const char *name) { return view_row(view, name); };
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    // Each case builds its selection from nothing, and Qt's selectedRows() gives the expected
    // answer, so no list of names has to be kept up by hand.
    const struct
    {
        const char *what;
        std::function<void()> make;
    } cases[] = {
        {"rows one by one",
         [&] {
             select_rows(view, {"Mur 15", "DALLE BA", "Mur 20", "Béton"});
         }},
        {"a run of rows",
         [&] { selection->select(QItemSelection(row("Murs"), row("Béton")), rows); }},
        {"a run with a row taken out",
         [&] {
             selection->select(QItemSelection(row("Murs"), row("Béton")), rows);
             selection->select(row("Mur 20"),
                               QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
         }},
        {"a row toggled twice and one toggled once",
         [&] {
             const auto toggle = QItemSelectionModel::Toggle | QItemSelectionModel::Rows;
             // Toggling "Mur 15" twice ends with it unselected, so only "Dalles" should be read
             // back.
             selection->select(row("Mur 15"), toggle);
             selection->select(row("Mur 15"), toggle);
             selection->select(row("Dalles"), toggle);
         }},
        {"the same row twice",
         [&] {
             select_rows(view, {"Dalles", "Dalles", "Mur 15"});
         }},
        {"two runs of whole rows of one parent that overlap, selected at once",
         [&] {
             // A range over all columns, from the value cell of the first row to the last cell of
             // the last one. Both rows need the same parent, as a range can't span several.
             const auto whole = [&](const char *first, const char *last) {
                 return QItemSelectionRange(row(first),
                                            row(last).siblingAtColumn(col_cat_count - 1));
             };
             // "Dalles" lies in both ranges. Appending builds the list directly, so the overlap
             // reaches the selection model in a single call instead of being resolved between two.
             QItemSelection runs;
             runs.append(whole("Murs", "Dalles"));
             runs.append(whole("Dalles", "Vide"));
             selection->select(runs, QItemSelectionModel::Select);
         }},
        {"a single cell beside whole rows",
         [&] {
             select_rows(view, {"Mur 15"});
             // Without the Rows flag only the value cell of "Béton" is selected. selectedRows()
             // lists rows selected in all their columns, so a reader that looked at the value
             // column alone would report one row too many.
             selection->select(row("Béton"), QItemSelectionModel::Select);
         }},
        {"nothing", [] {}},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.what);
        selection->clearSelection();
        example.make();
        // Order counts as well, since the callers of the reader get the rows in the sequence it
        // returns.
        EXPECT_EQ(selected_rows(selection, col_cat_value),
                  selection->selectedRows(col_cat_value).toVector());
    }
}

TEST(Hierarchy, SelectingByGuidTakesElementsNotTheirAncestorsOrAttributes)
{
    TestHierarchy view(sample_catalog());
    CatalogModel *catalog = view.cat_model();
    QSignalSpy changes(view.selectionModel(), &QItemSelectionModel::selectionChanged);
    // "Béton" is the parent of "Mur 15", so it is opened but not selected.
    EXPECT_TRUE(
        view.tree_select_list({guid_named(catalog, "Mur 15"), guid_named(catalog, "Béton")}));
    EXPECT_EQ(selected_names(view), QStringList({"Mur 15"}));
    EXPECT_TRUE(view.isExpanded(view_row(view, "Béton")));
    // The whole list has to arrive as one change; a selection made row by row would set off the
    // listeners once for each row.
    EXPECT_EQ(changes.count(), 1);

    const QString attribute =
        cell_named(catalog, "Dalle")->child(1, col_cat_value)->data(guid_role).toString();
    // An attribute has no row in the view, so its guid selects the element that holds it.
    EXPECT_TRUE(view.tree_select_list({attribute}));
    EXPECT_EQ(selected_names(view), QStringList({"Dalle"}));
    // Its element, another of its attributes and a folder above it name the same row.
    const QString other_attribute =
        cell_named(catalog, "Dalle")->child(0, col_cat_value)->data(guid_role).toString();
    // Four guids, one row: the element stands for itself and for two attributes, and the folder is
    // passed over as its ancestor.
    EXPECT_TRUE(view.tree_select_list(
        {attribute, guid_named(catalog, "Dalle"), other_attribute, guid_named(catalog, "Dalles")}));
    EXPECT_EQ(selected_names(view), QStringList({"Dalle"}));
    for (int column = 0; column < col_cat_count; ++column)
        EXPECT_TRUE(
            view.selectionModel()->isSelected(view_row(view, "Dalle").siblingAtColumn(column)));

    // Unknown guids are skipped; nothing found leaves the selection alone.
    EXPECT_TRUE(view.tree_select_list({QStringLiteral("00000000-0000-4000-8000-000000000000")}));
    EXPECT_EQ(selected_names(view), QStringList({"Dalle"}));
    EXPECT_TRUE(view.tree_select_list(QStringList()));
    EXPECT_EQ(selected_names(view), QStringList({"Dalle"}));

    // With `expand`, each listed row opens.
    EXPECT_TRUE(view.tree_select_list({guid_named(catalog, "Mur 20")}, false, true));
    EXPECT_TRUE(view.isExpanded(view_row(view, "Mur 20")));
}

// The replay hands the cells it put back instead of their guids: either form selects the same
// rows, an attribute standing for its element, and passes over what is not in the catalog.
TEST(Hierarchy, SelectingByCellsSelectsWhatTheirGuidsSelect)
{
    using Cells = QVector<QStandardItem *>;
    // Has the same names as the view's catalog but cells of its own, for the check on foreign
    // cells further down. It is not given to a view, so the test frees it.
    const std::unique_ptr<CatalogModel> other(sample_catalog());
    const struct
    {
        const char *form;
        std::function<bool(Hierarchy &, const Cells &, bool)> select;
    } forms[] = {
        {"guids",
         [](Hierarchy &view, const Cells &cells, bool expand) {
             QStringList guids;
             for (const QStandardItem *cell : cells)
                 guids.append(cell != nullptr ? cell->data(guid_role).toString() : QString());
             // A null cell becomes an empty guid, which lets both forms be asked for nothing in
             // the same way.
             return view.tree_select_list(guids, true, expand);
         }},
        {"cells", [](Hierarchy &view, const Cells &cells,
                     bool expand) { return view.tree_select_list(cells, true, expand); }},
    };
    for (const auto &form : forms) {
        SCOPED_TRACE(form.form);
        TestHierarchy view(sample_catalog());
        CatalogModel *catalog = view.cat_model();
        QSignalSpy changes(view.selectionModel(), &QItemSelectionModel::selectionChanged);
        EXPECT_TRUE(form.select(view, {cell_named(catalog, "Mur 15"), cell_named(catalog, "Béton")},
                                false));
        EXPECT_EQ(selected_names(view), QStringList({"Mur 15"}));
        EXPECT_TRUE(view.isExpanded(view_row(view, "Béton")));
        EXPECT_EQ(changes.count(), 1);

        QStandardItem *dalle = cell_named(catalog, "Dalle");
        EXPECT_TRUE(form.select(view,
                                {dalle->child(1, col_cat_value), dalle,
                                 dalle->child(0, col_cat_value), cell_named(catalog, "Dalles")},
                                false));
        EXPECT_EQ(selected_names(view), QStringList({"Dalle"}));
        // The four cells stand for a single row, so it must not be selected in pieces or counted
        // more than once.
        EXPECT_EQ(view.selectionModel()->selectedRows(col_cat_value).size(), 1);

        // Nothing found, or a cell of another catalog, leaves the selection alone.
        EXPECT_TRUE(form.select(view, {nullptr}, false));
        EXPECT_EQ(selected_names(view), QStringList({"Dalle"}));
        // A pointer can lead into another catalog, and the name "Mur 20" exists in this one as
        // well. The cell has to be recognised as foreign, not matched by its name or row.
        if (QString(form.form) == "cells") {
            EXPECT_TRUE(form.select(view, {cell_named(other.get(), "Mur 20")}, false));
            EXPECT_EQ(selected_names(view), QStringList({"Dalle"}));
        }

        EXPECT_TRUE(form.select(view, {cell_named(catalog, "Mur 20")}, true));
        EXPECT_EQ(selected_names(view), QStringList({"Mur 20"}));
        EXPECT_TRUE(view.isExpanded(view_row(view, "Mur 20")));
    }
}

TEST(Hierarchy, CollapsingAnAncestorOfTheSelectionClearsIt)
{
    TestHierarchy view(sample_catalog());
    CatalogModel *catalog = view.cat_model();
    view.expand_all();
    view.tree_select_list({guid_named(catalog, "Mur 15")});

    // "Dalles" does not lie above "Mur 15", so closing it leaves the selection as it is.
    view.collapse(view_row(view, "Dalles"));
    EXPECT_EQ(selected_names(view), QStringList({"Mur 15"}));
    // "Murs" is two levels above the selected material, so the check has to follow the whole line
    // of ancestors and not just the direct parent.
    view.collapse(view_row(view, "Murs"));
    EXPECT_TRUE(selected_names(view).isEmpty());
}

TEST(Hierarchy, SelectsTheFirstComponentElseTheFirstMaterial)
{
    TestHierarchy view(sample_catalog());
    // Nothing has been opened since loading, and "Coffrage" lies under "Murs", "Béton" and "Mur
    // 20". The search thus reaches rows inside closed folders.
    EXPECT_TRUE(view.selection().select_first_formula());
    EXPECT_EQ(selected_names(view), QStringList({"Coffrage"}));

    // A catalog without components, where the first material has to do. The view takes it over, so
    // the test does not delete it.
    CatalogModel *materials = new CatalogModel;
    materials->appendRow(
        with_children(folder_row(QStringLiteral("F")), {material_row(QStringLiteral("M"))}));
    view.loading_model(materials, {}, {}, QString());
    EXPECT_TRUE(view.selection().select_first_formula());
    EXPECT_EQ(selected_names(view), QStringList({"M"}));

    view.loading_model(new CatalogModel, {}, {}, QString());
    // With neither a component nor a material there is nothing to select, and the result says so.
    EXPECT_FALSE(view.selection().select_first_formula());
}

TEST(Hierarchy, HeaderHidesTheDescriptionOnRequestAndNeverNarrowsTheValueColumn)
{
    TestHierarchy view(sample_catalog());
    view.show();
    // Too narrow on purpose, so that expanding has to widen the column and `fitted` is known to
    // come from its contents.
    view.setColumnWidth(col_cat_value, 40);
    view.expand_all();
    const int fitted = view.columnWidth(col_cat_value);
    EXPECT_GT(fitted, 40);

    // A width beyond what the contents need, as a user may drag it. Managing the header may widen
    // the column but must not take this room back.
    view.setColumnWidth(col_cat_value, fitted + 30);
    view.header_manage();
    EXPECT_EQ(view.columnWidth(col_cat_value), fitted + 30);

    view.set_description_show(false);
    EXPECT_TRUE(view.isColumnHidden(col_cat_desc));
    const int alone = view.columnWidth(col_cat_value);
    // Closed folders need less width than open ones, yet the column keeps the width it had.
    view.collapse_all();
    view.header_manage();
    EXPECT_EQ(view.columnWidth(col_cat_value), alone);
}

namespace {

// Every row of the view, depth first: whether it shows children, asked before its rows are
// counted, is whether it has rows to show.
void expect_children_shown_as_counted(const QAbstractItemModel *model, const QModelIndex &parent,
                                      const std::string &state)
{
    // The order matters. Counting makes a filtering proxy work out which rows it shows under the
    // parent, and an answer read from that result afterwards would say nothing about how the arrow
    // is decided for a row not yet counted.
    const bool has_children = model->hasChildren(parent);
    const int rows = model->rowCount(parent);
    EXPECT_EQ(has_children, rows > 0) << state << " : " << parent.data().toString().toStdString();
    for (int row = 0; row < rows; ++row)
        expect_children_shown_as_counted(model, model->index(row, 0, parent), state);
}

} // namespace

TEST(Hierarchy, RowsShowChildrenExactlyWhenTheyHaveRowsToShow)
{
    // Each view takes over the catalog it is built on, so the loop deletes neither.
    for (CatalogModel *catalog : {sample_catalog(), library_catalog()}) {
        TestHierarchy view(catalog);
        expect_children_shown_as_counted(view.model(), QModelIndex(), "loaded");
        expect_children_shown_as_counted(view.cat_filter_1(), QModelIndex(), "first proxy");
        // A search replaces what decides whether a row is shown, so arrows noted before it may no
        // longer hold, and the same is true once it is cleared.
        ASSERT_TRUE(view.search().search_text(QStringLiteral("e")));
        expect_children_shown_as_counted(view.model(), QModelIndex(), "search");
        view.search_clear();
        expect_children_shown_as_counted(view.model(), QModelIndex(), "search cleared");
    }
}

namespace {

// The tree's kind filter, counting the rows it judges.
class JudgedRows : public SpecialFilterProxyModel
{
public:
    // Mutable because the filter function that counts is const.
    mutable int judged = 0;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override
    {
        // The base class calls this function virtually, so rows judged during its recursive
        // filtering are counted along with the direct ones.
        ++judged;
        return SpecialFilterProxyModel::filterAcceptsRow(source_row, source_parent);
    }
};

} // namespace

// A price list's folder lays out every material it holds: whether a material shows an arrow is
// read from its last row, not from each of its attribute rows.
TEST(Hierarchy, OpeningAFolderReadsOneRowOfEachMaterialForItsArrow)
{
    // 100 materials with 30 attribute rows each make 3000 rows, far above the limit tested below,
    // so reading them one by one can't go unnoticed.
    constexpr int materials = 100;
    constexpr int attributes = 30;
    auto *catalog = new CatalogModel;
    const CatalogRow folder = folder_row(QStringLiteral("Tarif"));
    for (int material = 0; material < materials; ++material) {
        const CatalogRow row = material_row(QStringLiteral("M%1").arg(material));
        for (int number = 0; number < attributes; ++number)
            value_of(row)->appendRow(
                attribute_row(QString::number(200 + number), QStringLiteral("v")));
        value_of(folder)->appendRow(row);
    }
    // The one material with a component, put last in the folder. Without it a filter that denied
    // children to every row would pass.
    value_of(folder)->appendRow(with_children(
        with_attributes(material_row(QStringLiteral("Avec")), {{QStringLiteral("201"), "v"}}),
        {component_row(QStringLiteral("C"))}));
    catalog->appendRow(folder);
    TestHierarchy view(catalog);
    // The view's first filter, as the view sets it.
    JudgedRows kinds;
    kinds.setRecursiveFilteringEnabled(true);
    kinds.setFilterRole(type_role);
    kinds.setFilterRegularExpression(view.cat_filter_1()->filterRegularExpression());
    kinds.setSourceModel(catalog);
    const QModelIndex shown_folder = kinds.index(0, 0);
    // Counting the folder and fetching the indexes are done before the counter is reset, so the
    // work of laying out the folder is not charged to the arrows.
    ASSERT_EQ(kinds.rowCount(shown_folder), materials + 1);
    QVector<QModelIndex> rows;
    for (int row = 0; row <= materials; ++row)
        rows.append(kinds.index(row, 0, shown_folder));

    kinds.judged = 0;
    for (int material = 0; material < materials; ++material)
        EXPECT_FALSE(kinds.hasChildren(rows.at(material))) << material;
    EXPECT_TRUE(kinds.hasChildren(rows.last()));
    // Two judgements a row at most, which is 202 for the 101 materials.
    EXPECT_LE(kinds.judged, 2 * (materials + 1));

    // The view shows the same.
    view.expand(view_row(view, QStringLiteral("Tarif")));
    EXPECT_FALSE(view.model()->hasChildren(view_row(view, QStringLiteral("M7"))));
    EXPECT_TRUE(view.model()->hasChildren(view_row(view, QStringLiteral("Avec"))));
}

namespace {

void free_rows(const QList<CatalogRow> &rows)
{
    // A taken row is a list of cells without an owner. Deleting a cell also deletes the rows below
    // it.
    for (const CatalogRow &row : rows)
        qDeleteAll(row);
}

} // namespace

// The arrows of an opened folder's materials are laid out from what the filter noted of each
// row: they follow the rows put under a material and taken from it, one at a time and in
// blocks, with or without the model's word for each cell, and the folder's own rows taken out
// and put back.
TEST(Hierarchy, ArrowsOfAnOpenedFolderFollowTheRowsPutUnderItsMaterialsAndTakenFromThem)
{
    constexpr int materials = 300;
    auto *catalog = new CatalogModel;
    const CatalogRow folder = folder_row(QStringLiteral("Tarif"));
    // Every material starts with one attribute row and no component, so at first none of them has
    // an arrow.
    for (int material = 0; material < materials; ++material)
        value_of(folder)->appendRow(with_attributes(
            material_row(QStringLiteral("M%1").arg(material)), {{QStringLiteral("201"), "v"}}));
    catalog->appendRow(folder);
    TestHierarchy view(catalog);
    view.show();
    view.expand(view_row(view, QStringLiteral("Tarif")));
    // Lets the opened folder be laid out, so that the edits below meet arrows already worked out
    // instead of ones still to be asked for.
    QCoreApplication::processEvents();
    const auto check = [&view](const std::string &step) {
        // Only the open folder is walked, but down to the last level, and `step` names the edit in
        // the message of a failure.
        expect_children_shown_as_counted(view.model(), view_row(view, QStringLiteral("Tarif")),
                                         step);
    };
    check("opened");

    const QString owner = QStringLiteral("test");
    QStandardItem *one = cell_named(catalog, QStringLiteral("M7"));
    // The row -1 appends, so the component comes after the attribute row.
    ASSERT_TRUE(insert_catalog_row(one, -1, component_row(QStringLiteral("C7")), owner, owner));
    check("one component put under a material");

    QStandardItem *block = cell_named(catalog, QStringLiteral("M8"));
    QList<CatalogRow> components;
    for (int component = 0; component < 3; ++component)
        components.append(component_row(QStringLiteral("C8-%1").arg(component)));
    ASSERT_TRUE(insert_catalog_rows(block, -1, components, owner, owner));
    check("a block of components put under a material");

    // The last row is the component just put in. With it gone the material has its attribute row
    // alone and has to lose its arrow.
    free_rows(take_catalog_rows(one, one->rowCount() - 1, 1));
    check("the component taken");
    free_rows(take_catalog_rows(block, block->rowCount() - 3, 3));
    check("the block taken");

    ASSERT_TRUE(insert_catalog_row(block, -1, component_row(QStringLiteral("C8")), owner, owner));
    check("a component put back");
    QStandardItem *shelf = catalog->item(0);
    // A material moved up, as a drag does: taken out, then put in before the rows it passed.
    const QList<CatalogRow> moved = take_catalog_rows(shelf, block->row(), 1);
    ASSERT_TRUE(insert_catalog_row(shelf, 1, moved.first(), owner, owner));
    check("a material moved");
    // Ten neighbouring rows leave together, so the rows behind them move up by ten and what was
    // noted of each has to move too.
    const QList<CatalogRow> taken = take_catalog_rows(shelf, 5, 10);
    check("materials taken from the folder");
    ASSERT_TRUE(insert_catalog_rows(shelf, 5, taken, owner, owner));
    check("materials put back");
}

// A filter whose source was destroyed takes another and follows it.
TEST(Hierarchy, TheFilterFollowsANewSourceAfterItsSourceWasDestroyed)
{
    SpecialFilterProxyModel filter;
    filter.setFilterRole(type_role);
    // The temporary view lives until the end of this statement, long enough for its expression to
    // be copied into the filter.
    filter.setFilterRegularExpression(Hierarchy().cat_filter_1()->filterRegularExpression());
    auto *first = new CatalogModel;
    first->appendRow(folder_row(QStringLiteral("F")));
    filter.setSourceModel(first);
    ASSERT_EQ(filter.rowCount(), 1);
    // Deleted while it is still the source, and after its rows were counted, so the filter has
    // something noted that must not survive.
    delete first;

    CatalogModel second;
    filter.setSourceModel(&second);
    // Filled only after it became the source, so its rows come to the filter as an insertion.
    second.appendRow(
        with_children(folder_row(QStringLiteral("G")), {material_row(QStringLiteral("M"))}));
    ASSERT_EQ(filter.rowCount(), 1);
    EXPECT_TRUE(filter.hasChildren(filter.index(0, 0)));
}

// A catalog cell has QStandardItem's default flags until it is given some, set or read from a
// stream, and the view's rows show them.
TEST(Hierarchy, RowsShowTheFlagsGivenToTheirCells)
{
    auto *catalog = new CatalogModel;
    catalog->appendRow(
        with_children(folder_row(QStringLiteral("F")),
                      {material_row(QStringLiteral("Set")), material_row(QStringLiteral("Read")),
                       material_row(QStringLiteral("Plain"))}));
    TestHierarchy view(catalog);
    view.expand(view_row(view, QStringLiteral("F")));
    // Read from a fresh item instead of being spelled out, so the test holds whatever Qt's
    // defaults are.
    const Qt::ItemFlags defaults = QStandardItem().flags();

    cell_named(catalog, QStringLiteral("Set"))->setFlags(Qt::ItemIsEnabled);
    QByteArray stored;
    {
        QDataStream out(&stored, QIODevice::WriteOnly);
        QStandardItem given;
        // QStandardItem::write stores the flags along with the data, so reading the bytes into a
        // cell gives it flags without a call to setFlags by the test.
        given.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        given.write(out);
    }
    QDataStream in(stored);
    cell_named(catalog, QStringLiteral("Read"))->read(in);
    // A row that comes into the open folder with flags of its own, as a paste brings it.
    const CatalogRow brought = material_row(QStringLiteral("Brought"));
    // Set before the row belongs to a model, so no change is announced for it and the view has to
    // take the flags from the arriving cell itself.
    brought.first()->setFlags(Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    ASSERT_TRUE(CatalogItem::from(cell_named(catalog, QStringLiteral("F")))->appendRow(brought));

    const QAbstractItemModel *shown = view.model();
    EXPECT_EQ(shown->flags(view_row(view, QStringLiteral("Set"))), Qt::ItemIsEnabled);
    EXPECT_EQ(shown->flags(view_row(view, QStringLiteral("Read"))),
              Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    EXPECT_EQ(shown->flags(view_row(view, QStringLiteral("Brought"))),
              Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    // The rows beside and above the changed ones keep the defaults: flags belong to a single cell
    // and spread neither to siblings nor to the parent.
    EXPECT_EQ(shown->flags(view_row(view, QStringLiteral("Plain"))), defaults);
    EXPECT_EQ(shown->flags(view_row(view, QStringLiteral("F"))), defaults);
}

// The tree a new catalog replaces is freed once the new one is painted: a big catalog takes
// about as long to free as to read.
TEST(Hierarchy, TheReplacedTreeGoesAfterTheNewOneIsPainted)
{
    TestHierarchy view(sample_catalog());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Uses up the paints caused by showing the window before notes are taken, so the first note
    // can't come from the old tree.
    QCoreApplication::processEvents();

    QStringList notes;
    // Watches the viewport, since a scroll area paints its contents there. Declared after the list
    // it writes to, so it is gone before the list.
    const PaintNotes paints(view.viewport(), &notes);
    // As in the program: the open runs from an event of the running event loop.
    QEventLoop loop;
    // Connected to the catalog now shown, before the load replaces it. Its destruction ends the
    // loop, so a passing run does not wait for the time limit.
    QObject::connect(view.cat_model(), &QObject::destroyed, [&notes, &loop] {
        notes.append(QStringLiteral("freed"));
        loop.quit();
    });
    QTimer::singleShot(0, &view,
                       [&view] { view.loading_model(sample_catalog(), {}, {}, QString()); });
    // Ends the loop after ten seconds if the old catalog is never freed, so the test fails at the
    // check below instead of hanging.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(notes.contains(QStringLiteral("freed")));
    // There may be several paints; what counts is that one came before the old catalog was freed.
    EXPECT_EQ(notes.first(), QStringLiteral("painted")) << notes.join(' ').toStdString();
}
