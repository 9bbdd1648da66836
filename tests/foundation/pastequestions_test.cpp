/*
 * Drives three question dialogs as a user would and checks the answer each one reports. The action
 * is handed to when_shown before the dialog is shown, since the answer is read as soon as the show
 * call returns. What can be seen only on screen, such as focus or enabled state, is copied into
 * locals by that action and compared afterwards. Several tests show one dialog object repeatedly,
 * to check what a new showing resets and what it keeps. The last test replaces the showing with a
 * responder function.
 */
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"
#include "support/whenshown.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Searches the whole tree under the dialog by object name and gives null when no widget of that
// type bears it. Callers use the result unchecked, so renaming a widget in a dialog crashes these
// tests instead of failing an expectation.
template <typename Widget> Widget *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<Widget *>(QString::fromLatin1(name));
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return child<QPushButton>(dialog, name);
}

QCheckBox *apply_all(QWidget *dialog)
{
    return child<QCheckBox>(dialog, "chk_all");
}

} // namespace

// The tick turns an answer into its "all" form, Yes into YesAll for example, while quitting gives
// Cancel either way. One dialog serves all eight cases, so an answer left from the case before
// would show.
TEST(MessageExisting, AnswerTable)
{
    const struct
    {
        const char *button;
        bool ticked;
        QMessageBox::StandardButton expected;
    } cases[] = {
        {"update", true, QMessageBox::YesAll},   {"update", false, QMessageBox::Yes},
        {"replace", true, QMessageBox::SaveAll}, {"replace", false, QMessageBox::Save},
        {"duplicate", true, QMessageBox::NoAll}, {"duplicate", false, QMessageBox::No},
        {"quit", true, QMessageBox::Cancel},     {"quit", false, QMessageBox::Cancel},
    };
    MessageExisting dialog;
    for (const auto &entry : cases) {
        when_shown([&](QWidget *shown) {
            // The dialog is shown with the tick on, so the unticked cases depend on this line, and
            // the answer has to follow the box as it stands at the click.
            apply_all(shown)->setChecked(entry.ticked);
            QTest::mouseClick(button(shown, entry.button), Qt::LeftButton);
        });
        dialog.show_message_existing("<b>Mur</b> existe déjà", "Mettre à jour", "Remplacer",
                                     "Dupliquer", true, 1, 3);
        EXPECT_EQ(dialog.reponse(), entry.expected) << entry.button << " " << entry.ticked;
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(MessageExisting, CheckBoxCounterCaptionsAndFocus)
{
    MessageExisting dialog;
    QString focused;
    QString caption;
    // Both flags start opposite to what the first showing expects, so an action that never ran
    // fails the test.
    bool enabled = true;
    bool ticked = true;
    when_shown([&](QWidget *shown) {
        focused = shown->focusWidget()->objectName();
        caption = apply_all(shown)->text();
        enabled = apply_all(shown)->isEnabled();
        ticked = apply_all(shown)->isChecked();
        button(shown, "update")->click();
    });
    // A single question: unticked, disabled, no counter; update answers Yes.
    dialog.show_message_existing("?", "Mettre à jour", "Remplacer", "Dupliquer", true, 1, 1);
    EXPECT_EQ(caption, "Appliquer aux éléments suivants");
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(ticked);
    EXPECT_EQ(focused, "update");
    EXPECT_EQ(dialog.reponse(), QMessageBox::Yes);
    // The dialog puts a space before each caption it is given.
    EXPECT_EQ(button(&dialog, "update")->text(), " Mettre à jour");
    EXPECT_EQ(button(&dialog, "replace")->text(), " Remplacer");
    EXPECT_EQ(button(&dialog, "duplicate")->text(), " Dupliquer");

    // The last of three: counter 3/3, disabled, the tick as passed; update answers YesAll.
    when_shown([&](QWidget *shown) {
        focused = shown->focusWidget()->objectName();
        caption = apply_all(shown)->text();
        enabled = apply_all(shown)->isEnabled();
        ticked = apply_all(shown)->isChecked();
        QTest::keyClick(shown, Qt::Key_Return);
    });
    // The focus is asked for with "bt_remplacer", yet the button that gets it has the object name
    // "replace": the two sets of names must be kept matched.
    dialog.show_message_existing("?", "Mettre à jour", "Remplacer", "Dupliquer", true, 3, 3,
                                 "Mur\nDalle", QStringList{"a", "b"}, "bt_remplacer");
    EXPECT_EQ(caption, "Appliquer aux éléments suivants (3/3)");
    EXPECT_FALSE(enabled);
    // The box can no longer be changed on the last question, but its tick still counts: the answer
    // below is SaveAll, not Save.
    EXPECT_TRUE(ticked);
    EXPECT_EQ(focused, "replace");
    EXPECT_EQ(dialog.reponse(), QMessageBox::SaveAll); // Enter pressed the focused button
    // The names passed as text go to the box's tooltip; the list goes to the details field, one
    // entry per line.
    EXPECT_EQ(apply_all(&dialog)->toolTip(), "Mur\nDalle");
    EXPECT_EQ(child<QPlainTextEdit>(&dialog, "details")->toPlainText(), "a\nb");

    // Details absent keep the text; the second of three is enabled.
    when_shown([&](QWidget *shown) {
        focused = shown->focusWidget()->objectName();
        enabled = apply_all(shown)->isEnabled();
        button(shown, "duplicate")->click();
    });
    // No details are passed here, which differs from passing an empty list: the field keeps "a"
    // and "b" from the showing before. The tick is passed as false, so the answer is a plain No.
    dialog.show_message_existing("?", "M", "R", "D", false, 2, 3, QString(), std::nullopt,
                                 "bt_dupliquer");
    EXPECT_EQ(focused, "duplicate");
    EXPECT_TRUE(enabled);
    EXPECT_EQ(dialog.reponse(), QMessageBox::No);
    EXPECT_EQ(child<QPlainTextEdit>(&dialog, "details")->toPlainText(), "a\nb");
    EXPECT_FALSE(button(&dialog, "duplicate")->icon().isNull());
}

TEST(MessageExisting, ClosingOrEscapeAnswersCancelAtEveryShowing)
{
    MessageExisting dialog;
    // The tick is passed as true and left alone, so the first answer is YesAll, one that cannot be
    // mistaken for the Cancel expected next.
    when_shown([](QWidget *shown) { button(shown, "update")->click(); });
    dialog.show_message_existing("?", "M", "R", "D", true, 1, 2);
    EXPECT_EQ(dialog.reponse(), QMessageBox::YesAll);

    // A second showing closed by the window's button does not keep the first answer.
    when_shown([](QWidget *shown) { shown->close(); });
    dialog.show_message_existing("?", "M", "R", "D", false, 2, 2);
    EXPECT_EQ(dialog.reponse(), QMessageBox::Cancel);

    // Escape must end as closing does, here with the arguments after the captions left at their
    // defaults.
    when_shown([](QWidget *shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    dialog.show_message_existing("?", "M", "R", "D");
    EXPECT_EQ(dialog.reponse(), QMessageBox::Cancel);
}

// The same rule as for existing elements, with two answers instead of three: the tick chooses
// between Yes and YesAll, or No and NoAll, and does not affect Cancel.
TEST(MessageChildren, AnswerTableCaptionsAndCancel)
{
    const struct
    {
        const char *button;
        bool ticked;
        QMessageBox::StandardButton expected;
    } cases[] = {
        {"ok", true, QMessageBox::YesAll},   {"ok", false, QMessageBox::Yes},
        {"no", true, QMessageBox::NoAll},    {"no", false, QMessageBox::No},
        {"quit", true, QMessageBox::Cancel},
    };
    MessageChildren dialog;
    for (const auto &entry : cases) {
        when_shown([&](QWidget *shown) {
            apply_all(shown)->setChecked(entry.ticked);
            button(shown, entry.button)->click();
        });
        dialog.show_message_children("Coller les enfants ?", "Oui", "Non", true, 1, 4);
        EXPECT_EQ(dialog.reponse(), entry.expected) << entry.button << " " << entry.ticked;
    }
    // Unlike in MessageExisting, captions are shown exactly as given, with no space in front.
    EXPECT_EQ(button(&dialog, "ok")->text(), "Oui");
    EXPECT_EQ(button(&dialog, "no")->text(), "Non");
    EXPECT_EQ(apply_all(&dialog)->text(), "Appliquer aux éléments suivants (1/4)");

    // A single question keeps the caption it has; the focus follows default_bouton.
    QString focused;
    when_shown([&](QWidget *shown) {
        focused = shown->focusWidget()->objectName();
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    // With a total of 1 the tick passed as true is dropped, so the box ends up unticked. The
    // counter 1/4 comes from the showings above.
    dialog.show_message_children("?", "Oui", "Non", true, 1, 1, QString(), std::nullopt, "no");
    EXPECT_EQ(focused, "no");
    EXPECT_EQ(dialog.reponse(), QMessageBox::Cancel);
    EXPECT_EQ(apply_all(&dialog)->text(), "Appliquer aux éléments suivants (1/4)");
    EXPECT_FALSE(apply_all(&dialog)->isChecked());
}

// The tree has the parent as its top row, the element and the sibling row under it, and the child
// row under the element. The child row stands for Yes, the parent and sibling rows for No.
TEST(MessageLocation, ChildSiblingOrCancel)
{
    const auto tree = [](QWidget *dialog) { return child<QTreeView>(dialog, "tree"); };
    // Finds a row by its place under a parent, never by its text; an invalid parent index means
    // the top level.
    const auto row = [&](QWidget *dialog, const QModelIndex &parent, int number) {
        return tree(dialog)->model()->index(number, 0, parent);
    };

    // Valider with the child row current (as it starts): Yes.
    MessageLocation first;
    QString child_text;
    QString sibling_tooltip;
    bool parent_has_icon = true;
    when_shown([&](QWidget *shown) {
        const QModelIndex parent = row(shown, QModelIndex(), 0);
        const QModelIndex element = row(shown, parent, 0);
        child_text = row(shown, element, 0).data().toString();
        sibling_tooltip = row(shown, parent, 1).data(Qt::ToolTipRole).toString();
        parent_has_icon = !parent.data(Qt::DecorationRole).value<QIcon>().isNull();
        // The child row is current from the start, so pressing the button without touching the
        // tree has to answer Yes.
        EXPECT_EQ(tree(shown)->currentIndex(), row(shown, element, 0));
        button(shown, "ok")->click();
    });
    first.show_message_location("Où ajouter ?", "Racine de la hiérarchie", "", "Mur", "Material");
    EXPECT_EQ(first.reponse(), QMessageBox::Yes);
    EXPECT_EQ(child_text, "Ajouter dans 'Mur' (Enfant)");
    EXPECT_EQ(sibling_tooltip, "Sera frère de 'Racine de la hiérarchie' --> Ajouter après 'Mur'");
    EXPECT_FALSE(parent_has_icon);

    // Double-click on the parent row: No. The element's name cannot fool the answer.
    MessageLocation second;
    bool element_has_icon = false;
    when_shown([&](QWidget *shown) {
        const QModelIndex parent = row(shown, QModelIndex(), 0);
        element_has_icon = !row(shown, parent, 0).data(Qt::DecorationRole).value<QIcon>().isNull();
        QTreeView *view = tree(shown);
        // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to
        // the view itself. The single click comes first, as in a real double-click.
        const QPoint point = view->visualRect(parent).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
    });
    // The element is named in words close to the dialog's own tooltips ("Sera frère de"), so an
    // answer worked out from row texts could go wrong here.
    second.show_message_location("?", "Murs", "Folder", "Sera enfant de", "Component");
    EXPECT_EQ(second.reponse(), QMessageBox::No);
    EXPECT_TRUE(element_has_icon);

    // Valider on the sibling row: No; closed at once: Cancel.
    MessageLocation third;
    when_shown([&](QWidget *shown) {
        // Row 1 under the parent is the sibling row; making it current is enough, as the button
        // answers for the current row.
        tree(shown)->setCurrentIndex(row(shown, row(shown, QModelIndex(), 0), 1));
        button(shown, "ok")->click();
    });
    third.show_message_location("?", "Murs", "Folder", "Mur", "Material");
    EXPECT_EQ(third.reponse(), QMessageBox::No);

    // Closed at once: Cancel. Without a main window the dialog is centred on the screen.
    MessageLocation fourth;
    QPoint centre;
    when_shown([&](QWidget *shown) {
        // The position is read before closing, while the window is still on screen.
        centre = shown->frameGeometry().center();
        shown->close();
    });
    fourth.show_message_location("?", "Murs", "Folder", "Mur", "Material");
    EXPECT_EQ(fourth.reponse(), QMessageBox::Cancel);
    // Centres are whole pixels, so rounding can put each axis off by one: 1 + 1 gives the 2
    // allowed.
    EXPECT_LE(
        (centre - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength(),
        2);

    MessageLocation fifth;
    when_shown([](QWidget *shown) { button(shown, "quit")->click(); });
    fifth.show_message_location("?", "Murs", "Folder", "Mur", "Material");
    EXPECT_EQ(fifth.reponse(), QMessageBox::Cancel);
}

// A responder belongs to the class, not to one dialog, so each is set back to null after use; left
// in place, it would answer for dialogs in later tests.
TEST(PasteQuestions, RespondersAnswerWithoutShowing)
{
    // The value returned here becomes the dialog's answer, and the dialog must not be visible
    // while the responder runs.
    MessageExisting::set_responder([](MessageExisting &dialog) {
        EXPECT_FALSE(dialog.isVisible());
        return QMessageBox::NoAll;
    });
    MessageExisting existing;
    existing.show_message_existing("?", "M", "R", "D");
    EXPECT_EQ(existing.reponse(), QMessageBox::NoAll);
    MessageExisting::set_responder(nullptr);

    MessageChildren::set_responder([](MessageChildren &dialog) {
        // The tick passed to the show call must already be on the box when the responder runs, or
        // this would give No.
        dialog.no_clicked(); // the box is ticked: NoAll
        return dialog.reponse();
    });
    MessageChildren children;
    children.show_message_children("?", "Oui", "Non", true, 1, 2);
    EXPECT_EQ(children.reponse(), QMessageBox::NoAll);
    MessageChildren::set_responder(nullptr);

    // A responder that returns NoButton has chosen nothing, and the dialog has to turn that into
    // Cancel.
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::NoButton; });
    MessageLocation location;
    location.show_message_location("?", "A", "Folder", "B", "Material");
    EXPECT_EQ(location.reponse(), QMessageBox::Cancel);
    MessageLocation::set_responder(nullptr);
}
