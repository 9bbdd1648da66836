#include "singleapplication.h"

#include "mainwindow.h"
#include "managemenu.h"

#include "foundation/apptext.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/interfacetables.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/ui/messagedialog.h"
#include "platform/processlist.h"

#include <QFileInfo>
#include <QFont>
#include <QSharedMemory>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace {

struct RunningMessage
{
    QStringView language;
    QStringView message;
};

constexpr RunningMessage running_messages[] = {
    {u"FR", u"Application déjà ouverte, impossible d'ouvrir plusieurs instances."},
    {u"DE", u"Die Anwendung ist bereits geöffnet. Es können nicht mehrere Instanzen geöffnet "
            u"werden."},
    {u"IT", u"L'applicazione è già aperta, non è possibile aprire più istanze."},
    {u"ES", u"La aplicación ya está abierta, no se pueden abrir varias instancias."},
};

const QString other_running_message =
    QStringLiteral("Application is already open, impossible to open several instances.");

const QString tooltip_style =
    QStringLiteral("QToolTip {background-color: white; padding: 2px;  border: 2px solid #E7E7E7}");

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("quillory"), QStringLiteral("SingleApplication"), function, detail});
}

} // namespace

QString already_running_message(const QString &language)
{
    for (const RunningMessage &entry : running_messages)
        if (language.compare(entry.language, Qt::CaseInsensitive) == 0)
            return entry.message.toString();
    return other_running_message;
}

void set_application_looks(QApplication &application)
{
    application.setApplicationVersion(application_version);
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setStyleSheet(tooltip_style);
    application.setFont(interface_font(taille_police));
}

SingleApplication::SingleApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The system key of the segment is made from its key file's inode number. A segment that a
    // killed editor left behind may therefore sit under the key of a key file made anew: the
    // creation then fails, and the next round drops it and creates the guard again, with a key
    // file whose inode may meet another leftover.
    for (int round = 0; round < 8; ++round) {
        // A throw-away attach and release first: a segment that a crashed editor left behind
        // has then no process attached and goes away.
        {
            QSharedMemory probe(application_name);
            if (probe.attach())
                probe.detach();
        }
        m_guard = std::make_unique<QSharedMemory>(application_name);
        if (m_guard->attach()) {
            m_running = true;
            return;
        }
        if (m_guard->create(1) || m_guard->error() != QSharedMemory::AlreadyExists)
            break;
    }
    // Without a segment of its own the program simply runs unguarded.
    if (!m_guard->isAttached())
        log_line(QStringLiteral("__init__"), m_guard->errorString());
    connect(this, &QGuiApplication::lastWindowClosed, this, &SingleApplication::release_guard);
}

void SingleApplication::release_guard()
{
    if (m_guard && m_guard->isAttached() && !m_guard->detach())
        log_line(QStringLiteral("release_guard"), m_guard->errorString());
}

void SingleApplication::run(std::unique_ptr<Mainwindow> window)
{
    const int code = exec();
    release_guard();
    // The window's close wrote everything the program keeps (settings, the catalog and its
    // side files, its lock), and the log is written line by line: the process ends here,
    // without taking the window and the catalog trees apart one object at a time, which takes
    // seconds for a big catalog.
    if (window)
        window->leave_trees_to_exit();
    std::fflush(nullptr);
    std::_Exit(code);
}

SingleApplication::~SingleApplication() = default;

bool SingleApplication::app_error_message()
{
    // The process list holds this process too, under the same name: it does not count.
    const QString executable = QFileInfo(qly_exe_path).fileName();
    if (!ProcessList::is_running(executable, applicationPid(), Qt::CaseSensitive)) {
        log_line(QStringLiteral("app_error_message"), QStringLiteral("segment without editor"));
        return false;
    }
    log_line(QStringLiteral("app_error_message"), QStringLiteral("already running"));
    MessageDialog(already_running_message(app_text.language()), QString(), QMessageBox::Ok,
                  QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                  warning_icon);
    return true;
}

std::unique_ptr<Mainwindow> SingleApplication::ex_manager()
{
    if (m_running && app_error_message()) {
        m_exit_code = 1;
        return nullptr;
    }

    const CommandLine command_line = read_command_line(arguments());
    if (command_line.mode != CommandLine::Mode::normal) {
        const ManageMenu menu(command_line.version,
                              command_line.mode == CommandLine::Mode::delete_menu,
                              command_line.silent);
        m_exit_code = menu.exit_code();
        return nullptr;
    }

    logger.init_logger(command_line.debug);
    auto window = std::make_unique<Mainwindow>(command_line.demo, command_line.no_update,
                                               command_line.catalog_path);
    if (window->start_failed()) {
        m_exit_code = 1;
        return nullptr;
    }
    return window;
}
