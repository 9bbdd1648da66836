#include "openedfiles.h"

#include "platform/desktopopener.h"

#include <QFile>
#include <QTest>

namespace {

QString log_path(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("opened"));
}

} // namespace

OpenedFiles::OpenedFiles(int exit_code) : m_former_path(qgetenv("PATH"))
{
    QFile opener(m_dir.filePath(QStringLiteral("xdg-open")));
    if (opener.open(QIODevice::WriteOnly)) {
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\nexit %2\n")
                         .arg(log_path(m_dir))
                         .arg(exit_code)
                         .toUtf8());
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_former_path);
}

OpenedFiles::~OpenedFiles()
{
    wait_for_openers();
    qputenv("PATH", m_former_path);
}

QStringList OpenedFiles::paths() const
{
    wait_for_openers();
    QFile log(log_path(m_dir));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool wait_for_openers()
{
    return QTest::qWaitFor([] { return DesktopOpener::running() == 0; }, 60000);
}
