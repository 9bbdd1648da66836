/*
 * Writes a shell script named xdg-open into a temporary folder and puts that folder first on PATH.
 * Script and object share two files there: the log of what was asked, and a file whose existence
 * lets held scripts exit.
 */
#include "openedfiles.h"

#include "platform/desktopopener.h"

#include <QFile>
#include <QTest>

namespace {

QString log_path(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("opened"));
}

QString release_path(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("released"));
}

} // namespace

OpenedFiles::OpenedFiles(int exit_code, Answer answer) : m_former_path(qgetenv("PATH"))
{
    QFile opener(m_dir.filePath(QStringLiteral("xdg-open")));
    if (opener.open(QIODevice::WriteOnly)) {
        const QString wait = answer == Answer::when_released
                                 ? QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done\n")
                                       .arg(release_path(m_dir))
                                 : QString();
        // Arguments are joined by spaces, so each call adds one log line. The line is written
        // before the wait, which lets asked() see a call that is still held.
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n%2exit %3\n")
                         .arg(log_path(m_dir), wait)
                         .arg(exit_code)
                         .toUtf8());
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_former_path);
}

OpenedFiles::~OpenedFiles()
{
    // Release comes first, or held scripts would keep the wait going for its full minute.
    release();
    wait_for_openers();
    qputenv("PATH", m_former_path);
}

QStringList OpenedFiles::paths() const
{
    wait_for_openers();
    return asked();
}

QStringList OpenedFiles::asked() const
{
    QFile log(log_path(m_dir));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void OpenedFiles::release()
{
    // Opening for writing creates the empty file the scripts look for.
    QFile(release_path(m_dir)).open(QIODevice::WriteOnly);
}

bool wait_for_openers()
{
    return QTest::qWaitFor([] { return DesktopOpener::running() == 0; }, 60000);
}
