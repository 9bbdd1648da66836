/*
 * Drives the main window's action bar, tree, attribute panel and search bar over the sample
 * catalog, then checks the rows, the selection, the name registries and the undo history. Each
 * test gets its own window from SetUp. The usual path is to find a row by its text with element(),
 * select it by identifier with select(), and read or operate the panel that the selection filled.
 * Commands are started by clicks, by direct calls or by emitting the signal a widget would send. A
 * new selection can rebuild the panel, so panel editors are looked up after selecting.
 */
#include "mainwindow/actionbar.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/searchbar.h"
#include "search/searchfilterwidget.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "attributes/attributecode.h"
#include "attributes/attributelink.h"
#include "attributes/attributetitle.h"
#include "attributes/linkadd.h"
#include "attributes/linkaddagain.h"
#include "document/ui/catalogdatas.h"
#include "formulas/formula.h"
#include "foundation/catalognames.h"
#include "foundation/itemroles.h"
#include "foundation/maindatas.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/mycontextmenu.h"
#include "models/orderwidget.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/material.h"
#include "tree/view/hierarchy.h"
#include "tree/view/widgethistory.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window on the sample host with its default catalog.
class ActionBarTest : public ::testing::Test
{
protected:
    // The sample is installed and the main datas loaded before the window is built on them. A
    // failed assertion here makes the framework skip the test body, so the tests use `main` and
    // its action bar without checking them again.
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        ASSERT_TRUE(main->action_bar);
    }

    // Searches the whole tree for rows whose entire text equals the name, so "Mortier" does not
    // find "Mortier de pose". The first row that is not a link wins, and null means that no such
    // row exists, which tests use to prove that a material is gone.
    QStandardItem *element(const QString &name) const
    {
        // Link rows bear their material's name: the element itself is meant.
        for (QStandardItem *found : main->ui->hierarchy->cat_model()->findItems(
                 name, Qt::MatchExactly | Qt::MatchRecursive))
            if (!CatalogItem::is_kind(found, ItemKind::link))
                return found;
        return nullptr;
    }

    // Translates the catalog model's item into an index of the view. Calls on the tree or its
    // selection model need this one, not the item's own index.
    QModelIndex view_index(const QString &name) const
    {
        return main->ui->hierarchy->get_qm_filter_by_qs(element(name));
    }

    // Selects by identifier because a link shares its text with its material. The name must belong
    // to an existing row that is not a link; tests that want a link row pass its guid to
    // tree_select_list themselves.
    bool select(const QString &name) const
    {
        return main->ui->hierarchy->tree_select_list({CatalogItem::from(element(name))->guid()});
    }

    // Kinds come in panel order, top row first, so a test can compare the start of the list. An
    // empty list means an empty panel.
    QStringList panel_kinds() const
    {
        QStringList kinds;
        for (int row = 0; row < main->ui->attributes_detail->count(); ++row)
            kinds.append(main->ui->attributes_detail->item(row)->data(type_role).toString());
        return kinds;
    }

    // Looks for the button inside the first title row only. It is null when the panel has no title
    // row, as with a folder. The pointer belongs to the present panel, so fetch it again after
    // anything that rebuilds the rows.
    QPushButton *title_button(const char *name) const
    {
        QListWidget *panel = main->ui->attributes_detail;
        for (int row = 0; row < panel->count(); ++row)
            if (auto *title = qobject_cast<AttributeTitle *>(panel->itemWidget(panel->item(row))))
                return title->findChild<QPushButton *>(name);
        return nullptr;
    }

    // Finds the first row whose widget is of the requested class. Rows with another widget, or
    // with none, make the cast null and are passed over.
    template <typename Editor> Editor *panel_row() const
    {
        QListWidget *panel = main->ui->attributes_detail;
        for (int row = 0; row < panel->count(); ++row)
            if (auto *editor = qobject_cast<Editor *>(panel->itemWidget(panel->item(row))))
                return editor;
        return nullptr;
    }

    // The link rows of a material: (name, identifier) in row order.
    QList<QPair<QString, QString>> links_of(const QString &material) const
    {
        QList<QPair<QString, QString>> links;
        const QStandardItem *owner = element(material);
        // Only direct children are read. An unknown material ends the loop at once and gives the
        // same empty list as a material without links.
        for (int row = 0; owner != nullptr && row < owner->rowCount(); ++row) {
            const QStandardItem *child = owner->child(row);
            if (CatalogItem::is_kind(child, ItemKind::link))
                links.append({child->text(), CatalogItem::from(child)->guid()});
        }
        return links;
    }

    // Texts alone do not tell a link from the material it names, so a test that must know which
    // row is selected also compares identifiers.
    QStringList selected_names() const
    {
        QStringList names;
        for (const QStandardItem *item : main->ui->hierarchy->get_qs_selection_list())
            names.append(item->text());
        return names;
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    // The name registries of the open catalog.
    CatalogNames &catalog_names() const { return main->catalog->catalog_model()->catalog_names(); }

    // Declared last and therefore destroyed first: the window goes while the environment, the
    // language guard and the dialog answers still exist.
    std::unique_ptr<Mainwindow> main;
};

} // namespace

// A selection changes nothing in the catalog: it leaves it unmodified.
TEST_F(ActionBarTest, SelectingAMaterialFillsThePanelAndLeavesTheCatalogUnmodified)
{
    EXPECT_FALSE(main->catalog->modified());
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    const QStringList kinds = panel_kinds();
    ASSERT_GE(kinds.size(), 3);
    // Only the first three rows are compared; the assertion above just makes sure that there are
    // that many.
    EXPECT_EQ(kinds.mid(0, 3), QStringList({"Code", "Ligne", "title"}));
    EXPECT_FALSE(main->catalog->modified());
    EXPECT_TRUE(main->ui->material_add_bt->isEnabled());

    // A folder starts with "Nom" where a material has "Code", and has no title row. Clearing the
    // selection must then empty the panel instead of leaving the folder's rows.
    ASSERT_TRUE(select("Murs"));
    EXPECT_EQ(panel_kinds(), QStringList({"Nom", "Ligne"}));
    main->ui->hierarchy->selectionModel()->clearSelection();
    EXPECT_TRUE(panel_kinds().isEmpty());
}

TEST_F(ActionBarTest, ACtrlClickOnAnotherKindKeepsOnlyTheNewRow)
{
    ASSERT_TRUE(select("Murs"));
    QItemSelectionModel *selection = main->ui->hierarchy->selectionModel();
    const QModelIndex material = view_index("Mur béton banché 20 cm");
    // Select without Clear adds the row to the selection, as a Ctrl click does. Left alone, the
    // selection would hold two rows, the folder and the material; the tree has to drop the folder
    // itself.
    selection->select(material, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QList<QStandardItem *> kept = main->ui->hierarchy->get_qs_selection_list();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first()->text(), "Mur béton banché 20 cm");
    EXPECT_EQ(panel_kinds().value(0), "Code");
}

TEST_F(ActionBarTest, OrderButtonsRebuildThePanelAndKeepTheOrder)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    QPushButton *descending = title_button("order_91");
    ASSERT_TRUE(descending);
    QTest::mouseClick(descending, Qt::LeftButton);
    EXPECT_EQ(main->attributes_order, 1);
    EXPECT_FALSE(main->attributes_order_custom);
    // No event loop runs here, so widgets handed to deleteLater are destroyed by this call. From
    // here on `descending` may dangle, which is why the button is looked up again by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(title_button("order_91"));
    EXPECT_TRUE(title_button("order_91")->isChecked());

    // Without an order file, the built-in custom order.
    QFile::remove(app_settings_path + "order_config.csv");
    // The button is fetched again for each click, since every change of order can replace the
    // title row it sits in.
    QTest::mouseClick(title_button("order_custom"), Qt::LeftButton);
    EXPECT_TRUE(main->attributes_order_custom);
    EXPECT_EQ(main->attributes_order_list.value(0), "207");
    EXPECT_TRUE(title_button("order_custom")->isChecked());

    // An order file without numbers: ascending by number.
    QFile file(app_settings_path + "order_config.csv");
    // Opening for writing and closing at once leaves a file that exists but is empty. That is
    // another case than the missing file above: the custom order is given up and the ascending
    // button becomes the checked one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QTest::mouseClick(title_button("order_custom"), Qt::LeftButton);
    EXPECT_FALSE(main->attributes_order_custom);
    EXPECT_EQ(main->attributes_order, 0);
    EXPECT_EQ(main->attributes_order_col, 0);
    EXPECT_TRUE(title_button("order_19")->isChecked());
}

TEST_F(ActionBarTest, TheOrderWindowOpensFromThePanelAndItsSaveReordersThePanel)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    // With no order file at the start, the order checked at the end must come from this window's
    // save and not from an earlier file.
    QFile::remove(app_settings_path + "order_config.csv");
    QPushButton *setting = title_button("order_setting");
    ASSERT_TRUE(setting);
    QTest::mouseClick(setting, Qt::LeftButton);
    OrderWidget *order = main->action_bar->order_widget;
    ASSERT_TRUE(order);
    ASSERT_TRUE(order->isVisible());
    // Sorting alone is not enough: the main window's order fields are checked after the save,
    // which also hides the window. Column 1 here, against column 0 for the order by number, shows
    // that the sort by name was taken over.
    order->findChild<QPushButton *>("order_az")->click();
    order->findChild<QPushButton *>("order_save")->click();
    EXPECT_FALSE(order->isVisible());
    EXPECT_TRUE(main->attributes_order_custom);
    EXPECT_EQ(main->attributes_order_col, 1);
    EXPECT_EQ(main->attributes_order, 0);
    // Compares the second and third entries, since mid(1, 2) skips the one at index 0.
    EXPECT_EQ(main->attributes_order_list.mid(1, 2), QStringList({"207", "120"}));
}

TEST_F(ActionBarTest, TheHistoryPopupsOpenFromTheirButtonsAndARightClick)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    // Puts one record straight into the history without going through a panel editor. That gives
    // the undo list exactly one entry, while redo stays empty for the last check.
    ASSERT_TRUE(main->catalog->history().history_modify_attribute(
        CatalogItem::from(element("Mur béton banché 20 cm"))->guid(),
        {AttributeModifyData("202", "m²")}, "Mur béton banché 20 cm", {{"202", {"m²", "m³"}}}));
    EXPECT_TRUE(main->ui->undo_bt->isEnabled());
    EXPECT_TRUE(main->ui->undo_list_bt->isEnabled());
    EXPECT_FALSE(main->ui->redo_bt->isEnabled());

    WidgetHistory *popup = main->action_bar->undo_widget;
    // Emitting the signal stands in for a right click on the button. The popup is hidden after
    // each check, so that the next visibility test proves that its own trigger opened it.
    emit main->ui->undo_bt->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->count(), 1);
    EXPECT_EQ(popup->item(0)->text(), "[Mur béton banché 20 cm] modification : 202");
    popup->hide();
    QTest::mouseClick(main->ui->undo_list_bt, Qt::LeftButton);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
    emit main->ui->undo_list_bt->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(popup->isVisible());
    popup->hide();

    // An empty redo list keeps its popup closed.
    emit main->ui->redo_bt->customContextMenuRequested(QPoint(2, 2));
    EXPECT_FALSE(main->action_bar->redo_widget->isVisible());
}

TEST_F(ActionBarTest, ADoubleClickTogglesTheRowOnce)
{
    const QModelIndex folder = view_index("Murs");
    ASSERT_TRUE(folder.isValid());
    Hierarchy *tree = main->ui->hierarchy;
    const bool before = tree->isExpanded(folder);
    // The signal comes from column 1, although the expanded state is read on the column 0 index. A
    // double click anywhere in the row must therefore act on its first column.
    emit tree->doubleClicked(folder.siblingAtColumn(1));
    EXPECT_NE(tree->isExpanded(folder), before);
    emit tree->doubleClicked(folder);
    EXPECT_EQ(tree->isExpanded(folder), before);
    // Qt's own expansion on double click has to stay off. With both active, a real double click
    // would toggle the row twice and leave it as it was.
    EXPECT_FALSE(tree->expandsOnDoubleClick());
}

TEST_F(ActionBarTest, TheFormulaEditorFollowsTheSelection)
{
    Formula *editor = main->formula_editor_widget;
    // The editor is put on attribute 267 by hand and shown before anything is selected, so each
    // later change of visibility comes from the selection.
    editor->number = "267";
    editor->show();
    // A folder leaves it open.
    ASSERT_TRUE(select("Murs"));
    EXPECT_TRUE(editor->isVisible());
    // A material without 267 closes it.
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(ActionBarTest, AddingAMaterialAndUndoingItFromTheButtons)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    // The folder's pointer can be kept through undo and redo because only its children change. The
    // new material is looked up by name each time, since undo takes its row away.
    QStandardItem *folder = element("Mur béton banché 20 cm")->parent();
    const int rows = folder->rowCount();
    QTest::mouseClick(main->ui->material_add_bt, Qt::LeftButton);
    // The new material becomes a sibling of the selected one, so it is the parent's row count that
    // grows by one.
    ASSERT_EQ(folder->rowCount(), rows + 1);
    ASSERT_NE(element("Ouvrage"), nullptr);
    // The built-in material model's attributes.
    EXPECT_EQ(CatalogItem::from(element("Ouvrage"))->get_attribute_numbers_list(),
              QStringList({"207", "120", "202"}));
    EXPECT_TRUE(main->ui->undo_bt->isEnabled());
    main->action_bar->undo_button_pressed();
    EXPECT_EQ(folder->rowCount(), rows);
    EXPECT_EQ(element("Ouvrage"), nullptr);
    EXPECT_TRUE(main->ui->redo_bt->isEnabled());
    main->action_bar->redo_button_pressed();
    EXPECT_EQ(folder->rowCount(), rows + 1);
}

TEST_F(ActionBarTest, CopyAndPasteFromTheButtons)
{
    // Either dialog, if the paste raises it, is answered No without waiting for a user. The
    // responders belong to the classes and not to this window, so they are set back to null at the
    // end to keep them from answering in later tests.
    MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::No; });
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::No; });
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    QStandardItem *folder = element("Mur béton banché 20 cm")->parent();
    const int rows = folder->rowCount();
    main->action_bar->hierarchy_copy();
    EXPECT_EQ(main->catalog->clipboards().clipboard_current, "Material");
    main->action_bar->hierarchie_coller();
    EXPECT_EQ(folder->rowCount(), rows + 1);
    // The original keeps its name and the pasted material gets the suffix " - 1", so both can be
    // found by exact text.
    EXPECT_NE(element("Mur béton banché 20 cm - 1"), nullptr);
    MessageExisting::set_responder(nullptr);
    MessageChildren::set_responder(nullptr);
}

TEST_F(ActionBarTest, ModelMenusAddTheModelsAttributes)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    // This model gives the new material 207 alone, which makes the numbers added by the second
    // model easy to tell apart below.
    main->action_bar->material_add_action("Sans attribut");
    ASSERT_NE(element("Ouvrage"), nullptr);
    EXPECT_EQ(CatalogItem::from(element("Ouvrage"))->get_attribute_numbers_list(),
              QStringList({"207"}));

    // The attribute menu: the component model's row adds its attributes to the selection.
    ASSERT_TRUE(select("Ouvrage"));
    main->action_bar->attributs_menu_afficher();
    QPushButton *component = nullptr;
    // The models' buttons share one object name, so the wanted one is picked by its text, trimmed
    // because spaces around it do not count.
    for (QPushButton *button :
         main->action_bar->attribute_menu->findChildren<QPushButton *>("model_name"))
        if (button->text().trimmed() == "Composant")
            component = button;
    ASSERT_NE(component, nullptr);
    // The options button shares the parent widget of the name button, so searching from that
    // parent finds the one of this model.
    QPushButton *options = component->parentWidget()->findChild<QPushButton *>("model_options");
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isEnabled());
    component->click();
    // 207 was already there and still stands once; 120, 202 and 267 follow it.
    EXPECT_EQ(CatalogItem::from(element("Ouvrage"))->get_attribute_numbers_list(),
              QStringList({"207", "120", "202", "267"}));
}

TEST_F(ActionBarTest, SavingAModelAsksToShowTheModels)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    main->action_bar->hierarchy_modele_save();
    ASSERT_FALSE(answers.messages.isEmpty());
    // Only the last message is compared, so other dialogs may come before the question.
    EXPECT_EQ(answers.messages.last(), "Voulez-vous afficher les modèles d'attributs ?");
}

TEST_F(ActionBarTest, AContextMenuEntryWithASubmenuRunsItsDefaultAction)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    MyContextMenu *menu = main->action_bar->hierarchy_menu;
    menu->clear();
    // Nothing in this test connects the action, so a new material can only come from the menu's
    // own handling of the entry. A plain QMenu would open the submenu on such a click and not
    // trigger the action.
    QAction *add = menu->addAction("Ouvrage");
    add->setObjectName("Add_Material");
    add->setMenu(new QMenu(menu));
    // The menu must be shown before the entry's position is asked for. The release is then sent
    // directly to the menu at the centre of that entry, with no press before it.
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(menu->isVisible());
    const QPoint at = menu->actionGeometry(add).center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, menu->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &release);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_NE(element("Ouvrage"), nullptr);
}

TEST_F(ActionBarTest, AMaterialRenameWithItsLinksIsUndoneAndRedoneInOneStep)
{
    // Identifiers are noted before the rename, to prove later that rows were renamed in place and
    // not replaced by new ones.
    const QString material_guid = CatalogItem::from(element("Mortier de pose"))->guid();
    const auto links_before = links_of("Mur blocs béton 20 cm");
    ASSERT_EQ(links_before.size(), 1);
    ASSERT_EQ(links_before.first().first, "Mortier de pose");
    ASSERT_TRUE(select("Mortier de pose"));
    auto *code = panel_row<AttributeCode>();
    ASSERT_TRUE(code);
    auto *field = code->findChild<QLineEdit *>("value_attrib");
    ASSERT_TRUE(field);
    const int records = main->catalog->history().undo_count();
    field->setText("Mortier bâtard");
    // setText() clears the modified flag and does not emit editingFinished(). Both are therefore
    // done by hand, in this order, to look like typed input.
    field->setModified(true);
    emit field->editingFinished();

    // A snapshot of what the rename must change together: the link row's text and the name
    // registries. Taking it afresh after each step lets the same checks serve rename, undo and
    // redo.
    struct State
    {
        QString link;
        int old_links;
        int new_links;
        bool old_listed;
        bool new_listed;
        bool new_upper;
    };
    const auto state = [this] {
        return State{links_of("Mur blocs béton 20 cm").value(0).first,
                     int(catalog_names().link_list.count("Mortier de pose")),
                     int(catalog_names().link_list.count("Mortier bâtard")),
                     catalog_names().material_list.contains("Mortier de pose"),
                     catalog_names().material_list.contains("Mortier bâtard"),
                     catalog_names().material_upper_list.contains("MORTIER BÂTARD")};
    };
    // Checks either side of the rename. With true, the old name must be gone from the registries
    // and the new one present, also in upper case; with false, the reverse. An entry left under
    // the old name fails here even when the tree looks right.
    const auto expect_renamed = [&](bool renamed) {
        const State now = state();
        EXPECT_EQ(now.link, renamed ? "Mortier bâtard" : "Mortier de pose");
        EXPECT_EQ(now.old_links, renamed ? 0 : 1);
        EXPECT_EQ(now.new_links, renamed ? 1 : 0);
        EXPECT_EQ(now.old_listed, !renamed);
        EXPECT_EQ(now.new_listed, renamed);
        EXPECT_EQ(now.new_upper, renamed);
        // The same rows throughout: identifiers kept.
        EXPECT_EQ(links_of("Mur blocs béton 20 cm").value(0).second, links_before.first().second);
        const QStandardItem *material = element(renamed ? "Mortier bâtard" : "Mortier de pose");
        ASSERT_TRUE(material);
        EXPECT_EQ(CatalogItem::from(material)->guid(), material_guid);
    };
    expect_renamed(true);
    // The material and its link change under a single record, so one undo must bring both back.
    ASSERT_EQ(main->catalog->history().undo_count(), records + 1);

    main->action_bar->undo_button_pressed();
    expect_renamed(false);
    main->action_bar->redo_button_pressed();
    expect_renamed(true);
}

TEST_F(ActionBarTest, TheNewLinkDialogLocksLoopsAndTheDocumentRefusesThemPerDestination)
{
    // "Mur blocs béton 20 cm" links to "Mortier de pose": it may not be linked into it.
    ASSERT_TRUE(select("Mortier de pose"));
    main->action_bar->link_add();
    LinkAdd *dialog = main->action_bar->link_add_widget;
    ASSERT_TRUE(dialog->isVisible());
    const QAbstractItemModel *list = dialog->findChild<QAbstractItemView *>("links_list")->model();
    QStringList locked;
    for (int row = 0; row < list->rowCount(); ++row)
        if (!(list->flags(list->index(row, 0)) & Qt::ItemIsEnabled))
            locked.append(list->index(row, 0).data(Qt::ToolTipRole).toString());
    EXPECT_EQ(locked, QStringList({"Ouvrage - Actuel", "Lien Impossible : boucle"}));
    dialog->close();

    // Two destinations: the loop is refused for the one it would close, not for the other.
    QItemSelectionModel *selection = main->ui->hierarchy->selectionModel();
    // Both rows are materials, so this addition is kept, unlike that of a material to a selected
    // folder.
    selection->select(view_index("Mur béton banché 20 cm"),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(main->ui->hierarchy->get_qs_selection_list().size(), 2);
    const int records = main->catalog->history().undo_count();
    // Emitting the signal bypasses the dialog's locked rows and puts the check on the receiving
    // side. "Mortier de pose" to "Mur blocs béton 20 cm" and back would be a loop, so it gets
    // nothing. "Mur béton banché 20 cm" gets its link, and the history grows by one.
    emit dialog->link_add_signal({{"Mur blocs béton 20 cm", ""}});
    EXPECT_TRUE(links_of("Mortier de pose").isEmpty());
    ASSERT_EQ(links_of("Mur béton banché 20 cm").size(), 1);
    EXPECT_EQ(main->catalog->history().undo_count(), records + 1);
    // The name is that of the new link row: the selection has moved from the two destinations to
    // it.
    EXPECT_EQ(selected_names(), QStringList({"Mur blocs béton 20 cm"}));
}

TEST_F(ActionBarTest, LinksChosenTogetherStandInReverseOrderAfterTheAttributes)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    main->action_bar->link_add();
    LinkAdd *dialog = main->action_bar->link_add_widget;
    const QAbstractItemModel *list = dialog->findChild<QAbstractItemView *>("links_list")->model();
    QItemSelectionModel *chosen =
        dialog->findChild<QAbstractItemView *>("links_list")->selectionModel();
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString name = list->index(row, 0).data(type_role).toString();
        // Select without Clear lets the two choices add up, so that one save() handles both.
        if (name == "Mortier de pose" || name == "Mur blocs béton 20 cm")
            chosen->select(list->index(row, 0), QItemSelectionModel::Select);
    }
    const int records = main->catalog->history().undo_count();
    dialog->save();
    const auto links = links_of("Mur béton banché 20 cm");
    ASSERT_EQ(links.size(), 2);
    // Each link goes in at the same place and pushes the earlier one down. "Mortier de pose",
    // inserted first, therefore ends up second.
    EXPECT_EQ(links.at(0).first, "Mur blocs béton 20 cm");
    EXPECT_EQ(links.at(1).first, "Mortier de pose");
    // Right after the attribute rows, before the components.
    const QStandardItem *material = element("Mur béton banché 20 cm");
    // Index of the first child that is an element, that is, the end of the attribute rows, or -1
    // when there is none. Links count as elements too, so finding a link at this index shows that
    // no component stands before it.
    const int first_element = [material] {
        for (int row = 0; row < material->rowCount(); ++row)
            if (CatalogItem::is_element(material->child(row)))
                return row;
        return -1;
    }();
    EXPECT_TRUE(CatalogItem::is_kind(material->child(first_element), ItemKind::link));
    // One command: one undo step.
    EXPECT_EQ(main->catalog->history().undo_count(), records + 1);
    // One entry from the sample's link in "Mur blocs béton 20 cm" and one from the link just
    // added.
    EXPECT_EQ(catalog_names().link_list.count("Mortier de pose"), 2);
    // The last one inserted, which stands first.
    EXPECT_EQ(selected_names(), QStringList({"Mur blocs béton 20 cm"}));
    // The text would also fit the material of that name, so the identifier settles that the new
    // link row is the selected one.
    EXPECT_EQ(CatalogItem::from(main->ui->hierarchy->get_qs_selection_list().value(0))->guid(),
              links.at(0).second);
}

TEST_F(ActionBarTest, TheExistingLinksPopupListsEachTargetAndLocksLoops)
{
    ASSERT_TRUE(select("Murs"));
    main->action_bar->link_menu_show();
    LinKAddAgain *popup = main->action_bar->link_again_widget;
    EXPECT_FALSE(popup->isVisible()) << "a folder opens nothing";

    ASSERT_TRUE(select("Béton C25/30"));
    main->action_bar->link_menu_show();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::Popup));
    EXPECT_EQ(popup->size(), QSize(280, 350));
    const QAbstractItemModel *list = popup->findChild<QAbstractItemView *>("links_list")->model();
    // The sample holds a single link, so there is one target to offer.
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->index(0, 0).data(type_role).toString(), "Mortier de pose");
    EXPECT_TRUE(list->flags(list->index(0, 0)) & Qt::ItemIsEnabled);
    // save() works on the list's current row, so it is set first. The link then appears in "Mur
    // béton banché 20 cm", although the selected row was "Béton C25/30".
    popup->findChild<QAbstractItemView *>("links_list")->setCurrentIndex(list->index(0, 0));
    popup->save();
    EXPECT_EQ(links_of("Mur béton banché 20 cm").value(0).first, "Mortier de pose");

    // Into the linked material itself: a loop, locked.
    ASSERT_TRUE(select("Mortier de pose"));
    // With false the same widget opens as an ordinary window and not as a popup. Its list model is
    // the one fetched earlier, now with its row locked for the new selection.
    main->action_bar->link_menu_show(false);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->windowFlags().testFlag(Qt::Popup));
    EXPECT_FALSE(list->flags(list->index(0, 0)) & Qt::ItemIsEnabled);
    EXPECT_EQ(list->index(0, 0).data(Qt::ToolTipRole).toString(), "Lien Impossible : boucle");
    popup->close();
}

TEST_F(ActionBarTest, WithoutLinksOrSelectionTheLinkCommandsSaySo)
{
    // Both the selected rows and the current index are reset, so no row is left for the command to
    // work on.
    main->ui->hierarchy->selectionModel()->clear();
    main->ui->hierarchy->setCurrentIndex(QModelIndex());
    main->action_bar->link_add();
    ASSERT_FALSE(answers.messages.isEmpty());
    EXPECT_EQ(answers.messages.last(), "Aucun élément de la hiérarchie n'est sélectionné.");
    EXPECT_FALSE(main->action_bar->link_add_widget->isVisible());

    ASSERT_TRUE(select("Mur blocs béton 20 cm"));
    // This material holds the sample's only link. Deleting it leaves the catalog without any,
    // while "Mortier de pose" stays available as a destination.
    main->catalog->elements().catalog_delete();
    ASSERT_EQ(element("Mur blocs béton 20 cm"), nullptr);
    ASSERT_TRUE(select("Mortier de pose"));
    main->action_bar->link_menu_show();
    EXPECT_EQ(answers.messages.last(), "Aucun lien n'est présent dans ce catalogue.");
    EXPECT_FALSE(main->action_bar->link_again_widget->isVisible());
}

// Going to a material or a component ends the search first; what the tree does not show is
// told.
TEST_F(ActionBarTest, GoingToAMaterialOrAComponentEndsTheSearch)
{
    const QStandardItem *link = nullptr;
    const QStandardItem *holder = element("Mur blocs béton 20 cm");
    // Searched by kind, because element() passes over links. The item is kept so that the same
    // link can be selected again by identifier later on.
    for (int row = 0; row < holder->rowCount(); ++row)
        if (CatalogItem::is_kind(holder->child(row), ItemKind::link))
            link = holder->child(row);
    ASSERT_TRUE(link);
    main->ui->search_line->setText("Mortier de pose");
    main->search_bar->search_filter_enter_pressed();
    main->search_bar->search_filter_widget->search_ok_clicked();
    // Confirms that a search is really active; otherwise the unchecked button after the jump would
    // prove nothing.
    ASSERT_TRUE(main->ui->search_bt->isChecked());
    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(link)->guid()}));
    auto *row = panel_row<AttributeLink>();
    ASSERT_TRUE(row);
    emit row->material_open("Mortier de pose");
    EXPECT_FALSE(main->ui->search_bt->isChecked());
    EXPECT_EQ(selected_names(), QStringList({"Mortier de pose"}));

    // The jump moved the selection to the material, so the link is selected again and its panel
    // row fetched anew.
    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(link)->guid()}));
    row = panel_row<AttributeLink>();
    ASSERT_TRUE(row);
    answers.messages.clear();
    // The material exists but has no such component, so the component is reported. In the second
    // call the material itself is unknown, and that is what gets reported. Clearing the messages
    // first lets the size check show that a single dialog came up.
    emit row->component_open("Mortier de pose", "Absent");
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_EQ(answers.messages.last(), "Le composant n'a pas été trouvé.");
    emit row->component_open("Absent", "Mortier");
    EXPECT_EQ(answers.messages.last(), "L'ouvrage n'a pas été trouvé.");
}

TEST_F(ActionBarTest, TheLinkRowGoesToItsMaterialAndComponentThroughTheDocument)
{
    ASSERT_TRUE(select("Mur blocs béton 20 cm"));
    const QStandardItem *link = nullptr;
    const QStandardItem *holder = element("Mur blocs béton 20 cm");
    for (int row = 0; row < holder->rowCount(); ++row)
        if (CatalogItem::is_kind(holder->child(row), ItemKind::link))
            link = holder->child(row);
    ASSERT_TRUE(link);
    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(link)->guid()}));
    auto *row = panel_row<AttributeLink>();
    ASSERT_TRUE(row);
    // "Mortier" is the component inside "Mortier de pose"; the selection must land on it and not
    // on the material.
    emit row->component_open("Mortier de pose", "Mortier");
    EXPECT_EQ(selected_names(), QStringList({"Mortier"}));

    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(link)->guid()}));
    row = panel_row<AttributeLink>();
    ASSERT_TRUE(row);
    emit row->material_open("Mortier de pose");
    EXPECT_EQ(selected_names(), QStringList({"Mortier de pose"}));

    // Names are exact: another case is not found.
    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(link)->guid()}));
    row = panel_row<AttributeLink>();
    emit row->material_open("MORTIER DE POSE");
    EXPECT_EQ(answers.messages.last(), "L'ouvrage n'a pas été trouvé.");
}

TEST_F(ActionBarTest, TheSearchTextIsTheFocusedFieldsSelectionElseTheRow)
{
    // A field can take the keyboard focus only in a shown, active window. Where the platform still
    // refuses it, the test is skipped further down and does not fail.
    main->show();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    main->ui->hierarchy->setFocus();
    EXPECT_EQ(main->search_bar->search_current_selection_text(), "Mur béton banché 20 cm");
    auto *code = panel_row<AttributeCode>();
    ASSERT_TRUE(code);
    auto *field = code->findChild<QLineEdit *>("value_attrib");
    ASSERT_TRUE(field);
    field->setFocus();
    if (QApplication::focusWidget() != field)
        GTEST_SKIP() << "no keyboard focus on this platform";
    // Positions count from 0: "Mur " fills 0 to 3, so five characters from 4 are "béton".
    field->setSelection(4, 5);
    EXPECT_EQ(main->search_bar->search_current_selection_text(), "béton");
    // The field keeps the focus but has nothing selected, so the text comes from the tree's row
    // again.
    field->deselect();
    EXPECT_EQ(main->search_bar->search_current_selection_text(), "Mur béton banché 20 cm");
}

TEST_F(ActionBarTest, ALinkedMaterialsCodeRowRefreshesItsLinkCount)
{
    // The cast is valid only for a material row, which the next line verifies before the pointer
    // is used.
    auto *material = static_cast<Material *>(element("Mortier de pose"));
    ASSERT_TRUE(CatalogItem::is_kind(material, ItemKind::material));
    // Brings the count to 0 although one link to this material exists. Selecting the material must
    // then work it out again and find 1.
    material->set_material_look(0);
    ASSERT_EQ(material->used_by_links_count(), 0);
    ASSERT_TRUE(select("Mortier de pose"));
    EXPECT_EQ(material->used_by_links_count(), 1);
}
