// What the tree shows after a paste of copies: the copies selected and open, and the view
// scrolled so that the row it goes to is in sight once they are open. Through the window's
// commands.

#include "editsession.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "tree/view/hierarchy.h"

#include <gtest/gtest.h>

namespace {

constexpr int copied = 30;

// A folder "Autre" of `copied` materials, then a folder "Lot" of 60 materials; each material
// holds a component, which shows under it when it is open.
QByteArray sight_fixture()
{
    QByteArray catalog =
        "<?xml version='1.0' encoding='UTF-8'?>\n"
        "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n  <Node name=\"Autre\">\n";
    const auto material = [](const QByteArray &name) {
        return "    <Group name=\"" + name + "\"><GroupDef><Attribute id=\"83\" value=\"" + name +
               "\"/></GroupDef><Position name=\"Bloc\"><PositionDef><Attribute id=\"202\" "
               "value=\"u\"/></PositionDef></Position></Group>\n";
    };
    for (int i = 1; i <= copied; ++i)
        catalog += material("Autre " + QByteArray::number(i));
    catalog += "  </Node>\n  <Node name=\"Lot\">\n";
    for (int i = 1; i <= 60; ++i)
        catalog += material("Mur " + QByteArray::number(i));
    return catalog + "  </Node>\n</TarveloCatalog>\n";
}

} // namespace

// Thirty copies pasted after one material open one under the other: the view is scrolled to
// the last copy once they are open, not before, when their opening would push it out of sight.
TEST(PasteSightTest, TheLastOfTheOpenedCopiesIsInSight)
{
    EditSession session{sight_fixture()};
    ASSERT_TRUE(session.active());
    Ui_MainWindow *ui = session.window()->ui.get();
    ASSERT_TRUE(session.click_row(session.element(QStringLiteral("Autre 1"))));
    ASSERT_TRUE(session.click_row(session.element(QStringLiteral("Autre %1").arg(copied)),
                                  Qt::ShiftModifier));
    session.press(Qt::Key_C, Qt::ControlModifier);
    EditSession::settle();
    ASSERT_TRUE(session.click_row(session.element(QStringLiteral("Mur 5"))));
    ASSERT_TRUE(session.click(ui->paste_bt));
    EditSession::settle();

    const QList<QStandardItem *> selected = session.selection();
    ASSERT_EQ(selected.size(), copied);
    Hierarchy *view = ui->hierarchy;
    for (const QStandardItem *copy : selected)
        EXPECT_TRUE(view->isExpanded(view->get_qm_filter_by_qs(copy)))
            << copy->text().toStdString();
    const QRect last = view->visualRect(view->get_qm_filter_by_qs(selected.last()));
    EXPECT_TRUE(view->viewport()->rect().contains(last))
        << last.y() << " in a view of " << view->viewport()->height();
}
