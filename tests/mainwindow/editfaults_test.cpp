// The exact user steps of faults that the editing sequences found, kept as fixed cases on the
// sequences' test catalog (a folder "Cloisons" with the materials "Cloison alvéolaire 50" and
// "Cloison carreaux 70", an empty folder "Enduits").

#include "editsequence.h"
#include "editsession.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "document/ui/catalogdatas.h"
#include "search/replace.h"
#include "search/replaceform.h"
#include "tree/catalogitem.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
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
    // Entering the field and leaving it writes nothing.
    session.click_into(session.panel_field("207"));
    click("Cloison carreaux 70");
    EXPECT_EQ(session.undo_count(), 0);
}

TEST_F(EditFaultsTest, CtrlSWhileTypingSavesTheTypedText)
{
    click("Cloison carreaux 70");
    QWidget *description = session.panel_field("207");
    session.type_into(description, "Carreaux de plâtre hydrofugés");
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(session.saved_catalog().contains(
        "<Attribute id=\"207\" value=\"Carreaux de plâtre hydrofugés\"/>"));
    EXPECT_FALSE(session.document()->change_made);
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
    EXPECT_TRUE(session.questions().contains("Voulez-vous sauvegarder votre travail?"));
    EXPECT_TRUE(session.saved_catalog().contains("<Attribute id=\"220\" value=\"4.5\"/>"));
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
