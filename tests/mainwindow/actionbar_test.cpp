#include "mainwindow/actionbar.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "attributes/attributetitle.h"
#include "document/ui/catalogdatas.h"
#include "formulas/formula.h"
#include "foundation/itemroles.h"
#include "foundation/maindatas.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/mycontextmenu.h"
#include "models/orderwidget.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"
#include "tree/view/widgethistory.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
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
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        ASSERT_TRUE(main->action_bar);
    }

    QStandardItem *element(const QString &name) const
    {
        const QList<QStandardItem *> found = main->ui->hierarchy->cat_model()->findItems(
            name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }

    QModelIndex view_index(const QString &name) const
    {
        return main->ui->hierarchy->get_qm_filter_by_qs(element(name));
    }

    bool select(const QString &name) const
    {
        return main->ui->hierarchy->tree_select_list({CatalogItem::from(element(name))->guid()});
    }

    QStringList panel_kinds() const
    {
        QStringList kinds;
        for (int row = 0; row < main->ui->attributes_detail->count(); ++row)
            kinds.append(main->ui->attributes_detail->item(row)->data(type_role).toString());
        return kinds;
    }

    QPushButton *title_button(const char *name) const
    {
        QListWidget *panel = main->ui->attributes_detail;
        for (int row = 0; row < panel->count(); ++row)
            if (auto *title = qobject_cast<AttributeTitle *>(panel->itemWidget(panel->item(row))))
                return title->findChild<QPushButton *>(name);
        return nullptr;
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    std::unique_ptr<Mainwindow> main;
};

} // namespace

TEST_F(ActionBarTest, SelectingAMaterialFillsThePanelAndMarksTheCatalog)
{
    EXPECT_FALSE(main->catalog->change_made);
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    const QStringList kinds = panel_kinds();
    ASSERT_GE(kinds.size(), 3);
    EXPECT_EQ(kinds.mid(0, 3), QStringList({"Code", "Ligne", "title"}));
    EXPECT_TRUE(main->catalog->change_made);
    EXPECT_TRUE(main->ui->material_add_bt->isEnabled());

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(title_button("order_91"));
    EXPECT_TRUE(title_button("order_91")->isChecked());

    // Without an order file, the built-in custom order.
    QFile::remove(app_settings_path + "order_config.csv");
    QTest::mouseClick(title_button("order_custom"), Qt::LeftButton);
    EXPECT_TRUE(main->attributes_order_custom);
    EXPECT_EQ(main->attributes_order_list.value(0), "207");
    EXPECT_TRUE(title_button("order_custom")->isChecked());

    // An order file without numbers: ascending by number.
    QFile file(app_settings_path + "order_config.csv");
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
    QFile::remove(app_settings_path + "order_config.csv");
    QPushButton *setting = title_button("order_setting");
    ASSERT_TRUE(setting);
    QTest::mouseClick(setting, Qt::LeftButton);
    OrderWidget *order = main->action_bar->order_widget;
    ASSERT_TRUE(order);
    ASSERT_TRUE(order->isVisible());
    order->findChild<QPushButton *>("order_az")->click();
    order->findChild<QPushButton *>("order_save")->click();
    EXPECT_FALSE(order->isVisible());
    EXPECT_TRUE(main->attributes_order_custom);
    EXPECT_EQ(main->attributes_order_col, 1);
    EXPECT_EQ(main->attributes_order, 0);
    EXPECT_EQ(main->attributes_order_list.mid(1, 2), QStringList({"207", "120"}));
}

TEST_F(ActionBarTest, TheHistoryPopupsOpenFromTheirButtonsAndARightClick)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    ASSERT_TRUE(main->catalog->history_modify_attribute(
        CatalogItem::from(element("Mur béton banché 20 cm"))->guid(),
        {AttributeModifyData("202", "m²")}, "Mur béton banché 20 cm", {{"202", {"m²", "m³"}}}));
    EXPECT_TRUE(main->ui->undo_bt->isEnabled());
    EXPECT_TRUE(main->ui->undo_list_bt->isEnabled());
    EXPECT_FALSE(main->ui->redo_bt->isEnabled());

    WidgetHistory *popup = main->action_bar->undo_widget;
    emit main->ui->undo_bt->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->count(), 1);
    EXPECT_EQ(popup->item(0)->text(), "[Mur béton banché 20 cm] modification : 202");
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
    emit tree->doubleClicked(folder.siblingAtColumn(1));
    EXPECT_NE(tree->isExpanded(folder), before);
    emit tree->doubleClicked(folder);
    EXPECT_EQ(tree->isExpanded(folder), before);
    EXPECT_FALSE(tree->expandsOnDoubleClick());
}

TEST_F(ActionBarTest, TheFormulaEditorFollowsTheSelection)
{
    Formula *editor = main->formula_editor_widget;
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
    QStandardItem *folder = element("Mur béton banché 20 cm")->parent();
    const int rows = folder->rowCount();
    QTest::mouseClick(main->ui->material_add_bt, Qt::LeftButton);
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
    MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::No; });
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::No; });
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    QStandardItem *folder = element("Mur béton banché 20 cm")->parent();
    const int rows = folder->rowCount();
    main->action_bar->hierarchy_copy();
    EXPECT_EQ(main->catalog->clipboard_current, "Material");
    main->action_bar->hierarchie_coller();
    EXPECT_EQ(folder->rowCount(), rows + 1);
    EXPECT_NE(element("Mur béton banché 20 cm - 1"), nullptr);
    MessageExisting::set_responder(nullptr);
    MessageChildren::set_responder(nullptr);
}

TEST_F(ActionBarTest, ModelMenusAddTheModelsAttributes)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    main->action_bar->material_add_action("Sans attribut");
    ASSERT_NE(element("Ouvrage"), nullptr);
    EXPECT_EQ(CatalogItem::from(element("Ouvrage"))->get_attribute_numbers_list(),
              QStringList({"207"}));

    // The attribute menu: the component model's row adds its attributes to the selection.
    ASSERT_TRUE(select("Ouvrage"));
    main->action_bar->attributs_menu_afficher();
    QPushButton *component = nullptr;
    for (QPushButton *button :
         main->action_bar->attribute_menu->findChildren<QPushButton *>("model_name"))
        if (button->text().trimmed() == "Composant")
            component = button;
    ASSERT_NE(component, nullptr);
    QPushButton *options = component->parentWidget()->findChild<QPushButton *>("model_options");
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isEnabled());
    component->click();
    EXPECT_EQ(CatalogItem::from(element("Ouvrage"))->get_attribute_numbers_list(),
              QStringList({"207", "120", "202", "267"}));
}

TEST_F(ActionBarTest, SavingAModelAsksToShowTheModels)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    main->action_bar->hierarchy_modele_save();
    ASSERT_FALSE(answers.messages.isEmpty());
    EXPECT_EQ(answers.messages.last(), "Voulez-vous afficher les modèles d'attributs?");
}

TEST_F(ActionBarTest, AContextMenuEntryWithASubmenuRunsItsDefaultAction)
{
    ASSERT_TRUE(select("Mur béton banché 20 cm"));
    MyContextMenu *menu = main->action_bar->hierarchy_menu;
    menu->clear();
    QAction *add = menu->addAction("Ouvrage");
    add->setObjectName("Add_Material");
    add->setMenu(new QMenu(menu));
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(menu->isVisible());
    const QPoint at = menu->actionGeometry(add).center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, menu->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &release);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_NE(element("Ouvrage"), nullptr);
}
