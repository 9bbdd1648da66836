/*
 * Fetches the installer over HTTP on a worker thread and puts it under its target name only after
 * the length and checksum tests have passed. A run creates the folder, waits for the headers,
 * streams the body into a staged file while hashing it, commits that file and reports the outcome
 * through download_complete. The GUI thread and the worker share two atomic flags: stop_download
 * ends a run, in_progress refuses a second one. Path and checksum are copied when a run starts,
 * but version_server is read when it ends, so it must not change in between.
 */
#include "downloader.h"

#include "foundation/fileerrors.h"
#include "foundation/httpresponse.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/stagedfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("all_widget"), QStringLiteral("Downloader"), function, detail});
}

// The file that could not be written and why stand in the message itself.
QString write_failure_message(const QString &path, const QString &reason)
{
    // The outcome messages carry <br> markup, so path and reason are escaped; a & or < in them
    // would otherwise be taken for HTML.
    return Downloader::download_error_message + QStringLiteral("<br>") +
           file_write_failure(QDir::toNativeSeparators(path), reason).toHtmlEscaped();
}

QString two_digits(qint64 value)
{
    // Two is the minimum width: 7 gives "07", while 123 would stay "123".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

const QString Downloader::success_message = QStringLiteral("Téléchargement terminé avec succès.");
const QString Downloader::stopped_message =
    QStringLiteral("Le téléchargement a été stoppé par l'utilisateur.");
const QString Downloader::download_error_message =
    QStringLiteral("Une erreur est survenue lors du téléchargement de la mise à jour.");
const QString Downloader::unexpected_error_message =
    QStringLiteral("Une erreur inattendue est survenue lors du téléchargement.");
const QString Downloader::unknown_error_message =
    QStringLiteral("Une erreur inconnue est survenue lors du téléchargement.");

QString Downloader::access_failure_message()
{
    // The site's domain is the last two labels of the download host.
    QStringList labels = QUrl(url_update()).host().split(QLatin1Char('.'));
    // A host a.b.c loses "a" and leaves "b.c", shown as "B.c"; a host of one or two labels is kept
    // whole.
    while (labels.size() > 2)
        labels.removeFirst();
    QString domain = labels.join(QLatin1Char('.'));
    // An address without a host gives an empty domain, and at(0) must not be called on an empty
    // string.
    if (!domain.isEmpty())
        domain[0] = domain.at(0).toUpper();
    return QStringLiteral("Impossible d'accéder à l'url de téléchargement.<br>"
                          "Un proxy ou un firewall peut bloquer l'accès au fichier.<br>"
                          "Veuillez vous rendre sur le site ") +
           domain + QStringLiteral(" rubrique télécharger !");
}

Downloader::Downloader(QObject *parent) : QThread(parent), address(url_update()) {}

Downloader::~Downloader()
{
    // The thread never outlives its object: a download still running is stopped.
    stop_and_wait(-1);
}

// Returns true once the thread has ended or if it was not running. False means the time ran out:
// the thread is still running and the stop request stays set. A negative time waits without limit,
// which the destructor relies on, since destroying a running QThread is fatal.
bool Downloader::stop_and_wait(int milliseconds)
{
    if (!isRunning())
        return true;
    stop_download = true;
    return milliseconds < 0 ? wait() : wait(static_cast<unsigned long>(milliseconds));
}

bool Downloader::check_setup() const
{
    if (update_file_path.isEmpty()) {
        log_line(QStringLiteral("check_setup"), QStringLiteral("no path"));
        return false;
    }
    if (!QFileInfo::exists(update_file_path)) {
        log_line(QStringLiteral("check_setup"), QStringLiteral("missing : ") + update_file_path);
        return false;
    }
    return true;
}

// The hash reads the file through the device, so a large installer is not loaded into memory at
// once. A read error halfway also gives an empty result, never the sum of a part.
QByteArray Downloader::file_sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

// An empty expected checksum fails here, whereas run() merely skips its comparison in that case. A
// folder at the path fails too, although check_setup() accepts one.
bool Downloader::installer_verified() const
{
    if (update_sha256.isEmpty() || !QFileInfo(update_file_path).isFile())
        return false;
    const QByteArray sum = file_sha256(update_file_path);
    if (sum == update_sha256)
        return true;
    log_line(QStringLiteral("installer_verified"),
             QStringLiteral("SHA-256 mismatch : ") + update_file_path);
    return false;
}

// The speed is the mean since the start. With 1048576 of 4194304 bytes after 2 seconds it is
// 524288 bytes per second, so the text shows 512.00 Ko/s and, for the 3145728 bytes left,
// 00:00:06.
QString Downloader::progress_text(qint64 received, qint64 size, double elapsed_seconds)
{
    const double speed = elapsed_seconds > 0 ? double(received) / elapsed_seconds : 0.0;
    QString remaining = QStringLiteral("--:--:--");
    if (size > 0 && speed > 0) {
        // More bytes than announced would give a negative time; it is held at zero.
        const auto seconds = qint64(std::max(0.0, double(size - received) / speed));
        remaining = two_digits((seconds / 3600) % 24) + QLatin1Char(':') +
                    two_digits((seconds / 60) % 60) + QLatin1Char(':') + two_digits(seconds % 60);
    }
    return QString::number(speed / 1024.0, 'f', 2) +
           QStringLiteral(" Ko/s - Temps restant estimé : ") + remaining;
}

void Downloader::run()
{
    // exchange() tests and sets the flag in one step, so two runs cannot both pass. The refused
    // run returns without emitting download_complete.
    if (in_progress.exchange(true)) {
        log_line(QStringLiteral("run"), QStringLiteral("download already in progress"));
        return;
    }
    stop_download = false;
    const QString target = update_file_path;
    const QByteArray expected_sha256 = update_sha256;
    QString message;
    QString details;
    log_line(QStringLiteral("run"), QStringLiteral("start"));

    std::unique_ptr<HttpResponse> response;
    // The loop body runs once; it lets each failure break out to the shared ending below, which
    // closes the response, clears the flags and emits the result.
    do {
        if (target.isEmpty() || !QDir().mkpath(QFileInfo(target).absolutePath())) {
            message = download_error_message;
            details = QStringLiteral("OSError: impossible de créer le dossier de ") + target;
            break;
        }

        // The request is made here rather than through the GUI's routine so that a stop
        // request also ends a wait for the server.
        response = std::make_unique<HttpResponse>(address, connect_timeout, read_timeout);
        QTimer stop_watch;
        stop_watch.setInterval(100);
        HttpResponse *open_response = response.get();
        // The timer is also the context object, so the lambda runs in this worker thread. With the
        // Downloader as context it would be queued to the thread that owns that object. The
        // response is declared outside the loop and so outlives the timer.
        connect(&stop_watch, &QTimer::timeout, &stop_watch, [this, open_response] {
            if (stop_download)
                open_response->abort();
        });
        stop_watch.start();

        const bool answered = response->wait_for_headers();
        if (stop_download) {
            message = stopped_message;
            break;
        }
        if (!answered || response->status_code() != 200) {
            log_line(QStringLiteral("run"),
                     answered
                         ? QStringLiteral("status_code != 200 -> %1").arg(response->status_code())
                         : response->error_text());
            message = access_failure_message();
            details = QStringLiteral("get_datas_requests() n'a pas retourné une Response");
            break;
        }

        const QByteArray length = response->header(QByteArrayLiteral("Content-Length")).trimmed();
        bool number = false;
        // A size of 0 means unknown: the length test is skipped and no remaining time is shown. An
        // absent header and an unusable one such as "abc" or "-5" both end up there, but only the
        // latter is logged.
        qint64 size = length.isEmpty() ? 0 : length.toLongLong(&number);
        if (!length.isEmpty() && (!number || size < 0)) {
            log_line(QStringLiteral("run"), QStringLiteral("Content-Length invalide: '") +
                                                QString::fromLatin1(length) + QLatin1Char('\''));
            size = 0;
        }

        QElapsedTimer clock;
        clock.start();
        // The installer takes its name only once it is whole and checked: a failed or killed
        // download never leaves a file that passes for the installer.
        StagedFile file(target);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 received = 0;
        bool stopped = false;
        // False comes back for three reasons, told apart afterwards: a stop sets stopped, a
        // network failure sets message, and what remains is a write error described by the staged
        // file.
        const bool written = file.write([&](QIODevice &device, QString *reason) {
            while (true) {
                if (stop_download) {
                    stopped = true;
                    return false;
                }
                const QByteArray chunk = response->read(1024);
                if (stop_download) {
                    stopped = true;
                    return false;
                }
                if (chunk.isEmpty()) {
                    if (response->failure() != HttpResponse::Failure::none) {
                        message = download_error_message;
                        details = QStringLiteral("HTTPError: ") + response->error_text();
                        return false;
                    }
                    // An empty chunk alone does not mean the end. Without a failure or the end of
                    // the body the loop goes round again, which also checks the stop flag again.
                    if (response->at_end())
                        return true;
                    continue;
                }
                // A short write counts as a failure, so the hash and the byte count cover only
                // chunks written whole.
                if (device.write(chunk) != chunk.size()) {
                    *reason = device.errorString();
                    return false;
                }
                hash.addData(chunk);
                received += chunk.size();
                emit progress_updated(progress_text(received, size, clock.elapsed() / 1000.0),
                                      int(received), int(size));
            }
        });
        // Only a network failure has set a message by now; leaving here keeps it from being
        // replaced by a write error.
        if (!message.isEmpty())
            break;

        if (stopped) {
            message = stopped_message;
        } else if (!written) {
            message = write_failure_message(target, file.error());
        } else if (size > 0 && received != size) {
            message = download_error_message;
            details = QStringLiteral("Taille incorrecte : %1 octets, attendu : %2 octets.")
                          .arg(received)
                          .arg(size);
        } else if (!expected_sha256.isEmpty() && hash.result().toHex() != expected_sha256) {
            // Never keep an installer that is not the one the version file names.
            message = download_error_message;
            details = QStringLiteral("Empreinte SHA-256 incorrecte : ") +
                      QString::fromLatin1(hash.result().toHex()) + QStringLiteral(", attendu : ") +
                      QString::fromLatin1(expected_sha256);
        } else if (!file.commit()) {
            message = write_failure_message(target, file.error());
        } else {
            message = success_message;
        }
    } while (false);

    if (response)
        response->close();
    stop_download = false;
    if (message.isEmpty())
        message = unknown_error_message;
    // Any outcome but success removes whatever stands at the target, including an installer left
    // there by an earlier run.
    if (message != success_message && QFileInfo::exists(target) && !QFile::remove(target))
        log_line(QStringLiteral("run"), QStringLiteral("unable to delete ") + target);
    // Cleared before the signal, so a slot that reads the flag finds this download finished.
    in_progress = false;
    emit download_complete(version_server, message, details);
}
