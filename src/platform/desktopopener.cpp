#include "desktopopener.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

int s_running = 0;
int s_refusal_ms = DesktopOpener::default_refusal_ms;
int s_under_way_ms = DesktopOpener::default_under_way_ms;
// The opener arguments of the openings under way.
QSet<QString> s_under_way;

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

// One opening, from the opener's start to its answer.
struct Opening
{
    QElapsedTimer started;
    bool settled = false;
    bool answered = false;
};

} // namespace

bool DesktopOpener::open(const QString &target, NotOpened not_opened, Settled settled)
{
    const QString argument = opener_argument(target);
    if (argument.isEmpty() || !QCoreApplication::instance())
        return false;
    if (s_under_way.contains(argument))
        return true;
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({argument});
    // Where xdg-open runs the program in its own place, the program outlives it: it gets no
    // pipe of ours, which would close under it.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    ++s_running;
    s_under_way.insert(argument);
    auto opening = std::make_shared<Opening>();
    opening->started.start();
    const auto settle = [opening, argument, settled] {
        if (opening->settled)
            return;
        opening->settled = true;
        s_under_way.remove(argument);
        if (settled)
            settled();
    };
    const auto answer = [process, opening, settle, not_opened](bool opened) {
        if (opening->answered)
            return;
        opening->answered = true;
        --s_running;
        process->deleteLater();
        settle();
        // An opener still running when the program ends is stopped with it: that is no failure
        // to tell, and no window can be shown any more.
        if (!opened && not_opened && !QCoreApplication::closingDown())
            not_opened();
    };
    QTimer::singleShot(s_under_way_ms, process, settle);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [answer](QProcess::ProcessError error) {
                         // A crash is answered when the process is seen finished.
                         if (error == QProcess::FailedToStart)
                             answer(false);
                     });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [answer, opening](int code, QProcess::ExitStatus status) {
                         const bool failed = status != QProcess::NormalExit || code != 0;
                         const bool refused =
                             failed &&
                             ((status == QProcess::NormalExit && code == no_method_code) ||
                              opening->started.elapsed() < s_refusal_ms);
                         answer(!refused);
                     });
    process->start();
    return true;
}

int DesktopOpener::running()
{
    return s_running;
}

bool DesktopOpener::under_way(const QString &target)
{
    const QString argument = opener_argument(target);
    return !argument.isEmpty() && s_under_way.contains(argument);
}

void DesktopOpener::set_times(int refusal_ms, int under_way_ms)
{
    s_refusal_ms = refusal_ms;
    s_under_way_ms = under_way_ms;
}
