#include "desktopopener.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QUrl>

#include <memory>

namespace {

int s_running = 0;

// Local paths go as they are, addresses in their encoded form: either way one argument that
// cannot be read as an option.
QString opener_argument(const QString &target)
{
    if (QDir::isAbsolutePath(target))
        return QDir::cleanPath(target);
    const QUrl address(target);
    if (!address.isValid() || address.scheme().size() < 2)
        return QString();
    return QString::fromLatin1(address.toEncoded());
}

} // namespace

bool DesktopOpener::open(const QString &target, NotOpened not_opened)
{
    const QString argument = opener_argument(target);
    if (argument.isEmpty() || !QCoreApplication::instance())
        return false;
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({argument});
    // Where xdg-open runs the program in its own place, the program outlives it: it gets no
    // pipe of ours, which would close under it.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    ++s_running;
    auto answered = std::make_shared<bool>(false);
    const auto answer = [process, answered, not_opened](bool opened) {
        if (*answered)
            return;
        *answered = true;
        --s_running;
        process->deleteLater();
        // An opener still running when the program ends is stopped with it: that is no failure
        // to tell, and no window can be shown any more.
        if (!opened && not_opened && !QCoreApplication::closingDown())
            not_opened();
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [answer](QProcess::ProcessError error) {
                         // A crash is answered when the process is seen finished.
                         if (error == QProcess::FailedToStart)
                             answer(false);
                     });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [answer](int code, QProcess::ExitStatus status) {
                         answer(status == QProcess::NormalExit && code == 0);
                     });
    process->start();
    return true;
}

int DesktopOpener::running()
{
    return s_running;
}
