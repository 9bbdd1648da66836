// Opening a manual on a desktop session, where Qt's own opening (QDesktopServices) hands the
// file to xdg-open and takes its start for an answer: the program waits for xdg-open's own
// answer, which the offscreen platform of the other tests never asks for.

#include "mainwindow/dialoganswers.h"
#include "support/languageguard.h"
#include "support/openedfiles.h"
#include "support/testenvironment.h"

#include "foundation/maindatas.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/usermessage.h"
#include "mainwindow/mainwindow.h"

#include <gtest/gtest.h>

// xdg-open on a computer without a PDF reader ends with 3: the user is told, with where the
// manual lies, instead of nothing happening.
TEST(DesktopOpening, TheHelpTellsWhenNoProgramOpensTheManual)
{
    TestEnvironment environment;
    environment.install_sample();
    environment.load_main_datas();
    LanguageGuard french{"FR"};
    DialogAnswers answers;
    MessageDialog::install_as_message_handler();
    Mainwindow main(false, true);
    ASSERT_FALSE(main.start_failed());
    answers.messages.clear();
    const QString manual = qly_folder_path + QStringLiteral("help/Mode d'emploi.pdf");
    {
        OpenedFiles no_reader(OpenedFiles::nothing_opens);
        main.app_aide();
        EXPECT_EQ(no_reader.paths(), QStringList{manual});
    }
    set_user_message_handler(nullptr);
    EXPECT_EQ(answers.messages,
              QStringList{QStringLiteral("Aucun programme de cet ordinateur n'a pu ouvrir le "
                                         "manuel. Ouvrez-le avec un lecteur de PDF, il se trouve "
                                         "ici\u00a0: ") +
                          manual});
}
