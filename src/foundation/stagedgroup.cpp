#include "stagedgroup.h"

#include "fileerrors.h"
#include "filerename.h"
#include "logger.h"
#include "stagedfile.h"

#include "platform/stagedwrite.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void log_line(const QString &detail)
{
    logger.print({QStringLiteral("foundation"), QStringLiteral("stagedgroup"),
                  QStringLiteral("commit_staged_files"), detail});
}

struct Placed
{
    QString target;
    QString former; // empty when the target did not exist
};

// A second name for the target's present content, beside it; empty when there is no target.
bool keep_former(const QString &target, QString *former, QString *error)
{
    former->clear();
    const QByteArray target_name = QFile::encodeName(target);
    struct stat present;
    if (::lstat(target_name.constData(), &present) != 0)
        return true;
    const QString name = staged_name(target);
    if (::link(target_name.constData(), QFile::encodeName(name).constData()) != 0) {
        *error = file_error_reason(errno);
        return false;
    }
    *former = name;
    return true;
}

void put_back(const Placed &placed)
{
    QString reason;
    const bool done = placed.former.isEmpty()
                          ? ::unlink(QFile::encodeName(placed.target).constData()) == 0
                          : rename_replacing(placed.former, placed.target, &reason);
    if (!done)
        log_line(QStringLiteral("not put back : ") + placed.target + QStringLiteral(" : ") +
                 (reason.isEmpty() ? file_error_reason(errno) : reason));
}

} // namespace

bool commit_staged_files(const QList<StagedFile *> &files, int *failed)
{
    QList<Placed> placed;
    for (int index = 0; index < files.size(); ++index) {
        StagedFile *file = files.at(index);
        Placed entry{file->target(), QString()};
        QString reason;
        bool done = keep_former(entry.target, &entry.former, &reason);
        if (!done) {
            file->abandon(reason);
        } else if (!file->commit()) {
            done = false;
            if (!entry.former.isEmpty())
                ::unlink(QFile::encodeName(entry.former).constData());
        }
        if (!done) {
            for (int back = placed.size() - 1; back >= 0; --back)
                put_back(placed.at(back));
            if (failed)
                *failed = index;
            return false;
        }
        placed.append(entry);
    }
    for (const Placed &entry : qAsConst(placed)) {
        if (!entry.former.isEmpty())
            ::unlink(QFile::encodeName(entry.former).constData());
    }
    return true;
}
