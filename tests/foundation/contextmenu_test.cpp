/*
 * Checks the look and entries of the context menu, its F1 help, and the splash window that centres
 * itself on the main window. The help checks use a real popup and move the real pointer, since the
 * answer depends on which entry lies under it. The splash gets its reference window from the
 * shared windows_mover, which therefore has to be set before splash_show and reset at the end.
 */
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/splash.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace {

// A title is a widget action whose default widget is a label. Another kind of action, or another
// widget, gives null, so callers assert the result before they use it for the first time.
QLabel *title_label(QAction *title)
{
    auto *entry = qobject_cast<QWidgetAction *>(title);
    return entry ? qobject_cast<QLabel *>(entry->defaultWidget()) : nullptr;
}

} // namespace

TEST(MyContextMenu, LookTitleRowsAndEntries)
{
    MyContextMenu menu("Sous-menu", QIcon(":/Images/copy.svg"), true, "Aide du menu", "QLY0001");
    EXPECT_EQ(menu.font().pointSize(), 10);
    EXPECT_EQ(menu.palette().color(QPalette::Active, QPalette::Highlight), QColor("#BAD0E7"));
    // The inactive colour group is checked as well, so that the highlight keeps its colour when
    // the window loses the focus.
    EXPECT_EQ(menu.palette().color(QPalette::Inactive, QPalette::Highlight), QColor("#BAD0E7"));
    EXPECT_EQ(menu.palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
    EXPECT_EQ(menu.title(), "Sous-menu");
    EXPECT_FALSE(menu.icon().isNull());
    EXPECT_EQ(menu.toolTip(), "Aide du menu");
    EXPECT_EQ(menu.whatsThis(), "QLY0001");

    QAction *title = menu.add_title("Édition", "QLY0002");
    ASSERT_NE(title_label(title), nullptr);
    EXPECT_FALSE(title->isEnabled());
    EXPECT_EQ(title->whatsThis(), "QLY0002");
    EXPECT_EQ(title_label(title)->text(), "<b> ---  Édition  --- </b>");
    EXPECT_EQ(title_label(title)->height(), MyContextMenu::menu_ht_line);
    EXPECT_GE(title_label(title)->minimumWidth(), 300);
    // A title already bold keeps the frame plain.
    EXPECT_EQ(title_label(menu.add_title("<b>Gras</b>"))->text(), " ---  <b>Gras</b>  --- ");

    int calls = 0;
    // The help text is left empty here, and the tooltip falls back to the entry's own text,
    // "Copier". The "Coller" entry below shows that a given help text wins.
    QAction *copy = menu.add_action(
        QIcon(), "Copier", [&] { ++calls; }, QString(), "copy_entry", "QLY0003");
    EXPECT_EQ(copy->toolTip(), "Copier");
    EXPECT_EQ(copy->objectName(), "copy_entry");
    EXPECT_EQ(copy->whatsThis(), "QLY0003");
    copy->trigger();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(menu.add_action(QIcon(), "Coller", {}, "Colle l'élément")->toolTip(),
              "Colle l'élément");

    // With false as third argument tooltips stay hidden, and adding an entry must not switch them
    // on again.
    MyContextMenu quiet(QString(), QIcon(), false);
    EXPECT_FALSE(quiet.toolTipsVisible());
    QAction *plain = quiet.add_action(QIcon(), "Couper");
    plain->trigger(); // no function: nothing to call
    EXPECT_FALSE(quiet.toolTipsVisible());
    EXPECT_TRUE(quiet.title().isEmpty());
}

TEST(MyContextMenu, F1AsksForTheHelpOfTheEntryUnderThePointer)
{
    MyContextMenu menu(QString(), QIcon(), true, QString(), "QLY0100");
    menu.set_help_mode(true);
    QAction *first = menu.add_action(QIcon(), "Premier", {}, QString(), QString(), "QLY0101");
    QAction *second = menu.add_action(QIcon(), "Second");
    // popup returns at once, so the test can go on while the menu is open. The menu has to be
    // exposed before its entries are used for pointer positions.
    menu.popup(QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QSignalSpy asked(&menu, &MyContextMenu::help_request);

    // The keyboard highlights the first entry, the pointer is over the second (no id of its
    // own): the menu's id.
    menu.setActiveAction(first);
    QCursor::setPos(menu.mapToGlobal(menu.actionGeometry(second).center()));
    QTest::keyClick(&menu, Qt::Key_F1);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(), "QLY0100");

    // Now the pointer is over the entry with its own id, QLY0101, which wins over the menu's
    // QLY0100.
    QCursor::setPos(menu.mapToGlobal(menu.actionGeometry(first).center()));
    QTest::keyClick(&menu, Qt::Key_F1);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.at(1).at(0).toString(), "QLY0101");

    // Outside every entry, another key, or the help mode off: nothing.
    QCursor::setPos(menu.mapToGlobal(QPoint(-20, -20)));
    QTest::keyClick(&menu, Qt::Key_F1);
    QCursor::setPos(menu.mapToGlobal(menu.actionGeometry(first).center()));
    QTest::keyClick(&menu, Qt::Key_F2);
    // The pointer is still over the first entry, which answered F1 before, so only the help mode
    // can account for the silence.
    menu.set_help_mode(false);
    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_EQ(asked.size(), 2);
    menu.close();
}

TEST(Splash, ShownOnTopWithItsTitleAndCentredAgain)
{
    Splash splash;
    EXPECT_EQ(splash.objectName(), "loading");
    EXPECT_EQ(splash.size(), QSize(400, 74));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::SplashScreen));
    EXPECT_EQ(splash.windowModality(), Qt::WindowModal);
    auto *progress = splash.findChild<QProgressBar *>();
    ASSERT_NE(progress, nullptr);
    // A range from 0 to 0 makes QProgressBar show a busy indicator instead of a percentage.
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 0);

    // Centred on the screen, where a window never placed is put first.
    QWidget main_window;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    main_window.setGeometry(QRect(0, 0, 600, 400).translated(screen.center() - QPoint(300, 200)));
    main_window.show();
    windows_mover.set_main_windows(&main_window);
    splash.splash_show("Chargement en cours ...");
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.title(), "Chargement en cours ...");
    EXPECT_EQ(splash.frameGeometry().center(), main_window.frameGeometry().center());

    // The main window moves while the splash is still open, so the second splash_show has to
    // change the title and the position of a visible window.
    main_window.move(main_window.pos() + QPoint(30, 20));
    splash.splash_show("Enregistrement du catalogue ...");
    EXPECT_EQ(splash.title(), "Enregistrement du catalogue ...");
    EXPECT_EQ(splash.frameGeometry().center(), main_window.frameGeometry().center());
    // Each comparison adds 0 or 1, so the sum counts the visible splash windows; one means that
    // the second call opened no other.
    int splashes = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        splashes += window->objectName() == "loading" && window->isVisible();
    EXPECT_EQ(splashes, 1);
    splash.close();
    EXPECT_FALSE(splash.isVisible());
    // main_window is local, and the shared mover would otherwise keep a pointer to a destroyed
    // widget for the tests that follow.
    windows_mover.set_main_windows(nullptr);
}
