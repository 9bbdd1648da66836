/*
 * Builds a choice list by merging numbered definition files and title files from up to three
 * folders into one map, then turning the map into model rows. The folders are searched in a fixed
 * order over the same map, and the result of the catalog search decides whether Std is searched
 * too. Keys are numbers without leading zeros, which lets file names and titles meet on the same
 * entry.
 */
#include "ztloader.h"

#include "hostlists.h"

#include "foundation/languages.h"
#include "foundation/textfiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <algorithm>

namespace {

QString title_file_name(const QString &stem, const QString &language)
{
    return stem + QStringLiteral("000.") + language;
}

} // namespace

bool ZtLoader::tarvelo_zt_search(const QString &folder_path, const QString &file_name,
                                 const QString &host_language, bool etc_folder,
                                 QMap<QString, QString> &titles)
{
    // A missing folder adds nothing; for the catalog the false result sends the caller on to Std.
    if (folder_path.isEmpty() || !QDir(folder_path).exists())
        return etc_folder;

    // The three digits must follow the stem directly, so stem "zt" matches "zt012.000" but not
    // "zts012.000".
    const QRegularExpression definition(
        QStringLiteral("^%1(\\d{3})\\.000$").arg(QRegularExpression::escape(file_name)),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList names = QDir(folder_path).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = definition.match(name);
        if (!match.hasMatch())
            continue;
        // "007" is stored under key "7" with "007" as its provisional text; an entry from an
        // earlier folder is kept, since it may already hold a title.
        const QString digits = match.captured(1);
        const QString number = QString::number(digits.toInt());
        if (!titles.contains(number))
            titles.insert(number, digits);
    }

    const QString own =
        DefinitionFolders::find_file(folder_path, title_file_name(file_name, host_language));
    if (!own.isEmpty() && read_zt_file(own, titles))
        return true;
    if (etc_folder)
        return true;

    // A project may only have the titles of another language: the first one found is read.
    for (const Language &language : languages) {
        const QString path = DefinitionFolders::find_file(
            folder_path, title_file_name(file_name, language.host_code.toString()));
        if (!path.isEmpty())
            return read_zt_file(path, titles);
    }
    return false;
}

bool ZtLoader::tarvelo_zt_loading(const DefinitionFolders &folders, QStandardItemModel *model,
                                  const QString &file_name)
{
    if (!model)
        return false;
    enumeration_reset(model, false);
    if (!folders.current) {
        host_log(QStringLiteral("tarvelo_zt_loading"), QStringLiteral("no host version"));
        return false;
    }

    QMap<QString, QString> titles;
    tarvelo_zt_search(folders.etc_path, file_name, folders.host_language, true, titles);
    if (!tarvelo_zt_search(folders.catalog, file_name, folders.host_language, false, titles))
        tarvelo_zt_search(folders.std_path, file_name, folders.host_language, false, titles);

    // Added before the emptiness test, so the list offers the blank choice even when the load
    // returns false.
    model->appendRow(enumeration_row(enumeration_blank_key, QString()));
    if (titles.isEmpty()) {
        host_log(QStringLiteral("tarvelo_zt_loading"),
                 QStringLiteral("nothing found for : ") + file_name);
        return false;
    }

    // The map orders its keys as text, with "10" before "2", hence the separate numeric sort.
    QList<int> numbers;
    for (auto it = titles.cbegin(); it != titles.cend(); ++it)
        numbers.append(it.key().toInt());
    std::sort(numbers.begin(), numbers.end());
    for (const int number : numbers) {
        const QString key = QString::number(number);
        model->appendRow(
            enumeration_row(key, titles.value(key).rightJustified(3, QLatin1Char('0'))));
    }
    return true;
}
