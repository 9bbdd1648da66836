#include "stagedcommit.h"

#include "renames.h"
#include "stagedwrite.h"
#include "writejournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Content = WriteJournal::Content;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

bool present(const QString &path)
{
    struct stat info;
    return ::lstat(native(path).constData(), &info) == 0;
}

void log_line(const QString &function, const QString &detail)
{
    WriteJournal::log(QStringLiteral("platform -- StagedCommit -- ") + function +
                      QStringLiteral(" -- ") + detail);
}

QString system_error(int error_number)
{
    return QString::fromLocal8Bit(std::strerror(error_number));
}

// A file of the commit's own, locked while the commit lasts.
struct Held
{
    QString path;
    int descriptor = -1;

    // Closes the file; with `remove`, takes its name away too: false when that failed.
    bool release(bool remove)
    {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = -1;
        bool removed = true;
        if (remove && !path.isEmpty() && ::unlink(native(path).constData()) != 0 &&
            errno != ENOENT) {
            log_line(QStringLiteral("release"), path + QStringLiteral(" : ") + system_error(errno));
            removed = false;
        }
        path.clear();
        return removed;
    }
};

// Takes the lock of a file the commit made; a file system without locks has none to take.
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

// A second name `name` for the target's present content, beside it; none when there is no
// target.
int keep_former(const QString &target, const QString &name, Held *former)
{
    struct stat info;
    if (::lstat(native(target).constData(), &info) != 0)
        return errno == ENOENT ? 0 : errno;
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

// The file a name holds, as the system tells it: the same file under two names, or a file
// renamed, keeps its identity.
struct Identity
{
    qint64 device = -1;
    qint64 inode = -1;

    static Identity of(const QString &path)
    {
        struct stat info;
        if (::lstat(native(path).constData(), &info) != 0)
            return Identity();
        return {qint64(info.st_dev), qint64(info.st_ino)};
    }
    bool known() const { return inode >= 0; }
    bool operator==(const Identity &other) const
    {
        return known() && device == other.device && inode == other.inode;
    }
};

// One file of a commit as the journal keeps it: its folder and the plain names in it.
struct CommitFile
{
    QString folder;
    QString temporary;
    QString target;
    QString former;  // empty when the target did not exist
    Identity staged; // the new content's file

    QString path(const QString &name) const
    {
        return name.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
    }
};

const QRegularExpression &staged_file_pattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-f]{32}\\.tmp$"));
    return pattern;
}

Content journal_files(const QList<CommitFile> &files)
{
    Content list = Content::array();
    for (const CommitFile &file : files) {
        list.push_back({{"folder", file.folder.toStdString()},
                        {"temporary", file.temporary.toStdString()},
                        {"target", file.target.toStdString()},
                        {"former", file.former.toStdString()},
                        {"device", file.staged.device},
                        {"inode", file.staged.inode}});
    }
    return list;
}

// The files of a commit the journal names, when each is of this program's shape: an absolute
// folder, plain names in it, the temporary names as staged_name makes them.
bool read_files(const Content &content, QList<CommitFile> *files)
{
    const auto text = [](const Content &object, const char *key) {
        const auto value = object.find(key);
        return value != object.end() && value->is_string()
                   ? QString::fromStdString(value->get<std::string>())
                   : QString();
    };
    const auto number = [](const Content &object, const char *key) -> qint64 {
        const auto value = object.find(key);
        return value != object.end() && value->is_number_integer() ? value->get<qint64>() : -1;
    };
    const auto list = content.find("files");
    if (list == content.end() || !list->is_array() || list->empty())
        return false;
    for (const Content &item : *list) {
        if (!item.is_object())
            return false;
        CommitFile file{text(item, "folder"),
                        text(item, "temporary"),
                        text(item, "target"),
                        text(item, "former"),
                        {number(item, "device"), number(item, "inode")}};
        const bool shaped =
            QDir::isAbsolutePath(file.folder) && QDir::cleanPath(file.folder) == file.folder &&
            WriteJournal::plain_name(file.target) &&
            staged_file_pattern().match(file.temporary).hasMatch() &&
            WriteJournal::plain_name(file.temporary) &&
            (file.former.isEmpty() || (staged_file_pattern().match(file.former).hasMatch() &&
                                       WriteJournal::plain_name(file.former)));
        if (!shaped)
            return false;
        files->append(file);
    }
    return true;
}

// A commit's steps as the journal follows them.
const char *const preparing = "preparing";
const char *const decided = "decided";
const char *const giving_up = "giving up";

bool note(const QString &entry, const QList<CommitFile> &files, const char *state, int placed = 0)
{
    return WriteJournal::put(
        entry, Content{{"state", state}, {"placed", placed}, {"files", journal_files(files)}},
        true);
}

// The target takes back its former content, or goes when it had none and still holds the new
// content the commit put there (a file written there since is not the commit's). False when a
// rename or a removal failed (logged).
bool put_back(const CommitFile &file)
{
    const QString target = file.path(file.target);
    if (file.former.isEmpty()) {
        if (!present(target))
            return true;
        if (!(Identity::of(target) == file.staged)) {
            log_line(QStringLiteral("put_back"),
                     QStringLiteral("left as it is, written since : ") + target);
            return true;
        }
        if (::unlink(native(target).constData()) == 0 || errno == ENOENT)
            return true;
    } else {
        const QString former = file.path(file.former);
        if (!present(former) ||
            std::rename(native(former).constData(), native(target).constData()) == 0)
            return true;
    }
    log_line(QStringLiteral("put_back"), target + QStringLiteral(" : ") + system_error(errno));
    return false;
}

// Whether the new content is still under its temporary name: the very file the commit wrote
// there, not another one put under that name.
bool at_hand(const CommitFile &file)
{
    const QString temporary = file.path(file.temporary);
    if (!present(temporary))
        return false;
    if (!file.staged.known() || Identity::of(temporary) == file.staged)
        return true;
    WriteJournal::log_once(QStringLiteral("platform -- StagedCommit -- settle -- left as it is, "
                                          "not the file the commit wrote : ") +
                           temporary);
    return false;
}

// The new content takes the target's place: false when the rename failed (logged).
bool put_forward(const CommitFile &file)
{
    const QString temporary = file.path(file.temporary);
    if (!at_hand(file))
        return true;
    if (std::rename(native(temporary).constData(), native(file.path(file.target)).constData()) ==
        0) {
        WriteJournal::forget_file(temporary);
        return true;
    }
    log_line(QStringLiteral("settle"),
             file.path(file.target) + QStringLiteral(" : ") + system_error(errno));
    return false;
}

// Whether the commit put the new content in the target's place: its temporary name is gone and
// the target no longer holds its former content.
bool placed(const CommitFile &file)
{
    const QString target = file.path(file.target);
    if (present(file.path(file.temporary)) || !present(target))
        return false;
    if (file.former.isEmpty())
        return true;
    const QString former = file.path(file.former);
    // A rename that failed leaves the target with the file kept as its former content: the
    // same file under two names, or the same bytes where the former is a copy.
    if (!present(former))
        return true;
    if (Identity::of(former) == Identity::of(target))
        return false;
    QFile one(former);
    QFile other(target);
    if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) ||
        one.size() != other.size())
        return true;
    while (!one.atEnd()) {
        if (one.read(1 << 16) != other.read(1 << 16))
            return true;
    }
    return false;
}

bool remove_formers(const QList<CommitFile> &files)
{
    bool removed = true;
    for (const CommitFile &file : files) {
        const QString former = file.path(file.former);
        if (former.isEmpty() || ::unlink(native(former).constData()) == 0 || errno == ENOENT)
            continue;
        log_line(QStringLiteral("remove_formers"),
                 former + QStringLiteral(" : ") + system_error(errno));
        removed = false;
    }
    return removed;
}

// Settles one commit a killed program left: true when it is settled whole.
bool settle(const WriteJournal::Entry &entry, const QList<CommitFile> &files)
{
    const auto state = entry.content.find("state");
    const QString step = state != entry.content.end() && state->is_string()
                             ? QString::fromStdString(state->get<std::string>())
                             : QString();
    bool whole = true;
    if (step == QLatin1String(decided)) {
        // Forward when every new content is in place or still at hand; else every target
        // goes back, as a commit that gave up.
        bool forward = true;
        for (const CommitFile &file : files)
            forward = forward && (placed(file) || at_hand(file));
        for (const CommitFile &file : files) {
            if (forward)
                whole = put_forward(file) && whole;
            else if (placed(file))
                whole = put_back(file) && whole;
        }
    } else if (step == QLatin1String(giving_up)) {
        const auto count = entry.content.find("placed");
        const int back = count != entry.content.end() && count->is_number_integer()
                             ? int(count->get<qint64>())
                             : 0;
        for (int index = 0; index < files.size() && index < back; ++index)
            whole = put_back(files.at(index)) && whole;
    }
    // Preparing: no rename had begun, only the former contents go.
    whole = whole && remove_formers(files);
    log_line(QStringLiteral("settle"),
             QStringLiteral("%1 %2 : %3")
                 .arg(whole ? QStringLiteral("settled") : QStringLiteral("not settled"), step,
                      files.first().path(files.first().target)));
    return whole && WriteJournal::remove(entry.name);
}

} // namespace

int commit_staged_writes(const QList<StagedWrite *> &writes, int *failed)
{
    const auto fail = [failed](int index, int error_number) {
        if (failed)
            *failed = index;
        return error_number;
    };
    if (writes.isEmpty())
        return 0;
    QList<CommitFile> files;
    for (StagedWrite *write : writes) {
        const QFileInfo target(write->target());
        CommitFile file{QDir::cleanPath(target.absolutePath()), target.fileName(),
                        target.fileName(), QString(), Identity()};
        file.temporary = QFileInfo(write->temporary()).fileName();
        if (present(write->target()))
            file.former = QFileInfo(staged_name(write->target())).fileName();
        struct stat info;
        if (write->descriptor() >= 0 && ::fstat(write->descriptor(), &info) == 0)
            file.staged = {qint64(info.st_dev), qint64(info.st_ino)};
        files.append(file);
    }
    const QString entry =
        QStringLiteral("commit-%1%2.json")
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    // A commit the journal cannot follow (its folder cannot be written) still goes on: only
    // the settling of a commit cut short is lost.
    const bool journaled = note(entry, files, preparing);
    if (!journaled)
        WriteJournal::log_once(QStringLiteral("platform -- StagedCommit -- commit_staged_writes -- "
                                              "the write journal cannot be written, commits "
                                              "are not followed : ") +
                               WriteJournal::folder());
    const auto step = [&](const char *state, int placed) {
        return !journaled || note(entry, files, state, placed);
    };
    const auto forget = [&] {
        if (journaled)
            WriteJournal::remove(entry);
    };

    QList<Held> formers;
    const auto release_formers = [&formers] {
        bool removed = true;
        for (Held &former : formers)
            removed = former.release(true) && removed;
        return removed;
    };
    for (int index = 0; index < writes.size(); ++index) {
        formers.append(Held());
        const CommitFile &file = files.at(index);
        const int error_number =
            file.former.isEmpty()
                ? 0
                : keep_former(file.path(file.target), file.path(file.former), &formers.last());
        if (error_number != 0) {
            release_formers();
            forget();
            return fail(index, error_number);
        }
    }
    if (!step(decided, 0)) {
        release_formers();
        forget();
        return fail(0, EIO);
    }
    for (int index = 0; index < writes.size(); ++index) {
        if (const int error_number = writes.at(index)->commit()) {
            // Given up: the targets already in place take back their former contents. One
            // that cannot is left for the next look at its folder to put back.
            bool back = step(giving_up, index);
            for (int done = index - 1; done >= 0; --done)
                back = put_back(files.at(done)) && back;
            if (back && release_formers()) {
                forget();
            } else {
                for (Held &former : formers)
                    former.release(false);
            }
            return fail(index, error_number);
        }
    }
    // The former contents go before the note: a commit the journal no longer names is
    // complete. A former content that stays is removed at the next look at its folder.
    if (release_formers())
        forget();
    return 0;
}

bool settle_staged_commits(const QString &folder, QStringList *held)
{
    const QString place = QDir::cleanPath(QDir(folder).absolutePath());
    bool whole = true;
    for (const WriteJournal::Entry &entry : WriteJournal::entries(QStringLiteral("commit-"))) {
        QList<CommitFile> files;
        if (!read_files(entry.content, &files)) {
            WriteJournal::log_once(QStringLiteral("platform -- StagedCommit -- "
                                                  "settle_staged_commits -- a journal entry "
                                                  "not of this program's shape, left as it is : ") +
                                   entry.name);
            continue;
        }
        bool here = false;
        for (const CommitFile &file : qAsConst(files))
            here = here || file.folder == place;
        if (!here || !WriteJournal::abandoned(entry.content))
            continue;
        if (settle(entry, files))
            continue;
        whole = false;
        if (held) {
            for (const CommitFile &file : qAsConst(files))
                *held << file.path(file.temporary) << file.path(file.former);
        }
    }
    return whole;
}
