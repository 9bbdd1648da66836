/*
 * Starts the program in a fixed order: logging and constants, display scaling, the application
 * object, message handling, the translator and stored language, then the main window and its run.
 * Later stages rely on earlier ones: scaling has to be set before Qt's application object exists,
 * and the language is chosen before the window is built. A start that yields no window ends with
 * the application's exit code.
 */
#include "foundation/apptext.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/translationfiles.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/warningsettings.h"
#include "mainwindow/commandline.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/singleapplication.h"
#include "platform/systemmemory.h"

#include <QElapsedTimer>
#include <QTranslator>

#include <cstdio>

namespace {

void prepare_scaling()
{
    // Qt reads these attributes and variables while the application object is being constructed,
    // so setting them later would come too late.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
}

void log_line(const QString &detail)
{
    logger.print({QStringLiteral("quillory"), QStringLiteral("main"), detail});
}

// Scripted runs (the tests that start the program) answer every message on standard output,
// whether the log is shown there or not.
void install_scripted_answers()
{
    if (!qEnvironmentVariableIsSet("QUILLORY_SCRIPTED_ANSWERS"))
        return;
    MessageDialog::set_responder([](MessageDialog &dialog) {
        const QString line = QStringLiteral("main -- scripted answer -- ") + dialog.message_text();
        std::fprintf(stdout, "%s\n", qUtf8Printable(line));
        // Standard output to a pipe is buffered in blocks; without the flush a waiting test would
        // see the answer late.
        std::fflush(stdout);
        return QMessageBox::Ok;
    });
}

// Only a debug start shows the log in the terminal, from its first line on.
void choose_console_log(int argc, char *argv[])
{
    // QCoreApplication::arguments() needs an application object, which does not exist yet, so argv
    // is converted by hand.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    logger.set_console(read_command_line(arguments).debug);
}

} // namespace

int main(int argc, char *argv[])
{
    merge_freed_blocks_at_once();
    choose_console_log(argc, argv);
    // The constants module loads first.
    load_main_datas();

    prepare_scaling();
    QElapsedTimer start;
    // The logged time covers building the application and the window, but neither the loading of
    // the constants above nor the run.
    start.start();
    log_line(QStringLiteral("application start"));

    SingleApplication application(argc, argv);
    set_application_looks(application);
    MessageDialog::install_as_message_handler();
    connect_warning_settings();
    install_scripted_answers();

    QCoreApplication::installTranslator(&app_translator());

    // A missing setting, or one that is not a string, leaves the language as it was.
    const auto language = settings_get(app_setting_file, QStringLiteral("language"));
    if (language && language->is_string())
        app_text.set_language(json_text(*language));

    std::unique_ptr<Mainwindow> window = application.ex_manager();
    if (!window)
        return application.exit_code();

    const QString dashes(38, QLatin1Char('-'));
    log_line(dashes);
    log_line(QStringLiteral("temps total d'execution : ") + QString::number(start.elapsed()) +
             QStringLiteral(" ms"));
    log_line(dashes);
    application.run(std::move(window));
}
