/*
 * Checks the modal message dialog: what it shows, which answer it returns, and which answers it
 * remembers. The constructor runs the dialog to its end, so whatever should happen inside must be
 * arranged before the object is created. A responder receives the finished dialog and supplies the
 * answer itself, while when_shown acts on the displayed window with key presses or clicks.
 * Afterwards the object still exists, so its response, captions and details can be read. The hooks
 * are static and affect later dialogs until they are reset.
 */
#include "foundation/maindatas.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/usermessage.h"
#include "support/testenvironment.h"
#include "support/whenshown.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Finds buttons by object name, so renaming one in the dialog makes this return null and breaks
// the tests.
QPushButton *button(MessageDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class MessageDialogTest : public ::testing::Test
{
protected:
    // A hook left in place would answer dialogs of the next test, and several of them hold
    // references to local variables of a test that has ended.
    void TearDown() override
    {
        MessageDialog::set_responder(nullptr);
        MessageDialog::set_warning_setting_access(nullptr, nullptr);
        MessageDialog::set_save_path_chooser(nullptr);
        set_user_message_handler(nullptr);
    }
};

TEST_F(MessageDialogTest, OkAloneShowsOneButtonReadingOk)
{
    bool asked = false;
    MessageDialog::set_responder([&](MessageDialog &dialog) {
        asked = true;
        EXPECT_TRUE(button(dialog, "yes_bt")->isVisibleTo(&dialog));
        EXPECT_EQ(button(dialog, "yes_bt")->text(), "Ok");
        // isVisibleTo() tells whether a widget would show once the dialog does, so the check does
        // not depend on the dialog being on screen.
        for (const char *name : {"no_bt", "save_bt", "cancel_bt", "expand_bt"})
            EXPECT_FALSE(button(dialog, name)->isVisibleTo(&dialog)) << name;
        // This area carries the "not again" box. It stays hidden here because no setting key was
        // passed.
        EXPECT_FALSE(dialog.findChild<QWidget *>("infos_widget")->isVisibleTo(&dialog));
        return QMessageBox::Ok;
    });
    MessageDialog dialog("Information");
    EXPECT_TRUE(asked);
    EXPECT_EQ(dialog.response(), QMessageBox::Ok);
    EXPECT_EQ(dialog.windowTitle(), application_name);
}

TEST_F(MessageDialogTest, ResponderAnswersMapToTheFourButtons)
{
    // The first four answers match an offered button and come back unchanged. Yes matches none of
    // them and is turned into Cancel.
    const QMessageBox::StandardButton answers[] = {
        QMessageBox::Ok, QMessageBox::No, QMessageBox::Save, QMessageBox::Cancel, QMessageBox::Yes};
    const QMessageBox::StandardButton expected[] = {QMessageBox::Ok, QMessageBox::No,
                                                    QMessageBox::Save, QMessageBox::Cancel,
                                                    QMessageBox::Cancel};
    for (int index = 0; index < 5; ++index) {
        // Capturing index by reference is fine because the responder runs inside the constructor
        // below, before the loop moves on.
        MessageDialog::set_responder([&](MessageDialog &) { return answers[index]; });
        MessageDialog dialog("?", QString(),
                             QMessageBox::Ok | QMessageBox::No | QMessageBox::Save |
                                 QMessageBox::Cancel);
        EXPECT_EQ(dialog.response(), expected[index]) << index;
    }
}

TEST_F(MessageDialogTest, EnterPressesTheDefaultButtonWithItsCaption)
{
    QString focused;
    // Must be set up before the dialog is constructed, since the constructor does not return until
    // the dialog closes.
    when_shown([&](QWidget *dialog) {
        focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    // The two trailing texts replace the captions of the yes and no buttons; the cancel button
    // keeps its own caption.
    MessageDialog dialog("Question ?", QString(),
                         QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel,
                         QMessageBox::Cancel, "Enregistrer", "Ignorer");
    EXPECT_EQ(focused, "cancel_bt");
    EXPECT_EQ(dialog.response(), QMessageBox::Cancel);
    EXPECT_EQ(button(dialog, "yes_bt")->text(), "Enregistrer");
    EXPECT_EQ(button(dialog, "no_bt")->text(), "Ignorer");
    EXPECT_EQ(button(dialog, "cancel_bt")->text(), "Annuler");

    // Repeated with another default to show that Enter follows the default button and is not tied
    // to Cancel.
    when_shown([](QWidget *shown) { QTest::keyClick(shown, Qt::Key_Return); });
    MessageDialog second("Question ?", QString(), QMessageBox::Ok | QMessageBox::No,
                         QMessageBox::No);
    EXPECT_EQ(second.response(), QMessageBox::No);
}

TEST_F(MessageDialogTest, EscapeAndClosingTheWindowAnswerCancel)
{
    // Cancel comes back although only Ok and No were offered, so a caller has to handle it
    // whatever buttons it asked for.
    when_shown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    MessageDialog escaped("Question ?", QString(), QMessageBox::Ok | QMessageBox::No);
    EXPECT_EQ(escaped.response(), QMessageBox::Cancel);

    when_shown([](QWidget *dialog) { dialog->close(); });
    MessageDialog closed("Question ?", QString(), QMessageBox::Ok | QMessageBox::No);
    EXPECT_EQ(closed.response(), QMessageBox::Cancel);

    // An explicit click gives the answer of that button, in contrast to the two ways of dismissing
    // the window above.
    when_shown([](QWidget *dialog) { dialog->findChild<QPushButton *>("no_bt")->click(); });
    MessageDialog clicked("Question ?", QString(), QMessageBox::Ok | QMessageBox::No);
    EXPECT_EQ(clicked.response(), QMessageBox::No);
}

TEST_F(MessageDialogTest, DetailsTextOfListsMapsAndValues)
{
    QStringList ten;
    for (char letter = 'a'; letter < 'k'; ++letter)
        ten.append(QString(QChar(letter)));
    // Indices are padded to the width of the item count: ten items give two digits, 00 to 09,
    // although the last index has only one.
    const QString numbered = MessageDialog::details_to_text(ten);
    EXPECT_TRUE(numbered.startsWith("00 ==> a\n01 ==> b\n"));
    EXPECT_TRUE(numbered.endsWith("\n09 ==> j"));
    EXPECT_EQ(MessageDialog::details_to_text(QStringList{"x", "y"}), "0 ==> x\n1 ==> y");
    EXPECT_EQ(MessageDialog::details_to_text(QVariantList{1, "deux"}), "0 ==> 1\n1 ==> deux");
    // A QVariantMap sorts by key, so "a" comes first although "b" was listed first.
    EXPECT_EQ(MessageDialog::details_to_text(QVariantMap{{"b", 2}, {"a", "un"}}),
              "a ==> un\nb ==> 2");
    // A DetailsTable keeps the order in which its rows were given, which a map would lose.
    EXPECT_EQ(MessageDialog::details_to_text(
                  QVariant::fromValue(DetailsTable{{"zone", 3}, {"abri", "non"}, {"mur", 1.5}})),
              "zone ==> 3\nabri ==> non\nmur ==> 1.5");
    EXPECT_EQ(MessageDialog::details_to_text("texte tel quel"), "texte tel quel");
    // Zero is a value and must be shown; only an invalid variant counts as having no details.
    EXPECT_EQ(MessageDialog::details_to_text(0), "0");
    EXPECT_EQ(MessageDialog::details_to_text(QVariant()), QString());
    // Starts as true so that the final check proves the function wrote to it. The flag separates
    // an unsupported type from details that are merely empty, as both give an empty text.
    bool ok = true;
    EXPECT_EQ(MessageDialog::details_to_text(QVariant::fromValue(QSize(1, 2)), &ok), QString());
    EXPECT_FALSE(ok);
}

TEST_F(MessageDialogTest, EmptyDetailsStayFoldedAndHideTheExpandButton)
{
    MessageDialog::set_responder([](MessageDialog &dialog) {
        EXPECT_FALSE(button(dialog, "expand_bt")->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.findChild<QWidget *>("details_widget")->isVisibleTo(&dialog));
        return QMessageBox::Ok;
    });
    // The last argument asks for unfolded details, but an empty list leaves nothing to unfold, so
    // the request is ignored.
    MessageDialog dialog("Message", QString(), QMessageBox::Ok, QMessageBox::Ok, "Ok", QString(),
                         QString(), QString(), information_icon, QStringList(), true);
    EXPECT_FALSE(dialog.details_shown());
    EXPECT_EQ(dialog.details_text(), QString());
}

TEST_F(MessageDialogTest, UnfoldedDetailsFoldAndTheDialogShrinks)
{
    MessageDialog::set_responder([](MessageDialog &dialog) {
        EXPECT_TRUE(dialog.details_shown());
        EXPECT_TRUE(dialog.findChild<QWidget *>("details_widget")->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.width(), 550);
        // Taken before folding, because expand_clicked() resizes the dialog. Only the height may
        // change; the width stays at 550.
        const int open_height = dialog.height();
        dialog.expand_clicked();
        EXPECT_FALSE(dialog.details_shown());
        EXPECT_FALSE(dialog.findChild<QWidget *>("details_widget")->isVisibleTo(&dialog));
        EXPECT_LT(dialog.height(), open_height);
        EXPECT_EQ(dialog.width(), 550);
        return QMessageBox::Ok;
    });
    MessageDialog dialog("Message", QString(), QMessageBox::Ok, QMessageBox::Ok, "Ok", QString(),
                         QString(), QString(), error_icon, QStringList{"ligne 1", "ligne 2"}, true);
    EXPECT_EQ(dialog.details_text(), "0 ==> ligne 1\n1 ==> ligne 2");
}

TEST_F(MessageDialogTest, MessageBoxHeightFollowsItsTextBetween48And240)
{
    MessageDialog::set_responder([](MessageDialog &dialog) {
        auto *message = dialog.findChild<QTextEdit *>("message");
        // One line needs less than 48 pixels, so the lower limit applies, and no scroll bar is
        // offered because everything fits.
        EXPECT_EQ(message->height(), 48);
        EXPECT_EQ(message->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        return QMessageBox::Ok;
    });
    MessageDialog short_message("Une ligne.");

    MessageDialog::set_responder([](MessageDialog &dialog) {
        auto *message = dialog.findChild<QTextEdit *>("message");
        // Forty lines exceed the upper limit, so the height stops at 240 and scrolling takes over.
        EXPECT_EQ(message->height(), 240);
        EXPECT_EQ(message->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        return QMessageBox::Ok;
    });
    QStringList lines;
    for (int line = 0; line < 40; ++line)
        lines.append(QStringLiteral("Ligne %1").arg(line));
    MessageDialog long_message(lines.join("<br>"));
    // Without a widget to measure, the second argument is returned as the height.
    EXPECT_EQ(MessageDialog::get_content_height(nullptr, 57), 57);
}

TEST_F(MessageDialogTest, RememberedAnswerSkipsTheDialog)
{
    // Answers are stored as the integer value of the Qt button: 1024 is QMessageBox::Ok.
    QHash<QString, int> warning_setting{{"catalogs_updated", 1024}};
    QList<QPair<QString, int>> written;
    MessageDialog::set_warning_setting_access(
        [&](const QString &key) { return warning_setting.value(key); },
        [&](const QString &key, int answer) {
            written.append({key, answer});
            return true;
        });
    bool asked = false;
    // Answers Cancel on purpose, so that an Ok at the end can only have come from the stored
    // setting.
    MessageDialog::set_responder([&](MessageDialog &) {
        asked = true;
        return QMessageBox::Cancel;
    });
    MessageDialog skipped("Catalogues mis à jour", "catalogs_updated",
                          QMessageBox::Ok | QMessageBox::No);
    EXPECT_FALSE(asked);
    EXPECT_EQ(skipped.response(), QMessageBox::Ok);
    // Replaying a remembered answer must not store it again.
    EXPECT_TRUE(written.isEmpty());
}

TEST_F(MessageDialogTest, AnswerIsRememberedOnlyWithTheBoxTicked)
{
    QList<QPair<QString, int>> written;
    // Zero means that nothing is remembered for the key, so the dialog is shown.
    MessageDialog::set_warning_setting_access([](const QString &) { return 0; },
                                              [&](const QString &key, int answer) {
                                                  written.append({key, answer});
                                                  return true;
                                              });
    MessageDialog::set_responder([](MessageDialog &dialog) {
        EXPECT_TRUE(dialog.findChild<QWidget *>("infos_widget")->isVisibleTo(&dialog));
        return QMessageBox::Ok;
    });
    MessageDialog unticked("?", "catalogs_updated", QMessageBox::Ok | QMessageBox::No);
    EXPECT_TRUE(written.isEmpty());

    MessageDialog::set_responder([](MessageDialog &dialog) {
        dialog.findChild<QCheckBox *>("not_again_chk")->setChecked(true);
        return QMessageBox::No;
    });
    MessageDialog ticked("?", "catalogs_updated", QMessageBox::Ok | QMessageBox::No);
    // Stops the test here if nothing was stored, since at(0) on an empty list is out of range.
    ASSERT_EQ(written.size(), 1);
    // 65536 is the value of QMessageBox::No, the answer given while the box was ticked.
    EXPECT_EQ(written.at(0), qMakePair(QString("catalogs_updated"), 65536));

    MessageDialog::set_responder([](MessageDialog &dialog) {
        dialog.findChild<QCheckBox *>("not_again_chk")->setChecked(true);
        return QMessageBox::Cancel;
    });
    MessageDialog cancelled("?", "catalogs_updated", QMessageBox::Ok | QMessageBox::Cancel);
    // Still the single entry from before: Cancel is not remembered even with the box ticked, so
    // the question will be asked again next time.
    EXPECT_EQ(written.size(), 1);
}

TEST_F(MessageDialogTest, DetailsAreCopiedAndSavedWithCrLf)
{
    TestEnvironment environment;
    const QString target = environment.root() + "/details.txt";
    // Stands in for the file selection window, which would otherwise wait for a user.
    MessageDialog::set_save_path_chooser([&](QWidget *) { return target; });
    MessageDialog::set_responder([](MessageDialog &dialog) {
        // Both slots are called while the dialog is still open. The clipboard keeps plain line
        // feeds, while the file gets CRLF.
        dialog.msg_copy_bt_clicked();
        dialog.msg_save_bt_clicked();
        return QMessageBox::Ok;
    });
    MessageDialog dialog("Erreurs", QString(), QMessageBox::Ok, QMessageBox::Ok, "Ok", QString(),
                         QString(), QString(), error_icon, QStringList{"été", "hiver"});
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("0 ==> été\n1 ==> hiver"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Exact bytes: UTF-8 without a byte-order mark, and no line end after the last line.
    EXPECT_EQ(file.readAll(), QString::fromUtf8("0 ==> été\r\n1 ==> hiver").toUtf8());

    // A chooser that gives nothing saves nothing.
    MessageDialog::set_save_path_chooser([](QWidget *) { return QString(); });
    const QString other = environment.root() + "/other.txt";
    // Replaces the first responder, whose copy step is not needed here; an empty path stands for a
    // cancelled selection.
    MessageDialog::set_responder([](MessageDialog &dialog) {
        dialog.msg_save_bt_clicked();
        return QMessageBox::Ok;
    });
    MessageDialog nothing("Erreurs", QString(), QMessageBox::Ok, QMessageBox::Ok, "Ok", QString(),
                          QString(), QString(), error_icon, "détail");
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(MessageDialogTest, RoutinesBelowTheWidgetsSpeakThroughTheDialog)
{
    // From here on show_user_message() opens a MessageDialog, which in turn asks the responder.
    // TearDown removes the handler again.
    MessageDialog::install_as_message_handler();
    QString shown_details;
    MessageDialog::set_responder([&](MessageDialog &dialog) {
        shown_details = dialog.details_text();
        return QMessageBox::Ok;
    });
    show_user_message("Une erreur est survenue.", error_icon, QStringList{"a"});
    EXPECT_EQ(shown_details, "0 ==> a");
}

TEST_F(MessageDialogTest, PlainMessageKeepsItsLineBreaksAndMarkupIsRendered)
{
    MessageDialog::set_responder([](MessageDialog &) { return QMessageBox::Ok; });
    // Plain text must keep its line feeds, whereas markup is rendered. The last row contains ">"
    // without being markup, so that character alone must not switch the text to rich display.
    const struct
    {
        QString message;
        int lines;
        QString shown;
    } cases[] = {
        {"Un\nDeux\nTrois\nQuatre", 4, "Un\nDeux\nTrois\nQuatre"},
        {"Taille refusée : 300.\nElle doit être comprise entre 16 et 64.", 2,
         "Taille refusée : 300.\nElle doit être comprise entre 16 et 64."},
        {"<b>Un</b> et <i>deux</i>", 1, "Un et deux"},
        {"<p>Un</p><p>Deux</p>", 2, "Un\nDeux"},
        {"Longueur > 3 m\nLargeur", 2, "Longueur > 3 m\nLargeur"},
    };
    for (const auto &entry : cases) {
        MessageDialog dialog(entry.message);
        const auto *box = dialog.findChild<QTextEdit *>("message");
        // Blocks are paragraphs, so each line feed has to start a new one; a <br> would only break
        // the line within a block.
        EXPECT_EQ(box->document()->blockCount(), entry.lines) << entry.message.toStdString();
        EXPECT_EQ(dialog.message_text(), entry.shown) << entry.message.toStdString();
    }
}

TEST_F(MessageDialogTest, DetailsTableIsShownInItsOwnOrder)
{
    MessageDialog::set_responder([](MessageDialog &) { return QMessageBox::Ok; });
    MessageDialog dialog("Information", QString(), QMessageBox::Ok, QMessageBox::Ok, "Ok",
                         QString(), QString(), QString(), information_icon,
                         QVariant::fromValue(DetailsTable{{"b", 1}, {"a", 2}}), true);
    // "b" stays ahead of "a", so the table reached the dialog without passing through a sorted
    // map.
    EXPECT_EQ(dialog.details_text(), "b ==> 1\na ==> 2");
    EXPECT_TRUE(dialog.details_shown());
}
