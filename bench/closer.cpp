// The user's close, for the close-and-restart benchmark: linked with the program's own main
// into a second executable (the program itself has none of this). When
// QUILLORY_BENCH_CLOSE_AFTER_LOAD is set, a timer waits until the main window is shown with its
// catalog loaded and the program's event loop runs, tells the moment, waits the variable's
// number of milliseconds (1000 when it is not a number) and closes the window as its title
// bar's close button does; it tells the moments the close was asked and the window was gone. Each
// moment is one line on stderr, "bench-close -- <event> -- <steady clock in ns>", so that another
// process on the same machine may compare it with its own clock.

#include "document/ui/catalogdatas.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

void tell(const char *event, const char *detail = "")
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "bench-close -- %s -- %lld%s\n", event,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
        detail);
    std::fflush(stderr);
}

// The main window once it shows its catalog and the program's own event loop runs (not an
// event loop of the start, nor a modal dialog).
Mainwindow *loaded_window()
{
    // The main window is application-modal itself.
    const QWidget *modal = QApplication::activeModalWidget();
    if (QThread::currentThread()->loopLevel() != 1 ||
        (modal != nullptr && qobject_cast<const Mainwindow *>(modal) == nullptr))
        return nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<Mainwindow *>(widget);
        if (window == nullptr || !window->isVisible() || window->catalog == nullptr)
            continue;
        const CatalogModel *model = window->ui->hierarchy->cat_model();
        if (model != nullptr && model->rowCount() > 0 &&
            window->windowTitle().contains(window->catalog->files().catalog_path))
            return window;
    }
    return nullptr;
}

void close_window(QPointer<Mainwindow> window)
{
    if (window.isNull())
        return;
    const bool modified = window->catalog->modified();
    tell("close asked");
    window->close();
    if (!window.isNull() && window->isVisible()) {
        tell("window kept");
        return;
    }
    tell("window gone", modified ? " -- modified" : "");
}

void install_closer()
{
    if (!qEnvironmentVariableIsSet("QUILLORY_BENCH_CLOSE_AFTER_LOAD"))
        return;
    bool number = false;
    int delay = qEnvironmentVariableIntValue("QUILLORY_BENCH_CLOSE_AFTER_LOAD", &number);
    if (!number || delay < 0)
        delay = 1000;
    auto *watch = new QTimer(QCoreApplication::instance());
    watch->setInterval(2);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, delay] {
        Mainwindow *window = loaded_window();
        if (window == nullptr)
            return;
        watch->stop();
        watch->deleteLater();
        tell("window shown");
        QTimer::singleShot(delay, window,
                           [window = QPointer<Mainwindow>(window)] { close_window(window); });
    });
    watch->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_closer)
