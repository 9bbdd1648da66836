/*
 * Drives UpdateManager through the version check, the download and the launch of an installer. The
 * fixture serves the version file and the installer from a local server, answers message boxes
 * from a queue, and replaces closing, starting and ending by functions that write to steps, where
 * a test reads their order. The server runs on the test's own thread, so the event loop has to
 * turn while a download is awaited. Messages are compared word for word with the French texts, so
 * rewording one in the program means changing it here.
 */
#include "support/updatemanager.h"

#include "support/downloader.h"
#include "support/localhttpserver.h"
#include "support/recordedmessages.h"
#include "support/supportforms.h"
#include "support/testenvironment.h"

#include "foundation/maindatas.h"
#include "foundation/ui/messagedialog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Answers the message boxes in turn (No once the list is used up) and records them.
class Answers
{
public:
    Answers()
    {
        // The responder captures this object, hence its removal in the destructor. Each box adds
        // one entry to both lists, so the same index in messages and details belongs to the same
        // box.
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            details.append(dialog.details_text());
            return queue.isEmpty() ? QMessageBox::No : queue.takeFirst();
        });
    }
    ~Answers() { MessageDialog::set_responder(nullptr); }

    QList<QMessageBox::StandardButton> queue;
    QStringList messages;
    QStringList details;
};

// A manager aimed at the local server, in an environment with a user folder; starting the
// installer and ending the program are recorded instead of done.
class UpdateManagerTest : public ::testing::Test
{
protected:
    UpdateManagerTest()
    {
        environment.make_host_documents();
        // The load comes after the documents folder is made, so that it runs with the folder in
        // place, and before the tests use app_update_path.
        environment.load_main_datas();
        manager.version_address = server.address("/version.txt");
        manager.downloader->address = server.address("/installer");
        manager.installer_runnable = true;
        // Returning close_answer lets a test play the user who refuses to close the program.
        manager.close_program = [this] {
            steps.append("close");
            return close_answer;
        };
        manager.start_installer = [this](const QString &path, QString *) {
            steps.append("start " + QFileInfo(path).fileName());
            return true;
        };
        manager.end_program = [this] { steps.append("end"); };
    }
    ~UpdateManagerTest() override { load_main_datas(); }

    void serve_version(const QString &version, const QByteArray &sum)
    {
        // The blank line and the spaces around the version are deliberate: the tests using this
        // body expect the version to be found all the same.
        server.set_body("/version.txt", "x\n\n  " + version.toUtf8() + "  \n" + sum + "\n");
    }
    QString installer_path(const QString &version) const
    {
        return app_update_path + "/Tarvelo - Quillory - " + version + ".exe";
    }
    void write_installer(const QString &version, const QByteArray &content)
    {
        QFile file(installer_path(version));
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Declared first, so the variables are set before the manager is constructed and restored only
    // after the other members are gone.
    TestEnvironment environment;
    LocalHttpServer server;
    RecordedMessages http_messages;
    Answers answers;
    UpdateManager manager;
    QStringList steps;
    bool close_answer = true;
    // Only the bytes and their hash matter, as no test runs this content.
    const QByteArray installer = QByteArray(2500, 'i');
};

} // namespace

TEST_F(UpdateManagerTest, CheckOutcomesWithMessagesOnAndOff)
{
    const QString checksum = QString::fromLatin1(sha256(installer));
    // The version is expected after a first line: a body with the version alone is an error, and
    // so is a version with letters in it. 2027.0.0.000 counts as the version already installed,
    // and a three-part number such as 2028.0.1 is accepted as newer.
    const struct
    {
        QString body;
        bool offered;
        QString message; // with messages on; empty: none
    } cases[] = {
        {"2027.0.0.001\n", false,
         "Une erreur est survenue lors de la recherche de mise à jour, désolé."},
        {"x\n2028.0.0.beta\n" + checksum + "\n", false,
         "Une erreur est survenue lors de la recherche de mise à jour, désolé."},
        {"x\n2027.0.0.001\n", true, // no checksum: offered all the same
         "La version 2027.0.0.001 est disponible !\nVoulez-vous la télécharger?"},
        {"x\n2027.0.0.000\n" + checksum + "\n", false, "Vous avez déjà la dernière version !"},
        {"x\n2027.0.0.001\n" + checksum + "\n", true,
         "La version 2027.0.0.001 est disponible !\nVoulez-vous la télécharger?"},
        {"x\n2028.0.1\n" + checksum + "\n", true,
         "La version 2028.0.1 est disponible !\nVoulez-vous la télécharger?"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.body.toStdString());
        server.set_body("/version.txt", test.body.toUtf8());
        for (const bool message : {true, false}) {
            answers.messages.clear();
            // The queue is empty, so each offer is declined, yet the result is true: it tells that
            // a version was offered, not that the user took it.
            EXPECT_EQ(manager.get_update_version(message), test.offered);
            // An offer is a question and appears even with messages off; errors and the news of
            // being up to date appear only with messages on.
            if (message || test.offered) {
                ASSERT_EQ(answers.messages.size(), 1);
                EXPECT_EQ(answers.messages.first(), test.message);
            } else {
                EXPECT_TRUE(answers.messages.isEmpty());
            }
        }
    }
    // Declining left the update folder as it was.
    EXPECT_TRUE(QDir(app_update_path).isEmpty());
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(UpdateManagerTest, UnreachableServerIsSilentAtStart)
{
    // The server was given no answer for this path and replies 404.
    manager.version_address = server.address("/absent");
    EXPECT_FALSE(manager.get_update_version(false));
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_FALSE(manager.get_update_version(true));
    // Index 0 is the message of the second call, since the first one added none. With value() a
    // missing message fails the comparison instead of stopping the program.
    EXPECT_EQ(answers.messages.value(0),
              "Une erreur est survenue lors de la recherche de mise à jour, désolé.");
}

TEST_F(UpdateManagerTest, InstallerAlreadyThereIsOfferedOnlyWhenItMatches)
{
    serve_version("2027.0.0.001", sha256(installer));
    write_installer("2027.0.0.001", installer);
    // With a file whose hash matches, the question is about installing, not downloading. The empty
    // queue answers No, so nothing starts.
    EXPECT_TRUE(manager.get_update_version(false));
    EXPECT_EQ(answers.messages.value(0),
              "La version 2027.0.0.001 est disponible !\nVoulez-vous l'installer?");
    EXPECT_TRUE(QFileInfo::exists(installer_path("2027.0.0.001")));

    // A file of that name that is not the named installer is downloaded anew, never offered.
    write_installer("2027.0.0.001", "something else");
    answers.messages.clear();
    EXPECT_TRUE(manager.get_update_version(false));
    EXPECT_EQ(answers.messages.value(0),
              "La version 2027.0.0.001 est disponible !\nVoulez-vous la télécharger?");
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(UpdateManagerTest, AcceptedDownloadClosesTheProgramThenStartsTheInstaller)
{
    serve_version("2027.0.0.001", sha256(installer));
    server.set_body("/installer", installer);
    answers.queue = {QMessageBox::Ok, QMessageBox::Ok}; // download, then install
    // The spy is made before the check that starts the download, so the signal cannot come before
    // anyone listens.
    QSignalSpy complete(manager.downloader, &Downloader::download_complete);
    EXPECT_TRUE(manager.get_update_version(true));
    // This wait also runs the event loop that lets the local server send the installer.
    ASSERT_TRUE(complete.wait(20000));
    ASSERT_TRUE(manager.downloader->wait(5000));
    QCoreApplication::processEvents(); // the queued completion reaches the manager

    ASSERT_EQ(answers.messages.size(), 2);
    EXPECT_EQ(answers.messages.at(1), "La version 2027.0.0.001 est prête à être installé!\n"
                                      "Voulez-vous lancer l'installation?");
    // The order matters: the program is closed before the installer starts, and ends only after
    // it.
    EXPECT_EQ(steps, QStringList({"close", "start Tarvelo - Quillory - 2027.0.0.001.exe", "end"}));
    EXPECT_FALSE(manager.isVisible());
    EXPECT_TRUE(QFileInfo::exists(installer_path("2027.0.0.001")));
}

// An installer that cannot be checked (the version file gives no SHA-256), or that this system
// cannot run, is downloaded but never started: the user is told where it lies, after the
// download and at the next check.
TEST_F(UpdateManagerTest, AnInstallerThatIsNotStartedIsToldWhereItLies)
{
    // Each case has one obstacle only: the first could run but has no hash to check against, the
    // second has the right hash but cannot run here.
    const struct
    {
        QByteArray sum;
        bool runnable;
        QString why;
    } cases[] = {
        {"", true,
         "Le fichier de version ne donne pas son empreinte SHA-256 : l'installateur ne peut pas "
         "être vérifié, il n'est donc pas lancé."},
        {sha256(installer), false, "Ce système ne peut pas lancer cet installateur."},
    };
    server.set_body("/installer", installer);
    const QString where =
        "\nIl se trouve dans : " + QDir::toNativeSeparators(installer_path("2027.0.0.001"));
    for (const auto &test : cases) {
        SCOPED_TRACE(test.why.toStdString());
        // Without this the file left by the first case would match in the second, and no download
        // would take place.
        QFile::remove(installer_path("2027.0.0.001"));
        answers.messages.clear();
        manager.installer_runnable = test.runnable;
        serve_version("2027.0.0.001", test.sum);
        // Only the download is a question here. The second Ok would accept an install question if
        // one came, and the empty steps below show that none did.
        answers.queue = {QMessageBox::Ok, QMessageBox::Ok}; // download, then anything asked
        QSignalSpy complete(manager.downloader, &Downloader::download_complete);
        EXPECT_TRUE(manager.get_update_version(false));
        ASSERT_TRUE(complete.wait(20000));
        ASSERT_TRUE(manager.downloader->wait(5000));
        QCoreApplication::processEvents();
        ASSERT_EQ(answers.messages.size(), 2);
        EXPECT_EQ(answers.messages.at(1),
                  "La version 2027.0.0.001 a été téléchargée. " + test.why + where);
        EXPECT_TRUE(QFileInfo::exists(installer_path("2027.0.0.001")));

        answers.queue = {QMessageBox::Ok};
        EXPECT_TRUE(manager.get_update_version(false));
        // Index 2 because the list still holds the two messages of the download.
        EXPECT_EQ(answers.messages.at(2), "La version 2027.0.0.001 est disponible !\n"
                                          "Son installateur est déjà téléchargé. " +
                                              test.why + where);
        // Launching directly is refused too, so the rule does not rest on the check alone.
        EXPECT_FALSE(manager.launch_install());
        EXPECT_TRUE(steps.isEmpty());
    }
}

TEST_F(UpdateManagerTest, LaunchStopsWhenTheInstallerCannotBeTrusted)
{
    // Setting the hash and path by hand puts the manager in the state after a download, without a
    // server.
    manager.downloader->update_sha256 = sha256(installer);
    manager.downloader->update_file_path = installer_path("2027.0.0.001");

    // Missing.
    EXPECT_FALSE(manager.launch_install());
    EXPECT_EQ(answers.messages.value(0),
              "Le fichier de la mise à jour téléchargé n'a pas été trouvé, désolé.");
    EXPECT_EQ(answers.details.value(0), "not check_setup()");

    // Changed since its download: removed, never started.
    write_installer("2027.0.0.001", "tampered");
    EXPECT_FALSE(manager.launch_install());
    // Messages are not cleared between the stages of this test, so the second one has index 1.
    EXPECT_EQ(answers.messages.value(1),
              "Le fichier de la mise à jour téléchargé n'est pas valide, désolé.");
    EXPECT_FALSE(QFileInfo::exists(installer_path("2027.0.0.001")));

    // The user keeps the program open: no start.
    write_installer("2027.0.0.001", installer);
    close_answer = false;
    EXPECT_FALSE(manager.launch_install());
    // The program was asked to close and refused, so neither a start nor an end follows.
    EXPECT_EQ(steps, QStringList({"close"}));

    // A platform that cannot run it: nothing closes.
    steps.clear();
    manager.installer_runnable = false;
    EXPECT_FALSE(manager.launch_install());
    EXPECT_TRUE(steps.isEmpty());
    // The installer is valid this time, and the details give its path so that the user can find
    // it.
    EXPECT_EQ(answers.details.last(), installer_path("2027.0.0.001"));
}

TEST_F(UpdateManagerTest, FailedStartIsToldAndTheClosedProgramEnds)
{
    manager.downloader->update_sha256 = sha256(installer);
    manager.downloader->update_file_path = installer_path("2027.0.0.001");
    write_installer("2027.0.0.001", installer);
    // This replacement writes nothing to steps, and gives its reason through the pointer, which
    // should turn up in the details of the message.
    manager.start_installer = [](const QString &, QString *error) {
        *error = "refused";
        return false;
    };
    EXPECT_FALSE(manager.launch_install());
    EXPECT_EQ(answers.messages.value(0),
              "Une erreur est survenue lors du lancement de la mise à jour, désolé.");
    EXPECT_EQ(answers.details.value(0), "refused");
    // The program has already closed when the start fails, so it must still end.
    EXPECT_EQ(steps, QStringList({"close", "end"}));
}

TEST_F(UpdateManagerTest, WithoutUserFolderThePrivateTemporaryFolderIsUsed)
{
    app_update_path.clear();
    const QString folder = manager.update_folder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.startsWith(QDir::tempPath()));
    // QDir takes an empty path as the current folder, so this catches a folder that silently fell
    // back to it.
    EXPECT_NE(QDir(folder).canonicalPath(), QDir::current().canonicalPath());
    // The masked bits must all be clear: a folder with mode 0700 passes, one with 0755 fails
    // because group and others can read it.
    EXPECT_EQ(QFileInfo(folder).permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFileDevice::Permissions());
    EXPECT_EQ(manager.update_folder(), folder); // one folder for the run

    serve_version("2027.0.0.001", sha256(installer));
    EXPECT_TRUE(manager.get_update_version(false));
    // The offer was declined, yet the target path is already set, which shows the private folder
    // being used without a download.
    EXPECT_EQ(manager.downloader->update_file_path,
              QDir(folder).filePath("Tarvelo - Quillory - 2027.0.0.001.exe"));
}

TEST_F(UpdateManagerTest, CheckDuringADownloadOffersNothing)
{
    serve_version("2027.0.0.001", sha256(installer));
    // The header announces 2500 bytes but only 1000 come and the connection stays open, which
    // holds the download in progress for the second check.
    server.set_body("/installer", installer.left(1000), installer.size(),
                    LocalHttpServer::Ending::stall);
    answers.queue = {QMessageBox::Ok};
    QSignalSpy progress(manager.downloader, &Downloader::progress_updated);
    EXPECT_TRUE(manager.get_update_version(false));
    ASSERT_TRUE(progress.wait(10000));

    // False although the server names a newer version: the running download is reported in place
    // of an offer.
    EXPECT_FALSE(manager.get_update_version(true));
    EXPECT_EQ(answers.messages.last(), "Le téléchargement de la mise à jour est déjà en cours.");
    EXPECT_TRUE(steps.isEmpty());
    // Ends the stalled download before the manager and the server are destroyed.
    EXPECT_TRUE(manager.downloader->stop_and_wait(5000));
}

TEST_F(UpdateManagerTest, ProgressWindowShowsWithTheFirstWholePercent)
{
    // The index counts from zero, so index 4998 of 1000000 means 4999 done, or 0.4999 %. Index
    // 5000 means 0.5001 %, which rounds to 1 and shows the window. The rows run in order on one
    // manager, so the last expects the 1 left by the row before.
    const struct
    {
        int index;
        int total;
        int percent;
        bool visible;
    } steps_table[] = {
        {4998, 1000000, 0, false}, // 0.4999 %
        {4999, 1000000, 0, false}, // 0.5 %: halves go to the even neighbour
        {5000, 1000000, 1, true},
        {10, 0, 1, true}, // no size: nothing changes
    };
    // With -1 for both numbers only the text is tested; the first row still finds 0 percent and a
    // hidden window.
    manager.progress_bar_show("12.00 Ko/s", -1, -1);
    EXPECT_EQ(manager.ui->titre_2->text(), "12.00 Ko/s");
    for (const auto &step : steps_table) {
        manager.progress_bar_show(QString(), step.index, step.total);
        EXPECT_EQ(manager.progress_current, step.percent) << step.index;
        EXPECT_EQ(manager.isVisible(), step.visible) << step.index;
    }
    // Ending with the stopped message hides the window and shows that message to the user as it
    // is.
    manager.download_end("2027.0.0.001", Downloader::stopped_message, QString());
    EXPECT_FALSE(manager.isVisible());
    EXPECT_EQ(answers.messages.value(0), Downloader::stopped_message);
}

TEST(UpdateManagerStart, InstallerStartsDirectlyWithoutACommandInterpreter)
{
    TestEnvironment environment;
    const QString folder = environment.make_folder("Update");
    // A name that a command interpreter would split and run in part.
    const QString path = folder + "/Tarvelo - Quillory; touch injected & 2027.0.0.001.exe";
    {
        // The block closes the file before the start: the content is then written out, and Linux
        // refuses to execute a file still open for writing.
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString error;
    ASSERT_TRUE(UpdateManager::start_detached(path, &error)) << error.toStdString();
    // A detached process cannot be waited for, so its trace is polled for at most 50 times 100 ms,
    // about five seconds.
    for (int i = 0; i < 50 && !QFileInfo::exists(folder + "/started"); ++i)
        QThread::msleep(100);
    EXPECT_TRUE(QFileInfo::exists(folder + "/started"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/injected"));
    // The touch in the name would create its file in the working folder of whoever ran it, so both
    // the installer's folder and the test's own are checked.
    EXPECT_FALSE(QFileInfo::exists("injected"));

    EXPECT_FALSE(UpdateManager::start_detached(folder + "/absent.exe", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(UpdateManagerTest, UpdateFolderThatCannotBeMadeIsTold)
{
    serve_version("2027.0.0.001", sha256(installer));
    // A plain file stands where the parent folder should be, so the folder cannot be created,
    // whatever the user's permissions.
    app_update_path = environment.write_file("blocker", "a file") + "/Update";
    EXPECT_FALSE(manager.get_update_version(false));
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_FALSE(manager.get_update_version(true));
    EXPECT_EQ(answers.messages.value(0), "Impossible de préparer le dossier de mise à jour.");
    EXPECT_EQ(answers.details.value(0), "Impossible de créer le dossier : " + app_update_path);
    // The newer version was still taken down.
    EXPECT_EQ(manager.downloader->version_server, "2027.0.0.001");
}
