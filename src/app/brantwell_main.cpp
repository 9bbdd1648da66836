#include "menuinstaller/createmenuplugin.h"
#include "platform/hostpath.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

// Run from a console or a service there is no display: the messages go to standard error.
// Whether a display may be there is told before Qt starts (without one, a widget application
// cannot start at all); which platform Qt started on, after.
bool display_possible(const QStringList &arguments)
{
#ifdef Q_OS_WIN
    Q_UNUSED(arguments);
    return true;
#else
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform")) ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

// Qt's offscreen and minimal platforms draw nowhere, so nobody could answer a message box. The
// platform is the one Qt started on: the variable and the option may name several to try.
bool platform_shows(const QString &platform)
{
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

// The plug-in menu installer of the sibling program.
int main(int argc, char *argv[])
{
    // Only their number counts; taken before Qt removes the options it knows.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    std::unique_ptr<QCoreApplication> application;
    bool display = display_possible(arguments);
    if (display) {
        application = std::make_unique<QApplication>(argc, argv);
        display = platform_shows(QGuiApplication::platformName());
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }

    // Scripted runs (the tests that start the program) answer every message in the output.
    const bool scripted = qEnvironmentVariableIsSet("QUILLORY_SCRIPTED_ANSWERS");
    const auto show_message = [display, scripted](const QString &title, const QString &text) {
        if (scripted) {
            const QString line = QStringLiteral("brantwell -- scripted answer -- ") + title +
                                 QStringLiteral(" -- ") + text;
            std::fprintf(stdout, "%s\n", qUtf8Printable(line));
            std::fflush(stdout);
            return;
        }
        if (!display) {
            std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(title), qUtf8Printable(text));
            return;
        }
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
        box.exec();
    };

    const QString folder =
        HostPath::to_host(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    CreateMenuPlugin run(folder, arguments, show_message);
    return run.creation_menu();
}
