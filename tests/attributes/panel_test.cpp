/*
 * Checks which rows the attribute panel gets for a selection, in what order, and how clicks and
 * edits in those rows travel back. A test names elements of a small catalog, select() finds them
 * and fills the panel, and rows() gives the result as "kind number" texts to compare. The
 * fixture's hooks write to `order`, `order_clicks`, `add_clicks` and `button_refreshes`, and a
 * test may set `order` itself before the next select(). Row positions matter: a material with a
 * description has its code, description and title at 0 to 2, so its first attribute stands at 3.
 */
#include "panelfixture.h"

#include "attributes/attributeeditor.h"
#include "attributes/attributereadonly.h"
#include "attributes/attributetitle.h"

#include "foundation/attributetables.h"
#include "foundation/itemroles.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <iterator>

namespace {

// Searches all descendants by object name. A null row gives null, as does a name that no push
// button bears.
QPushButton *button(QWidget *row, const char *name)
{
    return row != nullptr ? row->findChild<QPushButton *>(name) : nullptr;
}

// Mur: 120, 207, 141, 349, 110, then a component; Mur 2: the same numbers and 120 twice;
// Sans desc: 120 alone; Murs and Dalles folders; Lien Mur a link.
CatalogModel *panel_catalog()
{
    auto *model = new CatalogModel();
    model->appendRow(with_children(
        with_attributes(folder_row("Murs", "Tous les murs"), {{"207", "Tous les murs"}}),
        {with_attributes(folder_row("Béton"), {{"207", "Murs en béton"}})}));
    model->appendRow(with_attributes(folder_row("Dalles"), {{"207", ""}}));
    // Attribute rows are children too and come first: the 207 of Murs is child 0, so Béton is
    // child 1.
    QStandardItem *concrete = model->item(0)->child(1);
    concrete->appendRow(with_children(
        with_attributes(
            material_row("Mur", "Mur banché"),
            {{"120", "2"}, {"207", "Mur banché"}, {"141", "12"}, {"349", "0"}, {"110", "35,5"}}),
        {with_attributes(component_row("Coffrage"), {{"207", "Bois"}}),
         link_row("Sans desc", "Autre texte")}));
    concrete->appendRow(
        with_attributes(material_row("Mur 2"), {{"207", ""}, {"120", "1"}, {"120", "9"}}));
    concrete->appendRow(with_attributes(material_row("Sans desc"), {{"120", "4"}}));
    concrete->appendRow(with_attributes(material_row("Valeurs"), {{"207", ""},
                                                                  {"10000", "2"},
                                                                  {"500", ""},
                                                                  {"9000", "x"},
                                                                  {"202", "m²"},
                                                                  {"267", "1+"},
                                                                  {"12345", "sans définition"}}));
    return model;
}

class PanelTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp makes the host and the view, so it must run before definitions are added
        // and a catalog is shown.
        PanelFixture::SetUp();
        define_usual();
        show(panel_catalog());
    }
};

} // namespace

TEST_F(PanelTest, AMaterialShowsCodeDescriptionTitleThenItsAttributesInOrder)
{
    // 349 gets no row of its own: it belongs to the layer group, which stands at the place of 141.
    // The order is by number, so 110 comes before 120 although the catalog holds them the other
    // way round.
    EXPECT_EQ(select({"Mur"}), PanelFiller::Outcome::filled);
    EXPECT_EQ(rows(), QStringList({"Code 83", "Ligne 207", "title title", "Ligne 110", "Ligne 120",
                                   "Layer 141"}));
    // The fixture's order_state hook reads `order` at the time of the call, so the new value takes
    // effect with the next fill. The 1 turns the attributes round, while code, description and
    // title keep their places.
    order = {1, 0, false, {}};
    select({"Mur"});
    EXPECT_EQ(rows(), QStringList({"Code 83", "Ligne 207", "title title", "Layer 141", "Ligne 120",
                                   "Ligne 110"}));
}

// The selection alone decides the shape: one folder gives name and description, several folders
// the name only, several materials nothing. Sans desc has no 207, and its panel has neither a
// description row nor a title row.
TEST_F(PanelTest, PanelShapes)
{
    struct
    {
        QStringList selection;
        QStringList rows;
        PanelFiller::Outcome outcome;
    } cases[] = {
        {{}, {}, PanelFiller::Outcome::rules},
        {{"Murs"}, {"Nom 83", "Ligne 207"}, PanelFiller::Outcome::rules},
        {{"Murs", "Dalles"}, {"Nom 83"}, PanelFiller::Outcome::rules},
        {{"Mur", "Mur 2"}, {}, PanelFiller::Outcome::rules},
        {{"Sans desc"}, {"Code 83", "Ligne 120"}, PanelFiller::Outcome::filled},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.selection.join(", ").toStdString());
        EXPECT_EQ(select(example.selection), example.outcome);
        EXPECT_EQ(rows(), example.rows);
    }
}

TEST_F(PanelTest, ALinkShowsItsRowAlone)
{
    // The link and the material it points to are both titled Sans desc, so a lookup by name could
    // not tell them apart. The link is taken by position instead, as the last child of Mur.
    QStandardItem *wall = cell_named(view->cat_model(), "Mur");
    QStandardItem *link = wall->child(wall->rowCount() - 1);
    ASSERT_TRUE(CatalogItem::is_kind(link, ItemKind::link));
    // This test calls the filler directly, so it must also empty the panel first, as select()
    // does.
    loader->panel_clear();
    EXPECT_EQ(filler->fill({link}), PanelFiller::Outcome::rules);
    EXPECT_EQ(rows(), QStringList({"Lien Lien"}));
    auto *row = qobject_cast<AttributeReadOnly *>(panel->itemWidget(panel->item(0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value_text(), "Sans desc - Autre texte");
    EXPECT_FALSE(panel->item(0)->flags() & Qt::ItemIsSelectable);
}

TEST_F(PanelTest, SeveralFoldersShowOneNameRowThatCannotBeSelected)
{
    select({"Murs", "Dalles"});
    ASSERT_EQ(panel->count(), 1);
    EXPECT_FALSE(panel->item(0)->flags() & Qt::ItemIsSelectable);
}

TEST_F(PanelTest, EachKindGetsItsRowAndEachNumberShowsOnce)
{
    select({"Valeurs"});
    // Numbers are ordered by value: as texts, 10000 would come before 202.
    EXPECT_EQ(rows(), QStringList({"Code 83", "Ligne 207", "title title", "Combo 202",
                                   "Formule 267", "Date 500", "Unknown 9000", "Checkbox 10000"}))
        << "12345 has no definition";
    select({"Mur 2"});
    EXPECT_EQ(rows(), QStringList({"Code 83", "Ligne 207", "title title", "Ligne 120"}));
    // Mur 2 holds 120 twice, with 1 and then 9. Index 3 is the single row left for that number.
    auto *row = qobject_cast<AttributeReadOnly *>(panel->itemWidget(panel->item(3)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value_text(), "1") << "the first row of the number";
}

TEST_F(PanelTest, MissingDefinitionsStopTheFillWithoutRules)
{
    // Without definitions the outcome is `stopped` for both kinds of element, but what remains
    // differs: a folder already has its name row, a material has no row at all.
    tarvelo->attributes_dict.clear();
    EXPECT_EQ(select({"Murs"}), PanelFiller::Outcome::stopped);
    EXPECT_EQ(rows(), QStringList({"Nom 83"}));
    EXPECT_EQ(select({"Mur"}), PanelFiller::Outcome::stopped);
    EXPECT_EQ(rows(), QStringList());
}

TEST_F(PanelTest, BuildingThePanelNeverChangesTheCatalog)
{
    QSignalSpy changes(view->cat_model(), &QAbstractItemModel::dataChanged);
    for (const char *name : {"Valeurs", "Mur", "Murs", "Mur 2"}) {
        select({name});
        // Lets queued work run before the next selection, so that a write an editor posts for
        // later is counted as well.
        QApplication::processEvents();
    }
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(document->history().undo_count(), 0);
    const QStandardItem *values = cell_named(view->cat_model(), "Valeurs");
    // Child 0 is the 207 row, so these are 10000 and 500. A check box holding "2" and a date
    // holding nothing must keep their stored texts, even though an editor might want to normalise
    // them.
    EXPECT_EQ(values->child(1)->text(), "2");
    EXPECT_EQ(values->child(2)->text(), "");
}

TEST_F(PanelTest, TitleRowShowsTheButtonOfTheOrder)
{
    // The first number is the direction and the second the column, 0 for the number and 1 for the
    // name. A custom order counts only when its list has entries: {1, 0, true} with an empty list
    // falls back to order_91.
    struct
    {
        OrderState state;
        QString button;
    } cases[] = {
        {{0, 0, false, {}}, "order_19"},         {{1, 0, false, {}}, "order_91"},
        {{0, 1, false, {}}, "order_az"},         {{1, 1, false, {}}, "order_za"},
        {{1, 1, true, {"120"}}, "order_custom"}, {{1, 0, true, {}}, "order_91"},
    };
    for (const auto &example : cases)
        EXPECT_EQ(AttributeTitle::checked_button(example.state), example.button);
}

// The click runs the order hook, which clears and refills the panel while the clicked button is
// still handling its event. The old title row must therefore outlive the click and be deleted
// later.
TEST_F(PanelTest, AnOrderButtonRebuildsThePanelFromInsideItsOwnClick)
{
    select({"Mur"});
    auto *title = qobject_cast<AttributeTitle *>(panel->itemWidget(panel->item(2)));
    ASSERT_TRUE(title);
    EXPECT_TRUE(button(title, "order_19")->isChecked());
    // The QPointer turns null when the widget is destroyed, which shows the deletion without
    // touching a dangling pointer.
    QPointer<AttributeTitle> old_title = title;

    QTest::mouseClick(button(title, "order_91"), Qt::LeftButton);
    // The values are order, column and custom as an int: descending, by number, not custom.
    ASSERT_EQ(order_clicks, QList<QList<int>>({{1, 0, 0}}));
    EXPECT_EQ(rows().value(3), "Layer 141");
    // No event loop runs in the test, so the pending deleteLater calls have to be delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old_title.isNull());
    auto *new_title = qobject_cast<AttributeTitle *>(panel->itemWidget(panel->item(2)));
    ASSERT_TRUE(new_title);
    EXPECT_TRUE(button(new_title, "order_91")->isChecked());

    // The button already on rebuilds as well.
    QTest::mouseClick(button(new_title, "order_91"), Qt::LeftButton);
    EXPECT_EQ(order_clicks.size(), 2);
    // The second click has rebuilt the panel too, so new_title is out of date and the row widget
    // is fetched again.
    QTest::mouseClick(button(panel->itemWidget(panel->item(2)), "attribute_add_bt"),
                      Qt::LeftButton);
    EXPECT_EQ(add_clicks, 1);
    EXPECT_FALSE(panel->item(2)->flags() & Qt::ItemIsSelectable);
}

TEST_F(PanelTest, APressInARowMakesItCurrentButRowZeroIsNeverSelected)
{
    panel->show();
    select({"Mur"});
    // Row 3 is 110, the first attribute after the three fixed rows.
    auto *price = qobject_cast<AttributeReadOnly *>(panel->itemWidget(panel->item(3)));
    ASSERT_TRUE(price);
    QTest::mousePress(price->watched_controls().first(), Qt::LeftButton);
    EXPECT_EQ(panel->currentRow(), 3);
    EXPECT_EQ(panel->selectedItems().size(), 1);
    EXPECT_EQ(button_refreshes, 1);

    auto *code = qobject_cast<AttributeReadOnly *>(panel->itemWidget(panel->item(0)));
    QTest::mousePress(code->watched_controls().first(), Qt::LeftButton);
    // A press in the code row leaves row 3 current, yet it still asks for the buttons to be
    // refreshed.
    EXPECT_EQ(panel->currentRow(), 3);
    EXPECT_EQ(button_refreshes, 2);
}

namespace {

// An editor of the kind "line" that commits a new text when told.
class CommittingEditor : public AttributeEditor
{
public:
    CommittingEditor(const EditorRequest &request) : m_request(request) {}
    // Returns whether the commit was made. It is false for an unchanged text or a hidden row.
    bool edit(const QString &text) { return commit_value(m_request.number, m_request.value, text); }
    EditorRequest m_request;
};

} // namespace

TEST_F(PanelTest, AFactoryEditorCommitsThroughTheUndoRecording)
{
    // Counts factory calls. The lambda holds it by reference, so no fill may use this registration
    // after the test body ends.
    int loaded = 0;
    loader->factory().register_editor(
        EditorKind::line, [&loaded](const EditorRequest &request, const PanelContext &) {
            ++loaded;
            return new CommittingEditor(request);
        });
    select({"Mur"});
    // Mur shows three "Ligne" rows, but the factory asks this kind for two of them, the 120 at row
    // 4 included.
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(document->history().undo_count(), 0) << "loading commits nothing";
    // CommittingEditor declares no Q_OBJECT, so qobject_cast cannot be used for it.
    auto *quantity = dynamic_cast<CommittingEditor *>(panel->itemWidget(panel->item(4)));
    ASSERT_TRUE(quantity);
    QSignalSpy changes(view->cat_model(), &QAbstractItemModel::dataChanged);
    // The panel has not been shown up to here, so its row widgets are not visible.
    EXPECT_FALSE(quantity->edit("7")) << "a hidden row commits nothing";
    EXPECT_EQ(quantity->m_request.value->text(), "2");

    panel->show();
    EXPECT_FALSE(quantity->edit("2")) << "unchanged";
    EXPECT_TRUE(quantity->edit(""));
    EXPECT_EQ(quantity->m_request.value->text(), "");
    // The two refused edits left no trace: one data change and one undo record stand for the
    // single accepted edit, and its tooltip writes the empty new text as "Vide".
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(document->history().undo_count(), 1);
    const ActionInfo *record = document->history().undo_newest();
    EXPECT_EQ(record->action_name, "[Mur] modification : 120");
    EXPECT_EQ(record->action_tooltips, "[Mur] modification : 120\n     2 --> Vide");

    // Registering an empty function withdraws the editor, and the next fill falls back to the
    // read-only row.
    loader->factory().register_editor(EditorKind::line, {});
    select({"Mur"});
    EXPECT_TRUE(qobject_cast<AttributeReadOnly *>(panel->itemWidget(panel->item(4))));
}

TEST_F(PanelTest, TheAttributeSetChoiceIsAskedOnce)
{
    define("18358", "Ensemble d'attributs", code_attr_combo_int);
    QStandardItem *wall = cell_named(view->cat_model(), "Sans desc");
    // The empty value matters together with the filled dictionary set below: in this state the
    // fill asks for a choice.
    wall->appendRow(attribute_row("18358", ""));
    tarvelo->tarvelo_18358_dict = {{"Murs", {"Mur béton"}}, {"Dalles", {"Dalle"}}};
    int asked = 0;
    // The dialog closes without a choice.
    filler->attribute_set_choice = [&asked] { ++asked; };
    select({"Sans desc"});
    EXPECT_EQ(asked, 1);
    // Closing without a choice empties the dictionary, and the second select() then asks no more.
    // The row itself is shown all the same.
    EXPECT_TRUE(tarvelo->tarvelo_18358_dict.isEmpty());
    EXPECT_TRUE(rows().contains("Combo 18358"));
    select({"Sans desc"});
    EXPECT_EQ(asked, 1);
}

// A name longer than the name column (the Russian name of the host's attribute 2000) is cut
// with an ellipsis, whatever the row's kind, and the row's tooltip still gives it whole.
TEST_F(PanelTest, ALongNameIsCutWithAnEllipsis)
{
    const QString long_name = QStringLiteral("Пользовательский текстовый атрибут");
    const struct
    {
        const char *number;
        QString option;
    } kinds[] = {
        {"2000", code_attr_str}, {"2001", code_attr_float},          {"2002", code_attr_int},
        {"2003", code_attr_chk}, {"2004", code_attr_combo_str_edit}, {"2005", code_attr_date},
        {"9001", type_unknown}};
    // The number is added to the name, so that the whole name in a tooltip can be told from that
    // of another row.
    for (const auto &kind : kinds)
        define(kind.number, long_name + QStringLiteral(" ") + kind.number, kind.option,
               kind.option == type_unknown);
    auto *model = new CatalogModel();
    model->appendRow(with_attributes(material_row("Long"), {{"2000", "1"},
                                                            {"2001", "1"},
                                                            {"2002", "1"},
                                                            {"2003", "1"},
                                                            {"2004", "1"},
                                                            {"2005", "1"},
                                                            {"9001", "1"}}));
    show(model);
    select({"Long"});
    int checked = 0;
    for (int row = 0; row < panel->count(); ++row) {
        QWidget *editor = panel->itemWidget(panel->item(row));
        auto *name = editor != nullptr ? editor->findChild<QLabel *>("name_attrib") : nullptr;
        const QString number = panel->item(row)->data(user_data_number).toString();
        // Skips rows without a name label and rows such as 83. The test on the first digit
        // suffices because this material has no 207.
        if (name == nullptr || !number.startsWith(QLatin1Char('2')) && number != "9001")
            continue;
        SCOPED_TRACE(number.toStdString() + " shown as " + name->text().toStdString());
        ++checked;
        EXPECT_TRUE(name->text().endsWith(QChar(0x2026)));
        // With the ellipsis dropped, the rest must be the start of the name, so nothing was cut
        // from the front or the middle.
        EXPECT_TRUE(long_name.startsWith(name->text().chopped(1)));
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->maximumWidth());
        EXPECT_TRUE(name->toolTip().contains(long_name + QStringLiteral(" ") + number))
            << name->toolTip().toStdString();
    }
    // Guards against a loop that passes because it skipped rows: all seven kinds must have been
    // checked.
    EXPECT_EQ(checked, int(std::size(kinds)));
}
