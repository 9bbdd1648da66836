// The exact user steps of faults that the editing sequences found, kept as fixed cases on the
// sequences' test catalog (a folder "Cloisons" with the materials "Cloison alvéolaire 50" and
// "Cloison carreaux 70", an empty folder "Enduits").

#include "editsequence.h"
#include "editsession.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "document/ui/catalogdatas.h"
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
