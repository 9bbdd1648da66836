// The exact user steps of faults that the editing sequences found, kept as fixed cases on the
// sequences' test catalog (a folder "Cloisons" with the materials "Cloison alvéolaire 50" and
// "Cloison carreaux 70", an empty folder "Enduits").

#include "editsequence.h"
#include "editsession.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "document/ui/catalogdatas.h"
#include "foundation/formats.h"
#include "foundation/itemroles.h"
#include "library/librarytab.h"
#include "mainwindow/actionbar.h"
#include "models/attributeswidget.h"
#include "search/replace.h"
#include "search/replaceform.h"
#include "tree/catalogitem.h"
#include "tree/view/hierarchy.h"
#include "tree/view/widgethistory.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class EditFaultsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(session.active()); }

    Ui_MainWindow *ui() const { return session.window()->ui.get(); }

    // Clicks the element's row in the tree.
    void click(const QString &name)
    {
        QStandardItem *element = session.element(name);
        ASSERT_TRUE(element) << name.toStdString();
        ASSERT_TRUE(session.click_row(element)) << name.toStdString();
        EditSession::settle();
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        session.press(key, modifiers);
        EditSession::settle();
    }

    QString shown(const QString &number) const
    {
        return EditSession::shown_value(session.panel_field(number));
    }

    // Clicks the undo button until it greys, each click undoing a record, then saves: the
    // original file comes back.
    void undo_everything_gives_the_original_back()
    {
        while (ui()->undo_bt->isEnabled()) {
            const int before = session.undo_count();
            session.click(ui()->undo_bt);
            EditSession::settle();
            ASSERT_LT(session.undo_count(), before);
        }
        session.save();
        EXPECT_EQ(session.saved_catalog(), without_marker(edit_fixture()));
    }

    EditSession session{edit_fixture()};
};

} // namespace

TEST_F(EditFaultsTest, AnUndoneValueStaysUndoneInThePanel)
{
    click("Cloison alvéolaire 50");
    session.type_into(session.panel_field("202"), "ml");
    key(Qt::Key_Return);
    click("Cloison alvéolaire 50");
    ASSERT_EQ(session.undo_count(), 1);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown("202"), "m²");
    EXPECT_TRUE(session.panel_mismatches().isEmpty());
    // Entering the field and leaving it writes nothing.
    session.click_into(session.panel_field("202"));
    click("Cloison alvéolaire 50");
    EXPECT_EQ(session.undo_count(), 0);
    EXPECT_EQ(session.redo_count(), 1);
    EXPECT_EQ(CatalogItem::from(session.element("Cloison alvéolaire 50"))
                  ->get_attribute_value_by_number("202"),
              "m²");
}

// A command other than a replay that changes the values shown: the replacement selects the
// element already shown again.
TEST_F(EditFaultsTest, AReplacementOfAShownValueIsShownInThePanel)
{
    click("Cloison carreaux 70");
    Replace *replace = session.window()->replace_widget;
    ASSERT_TRUE(replace);
    replace->form()->material_bt->setChecked(true);
    replace->form()->component_bt->setChecked(false);
    replace->attribute_changed("207");
    replace->form()->value_search->setText("Carreaux de plâtre pleins, 70 mm");
    replace->search_launch(false);
    ASSERT_EQ(replace->results()->rowCount(), 1);
    replace->form()->lineedit_value->setText("Carreaux hydrofugés");
    replace->replace_all();
    EditSession::settle();

    EXPECT_EQ(shown("207"), "Carreaux hydrofugés");
    EXPECT_TRUE(session.panel_mismatches().isEmpty());
    // The tree shows it too, on the material's row and on its link.
    EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
    // Entering the field and leaving it writes nothing.
    session.click_into(session.panel_field("207"));
    click("Cloison carreaux 70");
    EXPECT_EQ(session.undo_count(), 0);
}

// A replacement that replaces nothing (its results were edited since the search) leaves the
// catalog unmarked; one that replaces marks it.
TEST_F(EditFaultsTest, AReplacementOfNothingLeavesTheMarkAlone)
{
    Replace *replace = session.window()->replace_widget;
    ASSERT_TRUE(replace);
    const auto search = [replace] {
        replace->form()->material_bt->setChecked(true);
        replace->form()->component_bt->setChecked(false);
        replace->attribute_changed("207");
        replace->form()->value_search->setText("Carreaux de plâtre pleins, 70 mm");
        replace->search_launch(false);
    };
    search();
    ASSERT_EQ(replace->results()->rowCount(), 1);
    click("Cloison carreaux 70");
    session.type_into(session.panel_field("207"), "Carreaux hydrofugés");
    key(Qt::Key_Return);
    ASSERT_TRUE(session.save());
    ASSERT_FALSE(session.document()->modified());

    replace->form()->lineedit_value->setText("Carreaux de plâtre, 70 mm");
    replace->replace_all();
    EditSession::settle();
    EXPECT_EQ(shown("207"), "Carreaux hydrofugés");
    EXPECT_FALSE(session.document()->modified());

    // Searched again, the value is found and replaced.
    replace->form()->value_search->setText("Carreaux hydrofugés");
    replace->search_launch(false);
    ASSERT_EQ(replace->results()->rowCount(), 1);
    replace->form()->lineedit_value->setText("Carreaux de plâtre, 70 mm");
    replace->replace_all();
    EditSession::settle();
    EXPECT_TRUE(session.document()->modified());
}

TEST_F(EditFaultsTest, CtrlSWhileTypingSavesTheTypedText)
{
    click("Cloison carreaux 70");
    QWidget *description = session.panel_field("207");
    session.type_into(description, "Carreaux de plâtre hydrofugés");
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(session.saved_catalog().contains(
        "<Attribute id=\"207\" value=\"Carreaux de plâtre hydrofugés\"/>"));
    EXPECT_FALSE(session.document()->modified());
    EXPECT_EQ(session.undo_count(), 1);
    // The typing goes on in the same field (once the busy window of the save has gone).
    session.activate();
    EXPECT_TRUE(description->hasFocus() || description->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(EditFaultsTest, ClosingTheWindowWhileTypingAsksAndSavesTheTypedText)
{
    click("Cloison carreaux 70");
    session.type_into(session.panel_field("220"), "4.5");
    session.window()->close();
    EditSession::settle();
    EXPECT_TRUE(session.questions().contains("Voulez-vous sauvegarder votre travail ?"));
    EXPECT_TRUE(session.saved_catalog().contains("<Attribute id=\"220\" value=\"4.5\"/>"));
}

// A row dragged from a library tab onto the tree changes the catalog as the tab's "Ajouter"
// does: closing asks, and a dropped namesake of a material takes a name of its own, kept by the
// save and the next open.
TEST_F(EditFaultsTest, ALibraryRowDroppedOnTheTreeIsAskedAboutAtTheClose)
{
    LibraryTab *tab = session.library_tab_open("Bib", edit_fixture());
    ASSERT_TRUE(tab);
    ASSERT_TRUE(session.activate());
    // A component, whose name stays as it is.
    ASSERT_TRUE(
        session.library_drop(tab, {"Carreau 70"}, session.element("Cloison alvéolaire 50")));
    EXPECT_TRUE(session.document()->modified());
    EXPECT_EQ(session.undo_count(), 0);

    // Materials, twice: each copy takes a free name.
    for (int drop = 0; drop < 2; ++drop)
        ASSERT_TRUE(session.library_drop(tab, {"Cloison carreaux 70"}, session.element("Enduits")));
    QStringList dropped;
    const QStandardItem *enduits = session.element("Enduits");
    for (int row = 0; row < enduits->rowCount(); ++row) {
        if (CatalogItem::is_element(enduits->child(row)))
            dropped.append(enduits->child(row)->text());
    }
    ASSERT_EQ(dropped.size(), 2);
    EXPECT_NE(dropped.at(0).toUpper(), dropped.at(1).toUpper());
    for (const QString &name : dropped)
        EXPECT_NE(name.toUpper(), QString("CLOISON CARREAUX 70"));
    const QString tree = session.tree_text();

    session.window()->close();
    EditSession::settle();
    EXPECT_TRUE(session.questions().contains("Voulez-vous sauvegarder votre travail ?"));
    session.reload();
    EditSession::settle();
    EXPECT_EQ(session.tree_text().toStdString(), tree.toStdString());
}

// A link dropped inside a material shows the description of the material it names in the
// catalog, not the one it had in the library: the catalog's own material when only the link's
// holder came, the copy that came with it when both did (the copy then bears a new name).
TEST_F(EditFaultsTest, ADroppedLinkShowsTheDescriptionOfTheMaterialItNames)
{
    const struct
    {
        const char *dropped;
        const char *shown;
    } drops[] = {{"Cloison alvéolaire 50", "Carreaux hydrofugés"},
                 {"Cloisons", "Carreaux de plâtre pleins, 70 mm"}};
    for (const auto &drop : drops) {
        SCOPED_TRACE(drop.dropped);
        session.open(edit_fixture());
        ASSERT_TRUE(session.activate());
        click("Cloison carreaux 70");
        session.type_into(session.panel_field("207"), "Carreaux hydrofugés");
        key(Qt::Key_Return);
        LibraryTab *tab = session.library_tab_open(drop.dropped, edit_fixture());
        ASSERT_TRUE(tab);
        ASSERT_TRUE(session.activate());
        ASSERT_TRUE(session.library_drop(tab, {drop.dropped}, session.element("Enduits")));

        // The description cells of the links below "Enduits".
        const QStandardItem *enduits = session.element("Enduits");
        QStringList shown;
        for (const QStandardItem *element : session.elements()) {
            if (!CatalogItem::is_kind(element, ItemKind::link))
                continue;
            const QStandardItem *holder = element->parent();
            for (const QStandardItem *above = holder; above != nullptr; above = above->parent()) {
                if (above == enduits)
                    shown.append(holder->child(element->row(), col_cat_desc)->text());
            }
        }
        EXPECT_EQ(shown.join(" | ").toStdString(), drop.shown);
        EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
    }
}

// Price-list lines dropped from a library tab follow the rules of the tab's "Ajouter": a line
// whose code is blanks, or only characters XML cannot hold, would make an element the next open
// drops with all it holds; it is left out and told, the lines beside it come, their texts made
// storable.
TEST_F(EditFaultsTest, DroppedLinesWithoutACodeAreNotAddedButTold)
{
    LibraryTab *tab = session.library_tab_open(
        "Prix", "83;207\nC1;Coffrage\x01 bois\n   ;Code blanc\n\x01\x02;Code illisible\n", true);
    ASSERT_TRUE(tab);
    ASSERT_TRUE(session.activate());
    const auto told = [this] {
        return int(session.questions().filter("Des éléments sans code").size());
    };
    const QString before = session.tree_text();

    // Only lines without a code: nothing comes, nothing is marked, the user learns why.
    session.library_drop(tab, {"   ", "\x01\x02", ""}, session.element("Enduits"));
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(session.tree_text().toStdString(), before.toStdString());
    EXPECT_FALSE(session.document()->modified());

    ASSERT_TRUE(
        session.library_drop(tab, {"C1", "   ", "\x01\x02", ""}, session.element("Enduits")));
    EXPECT_EQ(told(), 2);
    QStringList names;
    const QStandardItem *enduits = session.element("Enduits");
    for (int row = 0; row < enduits->rowCount(); ++row) {
        if (CatalogItem::is_element(enduits->child(row)))
            names.append(enduits->child(row)->text());
    }
    EXPECT_EQ(names, QStringList({"C1"}));
    EXPECT_EQ(CatalogItem::from(session.element("C1"))->get_attribute_value_by_number("207"),
              "Coffrage bois");
    EXPECT_TRUE(session.document()->modified());
    EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");

    // The save writes what the next open reads back whole.
    const QString dropped = session.tree_text();
    ASSERT_TRUE(session.save());
    session.reload();
    EditSession::settle();
    EXPECT_EQ(session.tree_text().toStdString(), dropped.toStdString());
}

// A unit typed into the panel is the unit the save writes and the next open shows: the key of
// a standard unit ("2", as the host's default "1" and older files give a unit) is that unit, a
// unit of another language's list the interface language's, any other text a unit of its own,
// digits too (the units read before it take the keys that follow the standard ones).
TEST_F(EditFaultsTest, ATypedUnitIsTheUnitTheNextOpenShows)
{
    const struct
    {
        const char *element;
        const char *typed;
        const char *unit;
    } cases[] = {{"Cloison alvéolaire 50", "2", "m"},
                 {"Cloison alvéolaire 50", "0", "m³"},
                 {"Carreau 70", "6", "6"},
                 {"Cloison carreaux 70", "12", "12"},
                 {"Panneau 50", "m3", "m³"},
                 {"Bande à joint", "Pc", "Qt"},
                 {"Carreau 70", "м2", "m²"}};
    for (const auto &typed : cases) {
        SCOPED_TRACE(std::string(typed.element) + " <- " + typed.typed);
        session.open(edit_fixture());
        ASSERT_TRUE(session.activate());
        click(typed.element);
        session.type_into(session.panel_field("202"), typed.typed);
        key(Qt::Key_Return);
        EXPECT_EQ(shown("202"), typed.unit);
        EXPECT_TRUE(session.panel_mismatches().isEmpty());

        ASSERT_TRUE(session.save());
        EXPECT_TRUE(session.saved_catalog().contains(
            QStringLiteral("<Attribute id=\"202\" value=\"%1\"/>").arg(typed.unit).toUtf8()));
        session.reload();
        EditSession::settle();
        click(typed.element);
        EXPECT_EQ(shown("202"), typed.unit);
    }
}

// Units brought from a library tab's price list are the catalog's as the next open shows them:
// "m3" is the catalog's "m³" in the tree, in the panel and in the file.
TEST_F(EditFaultsTest, ADroppedUnitIsTheUnitTheNextOpenShows)
{
    LibraryTab *tab =
        session.library_tab_open("Prix", "83;207;202\nC1;Coffrage;m3\nC2;Banche;Pc\n", true);
    ASSERT_TRUE(tab);
    ASSERT_TRUE(session.activate());
    ASSERT_TRUE(session.library_drop(tab, {"C1", "C2"}, session.element("Enduits")));
    const auto unit_of = [this](const char *name) {
        const QStandardItem *element = session.element(name);
        return element != nullptr ? CatalogItem::from(element)->get_attribute_value_by_number("202")
                                  : QString();
    };
    EXPECT_EQ(unit_of("C1"), "m³");
    EXPECT_EQ(unit_of("C2"), "Qt");
    click("C1");
    EXPECT_EQ(shown("202"), "m³");

    ASSERT_TRUE(session.save());
    EXPECT_EQ(session.saved_tree_text().toStdString(), session.tree_text().toStdString());
    session.reload();
    EditSession::settle();
    EXPECT_EQ(unit_of("C1"), "m³");
    EXPECT_EQ(unit_of("C2"), "Qt");
}

// A link brought from a library tab inside a material, whose own material the catalog lacks, is
// left out and told, as the tab's "Ajouter" leaves it out: the save would write it without the
// description it showed.
TEST_F(EditFaultsTest, ADroppedLinkToAMaterialTheCatalogLacksIsLeftOutAndTold)
{
    QByteArray catalog = edit_fixture();
    catalog.replace("Cloison carreaux 70", "Cloison pleine 70");
    session.open(catalog);
    ASSERT_TRUE(session.activate());
    LibraryTab *tab = session.library_tab_open("Bib", edit_fixture());
    ASSERT_TRUE(tab);
    ASSERT_TRUE(session.activate());
    ASSERT_TRUE(session.library_drop(tab, {"Cloison alvéolaire 50"}, session.element("Enduits")));
    EXPECT_EQ(session.questions().filter("Des liens n'ont pas été collés").size(), 1);

    // The links as the tree shows them: each with its description.
    const auto links = [this] {
        QStringList shown;
        for (const QStandardItem *element : session.elements()) {
            if (CatalogItem::is_kind(element, ItemKind::link))
                shown.append(element->text() + " [" +
                             element->parent()->child(element->row(), col_cat_desc)->text() + "]");
        }
        return shown.join(" | ");
    };
    EXPECT_EQ(links().toStdString(), "Cloison pleine 70 [Carreaux de plâtre pleins, 70 mm]");
    const QString dropped = links();
    ASSERT_TRUE(session.save());
    session.reload();
    EditSession::settle();
    EXPECT_EQ(links().toStdString(), dropped.toStdString());
}

// What the panel refreshes of the tree's look when it shows an element (the check of a
// formula, the link count of a material) is no change of the catalog: entering a field and
// leaving it unchanged asks nothing at the close. A formula ending with a blank, as other
// programs write it, is checked without it by the panel, and with it by the open.
TEST_F(EditFaultsTest, EnteringAndLeavingAFieldLeavesTheMarkAlone)
{
    QByteArray catalog = edit_fixture();
    catalog.replace("<Attribute id=\"220\" value=\"2.50\"/>",
                    "<Attribute id=\"220\" value=\"2.50\"/>\n"
                    "        <Attribute id=\"267\" value=\"@220@*2 \"/>");
    session.open(catalog);
    ASSERT_TRUE(session.activate());
    for (const char *number : {"267", "220", ""}) {
        SCOPED_TRACE(number);
        click("Cloison alvéolaire 50");
        ASSERT_TRUE(session.panel_field(number));
        session.click_into(session.panel_field(number));
        click("Cloison carreaux 70");
        EXPECT_FALSE(session.document()->modified());
    }
    EXPECT_EQ(session.undo_count(), 0);
}

// Typing into the panel marks the catalog, the name as the values.
TEST_F(EditFaultsTest, AValueOrANameTypedIntoThePanelMarksTheCatalog)
{
    const struct
    {
        const char *number;
        const char *typed;
    } edits[] = {{"220", "4.5"}, {"207", "Cloison hydrofuge"}, {"", "Cloison 50 bis"}};
    for (const auto &edit : edits) {
        SCOPED_TRACE(edit.number);
        session.open(edit_fixture());
        ASSERT_TRUE(session.activate());
        click("Cloison alvéolaire 50");
        ASSERT_FALSE(session.document()->modified());
        session.type_into(session.panel_field(edit.number), edit.typed);
        click("Cloison carreaux 70");
        EXPECT_TRUE(session.document()->modified());
        EXPECT_EQ(session.undo_count(), 1);
    }
}

// An add on several selected elements asks where at each before it adds anything: a cancel at
// the second leaves the catalog, its history and its mark as they were.
TEST_F(EditFaultsTest, AnAddCancelledAtTheSecondPlaceQuestionChangesNothing)
{
    // Two empty folders, each offering a place inside it and one beside it; saved.
    click("Enduits");
    session.set_answer([](EditSession::Question question, const QString &,
                          const QList<QMessageBox::StandardButton> &answers) {
        return question == EditSession::Question::location ? QMessageBox::No : answers.first();
    });
    session.click(ui()->folder_add_bt);
    EditSession::settle();
    ASSERT_TRUE(session.element("Dossier"));
    ASSERT_TRUE(session.save());
    ASSERT_FALSE(session.document()->modified());
    const int undo_before = session.undo_count();

    click("Enduits");
    ASSERT_TRUE(session.click_row(session.element("Dossier"), Qt::ControlModifier));
    EditSession::settle();
    ASSERT_EQ(session.selection().size(), 2);
    const QString tree = session.tree_text();
    int asked = 0;
    session.set_answer([&asked](EditSession::Question question, const QString &,
                                const QList<QMessageBox::StandardButton> &answers) {
        if (question != EditSession::Question::location)
            return answers.first();
        return ++asked == 1 ? QMessageBox::Yes : QMessageBox::Cancel;
    });
    session.click(ui()->folder_add_bt);
    EditSession::settle();
    session.set_answer(nullptr);

    EXPECT_EQ(asked, 2);
    EXPECT_EQ(session.tree_text().toStdString(), tree.toStdString());
    EXPECT_EQ(session.undo_count(), undo_before);
    EXPECT_FALSE(session.document()->modified());
}

// The chooser's "Ajouter" on an attribute the element already has adds nothing: the catalog is
// not marked modified for it.
TEST_F(EditFaultsTest, AddingAnAttributeTheElementHasLeavesTheMarkAlone)
{
    click("Cloison carreaux 70");
    ASSERT_FALSE(session.document()->modified());
    ASSERT_TRUE(session.click(ui()->attribute_add_bt));
    AttributesWidget *chooser = session.window()->attributes_widget;
    ASSERT_TRUE(chooser && chooser->isVisible());
    auto *list = chooser->findChild<QTableView *>("attributes_list");
    ASSERT_TRUE(list);
    const QModelIndexList present = list->model()->match(
        list->model()->index(0, col_attr_number), Qt::DisplayRole, "202", 1, Qt::MatchExactly);
    ASSERT_EQ(present.size(), 1);
    list->selectionModel()->select(present.first(),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(session.click(chooser->findChild<QPushButton *>("ok")));
    EditSession::settle();

    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(session.undo_count(), 0);
    EXPECT_FALSE(session.document()->modified());
}

// Moved to the end with Control or Shift, the elements stay selected, the last one included.
TEST_F(EditFaultsTest, MovingDownToTheEndKeepsTheLastElementSelected)
{
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(modifier == Qt::ControlModifier ? "Control" : "Shift");
        // The folder "Lot" holds "Mur 101" to "Mur 160".
        session.open(edit_big_fixture());
        click("Mur 101");
        ASSERT_TRUE(session.click_row(session.element("Mur 160"), Qt::ControlModifier));
        EditSession::settle();
        ASSERT_EQ(session.selection().size(), 2);

        ASSERT_TRUE(session.click(ui()->move_down_bt, modifier));
        EditSession::settle();
        const QStandardItem *lot = session.element("Lot");
        QStringList last_two;
        for (int row = lot->rowCount() - 2; row < lot->rowCount(); ++row)
            last_two.append(lot->child(row)->text());
        EXPECT_EQ(last_two.join(", ").toStdString(), "Mur 101, Mur 160");
        QStringList selected;
        for (const QStandardItem *element : session.selection())
            selected.append(element->text());
        selected.sort();
        EXPECT_EQ(selected.join(", ").toStdString(), "Mur 101, Mur 160");
    }
}

TEST_F(EditFaultsTest, ACutElementDeletedBeforeItsPasteComesBackAsACopy)
{
    click("Carreau 70");
    key(Qt::Key_X, Qt::ControlModifier);
    key(Qt::Key_Delete);
    ASSERT_EQ(session.element("Carreau 70"), nullptr);
    click("Cloison alvéolaire 50");
    key(Qt::Key_V, Qt::ControlModifier);

    const QStandardItem *pasted = session.element("Carreau 70");
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->parent()->text(), "Cloison alvéolaire 50");
    ASSERT_EQ(session.undo_count(), 2);
    EXPECT_TRUE(ui()->undo_bt->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(session.element("Carreau 70"), nullptr);
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(session.element("Carreau 70"));
    EXPECT_EQ(session.element("Carreau 70")->parent()->text(), "Cloison carreaux 70");
    EXPECT_EQ(session.undo_count(), 0);
    EXPECT_FALSE(ui()->undo_bt->isEnabled());
    session.save();
    EXPECT_EQ(session.saved_catalog(), without_marker(edit_fixture()));
}

namespace {

// Renames the selected element through F2, as a user does.
void rename(EditSession &session, const QString &name)
{
    session.press(Qt::Key_F2);
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(field);
    EditSession::type_text(field, name);
    session.press(Qt::Key_Return);
    EditSession::settle();
}

} // namespace

// Both runs of a folder cut, renamed before or after the cut, and pasted: the folder moves as it
// is at the paste, and undoing everything gives the original file back.
TEST_F(EditFaultsTest, ACutFolderRenamedThenUndoneMovesAsItIs)
{
    click("Cloisons");
    rename(session, "Platre");
    click("Platre");
    key(Qt::Key_X, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(session.element("Platre"), nullptr);
    ASSERT_TRUE(session.element("Cloisons"));
    EXPECT_EQ(session.questions(), QStringList());

    undo_everything_gives_the_original_back();
}

TEST_F(EditFaultsTest, ACutFolderRenamedBeforeItsPasteKeepsItsNewName)
{
    click("Cloisons");
    key(Qt::Key_X, Qt::ControlModifier);
    rename(session, "Platre");
    click("Platre");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(session.element("Cloisons"), nullptr);
    ASSERT_TRUE(session.element("Platre"));

    undo_everything_gives_the_original_back();
}

TEST_F(EditFaultsTest, TheRedoOfAMoveIntoANewFolderMakesTheSameFolder)
{
    // The folder is named after the material chosen, the first of the two in name order.
    click("Cloison carreaux 70");
    session.click_row(session.element("Cloison alvéolaire 50"), Qt::ControlModifier);
    EditSession::settle();
    ASSERT_EQ(session.selection().size(), 2);
    ASSERT_TRUE(session.context_menu_choose("Déplacer les ouvrages dans un nouveau dossier"));
    EditSession::settle();
    ASSERT_TRUE(session.save());
    const QByteArray moved = session.saved_catalog();
    ASSERT_TRUE(moved.contains("<Node name=\"Cloison alvéolaire 50 -- Cloison à âme alvéolaire, "
                               "50 mm\" comment=\"Cloison à âme alvéolaire, 50 mm\">"));

    session.click(ui()->undo_bt);
    EditSession::settle();
    session.save();
    EXPECT_EQ(session.saved_catalog(), without_marker(edit_fixture()));
    session.click(ui()->redo_bt);
    EditSession::settle();
    session.save();
    EXPECT_EQ(session.saved_catalog(), moved);
}

TEST_F(EditFaultsTest, AnEditOfTheNewFolderIsRedoneAfterTheMoveThatMadeIt)
{
    click("Cloison alvéolaire 50");
    ASSERT_TRUE(session.context_menu_choose("Déplacer les ouvrages dans un nouveau dossier"));
    EditSession::settle();
    // The new folder is selected: its description is edited.
    session.type_into(session.panel_field("207"), "Cloisons légères");
    click("Enduits");
    ASSERT_EQ(session.undo_count(), 2);
    session.save();
    const QByteArray edited = session.saved_catalog();
    ASSERT_TRUE(edited.contains("comment=\"Cloisons légères\""));

    for (int step = 0; step < 2; ++step) {
        session.click(ui()->undo_bt);
        EditSession::settle();
    }
    session.save();
    EXPECT_EQ(session.saved_catalog(), without_marker(edit_fixture()));
    for (int step = 0; step < 2; ++step) {
        session.click(ui()->redo_bt);
        EditSession::settle();
    }
    EXPECT_EQ(session.redo_count(), 0);
    session.save();
    EXPECT_EQ(session.saved_catalog(), edited);
}

namespace {

// Answers a namesake with "Mettre à jour" and lets no children come.
void update_namesakes(EditSession &session)
{
    session.set_answer([](EditSession::Question question, const QString &,
                          const QList<QMessageBox::StandardButton> &answers) {
        if (question == EditSession::Question::existing)
            return QMessageBox::Yes;
        if (question == EditSession::Question::children)
            return QMessageBox::No;
        return answers.first();
    });
}

} // namespace

// The description column of the tree, the folders' descriptions in the file included, and the
// links of a material follow the description (207) whichever command writes it: here a copy
// pasted onto its namesake with "Mettre à jour", and the undo and redo of that update.
TEST_F(EditFaultsTest, AnUpdateByAPastedCopyKeepsTheDescriptionsShown)
{
    struct Case
    {
        const char *element;
        const char *typed;
    };
    for (const Case &run :
         {Case{"Cloisons", "Plâtre fin"}, Case{"Cloison carreaux 70", "Carreaux hydrofugés"}}) {
        SCOPED_TRACE(run.element);
        session.open(edit_fixture());
        update_namesakes(session);
        click(run.element);
        key(Qt::Key_C, Qt::ControlModifier);
        session.type_into(session.panel_field("207"), run.typed);
        click(run.element);
        session.save();
        const QByteArray typed = session.saved_catalog();
        // Pasted where its namesake is: on the folder itself, into the material's folder.
        click("Cloisons");
        key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(session.questions().contains("existing"))
            << session.questions().join("|").toStdString() << session.tree_text().toStdString();
        EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
        session.save();
        const QByteArray updated = session.saved_catalog();
        EXPECT_NE(updated, typed);

        session.click(ui()->undo_bt);
        EditSession::settle();
        EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
        session.document()->mark_modified();
        session.save();
        EXPECT_EQ(session.saved_catalog(), typed);
        session.click(ui()->redo_bt);
        EditSession::settle();
        EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
        session.document()->mark_modified();
        session.save();
        EXPECT_EQ(session.saved_catalog(), updated);
        undo_everything_gives_the_original_back();
        EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
    }
}

// The description is a row of every element: cut with other rows, it is pasted as a copy and
// stays with its element, while the other rows move; the description column follows.
TEST_F(EditFaultsTest, ADescriptionCutWithOtherRowsIsCopied)
{
    click("Cloison carreaux 70");
    bool first = true;
    for (const EditSession::PanelRow &row : session.panel_rows()) {
        if (row.number == "303" || row.number == "207") {
            session.select_panel_row(row, !first);
            first = false;
        }
    }
    EditSession::settle();
    ASSERT_TRUE(session.click(ui()->cut_bt));
    EditSession::settle();
    click("Cloison alvéolaire 50");
    session.select_panel_row(session.panel_rows().last(), false);
    EditSession::settle();
    ASSERT_TRUE(session.click(ui()->paste_bt));
    EditSession::settle();
    const CatalogItem *target = CatalogItem::from(session.element("Cloison alvéolaire 50"));
    const CatalogItem *source = CatalogItem::from(session.element("Cloison carreaux 70"));
    EXPECT_EQ(target->get_attribute_value_by_number("207"), "Carreaux de plâtre pleins, 70 mm");
    EXPECT_EQ(target->get_attribute_value_by_number("303"), "01/02/2027");
    EXPECT_EQ(source->get_attribute_value_by_number("207"), "Carreaux de plâtre pleins, 70 mm");
    EXPECT_FALSE(source->get_attribute_numbers_list().contains("303"));
    EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
    session.save();
    const QByteArray pasted = session.saved_catalog();

    session.click(ui()->undo_bt);
    EditSession::settle();
    EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
    session.click(ui()->redo_bt);
    EditSession::settle();
    EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
    undo_everything_gives_the_original_back();
    EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
    while (ui()->redo_bt->isEnabled()) {
        session.click(ui()->redo_bt);
        EditSession::settle();
    }
    session.document()->mark_modified();
    session.save();
    EXPECT_EQ(session.saved_catalog(), pasted);
    // Read again, the file gives the tree the window showed.
    const QString shown = session.tree_text();
    session.reload();
    EditSession::settle();
    EXPECT_EQ(session.tree_text(), shown);
}

// A pasted component named like a link of the material it goes into is no namesake of the link:
// the link is neither updated with the component's rows nor replaced by it.
TEST_F(EditFaultsTest, APastedComponentNamedLikeALinkLeavesTheLinkAlone)
{
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::Save}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "update" : "replace");
        session.open(edit_fixture());
        session.set_answer([answer](EditSession::Question question, const QString &,
                                    const QList<QMessageBox::StandardButton> &answers) {
            return question == EditSession::Question::existing ? answer : answers.first();
        });
        click("Panneau 50");
        rename(session, "Cloison carreaux 70");
        session.click_row(session.selection().first());
        EditSession::settle();
        key(Qt::Key_C, Qt::ControlModifier);
        key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(session.element("Panneau 50"));
        click("Cloison alvéolaire 50");
        key(Qt::Key_V, Qt::ControlModifier);

        EXPECT_FALSE(session.questions().contains("existing"));
        const QStandardItem *material = session.element("Cloison alvéolaire 50");
        int links = 0;
        int components = 0;
        for (int row = 0; row < material->rowCount(); ++row) {
            const QStandardItem *child = material->child(row);
            if (child->text() != "Cloison carreaux 70")
                continue;
            if (CatalogItem::is_kind(child, ItemKind::link)) {
                ++links;
                EXPECT_EQ(child->rowCount(), 0);
            } else if (CatalogItem::is_kind(child, ItemKind::component)) {
                ++components;
            }
        }
        EXPECT_EQ(links, 1);
        EXPECT_EQ(components, 1);
        EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
        undo_everything_gives_the_original_back();
    }
}

// A pasted link shows its material's description as it is at the paste: a link copied with its
// material, and a link copied alone and pasted onto itself with "Mettre à jour".
TEST_F(EditFaultsTest, APastedLinkShowsTheDescriptionOfItsMaterialNow)
{
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "the link" : "its material");
        session.open(edit_fixture());
        // The material is pasted as a duplicate, the link updates its namesake: itself.
        session.set_answer(nullptr);
        if (alone)
            update_namesakes(session);
        QStandardItem *link = nullptr;
        for (QStandardItem *element : session.elements()) {
            if (CatalogItem::is_kind(element, ItemKind::link))
                link = element;
        }
        ASSERT_TRUE(link);
        if (alone)
            ASSERT_TRUE(session.click_row(link));
        else
            click("Cloison alvéolaire 50");
        key(Qt::Key_C, Qt::ControlModifier);
        click("Cloison carreaux 70");
        session.type_into(session.panel_field("207"), "Carreaux hydrofugés");
        click("Cloison carreaux 70");
        click(alone ? "Cloison alvéolaire 50" : "Cloisons");
        key(Qt::Key_V, Qt::ControlModifier);
        if (alone)
            ASSERT_TRUE(session.questions().contains("existing"));
        else
            ASSERT_TRUE(session.element("Cloison alvéolaire 51"));
        EXPECT_EQ(session.description_mismatches().join('\n').toStdString(), "");
    }
}

// A run of the editing sequences: its 89th step pastes a folder into "Cloisons", above the
// folder that holds the component selected before, while the tree's selection still holds it.
// The panel asked the tree for its selection as the catalog told of the new row, before the
// tree's filters had taken the row in: they mapped the rows below with the new numbering, then
// moved them once more, and the tree lost "Cloisons" (and the program crashed 30 steps on).
// The run is the sequences' draw for that seed: it must still make that paste to hold the case.
TEST(EditRunsFound, APasteAboveTheSelectionKeepsTheTreeTrue)
{
    qputenv("QUILLORY_EDIT_STEPS", "95");
    EditSession session(edit_fixture());
    const EditRunReport report = edit_random_run(session, 70213);
    qunsetenv("QUILLORY_EDIT_STEPS");
    EXPECT_EQ(report.steps, 95);
    EXPECT_TRUE(report.failure.isEmpty()) << report.failure.toStdString();
    ASSERT_GE(report.log.size(), 100);
    EXPECT_TRUE(report.log.mid(80, 20).contains("context menu of 1 rows: 'Coller Enduits'"))
        << report.log.mid(80, 20).join('\n').toStdString();
}

// A run of the editing sequences on the big catalog: its 17th step pastes the 57 elements cut
// from the folder "Lot" onto one of them. The paste counted the places of its rows before any
// of them moved, while each one taken from above shifted the others: they went in among the two
// elements left below. The run is the sequences' draw for that seed: it must still make that
// paste to hold the case.
TEST(EditRunsFound, ACutPastedOntoOneOfItsElementsKeepsTheOrder)
{
    // The big catalog is made by a session of its own, before the one of the run.
    edit_big_fixture();
    EditSession session(edit_fixture());
    const EditRunReport report = edit_random_run(session, 36);
    EXPECT_TRUE(report.failure.isEmpty()) << report.failure.toStdString();
    ASSERT_GE(report.log.size(), 17);
    EXPECT_EQ(report.log.mid(13, 4).join('\n').toStdString(),
              "click 'Mur 101', shift-click 'Mur 158' (57 elements)\nclick cut_Material\n"
              "click 'Mur 113'\nclick paste_Material");
}

// A run of the editing sequences: its 220th step undoes four records at once from the undo
// list, the last of which puts "Panneau 50" back into "Cloison alvéolaire 50", open in the tree
// while it held no component. The tree's first filter had told the view that the material held
// no rows without counting them, and then said nothing of the component coming: the view kept
// no place for it, and the click on it three steps on landed elsewhere, leaving the text typed
// into 207 (a tab at its end) in its field. The run is the sequences' draw for that seed: it
// must still make that undo to hold the case.
TEST(EditRunsFound, AComponentPutBackIntoAnOpenEmptyMaterialIsShown)
{
    qputenv("QUILLORY_EDIT_STEPS", "150");
    EditSession session(edit_fixture());
    const EditRunReport report = edit_random_run(session, 70953);
    qunsetenv("QUILLORY_EDIT_STEPS");
    EXPECT_EQ(report.steps, 150);
    EXPECT_TRUE(report.failure.isEmpty()) << report.failure.toStdString();
    EXPECT_TRUE(report.log.contains("undo popup: press entry 4 of 18"));
    EXPECT_TRUE(report.log.contains("type '  x  ' into 207"));
}

// A run of the editing sequences on the big catalog: its 142nd step deletes together the folder
// "Lot", open in the tree, and the folder cut and renamed just before. Their rows leave the
// catalog at once, their cells first and without a word: the tree's kinds switch kept the
// positions of the open rows inside them, which no longer led to their rows, and Qt moved them
// to rows of the top level that do not exist ("endRemoveRows: Invalid index").
TEST(EditRunsFound, TwoFoldersDeletedTogetherLeaveNoPositionBehind)
{
    edit_big_fixture();
    qputenv("QUILLORY_EDIT_STEPS", "150");
    EditSession session(edit_fixture());
    const EditRunReport report = edit_random_run(session, 71248);
    qunsetenv("QUILLORY_EDIT_STEPS");
    EXPECT_EQ(report.steps, 150);
    EXPECT_TRUE(report.failure.isEmpty()) << report.failure.toStdString();
    EXPECT_TRUE(report.log.contains("ctrl-click 'Lot' (Folder)"));
}

// The search-and-replace window goes with the main window that made it: a search it put off
// until the tree's change is over never runs into the tree of a window gone.

TEST(EditWindowLifetime, TheReplaceWindowGoesWithItsMainWindow)
{
    QPointer<Replace> replace;
    {
        EditSession session(edit_fixture());
        ASSERT_TRUE(session.active());
        replace = session.window()->replace_widget;
        ASSERT_TRUE(replace);
        session.click(session.window()->ui->search_replace_bt);
        EditSession::settle();
        replace->form()->value_search->setText("Cloison");
        replace->search_launch(false);
        // A change of the tree puts a new search off until the event loop runs.
        session.click_row(session.element("Enduits"));
        session.click(session.window()->ui->folder_add_bt);
    }
    EXPECT_TRUE(replace.isNull());
    EditSession::settle();
}

namespace {

// Two values typed in the panel: two undo steps.
void two_steps(EditSession &session)
{
    for (const auto &[number, typed] :
         {std::pair{"202", "ml"}, std::pair{"207", "Cloison légère"}}) {
        session.click_row(session.element("Cloison alvéolaire 50"));
        EditSession::settle();
        session.type_into(session.panel_field(number), typed);
        session.press(Qt::Key_Return);
        EditSession::settle();
    }
    session.click_row(session.element("Cloison alvéolaire 50"));
    EditSession::settle();
}

} // namespace

// The history popups answer the keyboard as a list does: Escape closes them, the arrows and
// Return pick a run; any other key closes the popup and does what it does in the window.
TEST_F(EditFaultsTest, TheHistoryPopupsAnswerTheKeyboard)
{
    two_steps(session);
    ASSERT_EQ(session.undo_count(), 2);
    WidgetHistory *popup = session.window()->action_bar->undo_widget;
    const auto open = [&] {
        session.click(ui()->undo_list_bt);
        ASSERT_TRUE(popup->isVisible());
        ASSERT_EQ(QApplication::activePopupWidget(), popup);
    };
    // Keys go where the keyboard sends them: to the popup while it is open.
    const auto key = [&](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *target = QApplication::activePopupWidget();
        QTest::keyClick(target != nullptr ? target->windowHandle()
                                          : session.window()->windowHandle(),
                        Qt::Key(code), modifiers);
        EditSession::settle();
    };

    open();
    key(Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(session.undo_count(), 2);

    open();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(session.undo_count(), 0);
    EXPECT_EQ(session.redo_count(), 2);
    session.click(ui()->redo_bt);
    session.click(ui()->redo_bt);
    EditSession::settle();
    ASSERT_EQ(session.undo_count(), 2);

    open();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(session.undo_count(), 1);

    open();
    ASSERT_TRUE(session.document()->modified());
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(session.document()->modified());
    EXPECT_TRUE(session.saved_catalog().contains("<Attribute id=\"202\" value=\"ml\"/>"));
}

namespace {

// A material "Mur" with a unit and a formula, and a material "Dalle".
QByteArray formula_catalog()
{
    return "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
           "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
           "  <Node name=\"Lot\">\n"
           "    <Group name=\"Mur\"><GroupDef><Attribute id=\"83\" value=\"Mur\"/>"
           "<Attribute id=\"202\" value=\"m²\"/><Attribute id=\"267\" value=\"1\"/></GroupDef>"
           "</Group>\n"
           "    <Group name=\"Dalle\"><GroupDef><Attribute id=\"83\" value=\"Dalle\"/>"
           "<Attribute id=\"202\" value=\"m²\"/></GroupDef></Group>\n"
           "  </Node>\n</TarveloCatalog>\n";
}

// Input as the window system gives it: keys to the popup that holds the keyboard while one is
// open, a click to the window where the pointer is (which a popup open takes first).
void window_type(EditSession &session, const QString &text)
{
    for (const QChar c : text) {
        QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick(popup != nullptr ? popup->windowHandle() : session.window()->windowHandle(),
                        c.toLatin1());
    }
}

void window_click(EditSession &session, const QStandardItem *element)
{
    Hierarchy *view = session.window()->ui->hierarchy;
    const QModelIndex index = view->get_qm_filter_by_qs(element);
    view->scrollTo(index);
    const QPoint at = view->viewport()->mapTo(session.window(), view->visualRect(index).center());
    QTest::mouseClick(session.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EditSession::settle();
}

} // namespace

// The completion list a list field or a formula opens while the user types closes at the
// first click on the tree, and that click selects the row clicked, as on Windows: the typed
// value is written, once.
TEST(EditCompletion, TheFirstClickOnTheTreeAfterTypingSelectsItsRow)
{
    const struct
    {
        const char *number;
        const char *typed;
    } cases[] = {{"202", "m"}, {"267", "2*ra"}};
    EditSession session(formula_catalog());
    ASSERT_TRUE(session.active());
    for (const auto &run : cases) {
        SCOPED_TRACE(run.number);
        session.open(formula_catalog());
        ASSERT_TRUE(session.click_row(session.element("Mur")));
        EditSession::settle();
        QWidget *field = session.panel_field(run.number);
        ASSERT_TRUE(field);
        session.click_into(field);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        window_type(session, run.typed);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the completion list is open";
        const QString typed = EditSession::shown_value(field);
        ASSERT_EQ(typed, run.typed);

        window_click(session, session.element("Dalle"));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(session.selection().size(), 1);
        EXPECT_EQ(session.selection().first()->text().toStdString(), "Dalle");
        EXPECT_EQ(CatalogItem::from(session.element("Mur"))
                      ->get_attribute_value_by_number(run.number)
                      .toStdString(),
                  typed.toStdString());
        EXPECT_EQ(session.undo_count(), 1);
    }
}
