// A file layer under the program for its tests: it stands between the program (and Qt, and the
// libraries that write files) and the C library, and makes chosen operations on chosen paths
// fail with a chosen error, or kills the process at them. Linked into a test program it acts on
// that process; loaded with LD_PRELOAD it acts on a child process, which reads its rules from
// the variable QUILLORY_FAULTS.
//
// Rules, one per line (or separated by ';'):
//     <operations> <pattern> [errno=ENOSPC] [after=N] [nth=K] [times=T]
//     [action=fail|kill|killafter|hold]
// - operations: a comma-separated list of create (an open that creates the file), open (any
//   open for writing), write (write, pwrite, writev, sendfile, fwrite, fputs, fputc), sync
//   (fsync, fdatasync, fflush of a stream), close (close, fclose: the descriptor is closed all
//   the same), rename (either name), exchange (a rename that exchanges two names: a rename
//   rule acts on it too), renameflags (a rename with any flag, the exchange included: a rename
//   rule acts on it too), link (either name), unlink (unlink, remove, rmdir), mkdir, lock
//   (flock, on any descriptor), chmod and chown (on a path or a descriptor); "dir" stands for
//   create,rename,link,unlink,mkdir: what a read-only folder refuses.
// - pattern: an fnmatch pattern over the absolute path, '*' staying within one folder; a
//   pattern ending in "/**" takes everything below its folder. A write, sync or
//   close is matched against the path its descriptor was opened with (a file opened with
//   O_TMPFILE has the path "<folder>/#tmpfile").
// - errno: the error the operation fails with (ENOSPC by default).
// - after: for writes, the first N bytes written through the descriptor succeed; the write that
//   passes them is cut short, the later ones fail.
// - nth, times: the rule acts from its K-th matching call on (1 by default), T times (every
//   time when 0, the default for failures; once for kills).
// - action: fail (the default); kill sends SIGKILL to the process before the operation is
//   carried out, killafter after it; hold makes the call wait, before it is carried out, until
//   the test lets it go (faultfs_release) or for 5 seconds at most (not for writes).
// - fired=no: the rule stands for the file system itself (one that cannot exchange names, say)
//   and its acts are not counted as a fault met.
#include "faultfs.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum Operation : unsigned
{
    op_create = 1u << 0,
    op_open = 1u << 1,
    op_write = 1u << 2,
    op_sync = 1u << 3,
    op_close = 1u << 4,
    op_rename = 1u << 5,
    op_link = 1u << 6,
    op_unlink = 1u << 7,
    op_mkdir = 1u << 8,
    op_exchange = 1u << 9,
    op_rename_flags = 1u << 10,
    op_lock = 1u << 11,
    op_chmod = 1u << 12,
    op_chown = 1u << 13,
};

enum class Action
{
    fail,
    kill,
    kill_after,
    hold
};

struct Rule
{
    unsigned operations = 0;
    std::string pattern;
    int error = ENOSPC;
    long long after = -1;
    int nth = 1;
    int times = -1; // -1: the action's default
    Action action = Action::fail;
    bool counted = true;
    int seen = 0;
    int acted = 0;
};

// What a descriptor was opened on, for the operations that name no path.
struct Descriptor
{
    std::string path;
    bool writing = false;
    long long written = 0;
};

constexpr int descriptor_limit = 1 << 16;

pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
std::vector<Rule> *rules = nullptr;
Descriptor *descriptors = nullptr;
int fired_count = 0;
bool configured_from_environment = false;
// The calls a hold rule keeps waiting, and whether the test let them go.
pthread_cond_t hold_ended = PTHREAD_COND_INITIALIZER;
int held_count = 0;
bool holds_released = false;
constexpr int hold_seconds = 5;

struct Locker
{
    Locker() { pthread_mutex_lock(&lock); }
    ~Locker() { pthread_mutex_unlock(&lock); }
};

template <typename Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

#define REAL(name) static const auto real_##name = real<decltype(&::name)>(#name)

const struct
{
    const char *name;
    int value;
} error_names[] = {
    {"ENOSPC", ENOSPC}, {"EACCES", EACCES}, {"EPERM", EPERM},   {"EROFS", EROFS},
    {"EIO", EIO},       {"EDQUOT", EDQUOT}, {"EXDEV", EXDEV},   {"EINVAL", EINVAL},
    {"ENOENT", ENOENT}, {"EEXIST", EEXIST}, {"EBUSY", EBUSY},   {"ENOTDIR", ENOTDIR},
    {"EFBIG", EFBIG},   {"EMFILE", EMFILE}, {"ENOSYS", ENOSYS}, {"EOPNOTSUPP", EOPNOTSUPP},
    {"ENOLCK", ENOLCK}, {"EINTR", EINTR},   {"EMLINK", EMLINK},
};

const struct
{
    const char *name;
    unsigned value;
} operation_names[] = {
    {"create", op_create},
    {"open", op_open | op_create},
    {"write", op_write},
    {"sync", op_sync},
    {"close", op_close},
    {"rename", op_rename},
    {"exchange", op_exchange},
    {"renameflags", op_rename_flags},
    {"lock", op_lock},
    {"chmod", op_chmod},
    {"chown", op_chown},
    {"link", op_link},
    {"unlink", op_unlink},
    {"mkdir", op_mkdir},
    {"dir", op_create | op_rename | op_link | op_unlink | op_mkdir},
};

std::vector<std::string> split(const std::string &text, const char *separators)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of(separators, start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty())
            parts.push_back(part);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

// A pattern holding blanks is written between double quotes.
std::vector<std::string> words(const std::string &line)
{
    std::vector<std::string> found;
    std::string current;
    bool quoted = false;
    bool any = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any)
                found.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any)
        found.push_back(current);
    return found;
}

bool parse_rule(const std::string &line, Rule *rule)
{
    const std::vector<std::string> parts = words(line);
    if (parts.size() < 2)
        return false;
    for (const std::string &name : split(parts[0], ",")) {
        bool known = false;
        for (const auto &entry : operation_names) {
            if (name == entry.name) {
                rule->operations |= entry.value;
                known = true;
            }
        }
        if (!known)
            return false;
    }
    rule->pattern = parts[1];
    for (size_t index = 2; index < parts.size(); ++index) {
        const std::string &option = parts[index];
        const size_t equal = option.find('=');
        if (equal == std::string::npos)
            return false;
        const std::string key = option.substr(0, equal);
        const std::string value = option.substr(equal + 1);
        if (key == "errno") {
            bool known = false;
            for (const auto &entry : error_names) {
                if (value == entry.name) {
                    rule->error = entry.value;
                    known = true;
                }
            }
            if (!known)
                return false;
        } else if (key == "after") {
            rule->after = atoll(value.c_str());
        } else if (key == "nth") {
            rule->nth = atoi(value.c_str());
        } else if (key == "times") {
            rule->times = atoi(value.c_str());
        } else if (key == "fired") {
            if (value != "yes" && value != "no")
                return false;
            rule->counted = value == "yes";
        } else if (key == "action") {
            if (value == "fail")
                rule->action = Action::fail;
            else if (value == "kill")
                rule->action = Action::kill;
            else if (value == "killafter")
                rule->action = Action::kill_after;
            else if (value == "hold")
                rule->action = Action::hold;
            else
                return false;
        } else {
            return false;
        }
    }
    if (rule->times < 0)
        rule->times = rule->action == Action::fail ? 0 : 1;
    return true;
}

bool configure(const char *text)
{
    auto *parsed = new std::vector<Rule>;
    bool valid = true;
    for (const std::string &line : split(text ? text : "", "\n;")) {
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        Rule rule;
        if (!parse_rule(line, &rule)) {
            fprintf(stderr, "faultfs: rule not understood: %s\n", line.c_str());
            valid = false;
            continue;
        }
        parsed->push_back(rule);
    }
    delete rules;
    rules = parsed;
    fired_count = 0;
    holds_released = false;
    return valid;
}

void ensure_state()
{
    if (!descriptors)
        descriptors = new Descriptor[descriptor_limit];
    if (!configured_from_environment) {
        configured_from_environment = true;
        if (const char *text = getenv("QUILLORY_FAULTS"))
            configure(text);
    }
}

std::string absolute(const char *path, int directory = AT_FDCWD)
{
    if (!path)
        return std::string();
    if (path[0] == '/')
        return path;
    std::string base;
    if (directory == AT_FDCWD) {
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer))
            base = buffer;
    } else {
        {
            Locker locker;
            if (directory >= 0 && directory < descriptor_limit && descriptors)
                base = descriptors[directory].path;
        }
    }
    if (base.empty() && directory != AT_FDCWD) {
        char link[64];
        char buffer[4096];
        snprintf(link, sizeof link, "/proc/self/fd/%d", directory);
        static const auto real_readlink = real<decltype(&::readlink)>("readlink");
        const ssize_t size = real_readlink(link, buffer, sizeof buffer - 1);
        if (size > 0)
            base.assign(buffer, size_t(size));
    }
    if (path[0] == '\0')
        return base;
    return base + "/" + path;
}

bool pattern_matches(const std::string &pattern, const std::string &path)
{
    static const std::string below = "/**";
    if (pattern.size() > below.size() &&
        pattern.compare(pattern.size() - below.size(), below.size(), below) == 0) {
        // Some folder of the path, with its final '/', matches the pattern's folder.
        const std::string folder = pattern.substr(0, pattern.size() - 2);
        for (size_t end = path.find('/'); end != std::string::npos && end + 1 < path.size();
             end = path.find('/', end + 1)) {
            if (fnmatch(folder.c_str(), path.substr(0, end + 1).c_str(), FNM_PATHNAME) == 0)
                return true;
        }
        return false;
    }
    return fnmatch(pattern.c_str(), path.c_str(), FNM_PATHNAME) == 0;
}

// The rule acting on this call, if any; the caller has the lock.
Rule *matching(unsigned operation, const std::string &path, const std::string &other = {})
{
    ensure_state();
    if (!rules)
        return nullptr;
    for (Rule &rule : *rules) {
        if (!(rule.operations & operation))
            continue;
        const bool matches = (!path.empty() && pattern_matches(rule.pattern, path)) ||
                             (!other.empty() && pattern_matches(rule.pattern, other));
        if (!matches)
            continue;
        ++rule.seen;
        if (rule.seen < rule.nth)
            continue;
        if (rule.times > 0 && rule.acted >= rule.times)
            continue;
        return &rule;
    }
    return nullptr;
}

[[noreturn]] void die()
{
    raise(SIGKILL);
    _exit(137);
}

// Before a call: -1 with errno set when the call must fail, 0 to carry it out, 1 to carry it
// out and then kill the process.
int before(unsigned operation, const std::string &path, const std::string &other = {})
{
    Locker locker;
    Rule *rule = matching(operation, path, other);
    if (!rule)
        return 0;
    ++rule->acted;
    if (rule->counted)
        ++fired_count;
    switch (rule->action) {
    case Action::kill:
        die();
    case Action::kill_after:
        return 1;
    case Action::hold: {
        timespec until;
        clock_gettime(CLOCK_REALTIME, &until);
        until.tv_sec += hold_seconds;
        ++held_count;
        while (!holds_released && pthread_cond_timedwait(&hold_ended, &lock, &until) == 0) {
        }
        --held_count;
        return 0;
    }
    case Action::fail:
        break;
    }
    errno = rule->error;
    return -1;
}

int after_call(int verdict, int result)
{
    if (verdict == 1)
        die();
    return result;
}

std::string descriptor_path(int fd)
{
    Locker locker;
    ensure_state();
    if (fd < 0 || fd >= descriptor_limit || !descriptors[fd].writing)
        return std::string();
    return descriptors[fd].path;
}

void remember(int fd, const std::string &path, int flags)
{
    if (fd < 0 || fd >= descriptor_limit)
        return;
    Locker locker;
    ensure_state();
    Descriptor &entry = descriptors[fd];
    entry.path = (flags & __O_TMPFILE) == __O_TMPFILE ? path + "/#tmpfile" : path;
    entry.writing = (flags & O_ACCMODE) != O_RDONLY || (flags & __O_TMPFILE) == __O_TMPFILE;
    if (!entry.writing && (flags & O_DIRECTORY))
        entry.path = path; // a folder, kept for the *at calls
    entry.written = 0;
}

void forget(int fd)
{
    if (fd < 0 || fd >= descriptor_limit)
        return;
    Locker locker;
    ensure_state();
    descriptors[fd] = Descriptor();
}

// The path a descriptor was opened with, whether for reading or writing.
std::string any_descriptor_path(int fd)
{
    Locker locker;
    ensure_state();
    if (fd < 0 || fd >= descriptor_limit)
        return std::string();
    return descriptors[fd].path;
}

// How many of `size` bytes a write to `fd` may write: `size` for all, -1 with errno set for
// none; kills the process for a kill rule.
long long allowed_bytes(int fd, size_t size, bool *kill_after)
{
    *kill_after = false;
    Locker locker;
    ensure_state();
    if (fd < 0 || fd >= descriptor_limit || !descriptors[fd].writing)
        return (long long)size;
    Descriptor &entry = descriptors[fd];
    Rule *rule = matching(op_write, entry.path);
    if (!rule)
        return (long long)size;
    long long room = (long long)size;
    if (rule->after >= 0) {
        // The bytes before the limit go through; the rule acts once they are used up.
        room = rule->after - entry.written;
        if (room >= (long long)size) {
            --rule->seen;
            return (long long)size;
        }
        if (room < 0)
            room = 0;
    } else {
        room = 0;
    }
    ++rule->acted;
    if (rule->counted)
        ++fired_count;
    if (rule->action == Action::kill) {
        if (room == 0)
            die();
        *kill_after = true; // the bytes before the limit are written first
        return room;
    }
    if (rule->action == Action::kill_after) {
        *kill_after = true;
        return (long long)size;
    }
    if (room > 0)
        return room;
    errno = rule->error;
    return -1;
}

void count_written(int fd, long long bytes)
{
    if (bytes <= 0 || fd < 0 || fd >= descriptor_limit)
        return;
    Locker locker;
    if (descriptors)
        descriptors[fd].written += bytes;
}

int open_common(int directory, const char *path, int flags, mode_t mode, bool at, const char *name)
{
    const std::string full = absolute(path, directory);
    const bool creating = (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE;
    const bool writing = (flags & O_ACCMODE) != O_RDONLY || creating || (flags & O_TRUNC);
    int verdict = 0;
    if (writing) {
        struct stat info;
        static const auto real_stat = real<int (*)(const char *, struct stat *)>("stat");
        const bool exists = real_stat && real_stat(full.c_str(), &info) == 0;
        const unsigned operation =
            creating && (!exists || (flags & __O_TMPFILE) == __O_TMPFILE) ? op_create : op_open;
        verdict = before(operation, full);
        if (verdict < 0)
            return -1;
    }
    int fd;
    if (at) {
        using OpenAt = int (*)(int, const char *, int, ...);
        static const auto real_openat = real<OpenAt>("openat");
        static const auto real_openat64 = real<OpenAt>("openat64");
        fd = (strcmp(name, "openat64") == 0 ? real_openat64 : real_openat)(directory, path, flags,
                                                                           mode);
    } else {
        using Open = int (*)(const char *, int, ...);
        static const auto real_open = real<Open>("open");
        static const auto real_open64 = real<Open>("open64");
        fd = (strcmp(name, "open64") == 0 ? real_open64 : real_open)(path, flags, mode);
    }
    if (fd >= 0)
        remember(fd, full, flags);
    return after_call(verdict, fd);
}

mode_t mode_argument(int flags, va_list arguments)
{
    if ((flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE)
        return mode_t(va_arg(arguments, int));
    return 0;
}

template <typename CarryOut> ssize_t write_common(int fd, size_t size, CarryOut carry_out)
{
    bool kill_after = false;
    const long long allowed = allowed_bytes(fd, size, &kill_after);
    if (allowed < 0)
        return -1;
    const ssize_t written = allowed == 0 && size > 0 ? 0 : carry_out(size_t(allowed));
    count_written(fd, written);
    if (kill_after)
        die();
    return written;
}

} // namespace

// ---- control, for tests linked with this library

extern "C" int faultfs_configure(const char *rules_text)
{
    Locker locker;
    ensure_state();
    return configure(rules_text) ? 1 : 0;
}

extern "C" int faultfs_fired(void)
{
    Locker locker;
    return fired_count;
}

extern "C" int faultfs_held(void)
{
    Locker locker;
    return held_count;
}

extern "C" void faultfs_release(void)
{
    Locker locker;
    holds_released = true;
    pthread_cond_broadcast(&hold_ended);
}

// ---- opening

extern "C" int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    return open_common(AT_FDCWD, path, flags, mode, false, "open");
}

extern "C" int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    return open_common(AT_FDCWD, path, flags, mode, false, "open64");
}

extern "C" int openat(int directory, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    return open_common(directory, path, flags, mode, true, "openat");
}

extern "C" int openat64(int directory, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    return open_common(directory, path, flags, mode, true, "openat64");
}

extern "C" int creat(const char *path, mode_t mode)
{
    return open_common(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode, false, "open");
}

extern "C" int creat64(const char *path, mode_t mode)
{
    return open_common(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode, false, "open64");
}

extern "C" FILE *fopen(const char *path, const char *mode)
{
    REAL(fopen);
    const bool writing = strpbrk(mode, "wa+") != nullptr;
    const std::string full = absolute(path);
    int verdict = 0;
    if (writing) {
        verdict = before(access(path, F_OK) == 0 ? op_open : op_create, full);
        if (verdict < 0)
            return nullptr;
    }
    FILE *stream = real_fopen(path, mode);
    if (stream && writing)
        remember(fileno(stream), full, O_WRONLY);
    if (verdict == 1)
        die();
    return stream;
}

extern "C" FILE *fopen64(const char *path, const char *mode)
{
    REAL(fopen64);
    const bool writing = strpbrk(mode, "wa+") != nullptr;
    const std::string full = absolute(path);
    int verdict = 0;
    if (writing) {
        verdict = before(access(path, F_OK) == 0 ? op_open : op_create, full);
        if (verdict < 0)
            return nullptr;
    }
    FILE *stream = real_fopen64(path, mode);
    if (stream && writing)
        remember(fileno(stream), full, O_WRONLY);
    if (verdict == 1)
        die();
    return stream;
}

// ---- writing

extern "C" ssize_t write(int fd, const void *buffer, size_t size)
{
    REAL(write);
    return write_common(fd, size, [&](size_t allowed) { return real_write(fd, buffer, allowed); });
}

extern "C" ssize_t pwrite(int fd, const void *buffer, size_t size, off_t offset)
{
    REAL(pwrite);
    return write_common(fd, size,
                        [&](size_t allowed) { return real_pwrite(fd, buffer, allowed, offset); });
}

extern "C" ssize_t pwrite64(int fd, const void *buffer, size_t size, off64_t offset)
{
    REAL(pwrite64);
    return write_common(fd, size,
                        [&](size_t allowed) { return real_pwrite64(fd, buffer, allowed, offset); });
}

extern "C" ssize_t writev(int fd, const struct iovec *vector, int count)
{
    REAL(writev);
    REAL(write);
    size_t size = 0;
    for (int index = 0; index < count; ++index)
        size += vector[index].iov_len;
    return write_common(fd, size, [&](size_t allowed) -> ssize_t {
        if (allowed == size)
            return real_writev(fd, vector, count);
        // Cut short: the first `allowed` bytes, piece by piece.
        size_t done = 0;
        for (int index = 0; index < count && done < allowed; ++index) {
            const size_t part = std::min(vector[index].iov_len, allowed - done);
            const ssize_t written = real_write(fd, vector[index].iov_base, part);
            if (written < 0)
                return done > 0 ? ssize_t(done) : -1;
            done += size_t(written);
            if (size_t(written) < part)
                break;
        }
        return ssize_t(done);
    });
}

extern "C" ssize_t sendfile(int out, int in, off_t *offset, size_t count)
{
    REAL(sendfile);
    return write_common(out, count,
                        [&](size_t allowed) { return real_sendfile(out, in, offset, allowed); });
}

extern "C" ssize_t sendfile64(int out, int in, off64_t *offset, size_t count)
{
    REAL(sendfile64);
    return write_common(out, count,
                        [&](size_t allowed) { return real_sendfile64(out, in, offset, allowed); });
}

extern "C" size_t fwrite(const void *buffer, size_t size, size_t count, FILE *stream)
{
    REAL(fwrite);
    if (size == 0 || count == 0)
        return real_fwrite(buffer, size, count, stream);
    const ssize_t written = write_common(fileno(stream), size * count, [&](size_t allowed) {
        return ssize_t(real_fwrite(buffer, 1, allowed, stream));
    });
    return written < 0 ? 0 : size_t(written) / size;
}

extern "C" int fputs(const char *text, FILE *stream)
{
    REAL(fputs);
    REAL(fwrite);
    const size_t size = strlen(text);
    const ssize_t written = write_common(fileno(stream), size, [&](size_t allowed) -> ssize_t {
        if (allowed == size)
            return real_fputs(text, stream) == EOF ? -1 : ssize_t(size);
        return ssize_t(real_fwrite(text, 1, allowed, stream));
    });
    return written == ssize_t(size) ? 1 : EOF;
}

extern "C" int fputc(int c, FILE *stream)
{
    REAL(fputc);
    const ssize_t written = write_common(fileno(stream), 1, [&](size_t) -> ssize_t {
        return real_fputc(c, stream) == EOF ? -1 : 1;
    });
    return written == 1 ? c : EOF;
}

// ---- syncing and closing

extern "C" int fsync(int fd)
{
    REAL(fsync);
    const int verdict = before(op_sync, descriptor_path(fd));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_fsync(fd));
}

extern "C" int fdatasync(int fd)
{
    REAL(fdatasync);
    const int verdict = before(op_sync, descriptor_path(fd));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_fdatasync(fd));
}

extern "C" int fflush(FILE *stream)
{
    REAL(fflush);
    if (stream) {
        const int verdict = before(op_sync, descriptor_path(fileno(stream)));
        if (verdict < 0)
            return EOF;
        return after_call(verdict, real_fflush(stream));
    }
    return real_fflush(stream);
}

extern "C" int close(int fd)
{
    REAL(close);
    const std::string path = descriptor_path(fd);
    const int verdict = path.empty() ? 0 : before(op_close, path);
    const int error = errno;
    forget(fd);
    // The descriptor is gone whatever close says.
    const int result = real_close(fd);
    if (verdict < 0) {
        errno = error;
        return -1;
    }
    return after_call(verdict, result);
}

extern "C" int fclose(FILE *stream)
{
    REAL(fclose);
    const int fd = fileno(stream);
    const std::string path = descriptor_path(fd);
    // fclose flushes what the stream holds, then closes: either may fail.
    const int verdict = path.empty() ? 0 : before(op_sync | op_close, path);
    const int error = errno;
    forget(fd);
    const int result = real_fclose(stream);
    if (verdict < 0) {
        errno = error;
        return EOF;
    }
    return after_call(verdict, result);
}

// ---- names

extern "C" int rename(const char *from, const char *to)
{
    REAL(rename);
    const int verdict = before(op_rename, absolute(from), absolute(to));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_rename(from, to));
}

extern "C" int renameat(int from_directory, const char *from, int to_directory, const char *to)
{
    REAL(renameat);
    const int verdict =
        before(op_rename, absolute(from, from_directory), absolute(to, to_directory));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_renameat(from_directory, from, to_directory, to));
}

extern "C" int renameat2(int from_directory, const char *from, int to_directory, const char *to,
                         unsigned int flags)
{
    REAL(renameat2);
    unsigned operation = flags != 0 ? op_rename | op_rename_flags : op_rename;
    if (flags & RENAME_EXCHANGE)
        operation |= op_exchange;
    const int verdict =
        before(operation, absolute(from, from_directory), absolute(to, to_directory));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_renameat2(from_directory, from, to_directory, to, flags));
}

extern "C" int link(const char *from, const char *to)
{
    REAL(link);
    const int verdict = before(op_link, absolute(from), absolute(to));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_link(from, to));
}

extern "C" int linkat(int from_directory, const char *from, int to_directory, const char *to,
                      int flags)
{
    REAL(linkat);
    // A link of a descriptor ("" with AT_EMPTY_PATH) is matched by the new name only.
    const std::string source = from[0] ? absolute(from, from_directory) : std::string();
    const int verdict = before(op_link, absolute(to, to_directory), source);
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_linkat(from_directory, from, to_directory, to, flags));
}

extern "C" int unlink(const char *path)
{
    REAL(unlink);
    const int verdict = before(op_unlink, absolute(path));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_unlink(path));
}

extern "C" int unlinkat(int directory, const char *path, int flags)
{
    REAL(unlinkat);
    const int verdict = before(op_unlink, absolute(path, directory));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_unlinkat(directory, path, flags));
}

extern "C" int remove(const char *path)
{
    REAL(remove);
    const int verdict = before(op_unlink, absolute(path));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_remove(path));
}

extern "C" int rmdir(const char *path)
{
    REAL(rmdir);
    const int verdict = before(op_unlink, absolute(path));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_rmdir(path));
}

extern "C" int mkdir(const char *path, mode_t mode)
{
    REAL(mkdir);
    const int verdict = before(op_mkdir, absolute(path));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_mkdir(path, mode));
}

extern "C" int mkdirat(int directory, const char *path, mode_t mode)
{
    REAL(mkdirat);
    const int verdict = before(op_mkdir, absolute(path, directory));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_mkdirat(directory, path, mode));
}

// ---- locks and owners

extern "C" int flock(int fd, int operation)
{
    REAL(flock);
    const int verdict = before(op_lock, any_descriptor_path(fd));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_flock(fd, operation));
}

extern "C" int fchmod(int fd, mode_t mode)
{
    REAL(fchmod);
    const int verdict = before(op_chmod, any_descriptor_path(fd));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_fchmod(fd, mode));
}

extern "C" int chmod(const char *path, mode_t mode)
{
    REAL(chmod);
    const int verdict = before(op_chmod, absolute(path));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_chmod(path, mode));
}

extern "C" int fchmodat(int directory, const char *path, mode_t mode, int flags)
{
    REAL(fchmodat);
    const int verdict = before(op_chmod, absolute(path, directory));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_fchmodat(directory, path, mode, flags));
}

extern "C" int fchown(int fd, uid_t owner, gid_t group)
{
    REAL(fchown);
    const int verdict = before(op_chown, any_descriptor_path(fd));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_fchown(fd, owner, group));
}

extern "C" int chown(const char *path, uid_t owner, gid_t group)
{
    REAL(chown);
    const int verdict = before(op_chown, absolute(path));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_chown(path, owner, group));
}

extern "C" int lchown(const char *path, uid_t owner, gid_t group)
{
    REAL(lchown);
    const int verdict = before(op_chown, absolute(path));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_lchown(path, owner, group));
}

extern "C" int fchownat(int directory, const char *path, uid_t owner, gid_t group, int flags)
{
    REAL(fchownat);
    const int verdict = before(op_chown, absolute(path, directory));
    if (verdict < 0)
        return -1;
    return after_call(verdict, real_fchownat(directory, path, owner, group, flags));
}
