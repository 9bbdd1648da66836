/*
 * Drives the error report viewer over a made-up set of host versions, of which only 2025 has a log
 * at the start. The fixture writes the files first, then creates the data object and the viewer
 * that reads it, and answers message boxes from code. Tests open the viewer, switch versions or
 * change the log on disk, then compare the text, the date label and the file buttons. The viewer
 * does not follow the disk by itself: a change shows after a refresh, a version change or a new
 * opening.
 */
#include "support/errorreport.h"
#include "support/supportforms.h"

#include "host/hostbuilder.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"

#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Three host versions, the log of 2025 written in its Tmp folder; message boxes answered by
// `answer` and recorded.
class ErrorReportTest : public ::testing::Test
{
protected:
    ErrorReportTest()
    {
        for (const char *version : {"2025", "2026", "99"})
            host.add_version(version);
        host.write_registry();
        environment.make_host_documents();
        environment.load_main_datas();
        tmp = environment.make_folder("home/AppData/Local/Veldramont/Tarvelo/2025/Tmp");
        // The same file is named twice: here by its full path, for direct checks, and below
        // relative to the environment, which writes it.
        log = tmp + "/XML-Validation-Error.log";
        environment.write_file("home/AppData/Local/Veldramont/Tarvelo/2025/Tmp/"
                               "XML-Validation-Error.log",
                               "ligne 1\r\nligne 2\r\n");
        datas = std::make_unique<TarveloDatas>(true);
        // The viewer takes the version when it is shown, not when it is built, so a test can still
        // change it before `report_show()`.
        datas->version_tarvelo_current = "2025";
        report = std::make_unique<ErrorReport>(datas.get());
        // The box is answered at the time it appears with the current value of `answer`, so a test
        // can refuse first and accept later.
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            return answer;
        });
    }
    ~ErrorReportTest() override
    {
        // The responder holds a pointer to this fixture; left in place, the next message box would
        // call into a destroyed object.
        MessageDialog::set_responder(nullptr);
        report->hide();
    }

    // The three file buttons; the refresh button stays enabled, so that a log written later
    // can always be looked for.
    bool buttons_enabled() const
    {
        // Returns true when all three are enabled and false otherwise; a mixed state also fails
        // the test, so false can be read as "all disabled".
        const Ui::ErrorReport &ui = *report->ui;
        const bool all = ui.error_edit->isEnabled() && ui.error_open->isEnabled() &&
                         ui.error_delete->isEnabled();
        const bool none = !ui.error_edit->isEnabled() && !ui.error_open->isEnabled() &&
                          !ui.error_delete->isEnabled();
        EXPECT_TRUE(all || none) << "the three file buttons go together";
        EXPECT_TRUE(ui.error_refresh->isEnabled());
        return all;
    }
    // Without a readable log the viewer puts the same text in the report and in the date label,
    // and disables the file buttons.
    void expect_state(const QString &text)
    {
        EXPECT_EQ(report->ui->report->toPlainText(), text);
        EXPECT_EQ(report->ui->error_date->text(), text);
        EXPECT_FALSE(buttons_enabled());
    }

    TestEnvironment environment;
    HostBuilder host{environment};
    LanguageGuard language{"FR"};
    QString tmp;
    QString log;
    // Declared before `report`, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the viewer goes first.
    std::unique_ptr<TarveloDatas> datas;
    std::unique_ptr<ErrorReport> report;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QStringList messages;
};

} // namespace

TEST_F(ErrorReportTest, ShowsTheLogOfTheVersionInUse)
{
    ASSERT_TRUE(report->report_show());
    EXPECT_TRUE(report->isVisible());
    QStringList names;
    for (int i = 0; i < report->ui->version_list->count(); ++i)
        names.append(report->ui->version_list->itemText(i));
    // The list is not in numeric order: 99 stands ahead of 2026.
    EXPECT_EQ(names, QStringList({"99", "2026", "2025"}));
    EXPECT_EQ(report->ui->version_list->currentText(), "2025");
    // The file has "\r\n" line ends; the text widget gives them back as "\n".
    EXPECT_EQ(report->ui->report->toPlainText(), "ligne 1\nligne 2\n");
    EXPECT_TRUE(buttons_enabled());
    EXPECT_EQ(report->ui->error_date->text(),
              "Date : " + QFileInfo(log).lastModified().toString("yyyy/MM/dd HH:mm"));
    EXPECT_EQ(report->report_get_current_path(), log);

    // A version without a log is listed, with its file buttons disabled.
    report->ui->version_list->setCurrentText("2026");
    expect_state("Aucun rapport d'erreurs trouvées.");
    EXPECT_TRUE(report->report_get_current_path().isEmpty());
    // Opening again selects the version in use again.
    EXPECT_TRUE(report->report_show());
    EXPECT_EQ(report->ui->version_list->currentText(), "2025");
}

TEST_F(ErrorReportTest, EmptyOrVanishedLog)
{
    // The log exists but is empty. That is reported as an error, with another text than the one
    // for a missing log.
    environment.write_file("home/AppData/Local/Veldramont/Tarvelo/2025/Tmp/"
                           "XML-Validation-Error.log",
                           "");
    ASSERT_TRUE(report->report_show());
    expect_state("Une erreur est survenue.");

    environment.write_file("home/AppData/Local/Veldramont/Tarvelo/2025/Tmp/"
                           "XML-Validation-Error.log",
                           "x");
    // The selection has not moved; calling the handler directly makes the viewer read the new
    // content.
    EXPECT_TRUE(report->report_version_changed());
    // The file goes away without the viewer knowing, so its buttons are still enabled and their
    // handlers meet a missing file.
    ASSERT_TRUE(QFile::remove(log));
    // The file buttons then do nothing; a refresh shows the no-log state.
    report->report_edit_clicked();
    report->report_open_clicked();
    report->report_delete_clicked();
    // Not even the deletion question is asked, and the old text "x" stays on screen until the
    // refresh.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(report->ui->report->toPlainText(), "x");
    report->ui->error_refresh->click();
    expect_state("Aucun rapport d'erreurs trouvées.");
}

TEST_F(ErrorReportTest, DeletionAsksThenMovesTheLogToTheTrash)
{
    ASSERT_TRUE(report->report_show());
    // A refusal must leave both the file and the viewer as they were.
    answer = QMessageBox::No;
    report->ui->error_delete->click();
    EXPECT_EQ(messages, QStringList({"Voulez-vous supprimer ce rapport ?"}));
    EXPECT_TRUE(QFileInfo::exists(log));
    EXPECT_TRUE(buttons_enabled());

    answer = QMessageBox::Ok;
    report->ui->error_delete->click();
    EXPECT_FALSE(QFileInfo::exists(log));
    expect_state("Aucun rapport d'erreurs trouvées.");
}

TEST_F(ErrorReportTest, NoHostVersionShowsNothing)
{
    // With no data object the viewer has no version to list: it tells so in a message box, returns
    // false and stays hidden.
    ErrorReport empty(nullptr);
    EXPECT_FALSE(empty.report_show());
    EXPECT_FALSE(empty.isVisible());
    EXPECT_EQ(messages, QStringList({"Aucun rapport d'erreurs trouvées."}));
}

// The host makes its Tmp folder and writes its first log while the viewer shows the version
// without one: a refresh finds both.
TEST_F(ErrorReportTest, ALogWrittenLaterInANewFolderIsFoundByARefresh)
{
    // The fixture made a Tmp folder for 2025 only, so at this point neither the folder nor the log
    // of 2026 has been written by the test.
    datas->version_tarvelo_current = "2026";
    ASSERT_TRUE(report->report_show());
    expect_state("Aucun rapport d'erreurs trouvées.");

    environment.write_file("home/AppData/Local/Veldramont/Tarvelo/2026/Tmp/"
                           "XML-Validation-Error.log",
                           "ligne 3\r\n");
    report->ui->error_refresh->click();
    EXPECT_EQ(report->ui->report->toPlainText(), "ligne 3\n");
    EXPECT_TRUE(buttons_enabled());
    EXPECT_TRUE(report->report_get_current_path().endsWith("/2026/Tmp/XML-Validation-Error.log"));
}
