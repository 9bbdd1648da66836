// Where cut elements go when they are pasted under the parent they come from: after the element
// the paste was made on, in their order, whether they were above it, below it or on both sides.
// Through the window's commands, with the undo and redo of each paste.

#include "editsession.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A folder "Lot" of materials D1 to D6, and after it 40 folders F01 to F40, the last one
// holding a material X1.
QByteArray order_fixture()
{
    QByteArray catalog = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
                         "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                         "  <Node name=\"Lot\">\n";
    for (int i = 1; i <= 6; ++i) {
        const QByteArray name = "D" + QByteArray::number(i);
        catalog += "    <Group name=\"" + name + "\"><GroupDef><Attribute id=\"83\" value=\"" +
                   name + "\"/><Attribute id=\"202\" value=\"m²\"/></GroupDef></Group>\n";
    }
    catalog += "  </Node>\n";
    for (int i = 1; i <= 39; ++i)
        catalog += "  <Node name=\"" + QString::asprintf("F%02d", i).toUtf8() + "\"/>\n";
    catalog += "  <Node name=\"F40\"><Group name=\"X1\"><GroupDef><Attribute id=\"83\" "
               "value=\"X1\"/></GroupDef></Group></Node>\n";
    catalog += "</TarveloCatalog>\n";
    return catalog;
}

class PasteOrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session.active());
        // Folders pasted on a folder go beside it; a copy beside its namesake is a duplicate.
        session.set_answer([](EditSession::Question question, const QString &,
                              const QList<QMessageBox::StandardButton> &answers) {
            return question == EditSession::Question::location ||
                           question == EditSession::Question::existing
                       ? QMessageBox::No
                       : answers.first();
        });
    }

    Ui_MainWindow *ui() const { return session.window()->ui.get(); }

    // The names of the elements under the parent, in their order ("" for the root).
    std::string order(const QString &parent) const
    {
        const QStandardItem *holder =
            parent.isEmpty() ? session.model()->invisibleRootItem() : session.element(parent);
        QStringList names;
        for (int row = 0; holder != nullptr && row < holder->rowCount(); ++row) {
            const QStandardItem *cell = holder->child(row);
            if (CatalogItem::is_element(cell))
                names.append(cell->text());
        }
        return names.join(' ').toStdString();
    }

    // Selects the elements in their order (a click, then Control-clicks), cuts them with
    // Ctrl+X, clicks the target and pastes with the paste button.
    void cut_and_paste(const QStringList &cut, const QString &target)
    {
        for (int i = 0; i < cut.size(); ++i) {
            QStandardItem *element = session.element(cut.at(i));
            ASSERT_TRUE(element) << cut.at(i).toStdString();
            ASSERT_TRUE(session.click_row(element, i == 0 ? Qt::NoModifier : Qt::ControlModifier));
            EditSession::settle();
        }
        ASSERT_EQ(session.selection().size(), cut.size());
        session.press(Qt::Key_X, Qt::ControlModifier);
        EditSession::settle();
        ASSERT_TRUE(session.click_row(session.element(target)));
        EditSession::settle();
        ASSERT_TRUE(session.click(ui()->paste_bt));
        EditSession::settle();
    }

    void step(QAbstractButton *button)
    {
        ASSERT_TRUE(session.click(button));
        EditSession::settle();
    }

    EditSession session{order_fixture()};
};

} // namespace

TEST_F(PasteOrderTest, CutRowsGoAfterTheTargetInTheirOrder)
{
    const std::string original = "D1 D2 D3 D4 D5 D6";
    const struct
    {
        const char *where;
        QStringList cut;
        QString target;
        std::string expected;
    } cases[] = {
        {"above", {"D1", "D2"}, "D5", "D3 D4 D5 D1 D2 D6"},
        {"above, onto the last", {"D1", "D2", "D3"}, "D6", "D4 D5 D6 D1 D2 D3"},
        {"above, apart", {"D1", "D3"}, "D4", "D2 D4 D1 D3 D5 D6"},
        {"below", {"D5", "D6"}, "D2", "D1 D2 D5 D6 D3 D4"},
        {"below, onto the first", {"D4", "D6"}, "D1", "D1 D4 D6 D2 D3 D5"},
        {"around", {"D2", "D5"}, "D3", "D1 D3 D2 D5 D4 D6"},
        {"around, three", {"D1", "D4", "D6"}, "D3", "D2 D3 D1 D4 D6 D5"},
        {"the target among them", {"D3", "D4"}, "D4", "D1 D2 D3 D4 D5 D6"},
        {"the target among them, others below", {"D2", "D5"}, "D2", "D1 D2 D5 D3 D4 D6"},
    };
    for (const auto &run : cases) {
        SCOPED_TRACE(run.where);
        session.open(order_fixture());
        ASSERT_EQ(order("Lot"), original);
        cut_and_paste(run.cut, run.target);
        EXPECT_EQ(order("Lot"), run.expected);
        EXPECT_EQ(session.tree_view_mismatches().join('\n').toStdString(), "");
        if (order("Lot") == original)
            continue; // nothing moved, nothing to undo
        step(ui()->undo_bt);
        EXPECT_EQ(order("Lot"), original);
        EXPECT_EQ(session.tree_view_mismatches().join('\n').toStdString(), "");
        step(ui()->redo_bt);
        EXPECT_EQ(order("Lot"), run.expected);
        EXPECT_EQ(session.tree_view_mismatches().join('\n').toStdString(), "");
    }
}

TEST_F(PasteOrderTest, ThirtyFoldersPastedOnTheNextOneFollowItInTheirOrder)
{
    QStringList folders;
    for (int i = 1; i <= 40; ++i)
        folders.append(QString::asprintf("F%02d", i));
    const std::string original = "Lot " + folders.join(' ').toStdString();
    ASSERT_EQ(order(QString()), original);

    ASSERT_TRUE(session.click_row(session.element("F01")));
    ASSERT_TRUE(session.click_row(session.element("F30"), Qt::ShiftModifier));
    EditSession::settle();
    ASSERT_EQ(session.selection().size(), 30);
    session.press(Qt::Key_X, Qt::ControlModifier);
    ASSERT_TRUE(session.click_row(session.element("F31")));
    EditSession::settle();
    ASSERT_TRUE(session.click(ui()->paste_bt));
    EditSession::settle();

    const std::string expected = "Lot F31 " + folders.mid(0, 30).join(' ').toStdString() + ' ' +
                                 folders.mid(31).join(' ').toStdString();
    EXPECT_EQ(order(QString()), expected);
    EXPECT_EQ(session.tree_view_mismatches().join('\n').toStdString(), "");
    EXPECT_EQ(session.undo_count(), 1);
    step(ui()->undo_bt);
    EXPECT_EQ(order(QString()), original);
    step(ui()->redo_bt);
    EXPECT_EQ(order(QString()), expected);
    EXPECT_EQ(session.tree_view_mismatches().join('\n').toStdString(), "");
}
