#include "updatemanager.h"

#include "downloader.h"
#include "ui_updatemanager.h"
#include "updateversion.h"

#include "foundation/httpget.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/messagedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("all_widget"), QStringLiteral("UpdateManager"), function, detail});
}

const QString check_error =
    QStringLiteral("Une erreur est survenue lors de la recherche de mise à jour, désolé.");

void tell(const QString &message, const QString &icon, const QString &details = QString())
{
    MessageDialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), icon,
                  details.isEmpty() ? QVariant() : QVariant(details));
}

} // namespace

UpdateManager::UpdateManager(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ui(std::make_unique<Ui::Progress>()),
      version_address(url_update_version())
{
    ui->setupUi(this);
    // The main window stays usable during a download.
    setWindowModality(Qt::NonModal);
    hide();
    progress_current = 0;
    downloader = new Downloader(this);
    connect(downloader, &Downloader::progress_updated, this, &UpdateManager::progress_bar_show);
    connect(downloader, &Downloader::download_complete, this, &UpdateManager::download_end);

    // The manager belongs to the main window, whose close asks to save and releases the lock.
    close_program = [this] {
        QWidget *main = parentWidget();
        return !main || main->window()->close();
    };
    start_installer = &UpdateManager::start_detached;
    end_program = [] {
        // Queued: at start the event loop does not run yet.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    };
}

UpdateManager::~UpdateManager()
{
    // The download thread must not outlive the program: stop it before the window goes.
    downloader->disconnect(this);
    downloader->stop_and_wait(-1);
}

bool UpdateManager::platform_runs_installer()
{
#ifdef Q_OS_WIN
    return true;
#else
    // The installer is a Windows program; elsewhere it is only downloaded and checked.
    return false;
#endif
}

bool UpdateManager::installer_startable() const
{
    return !downloader->update_sha256.isEmpty() && installer_runnable;
}

void UpdateManager::tell_installer_left(const QString &lead)
{
    const QString path = QDir::toNativeSeparators(downloader->update_file_path);
    const QString why =
        downloader->update_sha256.isEmpty()
            ? QStringLiteral("Le fichier de version ne donne pas son empreinte SHA-256 : "
                             "l'installateur ne peut pas être vérifié, il n'est donc pas lancé.")
            : QStringLiteral("Ce système ne peut pas lancer cet installateur.");
    log_line(QStringLiteral("tell_installer_left"), QStringLiteral("not started : ") + path);
    tell(lead + why + QStringLiteral("<br>Il se trouve dans : ") + path.toHtmlEscaped(),
         information_icon, path);
}

bool UpdateManager::start_detached(const QString &path, QString *error)
{
    // The program itself, no command interpreter and no arguments.
    QProcess process;
    process.setProgram(QFileInfo(path).absoluteFilePath());
    process.setArguments({});
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

QString UpdateManager::update_folder(QString *error)
{
    if (!app_update_path.isEmpty()) {
        if (QDir().mkpath(app_update_path))
            return app_update_path;
        if (error)
            *error = QStringLiteral("Impossible de créer le dossier : ") + app_update_path;
        return QString();
    }
    // Without a user folder: a folder of this run that only the user can reach.
    if (!m_private_folder) {
        auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                      QStringLiteral("/quillory-update-XXXXXX"));
        if (!folder->isValid()) {
            log_line(QStringLiteral("update_folder"), folder->errorString());
            if (error)
                *error = folder->errorString();
            return QString();
        }
        m_private_folder = std::move(folder);
    }
    return m_private_folder->path();
}

bool UpdateManager::get_update_version(bool message)
{
    log_line(QStringLiteral("get_update_version"), QStringLiteral("start"));

    // The file of a running download is incomplete: neither offer nor start it.
    if (downloader->isRunning()) {
        log_line(QStringLiteral("get_update_version"), QStringLiteral("download in progress"));
        if (message)
            tell(QStringLiteral("Le téléchargement de la mise à jour est déjà en cours."),
                 information_icon);
        return false;
    }

    const std::optional<QString> body = get_datas_requests(version_address, 3, 200, message, 60);
    QString version;
    QByteArray sha256;
    QString details = QStringLiteral("Données reçus invalides");
    const UpdateVersion::Error error = body
                                           ? UpdateVersion::read(*body, &version, &sha256, &details)
                                           : UpdateVersion::Error::invalid_data;
    if (error != UpdateVersion::Error::none) {
        log_line(QStringLiteral("get_update_version"), details);
        if (message)
            tell(check_error, error_icon, details);
        return false;
    }

    if (UpdateVersion::compare(application_version, version) >= 0) {
        log_line(QStringLiteral("get_update_version"), QStringLiteral("up to date"));
        if (message)
            tell(QStringLiteral("Vous avez déjà la dernière version !"), valid_icon);
        return false;
    }

    downloader->version_server = version;
    downloader->update_sha256 = sha256;

    QString folder_error;
    const QString folder = update_folder(&folder_error);
    if (folder.isEmpty()) {
        log_line(QStringLiteral("get_update_version"), folder_error);
        if (message)
            tell(QStringLiteral("Impossible de préparer le dossier de mise à jour."), error_icon,
                 folder_error);
        return false;
    }
    downloader->update_file_path = QDir(folder).filePath(application_name + QStringLiteral(" - ") +
                                                         version + QStringLiteral(".exe"));

    const QString available =
        QStringLiteral("La version ") + version + QStringLiteral(" est disponible !<br>");
    // A file of that name counts only when it is the installer the version file names;
    // anything else is downloaded again over it. Without a SHA-256 it cannot be checked, so
    // it is not started, as on a system that cannot run it.
    const bool present = downloader->check_setup();
    const bool verified = present && downloader->installer_verified();
    if (present && (sha256.isEmpty() || (verified && !installer_runnable))) {
        tell_installer_left(available + QStringLiteral("Son installateur est déjà téléchargé. "));
        return true;
    }
    if (verified) {
        const MessageDialog question(available + QStringLiteral("Voulez-vous l'installer?"),
                                     QString(), QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                     QStringLiteral("Installer"), tr("Non"), QString(), QString(),
                                     help_icon);
        if (question.response() == QMessageBox::Ok)
            launch_install();
        return true;
    }

    const MessageDialog question(available + QStringLiteral("Voulez-vous la télécharger?"),
                                 QString(), QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                 QStringLiteral("Télécharger"), tr("Non"), QString(), QString(),
                                 help_icon);
    if (question.response() == QMessageBox::Ok) {
        windows_mover.move_center_main(this);
        download_start();
    }
    return true;
}

void UpdateManager::download_start()
{
    if (downloader->isRunning() && !downloader->stop_and_wait(5000)) {
        log_line(QStringLiteral("download_start"),
                 QStringLiteral("unable to stop downloader within 5 seconds"));
        return;
    }
    downloader->stop_download = false;
    progress_current = 0;
    ui->progress->setValue(0);
    downloader->start();
}

void UpdateManager::progress_bar_show(const QString &message, int index_current, int total)
{
    if (!message.isEmpty())
        ui->titre_2->setText(message);
    if (index_current <= -1 || total <= 0)
        return;
    // Halves go to the even neighbour.
    const int percent = int(std::nearbyint((double(index_current) + 1.0) / total * 100.0));
    if (percent == progress_current)
        return;
    ui->progress->setValue(percent);
    progress_current = percent;
    if (!isVisible())
        show();
}

void UpdateManager::download_end(const QString &version_server, const QString &message,
                                 const QString &erreur)
{
    logger.print({QStringLiteral("Update download complete")});
    hide();
    if (message != Downloader::success_message) {
        tell(message, error_icon, erreur);
        return;
    }
    if (!installer_startable()) {
        tell_installer_left(QStringLiteral("La version ") + version_server +
                            QStringLiteral(" a été téléchargée. "));
        return;
    }
    const MessageDialog question(
        QStringLiteral("La version ") + version_server +
            QStringLiteral(" est prête à être installé!<br>Voulez-vous lancer l'installation?"),
        QString(), QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok, QStringLiteral("Ok"),
        tr("Non"), QString(), QString(), help_icon);
    if (question.response() == QMessageBox::Ok)
        launch_install();
}

bool UpdateManager::launch_install()
{
    const QString path = downloader->update_file_path;
    if (!downloader->check_setup()) {
        tell(QStringLiteral("Le fichier de la mise à jour téléchargé n'a pas été trouvé, désolé."),
             error_icon, QStringLiteral("not check_setup()"));
        return false;
    }
    // An installer that cannot be checked is never started.
    if (downloader->update_sha256.isEmpty()) {
        tell_installer_left(QString());
        return false;
    }
    const QString invalid =
        QStringLiteral("Le fichier de la mise à jour téléchargé n'est pas valide, désolé.");
    if (!downloader->installer_verified()) {
        // Changed since it was checked: never run it, and let the next check download it anew.
        if (!QFile::remove(path))
            log_line(QStringLiteral("launch_install"), QStringLiteral("unable to delete ") + path);
        tell(invalid, error_icon, QStringLiteral("SHA-256 : ") + path);
        return false;
    }
    if (!installer_runnable) {
        tell_installer_left(QString());
        return false;
    }

    // The program closes the normal way first: the save question, the settings, the lock.
    if (close_program && !close_program()) {
        log_line(QStringLiteral("launch_install"), QStringLiteral("cancelled by the user"));
        return false;
    }

    QString error;
    bool started = false;
    // Checked again right before the start: the file may have changed during the close.
    if (!downloader->installer_verified())
        error = QStringLiteral("SHA-256 : ") + path;
    else
        started = start_installer && start_installer(path, &error);
    if (!started) {
        log_line(QStringLiteral("launch_install"), QStringLiteral("start failed : ") + error);
        tell(QStringLiteral("Une erreur est survenue lors du lancement de la mise à jour, désolé."),
             error_icon, error);
    } else {
        log_line(QStringLiteral("launch_install"), QStringLiteral("started : ") + path);
        // The installer may still need its folder once the program has ended.
        if (m_private_folder)
            m_private_folder->setAutoRemove(false);
    }
    // The program has closed: it ends whether the installer started or not.
    if (end_program)
        end_program();
    return started;
}
