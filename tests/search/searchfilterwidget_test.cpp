/*
 * Drives the search filter popup by its buttons and compares its public search fields, its signals
 * and the settings file. A test may store settings first, then make builds the popup, which reads
 * them. Clicks update the search fields at once, and closing the popup writes them to the file.
 * Host documents and main data are loaded into a test environment beforehand, because the path of
 * the settings file depends on them.
 */
#include "search/searchfilterform.h"
#include "search/searchfilterwidget.h"

#include "host/attributedatas.h"
#include "host/tarvelodatas.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/jsontools.h"
#include "foundation/maindatas.h"
#include "foundation/settingsstore.h"

#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using json = nlohmann::ordered_json;

namespace {

class SearchFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.make_host_documents();
        environment.load_main_datas();
        // The helpers store and stored open this path, so the test stops here if there is none.
        ASSERT_FALSE(SearchFilterWidget::settings_path().isEmpty());
        settings_verifications();
        attribut_default_obj.set_current("83");
        tarvelo = std::make_unique<TarveloDatas>(true);
        // Just these three numbers exist, so a stored list can name an unknown one such as 999.
        for (const auto &[number, name] : {std::pair<QString, QString>{"83", "Code"},
                                           {"207", "Description"},
                                           {"120", "Essence"}})
            ASSERT_TRUE(tarvelo->tarvelo_attribute_add(
                number, name, QString(), QString(), "C", code_attr_str, QString(), "uid-" + number,
                false, false, false, true, 0, 9999, new_enumeration(), false));
    }

    // Kept out of SetUp so that a test can write the settings file before the popup reads it.
    void make()
    {
        popup = std::make_unique<SearchFilterWidget>(nullptr, tarvelo.get(), nullptr, nullptr);
    }

    // Opening for writing empties the file first, and the QFile closes it on return, so the popup
    // finds exactly this text.
    void store(const char *text)
    {
        QFile file(SearchFilterWidget::settings_path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Gives a null value when the file cannot be opened, which a test can tell from settings by
    // is_object.
    json stored() const
    {
        QFile file(SearchFilterWidget::settings_path());
        return file.open(QIODevice::ReadOnly) ? json_parse(file.readAll()) : json();
    }

    // Reads the lines as the user sees them, so it shows what is listed after filtering, not what
    // the file holds.
    QStringList listed() const
    {
        QStringList numbers;
        for (int row = 0; row < popup->form()->search_in_attribute_list->count(); ++row)
            numbers.append(popup->form()->search_in_attribute_list->itemText(row));
        return numbers;
    }

    // Members are destroyed in reverse order: the popup goes first, then the attributes it points
    // to, then the environment. Keep this order when adding fields.
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> tarvelo;
    std::unique_ptr<SearchFilterWidget> popup;
};

TEST_F(SearchFilterTest, WithoutATypeOkIsDisabledAndThePatternEmpty)
{
    make();
    EXPECT_EQ(popup->search_type, "^(Folder|Material|Component|Link)$");
    // Everything is on at the start, so there is nothing left to select. For the same reason, each
    // click below turns a type off.
    EXPECT_FALSE(popup->form()->search_type_select_all->isEnabled());
    for (QPushButton *button :
         {popup->form()->search_type_folder, popup->form()->search_type_material,
          popup->form()->search_type_component, popup->form()->search_type_link})
        button->click();
    EXPECT_FALSE(popup->form()->ok->isEnabled());
    EXPECT_FALSE(popup->form()->search_in_error->isHidden());
    EXPECT_EQ(popup->search_type, "");
    QSignalSpy ok(popup.get(), &SearchFilterWidget::modify_search_filter);
    popup->search_show(QString());
    // The Return key must respect the disabled button and not confirm a filter without a type.
    QTest::keyClick(popup.get(), Qt::Key_Return);
    EXPECT_EQ(ok.count(), 0);
    popup->close();
}

TEST_F(SearchFilterTest, StoredListAndOptionsAreReadEachByItself)
{
    store(R"({"attributes_list": ["0207", "83", "word", "123456", "0", "999"],
              "ele_type": [true, 1, "true", false], "search_option": 2, "search_mode": 9,
              "search_number": "207"})");
    make();
    // "0207" is read as 207. The entries "word", "123456", "0" and 999 are not shown.
    EXPECT_EQ(listed(), QStringList({"83", "207"}));
    EXPECT_EQ(popup->search_type, "^(Folder)$");
    EXPECT_EQ(popup->search_number, "207");
    // The stored 9 lies outside the list: mode 0 is in force while the combo box shows no line.
    // Closing then writes the box's index, so -1 replaces the 9.
    EXPECT_EQ(popup->search_mode, 0);
    EXPECT_EQ(popup->form()->search_mode_list->currentIndex(), -1);
    popup->search_show(QString());
    popup->close();
    EXPECT_EQ(stored()["search_mode"], -1);
}

TEST_F(SearchFilterTest, AnnulerAfterAChangeCancelsAndKeepsTheChange)
{
    make();
    QSignalSpy cancel(popup.get(), &SearchFilterWidget::cancel_search_filter);
    QSignalSpy ok(popup.get(), &SearchFilterWidget::modify_search_filter);
    popup->search_show(QString());
    popup->form()->quit->click();
    // Nothing was changed, so leaving by this button is not announced as a cancel.
    EXPECT_EQ(cancel.count(), 0);
    EXPECT_TRUE(stored().is_object());

    popup->search_show(QString());
    popup->form()->search_type_folder->click();
    popup->form()->quit->click();
    EXPECT_EQ(cancel.count(), 1);
    // Cancelling does not undo: the folder type stays off both in the pattern and in the file.
    EXPECT_EQ(popup->search_type, "^(Material|Component|Link)$");
    EXPECT_EQ(json_dump(stored()["ele_type"]), json_dump(json::array({false, true, true, true})));

    popup->search_show(QString());
    popup->form()->ok->click();
    EXPECT_EQ(ok.count(), 1);
    // Still 1 from the step before, so closing through the OK button sends no cancel signal.
    EXPECT_EQ(cancel.count(), 1);
}

TEST_F(SearchFilterTest, LinkPresetWritesMaterialAndLinkTitlesExactly)
{
    make();
    QSignalSpy ok(popup.get(), &SearchFilterWidget::modify_search_filter);
    // Works without the popup being shown: it sets the options, writes them and sends the
    // confirming signal in one call.
    popup->search_set_link_options();
    EXPECT_EQ(ok.count(), 1);
    const json saved = stored();
    EXPECT_EQ(json_dump(saved["ele_type"]), json_dump(json::array({false, true, false, true})));
    EXPECT_EQ(saved["search_option"], 0);
    EXPECT_EQ(saved["search_mode"], 1);
    // Two of the four types are off now, so selecting all has an effect again.
    EXPECT_TRUE(popup->form()->search_type_select_all->isEnabled());
    EXPECT_EQ(popup->search_number, "83");
}

TEST_F(SearchFilterTest, ResetChoosesAllAttributesAndNumberHintFollowsTheText)
{
    make();
    popup->search_settings_reset();
    EXPECT_TRUE(popup->form()->search_in_attribute_all->isChecked());
    // Empty means that no single attribute is chosen, as the search covers them all.
    EXPECT_EQ(popup->search_number, "");
    popup->form()->search_in_number->setChecked(true);
    for (const auto &[text, hint] :
         {std::pair<QString, bool>{"12a", true}, {"123", false}, {"", false}}) {
        // The hint is judged on the text passed in at each opening. Only "12a" contains something
        // other than digits; an empty text is not reported.
        popup->search_show(text);
        EXPECT_EQ(!popup->form()->search_in_number_error->isHidden(), hint) << text.toStdString();
        EXPECT_EQ(popup->search_column, 2);
        popup->close();
    }
    // This mode switches the case box off. Checking the box by code afterwards must still leave
    // the search without a pattern option.
    popup->form()->search_mode_list->setCurrentIndex(4);
    EXPECT_FALSE(popup->form()->search_mode_case->isEnabled());
    popup->form()->search_mode_case->setChecked(true);
    EXPECT_EQ(popup->search_case, QRegularExpression::NoPatternOption);
}

TEST_F(SearchFilterTest, AFavouriteLeavesTheAttributeList)
{
    make();
    const QString favourite = environment.root() + "/favourite.ini";
    popup->form()->search_type_link->click();
    // The link type was turned off just before, which gives the favourite a value that differs
    // from the default.
    ASSERT_TRUE(popup->search_save_settings(favourite, true));
    QFile file(favourite);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const json saved = json_parse(file.readAll());
    EXPECT_FALSE(saved.contains("attributes_list"));
    // Turns the link type on again, so the check after loading can pass only if the favourite was
    // applied.
    popup->search_type_select_all();
    popup->form()->search_in_attribute_list->setCurrentIndex(1);
    popup->search_load_settings(favourite, true);
    EXPECT_FALSE(popup->form()->search_type_link->isChecked());
    EXPECT_EQ(listed(), QStringList({"83", "207"}));
    // The chosen line is kept along with the list, since a favourite holds no list to replace it
    // with.
    EXPECT_EQ(popup->form()->search_in_attribute_list->currentIndex(), 1);
}

} // namespace

namespace {

TEST_F(SearchFilterTest, OnlyThePopupThatOpenedTheChooserTakesItsAnswer)
{
    make();
    SearchFilterWidget other(nullptr, tarvelo.get(), nullptr, nullptr);
    // Not opened from here: the report is someone else's.
    popup->search_attribute_closed("120");
    EXPECT_EQ(listed(), QStringList({"83", "207"}));

    popup->form()->search_in_attribute_one->setChecked(true);
    popup->search_options_changed();
    popup->search_attribute_open_clicked(); // no chooser here, nothing is awaited
    popup->search_attribute_closed("120");
    EXPECT_EQ(listed(), QStringList({"83", "207"}));
}

TEST_F(SearchFilterTest, TheCodeAttributesDeleteButtonIsDisabled)
{
    make();
    // The drop-down part of the combo box is a table with the number in column 0 and a delete
    // button in column 1.
    auto *view = qobject_cast<QTableView *>(popup->form()->search_in_attribute_list->view());
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel *rows = view->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        auto *button = qobject_cast<QPushButton *>(view->indexWidget(rows->index(row, 1)));
        ASSERT_NE(button, nullptr);
        // 83 is the current title attribute and must stay in the list, so its button is the one
        // that is off.
        EXPECT_EQ(button->isEnabled(), rows->index(row, 0).data().toString() != "83");
    }
    // Removing 207 leaves 83; the list is written as it stands at the next close.
    for (int row = 0; row < rows->rowCount(); ++row) {
        // The row count is read again at each turn, so the loop stays within the table after the
        // click removes a row.
        if (rows->index(row, 0).data().toString() == "207")
            qobject_cast<QPushButton *>(view->indexWidget(rows->index(row, 1)))->click();
    }
    EXPECT_EQ(listed(), QStringList({"83"}));
    // Opened and closed only to have the shortened list written to the file.
    popup->search_show(QString());
    popup->close();
    EXPECT_EQ(json_dump(stored()["attributes_list"]), json_dump(json::array({"83"})));
}

} // namespace
