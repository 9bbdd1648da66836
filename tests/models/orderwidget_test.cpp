/*
 * Exercises the order editor from its file on disk to its buttons, keys, menu, drag and drop and
 * settings. Each test works on a widget built over the base fixture's host table and chooser,
 * started without an order file. Tests usually show the dialog, select model rows, run a command,
 * then compare the rows, the selection and the modification flag. That flag is shared state: tests
 * clear it so that the next check sees only its own command.
 */
#include "modelstest.h"

#include "models/orderconfig.h"
#include "models/orderwidget.h"

#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"
#include "support/whenshown.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <QWidgetAction>

namespace {

QString order_path()
{
    return app_settings_path + QStringLiteral("order_config.csv");
}

bool write_text(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    return true;
}

// The marker keeps a file that can't be opened apart from an empty one.
QByteArray file_content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Once loaded behind 83 (row 0) and 207 (row 1), these take rows 2 to 8: 120 is row 2 and 231 is
// row 8. Row numbers in the tests below count this way.
const QStringList custom_rows = {"120", "202", "209", "110", "118", "141", "231"};

} // namespace

class OrderTest : public ChooserTest
{
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        // Removed before the widget is made, so a test that wants an order file has to write it
        // itself.
        QFile::remove(order_path());
        order = std::make_unique<OrderWidget>(datas.get(), chooser.get());
    }
    void TearDown() override
    {
        if (order) {
            order->modification_made = false;
            order->hide();
        }
        // The widget holds raw pointers to the chooser and the host table, so it is destroyed
        // before the base class frees them.
        order.reset();
        ChooserTest::TearDown();
    }

public:
    // This and the helpers below are public because commands reach them through an OrderTest
    // reference from a derived test class, where C++ denies access to protected members.
    QStringList rows() const
    {
        QStringList numbers;
        for (int row = 0; row < order->order_model->rowCount(); ++row)
            numbers.append(order->order_model->item(row, 0)->text());
        return numbers;
    }
    QTableView *view() const { return order->findChild<QTableView *>("order_table"); }
    QPushButton *button(const char *name) const
    {
        return order->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    void select(const QList<int> &selected)
    {
        QItemSelectionModel *model = view()->selectionModel();
        model->clearSelection();
        for (int row : selected)
            model->select(order->order_model->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QList<int> selected() const
    {
        QList<int> found;
        for (const QModelIndex &index : view()->selectionModel()->selectedRows())
            found.append(index.row());
        // selectedRows makes no promise of ascending order, so the list is sorted before it is
        // compared.
        std::sort(found.begin(), found.end());
        return found;
    }

protected:
    std::unique_ptr<OrderWidget> order;
};

TEST_F(OrderTest, WithoutFileTheDefaultListIsShownAndSavedWithTheCodeAttribute)
{
    order->order_show();
    EXPECT_EQ(rows(), QStringList({"83", "207", "120", "202", "209", "110", "118", "141", "231"}));
    // Row 0 can't be selected at all; row 1 can, but the commands leave it in place.
    EXPECT_FALSE(order->order_model->item(0, 0)->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(order->order_model->item(0, 1)->text().isEmpty());

    QSignalSpy spy(order.get(), &OrderWidget::order_edit_signal);
    button("order_az")->click();
    button("order_save")->click();
    EXPECT_EQ(file_content(order_path()), "83, 207, 120, 202, 209, 110, 118, 141, 231");
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.first(), QList<QVariant>({0, 1, true}));
    EXPECT_FALSE(order->isVisible());
    // The ascending button is stored as 2; the default of -1 would reveal a key that was not
    // written.
    EXPECT_EQ(settings_read(order_setting_file).value("other", -1), 2);
}

struct ReadCase
{
    QByteArray text;
    QStringList shown;
};

// 83 and 207 lead the list whether the text has them, lacks them or puts them later. Entries are
// parted by a comma and a space: "120" and "120,202" give no custom row, and in "207, 120, 202\n"
// the 202 next to the line break is lost. 349 and 99999 are dropped, while a repeated 120 is shown
// twice.
TEST_F(OrderTest, TheOrderFileIsReadByItsOneLineRule)
{
    const QList<ReadCase> cases = {
        {"83, 207, 349, 141, 120", {"83", "207", "141", "120"}},
        {"120", {"83", "207"}},
        {"120,202", {"83", "207"}},
        {"207, 120, 202\n", {"83", "207", "120"}},
        {"120, 202, 120", {"83", "207", "120", "202", "120"}},
        {"507, 83, 99999, 120", {"83", "207", "507", "120"}},
    };
    for (const ReadCase &entry : cases) {
        ASSERT_TRUE(write_text(order_path(), entry.text));
        order->order_show();
        EXPECT_EQ(rows(), entry.shown) << entry.text.toStdString();
        order->hide();
    }
    // A repeated number is written once, at its first place.
    ASSERT_TRUE(write_text(order_path(), "120, 202, 120"));
    order->order_show();
    // The file written just above already exists, so this save replaces it, which is what leaves a
    // copy in Backup.
    ASSERT_TRUE(order->order_save_action());
    EXPECT_EQ(file_content(order_path()), "83, 207, 120, 202");
    EXPECT_EQ(order_read_config(app_settings_path), QStringList({"83", "207", "120", "202"}));
    QDir backup(app_settings_path + QStringLiteral("Backup"));
    EXPECT_TRUE(backup.exists(QStringLiteral("order_config.csv")));
}

// Both row lists count from the top of the model, so row 2 is the first custom row, while `after`
// leaves out the two leading rows.
struct CommandCase
{
    const char *name;
    QList<int> selected;
    std::function<void(OrderTest &, OrderWidget &)> command;
    QStringList after; // the custom rows
    QList<int> selected_after;
    bool modified;
};

// Each case runs on the same nine starting rows, and the expected selection shows that moved rows
// stay selected at their new places.
TEST_F(OrderTest, TheEditingCommandsRearrangeTheCustomRows)
{
    auto click = [](const char *name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // ASSERT_TRUE needs a function returning void, which this inner lambda is. A failure
        // leaves only the lambda, so the case's later checks still run. The enabled check matters
        // because a disabled button ignores clicks.
        return [name, modifiers](OrderTest &test, OrderWidget &) {
            QPushButton *target = test.button(name);
            ASSERT_TRUE(target->isEnabled()) << name;
            QTest::mouseClick(target, Qt::LeftButton, modifiers);
        };
    };
    // Cutting only marks rows; pasting moves them below the anchor. With 3 and 5 cut (202 and 110)
    // and anchor 2 (120), they land on rows 3 and 4. If the anchor is itself cut, as row 4 among
    // 3, 4 and 6, the rows land below 120, the nearest uncut row above.
    auto cut_then_paste_at = [](int anchor) {
        return [anchor](OrderTest &test, OrderWidget &widget) {
            widget.order_cut_clicked();
            test.select({anchor});
            EXPECT_TRUE(widget.order_paste_clicked());
        };
    };
    // A selected row with no room stays while the others move: for "up" on 2 and 4, 120 is already
    // on top, so only 209 passes 202, giving 2 and 3. Ctrl or Shift sends the selection to the end
    // in its present order, so 5 and 8 become 2 and 3; both keys together mean one step again.
    // Down on 2, 7 and 8 moves only 120, and delete on 1, 3 and 5 spares row 1.
    const QList<CommandCase> cases = {
        {"up one step",
         {2, 4},
         click("order_up"),
         {"120", "209", "202", "110", "118", "141", "231"},
         {2, 3},
         true},
        {"up to the top with Ctrl",
         {5, 8},
         click("order_up", Qt::ControlModifier),
         {"110", "231", "120", "202", "209", "118", "141"},
         {2, 3},
         true},
        {"up to the top with Shift",
         {5, 8},
         click("order_up", Qt::ShiftModifier),
         {"110", "231", "120", "202", "209", "118", "141"},
         {2, 3},
         true},
        {"up one step with Ctrl and Shift",
         {5, 8},
         click("order_up", Qt::ControlModifier | Qt::ShiftModifier),
         {"120", "202", "110", "209", "118", "231", "141"},
         {4, 7},
         true},
        {"down leaves the description row",
         {1, 2},
         click("order_down"),
         {"202", "120", "209", "110", "118", "141", "231"},
         {3},
         true},
        {"down to the bottom with Ctrl",
         {2, 4},
         click("order_down", Qt::ControlModifier),
         {"202", "110", "118", "141", "231", "120", "209"},
         {7, 8},
         true},
        {"down moves only what can move",
         {2, 7, 8},
         click("order_down"),
         {"202", "120", "209", "110", "118", "141", "231"},
         {3, 7, 8},
         true},
        {"delete keeps the description row",
         {1, 3, 5},
         click("order_del"),
         {"120", "209", "118", "141", "231"},
         {1},
         true},
        {"cut and paste after a row",
         {3, 5},
         cut_then_paste_at(2),
         {"120", "202", "110", "209", "118", "141", "231"},
         {3, 4},
         true},
        {"paste after the description row",
         {3, 5},
         cut_then_paste_at(1),
         {"202", "110", "120", "209", "118", "141", "231"},
         {2, 3},
         true},
        {"paste on a cut row keeps every row",
         {3, 4, 6},
         cut_then_paste_at(4),
         {"120", "202", "209", "118", "110", "141", "231"},
         {3, 4, 5},
         true},
        {"cut, delete one, paste",
         {3, 5},
         [](OrderTest &test, OrderWidget &widget) {
             // Deleting 110 while it is cut also takes it out of the paste. Eight rows remain, so
             // row 7 is 231, and 202 alone lands after it, again as row 7.
             widget.order_cut_clicked();
             test.select({5});
             widget.order_delete_clicked();
             test.select({7});
             EXPECT_TRUE(widget.order_paste_clicked());
         },
         {"120", "209", "118", "141", "231", "202"},
         {7},
         true},
        {"add after the selected row",
         {2},
         [](OrderTest &, OrderWidget &widget) {
             // 267 is the one number inserted, at row 3. 141 is already listed, so it is selected
             // where it stands, pushed from row 7 to 8; the other numbers are left out.
             widget.order_add_action({"141", "349", "346", "345", "347", "267", "99999"});
         },
         {"120", "267", "202", "209", "110", "118", "141", "231"},
         {3, 8},
         true},
        {"add with the description row selected",
         {1},
         [](OrderTest &, OrderWidget &widget) {
             // With row 1 as the anchor, new rows start at row 2, ahead of the custom ones.
             widget.order_add_action({"267", "300"});
         },
         {"267", "300", "120", "202", "209", "110", "118", "141", "231"},
         {2, 3},
         true},
        {"add only present numbers",
         {3},
         [](OrderTest &, OrderWidget &widget) {
             // Numbers already present are only selected, so nothing counts as modified.
             widget.order_add_action({"231", "120"});
         },
         {"120", "202", "209", "110", "118", "141", "231"},
         {2, 8},
         false},
        {"add all appends what the catalog adds",
         {2},
         [](OrderTest &, OrderWidget &widget) {
             // The selected row is no anchor here: 120 is skipped as present, and 300 and 267 go
             // to the end, as rows 9 and 10.
             widget.catalog_attributes = [] { return QStringList{"120", "300", "267"}; };
             widget.order_add_auto_clicked();
         },
         {"120", "202", "209", "110", "118", "141", "231", "300", "267"},
         {9, 10},
         true},
    };
    for (const CommandCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        order->number_selected_list.clear();
        order->order_show();
        // The list passed starts at 207; the model puts 83 ahead of it by itself.
        ASSERT_TRUE(order->order_model_init(QStringList({"207"}) + custom_rows));
        // Cleared after the model is filled, so that the flag checked below can come only from the
        // command.
        order->modification_made = false;
        select(entry.selected);
        entry.command(*this, *order);
        EXPECT_EQ(rows().mid(2), entry.after);
        EXPECT_EQ(selected(), entry.selected_after);
        EXPECT_EQ(order->modification_made, entry.modified);
        order->modification_made = false;
        order->hide();
    }
}

TEST_F(OrderTest, ButtonsFollowTheSelection)
{
    order->order_show();
    // Rows 2 and 3 are already packed against the top, so nothing in the selection can go up.
    select({2, 3});
    EXPECT_FALSE(button("order_up")->isEnabled());
    EXPECT_TRUE(button("order_down")->isEnabled());
    // Row 1 can't move and row 2 is on top, so up stays off; delete is on because row 2 can go.
    select({1, 2});
    EXPECT_FALSE(button("order_up")->isEnabled());
    EXPECT_TRUE(button("order_del")->isEnabled());
    select({1});
    EXPECT_FALSE(button("order_del")->isEnabled());
    EXPECT_FALSE(button("order_cut")->isEnabled());
    // The last row has nowhere to go down, and paste stays off until something is cut.
    select({8});
    EXPECT_FALSE(button("order_down")->isEnabled());
    EXPECT_FALSE(button("order_paste")->isEnabled());
    order->order_cut_clicked();
    // A cut row remains in the model and is marked by its red description until it is pasted.
    EXPECT_EQ(order->order_model->item(8, 1)->foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(button("order_paste")->isEnabled());
    EXPECT_TRUE(button("order_export")->isEnabled());
    // With just the two leading rows left there is no order to export.
    ASSERT_TRUE(order->order_model_init({"207"}));
    EXPECT_FALSE(button("order_export")->isEnabled());
    // A hidden dialog leaves the chooser's answer to the models window.
    order->hide();
    order->order_add_action({"267"});
    EXPECT_EQ(rows(), QStringList({"83", "207"}));
}

TEST_F(OrderTest, ExportThenImportGivesTheSameOrder)
{
    order->order_show();
    select({5});
    // Moves 110 from row 5 to row 2, so the exported order differs from the default and the import
    // can't pass by accident.
    QTest::mouseClick(button("order_up"), Qt::LeftButton, Qt::ControlModifier);
    const QStringList before = rows();
    const QString target = environment.make_folder("export") + QStringLiteral("/ordre.csv");
    // The path is captured by value, and this one responder serves the export dialog as well as
    // both import dialogs.
    Browser::set_responder([target](QFileDialog &dialog) {
        dialog.selectFile(target);
        return true;
    });
    EXPECT_TRUE(order->order_export_clicked());
    EXPECT_EQ(file_content(target), "83, 207, 110, 120, 202, 209, 118, 141, 231");
    EXPECT_EQ(order->export_path, QFileInfo(target).absolutePath());

    // Shrinks the table to its two leading rows, so the rows compared below must come from the
    // file.
    ASSERT_TRUE(order->order_model_init({"207"}));
    order->modification_made = false;
    EXPECT_TRUE(order->order_import_clicked());
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(order->modification_made);
    EXPECT_EQ(order->import_path, QFileInfo(target).absolutePath());

    // A file without a comma changes nothing.
    ASSERT_TRUE(write_text(target, "120"));
    order->modification_made = false;
    EXPECT_FALSE(order->order_import_clicked());
    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(order->modification_made);
}

TEST_F(OrderTest, AFailedWriteKeepsTheDialogOpenWithItsEdits)
{
    order->order_show();
    // A folder in the file's place makes the rename fail.
    ASSERT_TRUE(QDir(app_settings_path).mkpath(QStringLiteral("order_config.csv")));
    select({2});
    button("order_del")->click();
    ASSERT_TRUE(order->modification_made);
    const QStringList edited = rows();
    QSignalSpy spy(order.get(), &OrderWidget::order_edit_signal);
    // Drops texts recorded earlier, so the comparison below holds exactly what this save reports.
    messages.clear();

    button("order_save")->click();
    // Told once, with the file and the reason.
    EXPECT_EQ(messages, QStringList{"Le fichier " + app_settings_path +
                                    "order_config.csv n'a pas pu être écrit : Le chemin désigne "
                                    "un dossier."});
    EXPECT_TRUE(order->isVisible());
    EXPECT_TRUE(order->modification_made);
    // The signal announces a finished save, so a failed one must not send it.
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(rows(), edited);

    // Closing and answering Ok fails the same way and keeps the dialog.
    order->close();
    EXPECT_TRUE(order->isVisible());
    EXPECT_EQ(spy.size(), 0);

    // Answering No drops the changes and closes.
    MessageDialog::set_responder([](MessageDialog &) { return QMessageBox::No; });
    // With No there is no write to fail, so the folder in the way no longer keeps the dialog open.
    order->close();
    EXPECT_FALSE(order->isVisible());
    EXPECT_FALSE(order->modification_made);
}

// One bad value does not spoil the others: 7 falls back to the order_19 button and "wide" to a
// width of 544, while the height of 500 is applied.
TEST_F(OrderTest, SettingsAreAppliedKeyByKey)
{
    nlohmann::ordered_json group = nlohmann::ordered_json::object();
    group["other"] = 7;
    group["width"] = "wide";
    group["height"] = 500;
    ASSERT_TRUE(settings_save(order_setting_file, group));
    // The saved group takes effect when a widget is built, so each change is checked on a new one
    // rather than on the fixture's.
    OrderWidget fresh(datas.get(), chooser.get());
    EXPECT_TRUE(fresh.findChild<QPushButton *>("order_19")->isChecked());
    EXPECT_EQ(fresh.width(), 544);
    EXPECT_EQ(fresh.height(), 500);

    group["other"] = 3;
    ASSERT_TRUE(settings_save(order_setting_file, group));
    OrderWidget descending(datas.get(), chooser.get());
    EXPECT_TRUE(descending.findChild<QPushButton *>("order_za")->isChecked());
}

// Just one file is taken, and only if it reads as a list: "267" has no comma and is refused, and
// so are two files, even though each is good alone.
TEST_F(OrderTest, AFileDropReplacesTheListWhenItGivesOne)
{
    order->order_show();
    const QString good = environment.write_file("drop/ordre.txt", "83, 207, 267, 120");
    const QString plain = environment.write_file("drop/seul.csv", "267");
    struct DropCase
    {
        QList<QUrl> urls;
        bool accepted;
    };
    const QList<DropCase> cases = {
        {{QUrl::fromLocalFile(plain)}, false},
        {{QUrl::fromLocalFile(good), QUrl::fromLocalFile(good)}, false},
        {{QUrl::fromLocalFile(good)}, true},
    };
    for (const DropCase &entry : cases) {
        order->modification_made = false;
        QMimeData mime;
        mime.setUrls(entry.urls);
        // Drag events keep a pointer to the mime data, not a copy, so it is declared before them
        // and outlives both.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(order.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), entry.accepted);
        // Sent even after a refused enter, so the drop handler has to turn the files down by
        // itself.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(order.get(), &drop);
        EXPECT_EQ(order->modification_made, entry.accepted);
    }
    // Only the last case changed the list; 99999-style filtering aside, its four numbers come
    // straight from the good file.
    EXPECT_EQ(rows(), QStringList({"83", "207", "267", "120"}));
}

TEST_F(OrderTest, TheMenuOffersTheEnabledButtonsUnderTheirCaptions)
{
    order->order_show();
    // Row 2 can't go up and nothing has been cut, so the captions for moving up and pasting are
    // absent from the menu below.
    select({2});
    QStringList shown;
    // Registered before the menu opens; it collects the captions and then closes the menu. Section
    // headings are widget actions and are recorded as "title".
    when_popup([&shown](QMenu *menu) {
        for (const QAction *action : menu->actions())
            shown.append(qobject_cast<const QWidgetAction *>(action) ? QStringLiteral("title")
                                                                     : action->text());
        menu->close();
    });
    order->order_table_menu_show(QPoint(5, 5));
    // The outer parentheses keep the preprocessor from splitting the braced list into macro
    // arguments at its commas.
    EXPECT_EQ(shown, (QStringList{"title", "Ajouter attribut",
                                  "Ajouter tous les attributs de ce catalogue", "title",
                                  "Descendre", "title", "Supprimer", "Couper", "title",
                                  "Charger favoris", "Enregistrer favoris"}));
}

TEST_F(OrderTest, TheFormKeepsOneOrderButtonCheckedAndTheKeysAct)
{
    EXPECT_TRUE(button("order_19")->isChecked());
    // A click on the checked button leaves it checked, so one order is in force at any time.
    button("order_19")->click();
    EXPECT_TRUE(button("order_19")->isChecked());
    button("order_91")->click();
    EXPECT_TRUE(button("order_91")->isChecked());
    EXPECT_FALSE(button("order_19")->isChecked());
    EXPECT_EQ(view()->editTriggers(), QAbstractItemView::NoEditTriggers);

    order->order_show();
    select({6});
    // The key goes to the dialog itself, not the table, and acts like Ctrl with the up button: 118
    // jumps from row 6 to row 2.
    QTest::keyClick(order.get(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(rows().value(2), "118");
    EXPECT_TRUE(order->modification_made);
    // Cleared so that Escape closes a dialog without pending edits.
    order->modification_made = false;
    QTest::keyClick(order.get(), Qt::Key_Escape);
    EXPECT_FALSE(order->isVisible());
}
