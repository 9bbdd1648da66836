/*
 * Opens the choice dialog on a small table, closes it in different ways and checks the single
 * save_modif_choice signal that each opening sends. when_shown takes the steps to run in the open
 * dialog, so it is called before choice_show, and the results are read once choice_show has
 * returned. A chosen row sends its key with its list; leaving without a choice sends an empty key.
 * Widgets are found by object name, so renaming choices_table, title, ok or quit breaks these
 * checks.
 */
#include "foundation/ui/choiceswidget.h"
#include "support/whenshown.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QTableView *table(QWidget *dialog)
{
    return dialog->findChild<QTableView *>("choices_table");
}

// The keys are not in alphabetical order, so a view that sorted them would put Dalles before Murs.
// Toits has an empty list and must still get a row.
const ChoicesWidget::ChoiceTable sets = {
    {"Murs", {"Mur béton", "Mur brique"}},
    {"Dalles", {"Dalle pleine"}},
    {"Toits", {}},
};

} // namespace

TEST(ChoicesWidget, OkSendsTheSelectedKeyAndItsList)
{
    ChoicesWidget dialog;
    QSignalSpy sent(&dialog, &ChoicesWidget::save_modif_choice);
    QStringList shown;
    QString focused;
    QString title;
    when_shown([&](QWidget *window) {
        for (int row = 0; row < table(window)->model()->rowCount(); ++row)
            shown.append(table(window)->model()->index(row, 0).data().toString());
        focused = window->focusWidget()->objectName();
        title = window->findChild<QWidget *>("title")->property("text").toString();
        // With nothing selected, value(0) gives an invalid index whose row is -1, so the check
        // fails instead of reading past the end of the list.
        EXPECT_EQ(table(window)->selectionModel()->selectedRows().value(0).row(), 0);
        // Shortcuts work in the active window.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    });
    dialog.choice_show(sets, "Modèle d'ensemble d'attributs");
    EXPECT_EQ(shown, QStringList({"Murs", "Dalles", "Toits"}));
    EXPECT_EQ(focused, "ok");
    EXPECT_EQ(title, "Modèle d'ensemble d'attributs");
    ASSERT_EQ(sent.size(), 1); // the choice alone, not the empty answer as well
    EXPECT_EQ(sent.at(0).at(0).toString(), "Murs");
    EXPECT_EQ(sent.at(0).at(1).toStringList(), QStringList({"Mur béton", "Mur brique"}));
    EXPECT_EQ(dialog.windowTitle(), "Tarvelo - Quillory Editor");
    EXPECT_EQ(dialog.size(), QSize(500, 225));
}

TEST(ChoicesWidget, DoubleClickSendsThatRowAtOnce)
{
    ChoicesWidget dialog;
    QSignalSpy sent(&dialog, &ChoicesWidget::save_modif_choice);
    when_shown([](QWidget *window) {
        QTableView *view = table(window);
        // visualRect answers in viewport coordinates, which is why the mouse events go to the
        // viewport. Row 1 is Dalles, not the row selected at opening.
        const QPoint point = view->visualRect(view->model()->index(1, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
    });
    dialog.choice_show(sets, "?");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), "Dalles");
    EXPECT_EQ(sent.at(0).at(1).toStringList(), QStringList({"Dalle pleine"}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ChoicesWidget, EveryOtherCloseSendsTheEmptyAnswerOnce)
{
    const std::function<void(QWidget *)> closings[] = {
        [](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); },
        [](QWidget *window) { window->findChild<QPushButton *>("quit")->click(); },
        [](QWidget *window) { window->close(); },
    };
    ChoicesWidget dialog;
    for (const auto &closing : closings) {
        // A new spy for each way of closing starts the count at zero, while the dialog is reused,
        // so an answer left over from the former opening would show.
        QSignalSpy sent(&dialog, &ChoicesWidget::save_modif_choice);
        when_shown(closing);
        dialog.choice_show(sets, "?");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.at(0).at(0).toString(), "");
        EXPECT_TRUE(sent.at(0).at(1).toStringList().isEmpty());
    }

    // Nothing to offer: ok sends the empty answer.
    QSignalSpy sent(&dialog, &ChoicesWidget::save_modif_choice);
    // -1 tells a callback that never ran from a table without rows.
    int rows = -1;
    when_shown([&](QWidget *window) {
        rows = table(window)->model()->rowCount();
        window->findChild<QPushButton *>("ok")->click();
    });
    // An entry with an empty key gets no row, even though its list holds a value.
    dialog.choice_show({{"", {"x"}}}, "?");
    EXPECT_EQ(rows, 0);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), "");

    // The language change keeps the title shown and the keys.
    dialog.retranslate();
    EXPECT_EQ(dialog.findChild<QWidget *>("title")->property("text").toString(), "?");
    QSignalSpy chosen(&dialog, &ChoicesWidget::save_modif_choice);
    when_shown([](QWidget *window) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    });
    dialog.choice_show(sets, "?");
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), "Murs");
}
