/*
 * Drives the Replace window through its form over a small catalog held in memory, then checks the
 * catalog, the result list and the dialog texts. SetUp builds attributes, catalog, document and
 * view before the window, because the window is given plain pointers to them. A test then runs a
 * search, types a replacement and calls replace_all or replace_selected. Dialogs are answered by a
 * responder that records their texts and returns the answer field, so a test that wants another
 * reply sets that field before the call that asks.
 */
#include "search/replace.h"
#include "search/replaceform.h"

#include "../tree/treerows.h"
#include "../tree/viewcatalog.h"

#include "document/ui/catalogdatas.h"
#include "host/attributedatas.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagedialog.h"

#include "support/testenvironment.h"

#include <QApplication>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The window over a catalog: folder "F" > material "Wall" (120 "oak", 10000 "0", 202 "m")
// with two components "Board" (120 "oak"), and material "Door" (120 "oak", 10000 "0").
class ReplaceWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Makes 83 the title attribute: the title test searches "83" for "Door" and finds the
        // material of that name.
        attribut_default_obj.set_current(QStringLiteral("83"));
        tarvelo = std::make_unique<TarveloDatas>(true);
        define("83", "Code", code_attr_str);
        define("207", "Description", code_attr_str);
        define("120", "Essence", code_attr_str);
        define("202", "Unité", code_attr_combo_str_edit);
        define("10000", "Fini", code_attr_chk);
        // Each row is the index, then its text. Two entries take the indices 0 and 1, which is why
        // a text added later is expected to get "2". The model owns the appended items.
        if (QStandardItemModel *units = tarvelo->attributes_dict.value("202")->enumeration.get()) {
            units->appendRow({new QStandardItem("0"), new QStandardItem("m")});
            units->appendRow({new QStandardItem("1"), new QStandardItem("m²")});
        }
        document = std::make_unique<CatalogDatas>(tarvelo.get());
        model = new CatalogModel();
        model->appendRow(with_children(
            folder_row("F"),
            {with_children(with_attributes(material_row("Wall"),
                                           {{"120", "oak"}, {"10000", "0"}, {"202", "m"}}),
                           {with_attributes(component_row("Board"), {{"120", "oak"}}),
                            with_attributes(component_row("Board"), {{"120", "oak"}})}),
             with_attributes(material_row("Door"), {{"120", "oak"}, {"10000", "0"}})}));
        view = std::make_unique<TestHierarchy>(model);
        document->set_hierarchy(view.get());
        // Installed before the window exists and answers without waiting for a user. Texts and
        // details are appended in step, so entry n of both lists belongs to the same dialog.
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            details.append(dialog.details_text());
            return answer;
        });
        window = std::make_unique<Replace>(tarvelo.get(), document.get(), nullptr);
    }

    void TearDown() override
    {
        // The responder captures this fixture, so it is removed before the fixture goes away. The
        // window is destroyed next, ahead of the view, document and attributes it was built on.
        MessageDialog::set_responder({});
        window.reset();
        view.reset();

        document.reset();
        tarvelo.reset();
    }

    // A failed ASSERT here leaves only this helper, not its caller. When SetUp is the caller, its
    // remaining lines still run, but the test body is then skipped.
    void define(const QString &number, const QString &name, const QString &option)
    {
        ASSERT_TRUE(tarvelo->tarvelo_attribute_add(number, name, QString(), QString(), "C", option,
                                                   QString(), "uid-" + number, false, false, false,
                                                   true, 0, 9999, new_enumeration(), false));
    }

    // Chooses the attribute and kind, searches the value, sets the replace-by text.
    void search(const QString &number, const QString &value, bool component = false)
    {
        // Both buttons are set, so a second search in one test does not inherit the kind of the
        // first. The replacement is typed by the tests after this call.
        window->form()->component_bt->setChecked(component);
        window->form()->material_bt->setChecked(!component);
        window->attribute_changed(number);
        window->form()->value_search->setText(value);
        window->search_launch(false);
    }

    // Reads the path column from top to bottom and keeps duplicates, so a comparison checks order
    // and number of rows as well as the texts.
    QStringList paths() const
    {
        QStringList texts;
        for (int row = 0; row < window->results()->rowCount(); ++row)
            texts.append(window->results()->item(row, Replace::col_path)->text());
        return texts;
    }

    // Suits names borne once, such as "Wall" or "Door". The two boards share a name and are
    // reached by their position under Wall instead.
    QStandardItem *element(const QString &name) { return cell_named(model, name); }
    static QString value(const QStandardItem *element, const QString &number)
    {
        return CatalogItem::from(element)->get_attribute_value_by_number(number);
    }

    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> tarvelo;
    std::unique_ptr<CatalogDatas> document;
    CatalogModel *model = nullptr;
    std::unique_ptr<TestHierarchy> view;
    std::unique_ptr<Replace> window;
    QStringList messages;
    QStringList details;
    // Accepts every question by default.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

// A path does not identify an element: both boards read "F\Wall\Board", so each result row must
// lead to its own item. The replacement marks the document as modified yet adds no undo entry,
// hence the count taken just before it.
TEST_F(ReplaceWindowTest, ReplaceAllHitsBothComponentsWithOnePathOnceAndLeavesTheUndoList)
{
    search("120", "oak", true);
    ASSERT_EQ(paths(), QStringList({"F\\Wall\\Board", "F\\Wall\\Board"}));
    window->form()->lineedit_value->setText("ash");
    EXPECT_TRUE(window->form()->replace_all_bt->isEnabled());
    const int undo_before = document->history().undo_count();

    window->replace_all();

    ASSERT_EQ(messages.size(), 2); // the question, then the report, which names the new value
    EXPECT_EQ(
        messages,
        (QStringList{QString::fromUtf8("Voulez-vous vraiment remplacer tous les éléments\u00a0?"),
                     QString::fromUtf8("La valeur a correctement été remplacée par "
                                       "«\u00a0ash\u00a0».")}));
    EXPECT_TRUE(details.last().contains("F\\Wall\\Board"));
    // Attribute rows come before components. Wall has three of them (120, 10000, 202) at 0 to 2,
    // so the boards are children 3 and 4.
    const QStandardItem *wall = element("Wall");
    EXPECT_EQ(value(wall->child(3), "120"), "ash");
    EXPECT_EQ(value(wall->child(4), "120"), "ash");
    EXPECT_EQ(value(wall, "120"), "oak");
    // The list empties because neither board holds "oak" any longer.
    EXPECT_TRUE(paths().isEmpty());
    EXPECT_TRUE(document->modified());
    EXPECT_EQ(document->history().undo_count(), undo_before);
}

TEST_F(ReplaceWindowTest, CancelToTheQuestionChangesNothing)
{
    search("120", "oak");
    window->form()->lineedit_value->setText("ash");
    // Must precede replace_all, which asks its question during the call.
    answer = QMessageBox::Cancel;
    window->replace_all();
    EXPECT_EQ(value(element("Door"), "120"), "oak");
    EXPECT_EQ(paths().size(), 2);
    EXPECT_FALSE(document->modified());
}

TEST_F(ReplaceWindowTest, AValueEditedSinceTheSearchIsReportedAndTheOthersReplaced)
{
    search("120", "oak");
    // Changes the text of a cell without adding or removing rows, so the results stay usable. What
    // catches the edit is the comparison of the current value, "elm", with the searched "oak" when
    // Door's turn comes.
    CatalogItem::from(element("Door"))->get_attribute_line_by_number("120").first()->setText("elm");
    window->form()->lineedit_value->setText("ash");
    window->replace_all();
    EXPECT_EQ(value(element("Wall"), "120"), "ash");
    EXPECT_EQ(value(element("Door"), "120"), "elm");
    ASSERT_FALSE(details.isEmpty());
    EXPECT_TRUE(details.last().contains("F\\Door"));
    EXPECT_TRUE(document->modified());
}

TEST_F(ReplaceWindowTest, ReplacingSelectedRowsKeepsTheOthersListed)
{
    search("120", "oak");
    window->form()->lineedit_value->setText("ash");
    // Results follow the tree, so row 0 is Wall and row 1 is Door.
    window->form()->results_view->selectRow(1);
    EXPECT_TRUE(window->form()->replace_bt->isEnabled());
    window->replace_selected();
    EXPECT_EQ(value(element("Door"), "120"), "ash");
    EXPECT_EQ(value(element("Wall"), "120"), "oak");
    EXPECT_EQ(paths(), QStringList({"F\\Wall"}));
}

TEST_F(ReplaceWindowTest, ATreeChangeAfterTheSearchDisablesReplacingAndSearchesAgain)
{
    search("120", "oak");
    window->form()->lineedit_value->setText("ash");
    ASSERT_TRUE(window->form()->replace_all_bt->isEnabled());
    window->show();
    // Deletes the items of a listed element, so a replacement from the old results would reach for
    // items that no longer exist.
    element("F")->removeRow(element("Door")->row());
    // Checked before any event is processed: the button goes off during the removal itself, while
    // the new search has run only once processEvents returns.
    EXPECT_FALSE(window->form()->replace_all_bt->isEnabled());
    QApplication::processEvents();
    EXPECT_EQ(paths(), QStringList({"F\\Wall"}));
    EXPECT_TRUE(window->form()->replace_all_bt->isEnabled());
    window->hide();
}

TEST_F(ReplaceWindowTest, EditorsFollowTheAttributeKind)
{
    search("10000", "0");
    // The window is not shown in this test, so isVisible would be false for every editor. isHidden
    // tells which editor was chosen even then.
    EXPECT_FALSE(window->form()->checkbox_widget->isHidden());
    EXPECT_TRUE(window->form()->lineedit_widget->isHidden());
    // The box unchecked gives "0", the searched value: nothing is written.
    window->replace_all();
    // Whether a message appears when there is nothing to write is left open; more than one is not
    // accepted.
    EXPECT_TRUE(messages.size() <= 1);
    EXPECT_FALSE(document->modified());

    search("202", "m");
    EXPECT_FALSE(window->form()->combo_widget->isHidden());
    EXPECT_EQ(paths(), QStringList({"F\\Wall"}));
    // A value the list lacks joins it with the next index.
    window->form()->combo_value->setEditText("km");
    // Called directly after the text is set, so that the index field is up to date before it is
    // read and before the replacement uses it.
    window->replace_by_combo_changed();
    EXPECT_EQ(window->form()->combo_index->text(), "2");
    window->replace_all();
    // Text and index are separate cells of one row and must change together: "m" becomes "km" and
    // the index becomes "2".
    const CatalogRow row = CatalogItem::from(element("Wall"))->get_attribute_line_by_number("202");
    EXPECT_EQ(row.at(col_cat_value)->text(), "km");
    EXPECT_EQ(row.at(col_cat_index)->text(), "2");
}

TEST_F(ReplaceWindowTest, ATitleTakenByAnotherMaterialIsRefused)
{
    search("83", "Door");
    ASSERT_EQ(paths(), QStringList({"F\\Door"}));
    // Differs from the title "Wall" by case alone, which is enough to count as taken.
    window->form()->lineedit_value->setText("WALL");
    window->replace_all();
    // Folder F has no attribute rows, so Wall is child 0 and Door child 1.
    EXPECT_EQ(element("F")->child(1)->text(), "Door");
    EXPECT_TRUE(details.last().contains("F\\Door"));
}

} // namespace

namespace {

TEST_F(ReplaceWindowTest, DecimalsAreWrittenWithACommaAndThreeDecimals)
{
    // Defined after the window was built, which shows that attribute_changed looks the attribute
    // up at the time of the call.
    define("110", "Prix", code_attr_float);
    window->attribute_changed("110");
    ASSERT_FALSE(window->form()->lineedit_widget->isHidden());
    EXPECT_EQ(window->form()->lineedit_type->text(), "0,0");
    // Two steps are told apart: setting the text turns the point into a comma at once, giving
    // "2,5", and the formatting call then pads it to "2,500".
    window->form()->lineedit_value->setText("2.5");
    EXPECT_EQ(window->form()->lineedit_value->text(), "2,5");
    window->lineedit_float_formatting();
    EXPECT_EQ(window->form()->lineedit_value->text(), "2,500");
}

TEST_F(ReplaceWindowTest, AnUnknownAttributeChangesNothingAndTheSettingsKeepTheList)
{
    environment.make_host_documents();
    environment.load_main_datas();
    settings_verifications();
    // Set again after the loading, so that 83 is current whatever the loading left there.
    attribut_default_obj.set_current("83");
    search("120", "oak");
    // No attribute 4242 is defined, so the window keeps 120 and its two results.
    window->attribute_changed("4242");
    EXPECT_EQ(window->get_combo_current_number(), "120");
    EXPECT_EQ(paths().size(), 2);
    // Changed after the search to show that the save takes the button's present state, not the
    // kind last searched.
    window->form()->component_bt->setChecked(true);
    window->replace_settings_save();
    const nlohmann::ordered_json saved = settings_read(replace_setting_file);
    EXPECT_EQ(saved["attribute"], "120");
    EXPECT_EQ(saved["ele_type"], "Component");
    // The attribute searched here comes last, and the refused 4242 has not entered the list.
    EXPECT_EQ(json_text_list(saved["attributes_list"]), QStringList({"83", "207", "120"}));
}

} // namespace
