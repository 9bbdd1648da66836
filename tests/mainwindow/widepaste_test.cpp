// A paste onto thousands of materials of one folder, selected as users select a price list's
// rows: a click on one, then Shift+End. Through the window's commands, with the questions a user
// answers and the undo and redo of the paste.

#include "editsession.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "document/ui/catalogdatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

constexpr int lot_size = 3721;
constexpr int copied = 60;
constexpr int first_selected = 121;

QString mur(int i)
{
    return QStringLiteral("Mur %1").arg(i, 4, 10, QLatin1Char('0'));
}

// A folder "Autre" of `copied` materials "Autre 01" onwards, and after it, last in the tree, a
// folder "Lot" of `lot_size` materials "Mur 0001" onwards.
QByteArray wide_fixture()
{
    QByteArray catalog = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
                         "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                         "  <Node name=\"Autre\">\n";
    const auto material = [](const QByteArray &name) {
        return "    <Group name=\"" + name + "\"><GroupDef><Attribute id=\"83\" value=\"" + name +
               "\"/><Attribute id=\"202\" value=\"m²\"/></GroupDef></Group>\n";
    };
    for (int i = 1; i <= copied; ++i)
        catalog += material(QString::asprintf("Autre %02d", i).toUtf8());
    catalog += "  </Node>\n  <Node name=\"Lot\">\n";
    for (int i = 1; i <= lot_size; ++i)
        catalog += material(mur(i).toUtf8());
    return catalog + "  </Node>\n</TarveloCatalog>\n";
}

class WidePasteTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(session.active()); }

    Ui_MainWindow *ui() const { return session.window()->ui.get(); }

    // The names of the folder's elements, in their order.
    QStringList order(const QString &folder) const
    {
        const QStandardItem *holder = session.element(folder);
        QStringList names;
        for (int row = 0; holder != nullptr && row < holder->rowCount(); ++row) {
            const QStandardItem *cell = holder->child(row);
            if (CatalogItem::is_element(cell))
                names.append(cell->text());
        }
        return names;
    }

    // Copies the materials from `first` to `last` (a click, a Shift-click, Ctrl+C).
    void copy(const QString &first, const QString &last, int count = copied)
    {
        ASSERT_TRUE(session.click_row(session.element(first)));
        ASSERT_TRUE(session.click_row(session.element(last), Qt::ShiftModifier));
        EditSession::settle();
        ASSERT_EQ(session.selection().size(), count);
        session.press(Qt::Key_C, Qt::ControlModifier);
        EditSession::settle();
    }

    // Selects the lot's materials from the one at `first_selected` to the end: a click, then
    // Shift+End.
    void select_to_the_end()
    {
        ASSERT_TRUE(session.click_row(session.element(mur(first_selected + 1))));
        EditSession::settle();
        session.press(Qt::Key_End, Qt::ShiftModifier);
        EditSession::settle();
        ASSERT_EQ(session.selection().size(), lot_size - first_selected);
    }

    void step(QAbstractButton *button)
    {
        ASSERT_TRUE(session.click(button));
        EditSession::settle();
    }

    EditSession session{wide_fixture()};
};

} // namespace

// Copies of materials of the folder itself meet their namesakes at the one destination all the
// selected materials share: the user is asked once, and the rows go in once, after the first
// selected material, as duplicates with new names.
TEST_F(WidePasteTest, CopiesOfTheFolderPastedOnThousandsOfItsMaterialsGoInOnce)
{
    QStringList asked;
    session.set_answer([&asked](EditSession::Question question, const QString &text,
                                const QList<QMessageBox::StandardButton> &answers) {
        asked.append(text);
        if (question == EditSession::Question::existing)
            return QMessageBox::No;
        return answers.first();
    });
    const QStringList before = order("Lot");
    ASSERT_EQ(before.size(), lot_size);
    copy(mur(1), mur(copied));
    select_to_the_end();
    const QByteArray file = session.saved_catalog();
    step(ui()->paste_bt);

    EXPECT_EQ(asked.size(), 1) << asked.join('\n').toStdString();
    const QStringList after = order("Lot");
    ASSERT_EQ(after.size(), lot_size + copied);
    EXPECT_EQ(after.mid(0, first_selected + 1), before.mid(0, first_selected + 1));
    EXPECT_EQ(after.mid(first_selected + 1 + copied), before.mid(first_selected + 1));
    for (int k = 0; k < copied; ++k)
        EXPECT_FALSE(before.contains(after.at(first_selected + 1 + k))) << k;
    EXPECT_EQ(session.selection().size(), copied);
    EXPECT_TRUE(session.document()->modified());
    EXPECT_EQ(session.tree_view_mismatches().join('\n').toStdString(), "");

    step(ui()->undo_bt);
    EXPECT_EQ(order("Lot"), before);
    step(ui()->redo_bt);
    EXPECT_EQ(order("Lot"), after);
    ASSERT_TRUE(session.save());
    EXPECT_NE(session.saved_catalog(), file);
}

// Copies from another folder meet no namesake: each selected material receives them, as the
// paste onto several targets does, under new names, and the undo and redo take them all.
TEST_F(WidePasteTest, CopiesFromElsewhereGoToEachOfThousandsOfMaterials)
{
    constexpr int few = 10;
    const QStringList before = order("Lot");
    copy(QStringLiteral("Autre 01"), QStringLiteral("Autre %1").arg(few, 2, 10, QLatin1Char('0')),
         few);
    select_to_the_end();
    step(ui()->paste_bt);
    const QStringList after = order("Lot");
    ASSERT_EQ(after.size(), lot_size + (lot_size - first_selected) * few);
    EXPECT_EQ(QSet<QString>(after.cbegin(), after.cend()).size(), after.size());
    EXPECT_EQ(session.selection().size(), (lot_size - first_selected) * few);
    step(ui()->undo_bt);
    EXPECT_EQ(order("Lot"), before);
    step(ui()->redo_bt);
    EXPECT_EQ(order("Lot"), after);
    EXPECT_EQ(session.tree_view_mismatches().join('\n').toStdString(), "");
}
