/*
 * Runs the downloader against a local HTTP server and checks both what it reports and what it
 * leaves on disk. The fixture prepares a run that can succeed: a target path, a version and the
 * SHA-256 of the body the server is to send. Tests then vary the server's answer or these
 * settings, start the worker and read its completion signal, whose arguments are version, message
 * and details. Progress signals tell how far a transfer got. One test checks the progress text
 * alone, with no server.
 */
#include "support/downloader.h"

#include "support/localhttpserver.h"
#include "support/testenvironment.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// One downloader aimed at the local server, writing into the environment's Update folder.
class DownloaderTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the environment can already give a folder
    // and `body` can already be hashed.
    DownloaderTest()
    {
        downloader.update_file_path =
            environment.make_folder("Update") + "/Tarvelo - Quillory - 2027.0.0.001.exe";
        downloader.version_server = "2027.0.0.001";
        downloader.update_sha256 = sha256(body);
    }

    // Runs one download from a path of the server; the completion's three texts.
    QStringList download(const QByteArray &path)
    {
        // The address is set anew for each run, so one test can download several paths with the
        // same downloader.
        downloader.address = server.address(path);
        // The spy is attached before the start, so that even a very quick completion is recorded.
        QSignalSpy complete(&downloader, &Downloader::download_complete);
        downloader.start();
        EXPECT_TRUE(complete.wait(20000)) << "no completion";
        // The completion signal comes from the worker while it is still running; waiting for its
        // end lets the caller read its fields, or start it again.
        EXPECT_TRUE(downloader.wait(5000));
        EXPECT_EQ(complete.size(), 1);
        // Without a completion there is no first entry to read. Callers get an empty list, so they
        // check its size before `at()` or use `value()`, which gives an empty string.
        if (complete.isEmpty())
            return {};
        const QList<QVariant> arguments = complete.first();
        return {arguments.at(0).toString(), arguments.at(1).toString(), arguments.at(2).toString()};
    }

    bool installer_exists() const { return QFileInfo::exists(downloader.update_file_path); }

    TestEnvironment environment;
    LocalHttpServer server;
    Downloader downloader;
    const QByteArray body = QByteArray(3000, 'x') + "end";
};

} // namespace

TEST_F(DownloaderTest, CompleteDownloadIsKeptAndReportsProgress)
{
    server.set_body("/installer", body);
    QSignalSpy progress(&downloader, &Downloader::progress_updated);
    const QStringList outcome = download("/installer");
    EXPECT_EQ(outcome, QStringList({"2027.0.0.001", Downloader::success_message, ""}));
    ASSERT_TRUE(installer_exists());
    EXPECT_EQ(Downloader::file_sha256(downloader.update_file_path), sha256(body));
    EXPECT_TRUE(downloader.installer_verified());
    // The body has 3003 bytes, so at best it arrives as 1024 + 1024 + 955: three signals. The
    // network may cut it smaller, hence a lower bound.
    ASSERT_GE(progress.size(), 3); // chunks of at most 1024 bytes
    // Argument 1 is the bytes received and argument 2 the announced total; both end at 3003.
    EXPECT_EQ(progress.last().at(1).toInt(), body.size());
    EXPECT_EQ(progress.last().at(2).toInt(), body.size());
    EXPECT_FALSE(downloader.in_progress);
    EXPECT_FALSE(downloader.stop_download);
}

TEST_F(DownloaderTest, FailedOutcomesLeaveNoFile)
{
    // Each row is one answer of the server with the outcome it must give. The first announces 3503
    // bytes but sends 3003, so it fails on the size although the checksum given is that of the
    // bytes sent.
    const struct
    {
        const char *name;
        QByteArray answer_body;
        qint64 length;
        LocalHttpServer::Ending ending;
        QByteArray expected_sha256;
        QString message;
        QString details_start;
    } cases[] = {
        // The server closes before the announced size.
        {"short", body, body.size() + 500, LocalHttpServer::Ending::late, sha256(body),
         Downloader::download_error_message, ""},
        {"wrong hash", body, -2, LocalHttpServer::Ending::close, sha256("other"),
         Downloader::download_error_message, "Empreinte SHA-256 incorrecte"},
        // Without a size, a short body is caught by its checksum.
        {"short, no size", body.left(100), -1, LocalHttpServer::Ending::close, sha256(body),
         Downloader::download_error_message, "Empreinte SHA-256 incorrecte"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        server.set_body("/installer", test.answer_body, test.length, test.ending);
        // The rows share one downloader, so the checksum is set for each of them; otherwise the
        // value of the row before would decide the outcome.
        downloader.update_sha256 = test.expected_sha256;
        const QStringList outcome = download("/installer");
        ASSERT_EQ(outcome.size(), 3);
        EXPECT_EQ(outcome.at(1), test.message);
        EXPECT_TRUE(outcome.at(2).startsWith(test.details_start)) << outcome.at(2).toStdString();
        // An empty `details_start` matches any text, so for the first row this is the line that
        // requires some details.
        EXPECT_FALSE(outcome.at(2).isEmpty());
        EXPECT_FALSE(installer_exists());
    }
}

// A version file without a SHA-256: the installer is downloaded and kept, but it does not count
// as verified, so nothing starts it.
TEST_F(DownloaderTest, WithoutAChecksumTheInstallerIsKeptUnverified)
{
    server.set_body("/installer", body);
    downloader.update_sha256.clear();
    const QStringList outcome = download("/installer");
    EXPECT_EQ(outcome, QStringList({"2027.0.0.001", Downloader::success_message, ""}));
    EXPECT_TRUE(installer_exists());
    EXPECT_FALSE(downloader.installer_verified());
}

TEST_F(DownloaderTest, NoResponseIsAnAccessFailure)
{
    // Nothing was set for this path. The refusal gives the access failure text, not the download
    // error that the other failures here end with.
    const QStringList outcome = download("/absent"); // 404
    ASSERT_EQ(outcome.size(), 3);
    EXPECT_EQ(outcome.at(1), Downloader::access_failure_message());
    EXPECT_TRUE(outcome.at(1).contains("Veuillez vous rendre sur le site Veldramont.com"));
    EXPECT_EQ(outcome.at(2), "get_datas_requests() n'a pas retourné une Response");
    EXPECT_FALSE(installer_exists());
}

TEST_F(DownloaderTest, SizeHeaderMissingOrInvalidCountsAsUnknown)
{
    server.set("/installer",
               "HTTP/1.1 200 OK\r\nContent-Length: abc\r\nConnection: close\r\n\r\n" + body);
    // This spy covers only the second half's needs but records both downloads; `last()` below
    // therefore belongs to the second one.
    QSignalSpy progress(&downloader, &Downloader::progress_updated);
    QStringList outcome = download("/installer");
    EXPECT_EQ(outcome.value(1), Downloader::success_message);

    server.set_body("/plain", body, -1);
    outcome = download("/plain");
    EXPECT_EQ(outcome.value(1), Downloader::success_message);
    ASSERT_FALSE(progress.isEmpty());
    // A total of 0 stands for an unknown size, and the time left then shows dashes instead of a
    // number.
    EXPECT_EQ(progress.last().at(2).toInt(), 0);
    EXPECT_TRUE(progress.last().at(0).toString().endsWith("--:--:--"));
}

TEST_F(DownloaderTest, StopRequestEndsAStalledDownload)
{
    // Part of the body, then the server goes silent with the read time-out far away.
    server.set_body("/installer", body.left(2000), body.size(), LocalHttpServer::Ending::stall);
    // `download()` would block until the completion, but this test has to act in the middle of the
    // transfer, so it takes the same steps itself.
    downloader.address = server.address("/installer");
    QSignalSpy progress(&downloader, &Downloader::progress_updated);
    QSignalSpy complete(&downloader, &Downloader::download_complete);
    downloader.start();
    // The first progress signal proves that the transfer is under way, so the stop request reaches
    // a running download and not one still connecting.
    ASSERT_TRUE(progress.wait(10000));
    // The part received is not the installer: it never takes its name.
    EXPECT_FALSE(installer_exists());
    downloader.stop_download = true;
    ASSERT_TRUE(complete.wait(5000)) << "the stop request was not heard";
    EXPECT_EQ(complete.first().at(1).toString(), Downloader::stopped_message);
    EXPECT_TRUE(downloader.wait(5000));
    EXPECT_FALSE(installer_exists());
}

TEST_F(DownloaderTest, UnwritableTargetIsADownloadError)
{
    // A path that goes through a regular file cannot be opened by any user, root included, so the
    // failure does not depend on permissions.
    environment.write_file("blocker", "a file, not a folder");
    downloader.update_file_path = environment.root() + "/blocker/installer.exe";
    server.set_body("/installer", body);
    const QStringList outcome = download("/installer");
    EXPECT_EQ(outcome.value(1), Downloader::download_error_message);
    EXPECT_TRUE(outcome.value(2).startsWith("OSError")) << outcome.value(2).toStdString();
}

// The arguments are bytes received, total bytes and seconds elapsed. In the last case 1 byte in 1
// second leaves 90000 seconds, which is 25 hours and shows as 01:00:00; the speed of 1/1024 Ko/s
// rounds to 0.00.
TEST(DownloaderText, ProgressTextShowsMeanSpeedAndTimeLeft)
{
    // 102400 bytes in 2 seconds make 51200 bytes per second, or 50 Ko/s; the other 102400 bytes
    // need 2 more seconds.
    EXPECT_EQ(Downloader::progress_text(1024 * 100, 1024 * 200, 2.0),
              "50.00 Ko/s - Temps restant estimé : 00:00:02");
    EXPECT_EQ(Downloader::progress_text(1024, 0, 1.0),
              "1.00 Ko/s - Temps restant estimé : --:--:--");
    // With no time elapsed there is no speed to divide by: it shows as zero and the time left as
    // unknown.
    EXPECT_EQ(Downloader::progress_text(1024, 2048, 0.0),
              "0.00 Ko/s - Temps restant estimé : --:--:--");
    // A day and more starts again from 00 hours.
    EXPECT_EQ(Downloader::progress_text(1, 1 + 90000, 1.0),
              "0.00 Ko/s - Temps restant estimé : 01:00:00");
}

TEST_F(DownloaderTest, ReadStallEndsWithADownloadError)
{
    server.set_body("/installer", body.left(2000), body.size(), LocalHttpServer::Ending::stall);
    // The server never ends this answer, so the read time-out has to; it is kept short to fall
    // within the 20 seconds that `download()` waits.
    downloader.read_timeout = 1;
    const QStringList outcome = download("/installer");
    EXPECT_EQ(outcome.value(1), Downloader::download_error_message);
    EXPECT_TRUE(outcome.value(2).startsWith("HTTPError")) << outcome.value(2).toStdString();
    EXPECT_FALSE(installer_exists());
}
