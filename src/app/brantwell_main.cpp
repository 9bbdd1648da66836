#include "foundation/logger.h"
#include "menuinstaller/createmenuplugin.h"
#include "platform/hostpath.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

// Run from a console or a service there is no display: the messages go to standard error. Qt's
// offscreen and minimal platforms draw nowhere either, so nobody could answer a message box.
bool display_available(const QStringList &arguments)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const int option = arguments.indexOf(QStringLiteral("-platform"));
    if (option >= 0 && option + 1 < arguments.size())
        platform = arguments.at(option + 1);
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    if (name == QLatin1String("offscreen") || name == QLatin1String("minimal"))
        return false;
#ifdef Q_OS_WIN
    return true;
#else
    return !name.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

} // namespace

// The plug-in menu installer of the sibling program.
int main(int argc, char *argv[])
{
    // Only their number counts; taken before Qt removes the options it knows.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    const bool display = display_available(arguments);
    std::unique_ptr<QCoreApplication> application;
    if (display)
        application = std::make_unique<QApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);

    // Scripted runs (the tests that start the program) answer every message in the output.
    const bool scripted = qEnvironmentVariableIsSet("QUILLORY_SCRIPTED_ANSWERS");
    const auto show_message = [display, scripted](const QString &title, const QString &text) {
        if (scripted) {
            logger.print(
                {QStringLiteral("brantwell"), QStringLiteral("scripted answer"), title, text});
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
