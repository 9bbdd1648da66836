/*
 * Checks the catalog search from the expression it builds to the rows left visible, the row
 * selected and the message shown when nothing is found. A search filters the view through two
 * proxy models, one for the text and number condition and one for the kinds, then opens the
 * ancestors of the hits and picks a selection. Clearing it puts back the expansion list saved
 * beforehand and the remembered selection, so tests that check the restored state store both
 * first. The last test works on the first kind of proxy alone, without a view.
 */
#include "viewcatalog.h"

#include "tree/proxies/searchkindsswitch.h"
#include "tree/proxies/specialfilterproxymodel.h"

#include "foundation/itemroles.h"
#include "foundation/ui/messagedialog.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The anchors make the pattern match a whole kind name and not a part of one.
const QString materials_only = QStringLiteral("^(Material)$");
const QString all_kinds = QStringLiteral("^(Folder|Material|Component|Link)$");

// Answers the "nothing found" message and counts it.
class SearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The responder captures this fixture, so it may be called only while the fixture is
        // alive.
        MessageDialog::set_responder([this](MessageDialog &) {
            ++messages;
            return QMessageBox::Ok;
        });
    }
    // Removes the responder before the fixture it points to is destroyed.
    void TearDown() override { MessageDialog::set_responder(nullptr); }

    // Googletest builds a new fixture for each test, so the count starts at zero without a reset.
    int messages = 0;
};

// Texts of every row of the view, depth first, whether open or not.
QStringList view_names(const Hierarchy &view)
{
    // Walks the model the view displays, so rows filtered out by a search are absent while rows
    // under closed parents are present.
    QStringList names;
    const QAbstractItemModel *model = view.model();
    // The walk is held in a std::function because the lambda has to call itself by name.
    std::function<void(const QModelIndex &)> below = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            names.append(index.data().toString());
            below(index);
        }
    };
    below(QModelIndex());
    return names;
}

} // namespace

TEST(SearchExpression, EscapesTheTextAndAnchorsItByMode)
{
    struct Case
    {
        const char *text;
        int mode;
        const char *subject;
        bool matches;
    };
    // Mode 0 finds the text anywhere, 1 needs the whole subject, 2 its start and 3 its end. The
    // text is escaped first: an unescaped "1.5" would match "105", and "^Mur" would match "Mur
    // 20". Mode 9 lies outside that range and still finds its text in a longer subject.
    const Case cases[] = {
        {"1.5", 0, "Dalle 1.5 m", true},
        {"1.5", 0, "105", false},
        {"Dalle", 1, "DALLE", true},
        {"Dalle", 1, "dalle", true},
        {"Dalle", 1, "Dalle BA", false},
        {"Mur", 2, "Mur 20", true},
        {"Mur", 2, "Grand Mur", false},
        {"20", 3, "Mur 20", true},
        {"20", 3, "20 cm", false},
        {"(a)", 0, "x (a) y", true},
        {"^Mur", 0, "Mur 20", false},
        {"^Mur", 0, "x ^Mur", true},
        {"béton_1", 9, "Béton_1 armé", true},
    };
    for (const Case &test : cases) {
        const QRegularExpression expression = HierarchySearch::search_get_regex(
            QString::fromUtf8(test.text), test.mode, QRegularExpression::CaseInsensitiveOption);
        EXPECT_TRUE(expression.isValid()) << test.text;
        EXPECT_EQ(expression.match(QString::fromUtf8(test.subject)).hasMatch(), test.matches)
            << test.text << " mode " << test.mode << " in " << test.subject;
    }
    // Ignoring case comes from the options and not from the expression itself: with no options
    // "dalle" does not match "Dalle".
    EXPECT_FALSE(HierarchySearch::search_get_regex(QStringLiteral("dalle"), 1, {})
                     .match(QStringLiteral("Dalle"))
                     .hasMatch());
}

TEST_F(SearchTest, NameSearchKeepsMatchingElementsWithTheirAncestorsOpened)
{
    TestHierarchy view(sample_catalog());
    EXPECT_TRUE(
        view.search().search_text(QStringLiteral("Dalle"), 0, QString(), materials_only, 1));
    // Mode 1 drops "DALLE BA", which is more than the searched word. The "Dalle" below "Mur 20"
    // has the right text but is not a material, so it and its ancestors stay hidden.
    EXPECT_EQ(shown_rows(view), QStringList({"Dalles", "  Dalle"}));
    // Nothing was selected before: the first hit is.
    EXPECT_EQ(selected_names(view), QStringList({"Dalle"}));
    EXPECT_EQ(messages, 0);
}

TEST_F(SearchTest, LiteralSearchThatFindsNothingIsRetriedAsAnExpression)
{
    TestHierarchy view(sample_catalog());
    EXPECT_TRUE(view.search().search_text(QStringLiteral("^Mur"), 0, QString(), all_kinds));
    // "Béton" does not start with "Mur"; it shows because it is the parent of two hits. The retry
    // succeeds, so no message appears.
    EXPECT_EQ(view_names(view), QStringList({"Murs", "Béton", "Mur 20", "Mur 15"}));
    EXPECT_EQ(messages, 0);
}

TEST_F(SearchTest, NumberColumnSearchShowsTheElementsHoldingTheAttribute)
{
    TestHierarchy view(sample_catalog());
    // Column 2 holds the attribute number. The attribute rows are what matches, yet with kinds
    // given it is the elements holding them that show and get selected.
    EXPECT_TRUE(view.search().search_text(QStringLiteral("202"), 2, QString(), all_kinds, 1));
    EXPECT_EQ(view_names(view),
              QStringList({"Murs", "Béton", "Mur 20", "Mur 15", "Dalles", "Dalle"}));
    EXPECT_EQ(selected_names(view), QStringList({"Mur 20"}));
}

TEST_F(SearchTest, KindsDecideWhatShowsAndWhatIsSelected)
{
    TestHierarchy view(sample_catalog());
    // Materials only: the folder "Brique" shows as the parent of its material, not as a hit.
    EXPECT_TRUE(view.search().search_text(QStringLiteral("Brique"), 0, QString(), materials_only));
    EXPECT_EQ(view_names(view), QStringList({"Murs", "Brique", "Brique 10"}));
    EXPECT_EQ(selected_names(view), QStringList({"Brique 10"}));
    // Clearing the search alone is not enough here: a remembered selection takes part in choosing
    // the next one, so the selection and the remembered list are emptied too.
    view.search_clear();
    view.selectionModel()->clearSelection();
    view.selection().set_selected_guid_list({});

    // No kinds: the matching attribute rows show as well, and no hit is selected.
    EXPECT_TRUE(view.search().search_text(QStringLiteral("m3"), 0, QString(), QString()));
    EXPECT_EQ(view_names(view), QStringList({"Murs", "Béton", "Mur 15", "m3"}));
    EXPECT_TRUE(selected_names(view).isEmpty());
}

TEST_F(SearchTest, TheNumberConditionKeepsValuesOfThatAttributeOnly)
{
    TestHierarchy view(sample_catalog());
    EXPECT_TRUE(
        view.search().search_text(QStringLiteral("m2"), 0, QStringLiteral("202"), all_kinds));
    // "Mur 15" also holds attribute 202, as the number search above shows, but not with the value
    // "m2", so it is left out.
    EXPECT_EQ(view_names(view), QStringList({"Murs", "Béton", "Mur 20", "Dalles", "Dalle"}));
    EXPECT_EQ(view.cat_filter_1()->search_number(), QStringLiteral("202"));
    EXPECT_FALSE(
        view.search().search_text(QStringLiteral("m2"), 0, QStringLiteral("207"), all_kinds));
    EXPECT_EQ(messages, 1);
}

TEST_F(SearchTest, ThePreviousSelectionWinsWhenItIsAmongTheHits)
{
    TestHierarchy view(sample_catalog());
    CatalogModel *catalog = view.cat_model();
    // Only the remembered list is set, nothing is selected in the view. Without it the search
    // would select its first hit, "Mur 20".
    view.selection().set_selected_guid_list({guid_named(catalog, "Mur 15")});
    EXPECT_TRUE(view.search().search_text(QStringLiteral("Mur"), 0, QString(), materials_only));
    EXPECT_EQ(selected_names(view), QStringList({"Mur 15"}));

    // The first remembered row that is a hit is selected alone.
    view.search_clear();
    view.selection().set_selected_guid_list(
        {guid_named(catalog, "Brique 10"), guid_named(catalog, "Dalle")});
    EXPECT_TRUE(view.search().search_text(QStringLiteral("Dalle"), 0, QString(), all_kinds, 2));
    EXPECT_EQ(selected_names(view), QStringList({"Dalle"}));

    // None is a hit: the remembered rows are selected again where visible.
    view.search_clear();
    view.selection().set_selected_guid_list(
        {guid_named(catalog, "Brique 10"), guid_named(catalog, "Dalles")});
    // The single hit is the material "Dalle". "Dalles" is visible as its parent and can be
    // selected again, while "Brique 10" is filtered out and cannot.
    EXPECT_TRUE(
        view.search().search_text(QStringLiteral("Dalle"), 0, QString(), materials_only, 1));
    EXPECT_EQ(selected_names(view), QStringList({"Dalles"}));
}

TEST_F(SearchTest, NothingFoundTellsTheUserOnceAndPaintsAgain)
{
    TestHierarchy view(sample_catalog());
    // The search runs twice, first literally and then as an expression, but the user must get only
    // one message.
    EXPECT_FALSE(view.search().search_text(QStringLiteral("Zinc"), 0, QString(), all_kinds));
    EXPECT_EQ(messages, 1);
    // A view whose updates stay disabled would no longer repaint, so the failing path has to leave
    // them enabled too.
    EXPECT_TRUE(view.updatesEnabled());

    // Found by the number, hidden by the kinds.
    messages = 0;
    EXPECT_FALSE(view.search().search_text(QStringLiteral("202"), 2, QString(),
                                           QStringLiteral("^(Component)$"), 1));
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(view.updatesEnabled());

    // An expression that does not compile matches nothing.
    messages = 0;
    // The unbalanced parenthesis makes the expression invalid, and an invalid QRegularExpression
    // matches no text.
    EXPECT_FALSE(view.search().search_text(QStringLiteral("(Mur"), 0, QString(), all_kinds, 4));
    EXPECT_EQ(messages, 1);
}

TEST_F(SearchTest, ClearingRestoresRowsExpansionAndSelectionExactly)
{
    TestHierarchy view(sample_catalog());
    CatalogModel *catalog = view.cat_model();
    view.expand_list({guid_named(catalog, "Dalles"), guid_named(catalog, "Murs")});
    view.tree_select_list({guid_named(catalog, "Brique")});
    view.selection().set_selected_guid_list(view.get_guid_selection_list());
    const QStringList before = shown_rows(view);
    // Stops the test at once if the starting state is wrong, because the comparison after clearing
    // would then mean nothing.
    ASSERT_EQ(before, QStringList({"Murs", "  Béton", "  Brique", "Dalles", "  Dalle", "  DALLE BA",
                                   "Vide"}));

    // Has to come before the search, which opens rows of its own; clearing goes back to the list
    // saved here.
    view.save_qm_model_expanded_list();
    EXPECT_TRUE(view.search().search_text(QStringLiteral("m"), 0, QString(), QString()));
    // "Mur 20" was closed before the search. Its being open now shows that clearing really has an
    // expansion to undo.
    EXPECT_TRUE(view.isExpanded(view_row(view, "Mur 20")));

    // Created after the search, so the spies record the clearing alone, which must restore the
    // expansion silently.
    QSignalSpy expanded(&view, &QTreeView::expanded);
    QSignalSpy collapsed(&view, &QTreeView::collapsed);
    EXPECT_TRUE(view.search_clear());
    EXPECT_EQ(shown_rows(view), before);
    EXPECT_EQ(expanded_names(view), QStringList({"Murs", "Dalles"}));
    EXPECT_EQ(selected_names(view), QStringList({"Brique"}));
    EXPECT_EQ(expanded.count(), 0);
    EXPECT_EQ(collapsed.count(), 0);
    // Both filters must be back at rest: no custom filter, matching on the type in the value
    // column, and no restriction on kinds. A setting left behind would affect the rows shown from
    // then on.
    EXPECT_FALSE(view.cat_filter_1()->active_custom_filter());
    EXPECT_EQ(view.cat_filter_1()->filterRole(), type_role);
    EXPECT_EQ(view.cat_filter_1()->filterKeyColumn(), col_cat_value);
    EXPECT_TRUE(view.cat_filter_2()->kinds().pattern().isEmpty());

    // Nothing left to clear: only the selection is made again.
    view.selectionModel()->clearSelection();
    // The result is false as no search is active, yet the remembered selection is still applied.
    EXPECT_FALSE(view.search_clear());
    EXPECT_EQ(selected_names(view), QStringList({"Brique"}));
    EXPECT_EQ(messages, 0);
}

TEST_F(SearchTest, ClearingAfterANumberSearchShowsNoAttributeRow)
{
    TestHierarchy view(sample_catalog());
    view.save_qm_model_expanded_list();
    // With no kinds given the attribute rows themselves become visible, so this is the search
    // whose clearing has rows to hide again.
    EXPECT_TRUE(view.search().search_text(QStringLiteral("202"), 2, QString(), QString(), 1));
    EXPECT_TRUE(view.search_clear());
    view.expand_all();
    EXPECT_FALSE(view_names(view).contains(QStringLiteral("m2")));
    // The twelve names are the elements alone: eight in the "Murs" branch, three in the "Dalles"
    // branch, and "Vide".
    EXPECT_EQ(view_names(view).size(), 12);
}

TEST(SearchFormula, FindsCellsCarryingAFormulaMessage)
{
    TestHierarchy view(sample_catalog());
    EXPECT_TRUE(view.search().search_formula_with_error());
    // Replaces the message on one attribute cell of "Mur 20" with blanks. The search then finds
    // nothing, so a blank message counts as none and this cell was the only one carrying a
    // message.
    cell_named(view.cat_model(), "Mur 20")
        ->child(2, col_cat_value)
        ->setData(QStringLiteral("  "), formule_ok_role);
    EXPECT_FALSE(view.search().search_formula_with_error());
}

// The literal comparison stands in for the escaped expression and finds the same rows; an
// expression set afterwards is applied as it is.
TEST(SpecialFilter, LiteralSearchFindsWhatItsExpressionFinds)
{
    QStandardItemModel source;
    // "a.b" and "axb" tell a literal dot from a wildcard one, and the variants of "mur" differ in
    // case and in position.
    const QStringList values{"Mur béton", "mur", "Béton mur", "MUR", "a.b", "axb", "murs"};
    for (const QString &value : values)
        source.appendRow(new QStandardItem(value));
    SpecialFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.setFilterRole(Qt::DisplayRole);
    const auto shown = [&proxy] {
        QStringList texts;
        for (int row = 0; row < proxy.rowCount(); ++row)
            texts.append(proxy.index(row, 0).data().toString());
        return texts;
    };
    const QRegularExpression::PatternOptions options[] = {QRegularExpression::CaseInsensitiveOption,
                                                          QRegularExpression::NoPatternOption};
    for (const QString &text :
         {QStringLiteral("mur"), QStringLiteral("a.b"), QStringLiteral("Béton")}) {
        for (int mode = 0; mode <= 3; ++mode) {
            for (const auto option : options) {
                // Names the failing combination: "mur01" stands for the text "mur", mode 0 and the
                // case-insensitive option.
                SCOPED_TRACE(
                    (text + QString::number(mode) + QString::number(option)).toStdString());
                const QRegularExpression expression =
                    HierarchySearch::search_get_regex(text, mode, option);
                // Drops the literal search left by the previous round, so that the first result
                // comes from the expression itself.
                proxy.set_literal_filter(QRegularExpression(), QString(), -1);
                proxy.setFilterRegularExpression(expression);
                const QStringList by_expression = shown();
                proxy.setFilterRegularExpression(QRegularExpression());
                // The literal search is stored together with the expression it replaces, before
                // that expression is set as the filter. For "mur" in mode 3 without regard to
                // case, both ways must give "mur", "Béton mur" and "MUR".
                proxy.set_literal_filter(expression, text, mode);
                proxy.setFilterRegularExpression(expression);
                EXPECT_EQ(shown(), by_expression);
            }
        }
    }
    // Another expression is no literal search.
    proxy.setFilterRegularExpression(QRegularExpression("^a.b$"));
    EXPECT_EQ(shown(), (QStringList{"a.b", "axb"}));
}
