/*
 * Keeps the list of who has a catalog open in a JSON file beside that catalog. is_locked() and
 * set_entry() both turn the catalog path into a lock path first, then load the list through
 * read_entries(), and compare it with the text current_entry() builds. No state is held between
 * calls, so each call sees the file as it stands at that moment. A change rewrites the whole list
 * or deletes the file.
 */
#include "cataloglock.h"

#include "catalogfilepaths.h"

#include "foundation/atomicwrite.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "platform/shell.h"

#include <QFile>
#include <QFileInfo>

using json = nlohmann::ordered_json;

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), function, detail});
}

// The lock file of an existing catalog; `function` names the caller in the log.
QString lock_path_of(const QString &catalog_path, const QString &function, bool *catalog_exists)
{
    *catalog_exists = !catalog_path.isEmpty() && QFileInfo(catalog_path).isFile();
    // An empty result with `catalog_exists` true means something else than this case: the catalog
    // is there but has no lock path. set_entry() answers the two differently.
    if (!*catalog_exists) {
        log_line(function, QStringLiteral("catalog not found : ") + catalog_path);
        return QString();
    }
    return CatalogFilePaths::lock_file_path(catalog_path);
}

} // namespace

QString CatalogLock::current_entry()
{
    return Shell::computer_name() + QStringLiteral(" -- ") + Shell::user_name();
}

QStringList CatalogLock::read_entries(const QString &lock_path, bool *ok)
{
    if (ok)
        *ok = true;
    // A missing file is the normal state of a catalog nobody holds, so `ok` stays true.
    if (lock_path.isEmpty() || !QFileInfo::exists(lock_path))
        return QStringList();
    QFile file(lock_path);
    // A file that cannot be opened gives a discarded value, which is no array, so it ends in the
    // same log line and `ok` = false as a file holding something else.
    const json document = file.open(QIODevice::ReadOnly) ? json_parse(file.readAll())
                                                         : json(json::value_t::discarded);
    if (document.is_array())
        return json_text_list(document);
    log_line(QStringLiteral("catalog_lock_file"), QStringLiteral("not a list : ") + lock_path);
    if (ok)
        *ok = false;
    return QStringList();
}

bool CatalogLock::is_locked(const QString &catalog_path)
{
    bool exists = false;
    const QString lock_path =
        lock_path_of(catalog_path, QStringLiteral("catalog_is_locked"), &exists);
    if (!exists || lock_path.isEmpty())
        return false;
    bool ok = false;
    const QStringList entries = read_entries(lock_path, &ok);
    if (entries.size() > 1)
        return true;
    // With the single entry "PC1 -- anna", the catalog is locked for "PC2 -- anna" but not for
    // "PC1 -- anna", who may open it again.
    return entries.size() == 1 && entries.first() != current_entry();
}

bool CatalogLock::set_entry(const QString &catalog_path, bool lock)
{
    const QString function = QStringLiteral("catalog_lock_file");
    bool exists = false;
    QString lock_path = lock_path_of(catalog_path, function, &exists);
    if (!exists)
        return false;
    if (lock_path.isEmpty()) {
        // Without a lock path there can be no entry to release, so unlocking succeeds while
        // locking has to fail.
        if (!lock)
            return true;
        log_line(function, QStringLiteral("no side folder : ") + catalog_path);
        return false;
    }

    QStringList entries = read_entries(lock_path);
    const QString entry = current_entry();
    if (lock) {
        if (entries.contains(entry))
            return true;
        entries.append(entry);
    } else {
        entries.removeAll(entry);
        if (entries.isEmpty()) {
            // QFile::remove() fails on a missing file, hence the test before it: a lock already
            // gone counts as released.
            if (!QFileInfo::exists(lock_path) || QFile::remove(lock_path))
                return true;
            log_line(function, QStringLiteral("delete error : ") + lock_path);
            return false;
        }
    }

    json list = json::array();
    for (const QString &listed : qAsConst(entries))
        list.push_back(listed);
    QString error;
    if (write_file_atomic(lock_path, json_dump(list), &error))
        return true;
    log_line(function,
             QStringLiteral("write error : ") + lock_path + QStringLiteral(" -- ") + error);
    return false;
}
