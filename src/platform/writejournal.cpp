/*
 * Keeps small JSON entries, one file each, in a private folder of the user's, and answers from
 * them whether a file found elsewhere is the program's own and whether its maker has ended.
 * Writing goes through put(), which stamps the writer's identity on the entry and renames a staged
 * file into place; reading goes through read_small() and a parse that does not throw. Entries on
 * files and copies are named by a hash of the path, so a lookup needs no scan, but the path stored
 * inside must match too. Callers note a file before making it and forget it afterwards; the other
 * order would leave a moment in which a killed process leaves a file nobody can claim.
 */
#include "writejournal.h"

#include "processidentity.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WriteJournal {

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Makes the folder for its user alone; an existing one must be a folder of the user's.
bool own_folder(const QString &path)
{
    // Creating first and letting EEXIST through leaves no gap between a test and the creation.
    // lstat() does not follow links, so a link in the folder's place is refused even when it leads
    // to a folder of the user's.
    const QByteArray name = native(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    // A folder found at 0755 gives 0755 & 077 = 055, not zero, so it is narrowed to 0700.
    if ((info.st_mode & 077) != 0)
        ::chmod(name.constData(), 0700);
    return true;
}

QString state_home()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value would move the journal with the working directory, so it is passed over for
    // the default.
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return state;
    const QString home = qEnvironmentVariable("HOME", QDir::homePath());
    return home + QStringLiteral("/.local/state");
}

std::function<void(const QString &)> &log_sink()
{
    static std::function<void(const QString &)> sink;
    return sink;
}

QByteArray read_small(const QString &path)
{
    // O_NOFOLLOW refuses a link under the entry's name, and O_NONBLOCK keeps the open from waiting
    // on a pipe that has no writer; the type is then checked on the open descriptor, not on the
    // name.
    const int descriptor =
        ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return QByteArray();
    QByteArray content;
    struct stat info;
    // From 1 << 20 = 1048576 bytes on, the content comes back empty, just as for a file that
    // cannot be opened.
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_size < (1 << 20)) {
        char block[1 << 12];
        for (ssize_t count; (count = ::read(descriptor, block, sizeof block)) != 0;) {
            if (count < 0 && errno == EINTR)
                continue;
            // The size is tested again because the file may grow during the reading. What was read
            // so far is dropped, so a caller gets no truncated entry.
            if (count < 0 || content.size() > (1 << 20)) {
                content.clear();
                break;
            }
            content.append(block, int(count));
        }
    }
    ::close(descriptor);
    return content;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString text(const Content &value)
{
    // Asking the JSON library for a string where the value has another type would throw; such a
    // value reads as empty instead.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

QString folder()
{
    const QString state = state_home();
    if (!QDir().mkpath(state))
        return QString();
    // Only the two levels below the state folder are checked for their owner and closed to others.
    // The order matters, as mkdir() makes one level at a time.
    const QString own = state + QStringLiteral("/quillory");
    const QString journal = own + QStringLiteral("/journal");
    return own_folder(own) && own_folder(journal) ? journal : QString();
}

bool put(const QString &name, Content content, bool durable)
{
    const QString place = folder();
    // A name holding a slash could lead out of the journal's folder.
    if (place.isEmpty() || !plain_name(name))
        return false;
    // These replace whatever the caller put under the same keys; abandoned() reads all three back.
    content["computer"] = computer_key();
    content["process"] = qint64(::getpid());
    content["start"] = process_start(::getpid());
    const std::string bytes = content.dump();
    const QString path = place + QLatin1Char('/') + name;
    // The leading dot hides a staged file a killed process leaves behind from entries(), which
    // lists no hidden files.
    const QString staged =
        QStringLiteral("%1/.%2.%3")
            .arg(place, name)
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    const int descriptor = ::open(native(staged).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return false;
    bool written = true;
    // write() may take only part of the bytes, so each round goes on from `done`. A count of 0 is
    // a failure, or the loop could run for ever.
    for (size_t done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        done += written ? size_t(count) : 0;
    }
    // The bytes are synced before the rename, so the final name is not given to content still
    // waiting for the disk.
    written = written && (!durable || ::fdatasync(descriptor) == 0);
    // close() stands first in the condition so that the descriptor is released after a failed
    // write as well.
    written = ::close(descriptor) == 0 && written;
    // The rename swaps the entry in one step: a reader finds the old one or the new one, whole.
    if (written && std::rename(native(staged).constData(), native(path).constData()) == 0)
        return true;
    ::unlink(native(staged).constData());
    return false;
}

bool remove(const QString &name)
{
    const QString place = folder();
    if (place.isEmpty() || !plain_name(name))
        return false;
    // An entry already missing counts as removed.
    return ::unlink(native(place + QLatin1Char('/') + name).constData()) == 0 || errno == ENOENT;
}

QList<Entry> entries(const QString &prefix)
{
    QList<Entry> found;
    const QString place = folder();
    if (place.isEmpty())
        return found;
    const QDir directory(place);
    for (const QString &name : directory.entryList({prefix + QLatin1Char('*')}, QDir::Files)) {
        Content content =
            Content::parse(read_small(directory.filePath(name)).toStdString(), nullptr, false);
        // An entry cut short as it was written was never renamed to its name: one that does
        // not read is no entry of this program's.
        if (content.is_object())
            found.append({name, std::move(content)});
    }
    return found;
}

bool abandoned(const Content &content)
{
    // A key that is missing or holds no integer reads as -1, which the test below turns into "not
    // abandoned": an incomplete entry gives no leave to remove its file.
    const auto number = [&content](const char *key) -> qint64 {
        const auto value = content.find(key);
        return value != content.end() && value->is_number_integer() ? value->get<qint64>() : -1;
    };
    const qint64 computer = number("computer");
    const qint64 process = number("process");
    const qint64 start = number("start");
    if (computer < 0 || process <= 0 || start < 0)
        return false;
    // The system hands out process numbers again, so the start recorded by put() goes along with
    // the number.
    return process_ended(quint32(computer), process, quint32(start));
}

QString file_entry_name(const QString &path, FileRole role)
{
    // The prefix keeps the roles apart: abandoned_files() lists "file-" alone, so an exchange's
    // file is never among its results. The 40 hex digits of SHA-1 make a name of 5 + 40 + 5 = 50
    // characters for a temporary file, however long its path.
    return (role == FileRole::temporary ? QStringLiteral("file-") : QStringLiteral("exchange-")) +
           QString::fromLatin1(
               QCryptographicHash::hash(native(path), QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".json");
}

bool note_file(const QString &path, FileRole role)
{
    return put(file_entry_name(path, role), Content{{"path", utf8(path)}});
}

void forget_file(const QString &path, FileRole role)
{
    remove(file_entry_name(path, role));
}

namespace {

// The path an entry of a file names, when it is that of a file the program makes beside a
// target: absolute, in a folder, under a plain name.
QString file_path(const Content &content)
{
    // `content` must be an object, since value() throws on other types; entries() and file_entry()
    // both make sure of it first.
    const QString path = text(content.value("path", Content()));
    const QFileInfo info(path);
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path ||
        !plain_name(info.fileName()))
        return QString();
    return path;
}

} // namespace

namespace {

Content file_entry(const QString &path, FileRole role)
{
    const QString place = folder();
    if (place.isEmpty())
        return Content();
    const Content content = Content::parse(
        read_small(place + QLatin1Char('/') + file_entry_name(path, role)).toStdString(), nullptr,
        false);
    // A null Content stands for "no entry". The stored path is compared because the entry's name
    // alone, a hash, does not prove what it speaks of.
    return content.is_object() && file_path(content) == path ? content : Content();
}

} // namespace

bool noted_file(const QString &path, FileRole role)
{
    return !file_entry(path, role).is_null();
}

bool file_abandoned(const QString &path, FileRole role)
{
    const Content content = file_entry(path, role);
    return !content.is_null() && abandoned(content);
}

QStringList abandoned_files(const QString &folder)
{
    QStringList files;
    // Cleaned, "/data/x/" and "/data/x" both match the folder part of a noted path.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    for (const Entry &entry : entries(QStringLiteral("file-"))) {
        // The entry's name is worked out again from its path, so an entry lying under another name
        // does not count.
        const QString path = file_path(entry.content);
        if (!path.isEmpty() && QFileInfo(path).path() == clean && abandoned(entry.content) &&
            entry.name == file_entry_name(path))
            files.append(path);
    }
    return files;
}

namespace {

QString copy_entry_name(const QString &path)
{
    return QStringLiteral("copy-") +
           QString::fromLatin1(
               QCryptographicHash::hash(native(path), QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".json");
}

std::string content_hash(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

bool note_copy(const QString &path, const QByteArray &content)
{
    // Synced to the disk, unlike note_file(). The hash is that of the bytes meant for the copy, so
    // a copy cut short fails own_copy().
    return put(copy_entry_name(path),
               Content{{"path", utf8(path)}, {"sha256", content_hash(content)}}, true);
}

void forget_copy(const QString &path)
{
    remove(copy_entry_name(path));
}

bool own_copy(const QString &path)
{
    const QString place = folder();
    if (place.isEmpty())
        return false;
    const Content content = Content::parse(
        read_small(place + QLatin1Char('/') + copy_entry_name(path)).toStdString(), nullptr, false);
    if (!content.is_object() || text(content.value("path", Content())) != path)
        return false;
    QFile file(path);
    struct stat info;
    // A link put in the copy's place is no copy of the program's.
    if (::lstat(native(path).constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    // An entry without a hash gives an empty text here, which no 64-digit result equals.
    return text(content.value("sha256", Content())) == QString::fromLatin1(hash.result().toHex());
}

bool plain_name(const QString &name)
{
    // System calls end a name at a null character, so one inside would make them act on a shorter
    // name.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

void set_log(std::function<void(const QString &)> log)
{
    log_sink() = std::move(log);
}

void log(const QString &line)
{
    if (log_sink())
        log_sink()(line);
}

void log_once(const QString &line)
{
    static QMutex mutex;
    static QSet<QString> told;
    {
        QMutexLocker lock(&mutex);
        if (told.contains(line))
            return;
        told.insert(line);
    }
    // Called after the lock is released, so a sink that itself calls log_once() does not wait on
    // its own thread.
    log(line);
}

} // namespace WriteJournal
