#include "stagedcommit.h"

#include "renames.h"
#include "stagedwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

bool present(const QString &path)
{
    struct stat info;
    return ::lstat(native(path).constData(), &info) == 0;
}

// A file of the commit's own, locked while the commit lasts.
struct Held
{
    QString path;
    int descriptor = -1;

    // Closes the file; with `remove`, takes its name away too.
    void release(bool remove)
    {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = -1;
        if (remove && !path.isEmpty())
            ::unlink(native(path).constData());
        path.clear();
    }
};

// Takes the lock of a file the commit made or named; a file system without locks has the
// file's name to tell its process.
int hold(int descriptor)
{
    if (::flock(descriptor, LOCK_EX) == 0 || locks_unsupported(errno))
        return 0;
    return errno;
}

// A complete copy of `target` under `name`, with its permissions where the file system keeps
// them, held open: 0, or the error number.
int copy_former(const QString &target, const QString &name, mode_t mode, Held *copy)
{
    const int source = ::open(native(target).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (source < 0)
        return errno;
    const int descriptor =
        ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
    if (descriptor < 0) {
        const int error_number = errno;
        ::close(source);
        return error_number;
    }
    copy->path = name;
    copy->descriptor = descriptor;
    int error_number = hold(descriptor);
    char block[1 << 16];
    while (error_number == 0) {
        const ssize_t count = ::read(source, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            error_number = count < 0 ? errno : 0;
            break;
        }
        error_number = write_whole(descriptor, block, count);
    }
    ::close(source);
    // As a plain write, a file system without permissions keeps none.
    if (error_number == 0)
        ::fchmod(descriptor, mode & 07777);
    if (error_number != 0)
        copy->release(true);
    return error_number;
}

// A second name for the target's present content, beside it; none when there is no target.
int keep_former(const QString &target, Held *former)
{
    struct stat info;
    if (::lstat(native(target).constData(), &info) != 0)
        return errno == ENOENT ? 0 : errno;
    const QString name = staged_name(target);
    if (::link(native(target).constData(), native(name).constData()) != 0) {
        const int error_number = errno;
        // A file system without links (a memory stick) keeps a copy instead.
        return links_unsupported(error_number) ? copy_former(target, name, info.st_mode, former)
                                               : error_number;
    }
    former->path = name;
    former->descriptor = ::open(native(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const int error_number = former->descriptor < 0 ? errno : hold(former->descriptor);
    if (error_number != 0)
        former->release(true);
    return error_number;
}

// The target takes back its former content, or goes when it had none.
void put_back(const QString &target, const QString &former)
{
    if (former.isEmpty())
        ::unlink(native(target).constData());
    else if (present(former))
        std::rename(native(former).constData(), native(target).constData());
}

// The record of a commit as the record in `folder` holds it: every name relative to it.
QByteArray record_content(const QString &folder, const QList<StagedWrite *> &writes,
                          const QList<Held> &formers, const QStringList &records)
{
    const QDir base(folder);
    QJsonArray files;
    for (int index = 0; index < writes.size(); ++index) {
        const QString &former = formers.at(index).path;
        files.append(QJsonObject{
            {QStringLiteral("temporary"), base.relativeFilePath(writes.at(index)->temporary())},
            {QStringLiteral("target"), base.relativeFilePath(writes.at(index)->target())},
            {QStringLiteral("former"),
             former.isEmpty() ? QString() : base.relativeFilePath(former)},
        });
    }
    QJsonArray names;
    for (const QString &record : records)
        names.append(base.relativeFilePath(record));
    return QJsonDocument(
               QJsonObject{{QStringLiteral("files"), files}, {QStringLiteral("records"), names}})
        .toJson(QJsonDocument::Compact);
}

int write_record(const QString &path, const QByteArray &content, Held *record)
{
    const int descriptor =
        ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return errno;
    record->path = path;
    record->descriptor = descriptor;
    int error_number = hold(descriptor);
    if (error_number == 0)
        error_number = write_whole(descriptor, content.constData(), content.size());
    if (error_number == 0 && ::fdatasync(descriptor) != 0)
        error_number = errno;
    if (error_number != 0)
        record->release(true);
    return error_number;
}

const QRegularExpression &record_pattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-f]{32}\\.commit$"));
    return pattern;
}

// Settles the commit of one record found in `folder`, held by `descriptor`. The records are
// written in their order before the first rename and removed in the same order once all files
// are in place, or from the last when the commit gives up. So a commit whose records all lie in
// their folders had decided: its new contents still under their temporary names take their
// places. One whose first record is there but not all the others was cut short before its first
// rename, or gave up: its targets take back their former contents. One whose first record is
// gone was complete. Then what it kept beside the targets and its records go, in their order.
void settle(const QString &folder, const QString &path, int descriptor)
{
    QByteArray content;
    char block[1 << 12];
    for (ssize_t count; (count = ::read(descriptor, block, sizeof block)) != 0;) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || content.size() > (1 << 20))
            return;
        content.append(block, int(count));
    }
    const QDir base(folder);
    const auto place = [&base](const QJsonValue &name) {
        const QString relative = name.toString();
        return relative.isEmpty() ? QString() : QDir::cleanPath(base.absoluteFilePath(relative));
    };
    // A record cut short as it was written names nothing: no rename had begun.
    const QJsonObject record = QJsonDocument::fromJson(content).object();
    const QJsonArray files = record.value(QStringLiteral("files")).toArray();
    QStringList records;
    for (const QJsonValue &name : record.value(QStringLiteral("records")).toArray())
        records.append(place(name));
    bool decided = !records.isEmpty();
    for (const QString &other : qAsConst(records))
        decided = decided && present(other);
    const bool complete = records.isEmpty() || !present(records.first());
    for (const QJsonValue &file : files) {
        const QString temporary = place(file[QStringLiteral("temporary")]);
        const QString target = place(file[QStringLiteral("target")]);
        const QString former = place(file[QStringLiteral("former")]);
        if (complete || temporary.isEmpty() || target.isEmpty())
            continue;
        if (present(temporary)) {
            if (decided)
                std::rename(native(temporary).constData(), native(target).constData());
            else
                ::unlink(native(temporary).constData());
        } else if (!decided) {
            put_back(target, former);
        }
    }
    for (const QJsonValue &file : files) {
        const QString former = place(file[QStringLiteral("former")]);
        if (!former.isEmpty())
            ::unlink(native(former).constData());
    }
    for (const QString &other : qAsConst(records))
        ::unlink(native(other).constData());
    ::unlink(native(path).constData());
}

} // namespace

int commit_staged_writes(const QList<StagedWrite *> &writes, int *failed)
{
    const auto fail = [failed](int index, int error_number) {
        if (failed)
            *failed = index;
        return error_number;
    };
    QList<Held> formers;
    QList<Held> records;
    const auto release = [&formers, &records](bool remove_formers) {
        for (Held &record : records)
            record.release(true);
        for (Held &former : formers)
            former.release(remove_formers);
    };
    for (int index = 0; index < writes.size(); ++index) {
        formers.append(Held());
        if (const int error_number = keep_former(writes.at(index)->target(), &formers.last())) {
            release(true);
            return fail(index, error_number);
        }
    }
    // One record in each folder of the targets, named after the first target there.
    if (writes.size() > 1) {
        QStringList folders;
        QStringList names;
        QList<int> first_writes;
        for (int index = 0; index < writes.size(); ++index) {
            const QString folder = QFileInfo(writes.at(index)->target()).absolutePath();
            if (folders.contains(folder))
                continue;
            folders.append(folder);
            names.append(staged_name(writes.at(index)->target(), ".commit"));
            first_writes.append(index);
        }
        for (int index = 0; index < folders.size(); ++index) {
            records.append(Held());
            const QByteArray content = record_content(folders.at(index), writes, formers, names);
            if (const int error_number = write_record(names.at(index), content, &records.last())) {
                release(true);
                return fail(first_writes.at(index), error_number);
            }
        }
    }
    for (int index = 0; index < writes.size(); ++index) {
        if (const int error_number = writes.at(index)->commit()) {
            // Given up: the records go from the last, the first one after the targets already
            // in place took back their former contents.
            for (int record = records.size() - 1; record > 0; --record)
                records[record].release(true);
            for (int back = index - 1; back >= 0; --back)
                put_back(writes.at(back)->target(), formers.at(back).path);
            release(true);
            return fail(index, error_number);
        }
    }
    // The former contents go before the records, which go in their order: a commit whose first
    // record is gone is complete.
    for (Held &former : formers)
        former.release(true);
    release(true);
    return 0;
}

void settle_staged_commits(const QString &folder)
{
    const QDir directory(folder);
    const QStringList entries = directory.entryList({QStringLiteral(".*.commit")},
                                                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (!record_pattern().match(entry).hasMatch())
            continue;
        const QString path = directory.absoluteFilePath(entry);
        struct stat info;
        if (::lstat(native(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const int descriptor =
            ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (descriptor < 0)
            continue;
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
            staged_file_abandoned(descriptor, path))
            settle(folder, path, descriptor);
        ::close(descriptor);
    }
}
