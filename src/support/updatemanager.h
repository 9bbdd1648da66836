#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class Downloader;
class QTemporaryDir;

namespace Ui {
class Progress;
}

// The update check against the maker's download site, and the window that shows the
// download of a newer installer. One per main window, built at start or at the first check
// from the menu. The check and every dialog run on the GUI thread; only the download runs in
// the `downloader` thread.
//
// An installer is started only once its SHA-256 matches the one of the version file, checked
// after the download and again right before the start, and only after the program has closed
// the normal way (`close_program`, the main window's close with its save question). A version
// file without a SHA-256 still offers its update and downloads it, but such an installer, like
// any on a system that cannot run it, is never started: the user is told where it lies.
class UpdateManager : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateManager(QWidget *parent = nullptr);
    ~UpdateManager() override;

    // True when a newer version was offered to the user, whatever the answer. With `message`
    // on, failures and the up-to-date outcome are told; off, only an offer is shown.
    bool get_update_version(bool message = false);

    void download_start();
    void progress_bar_show(const QString &message = QString(), int index_current = -1,
                           int total = -1);
    void download_end(const QString &version_server, const QString &message, const QString &erreur);
    // Starts the installer once the program has closed; false when it was not started.
    bool launch_install();

    // The folder that receives the installer: the user's update folder, else a private
    // temporary folder of this run (never the working folder); empty, with the reason, when
    // none can be made.
    QString update_folder(QString *error = nullptr);

    std::unique_ptr<Ui::Progress> ui;
    int progress_current = 0;
    Downloader *downloader = nullptr;

    // The version file's address; the download site's unless changed.
    QString version_address;
    // The program's normal close; false when the user kept it open. Unset: nothing to close.
    std::function<bool()> close_program;
    // Starts the installer without a command interpreter or arguments; false with the reason.
    std::function<bool(const QString &path, QString *error)> start_installer;
    // Ends the program once the installer runs.
    std::function<void()> end_program;
    // Whether the downloaded installer may be started here.
    bool installer_runnable = platform_runs_installer();

    // Whether the installer of the checked version may be started: its SHA-256 is known and
    // this system runs it.
    bool installer_startable() const;

    // Whether this platform runs the downloaded installer (a Windows program).
    static bool platform_runs_installer();
    static bool start_detached(const QString &path, QString *error);

private:
    // Tells that the installer is not started and where it lies.
    void tell_installer_left(const QString &lead);

    std::unique_ptr<QTemporaryDir> m_private_folder;
};
