/*
 * Reads and writes the file of one settings group without merging any defaults. Reading sorts what
 * it finds into nothing there, a usable object, or damaged content, and the damaged cases share
 * one helper that logs the reason and returns it. Writing leaves the backup and the replacement to
 * settings_save().
 */
#include "tabstorefile.h"

#include "jsontools.h"
#include "logger.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QFile>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("foundation"), QStringLiteral("tabstorefile"), function, detail});
}

TabStoreRead unreadable(const QString &path, const QString &error)
{
    TabStoreRead result;
    result.state = TabStoreRead::State::unreadable;
    result.error = error;
    log_line(QStringLiteral("tab_store_read"), path + QStringLiteral(" : ") + error);
    return result;
}

} // namespace

TabStoreRead tab_store_read(const QString &group)
{
    const QString path = settings_file_path(group);
    QFile file(path);
    // An empty path, from a missing settings folder or group name, counts as empty just like a
    // missing file.
    if (path.isEmpty() || !file.exists())
        return TabStoreRead();
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(path, file.errorString());
    const QByteArray bytes = file.readAll();
    // A file of blanks would fail to parse; caught here, it counts as empty instead of unreadable.
    if (bytes.trimmed().isEmpty())
        return TabStoreRead();
    const nlohmann::ordered_json document = json_parse(bytes);
    if (document.is_discarded())
        return unreadable(path, QCoreApplication::translate("TabStoreFile", "JSON non valide"));
    if (!document.is_object())
        return unreadable(path, QCoreApplication::translate("TabStoreFile",
                                                            "le contenu n'est pas un objet JSON"));
    TabStoreRead result;
    // {} keeps the default state, empty, so the window may seed it, while [] was already refused
    // above as no object.
    if (document.empty())
        return result;
    result.state = TabStoreRead::State::loaded;
    result.content = document;
    return result;
}

bool tab_store_write(const QString &group, const nlohmann::ordered_json &content, QString *error)
{
    return settings_save(group, content, error);
}
