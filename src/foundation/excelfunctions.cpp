/*
 * Builds one help table from four JSON files, read in a fixed language order. Problems are logged
 * and never stop the load: a bad file is passed over whole, a bad entry alone. The functions
 * return the table and do not touch functions_excel_dict themselves.
 */
#include "excelfunctions.h"

#include "logger.h"
#include "translationfiles.h"

#include <QFile>

#include <nlohmann/json.hpp>

FunctionTable functions_excel_dict;

namespace {

using json = nlohmann::ordered_json;

void log_line(const QString &detail)
{
    logger.print(
        {QStringLiteral("main_datas"), QStringLiteral("read_excel_functions_files"), detail});
}

void read_one_file(const QString &path, FunctionTable &table)
{
    QFile file(path);
    if (!file.exists()) {
        log_line(QStringLiteral("missing file : ") + path);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        log_line(QStringLiteral("error : cannot read ") + path);
        return;
    }
    const QByteArray bytes = file.readAll();
    // The last argument turns exceptions off, so damaged JSON comes back as a discarded value,
    // tested next.
    const json document = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        log_line(QStringLiteral("error : not a JSON object : ") + path);
        return;
    }
    for (const auto &[key, entry] : document.items()) {
        const QString name = QString::fromStdString(key);
        // Presence and type are checked before at and get, which would throw on a missing key or a
        // value that is not text.
        if (!entry.is_object() || !entry.contains("args") || !entry.at("args").is_string() ||
            !entry.contains("content") || !entry.at("content").is_string()) {
            log_line(QStringLiteral("malformed entry skipped : ") + name + QStringLiteral(" in ") +
                     path);
            continue;
        }
        const FunctionHelp help{QString::fromStdString(entry.at("args").get<std::string>()),
                                QString::fromStdString(entry.at("content").get<std::string>())};
        // insert refuses a name already in the table, so a function described in both the en and
        // fr files keeps its English help.
        if (!table.insert(name, help))
            log_line(QStringLiteral("already read, skipped : ") + name + QStringLiteral(" in ") +
                     path);
    }
}

} // namespace

FunctionTable read_excel_functions_files()
{
    return read_excel_functions_files(translation_folder());
}

FunctionTable read_excel_functions_files(const QString &folder)
{
    FunctionTable table;
    if (folder.isEmpty()) {
        log_line(QStringLiteral("no translation folder"));
        return table;
    }
    // The order sets the priority between languages. The file name is joined directly to the
    // folder, which must therefore end with a separator.
    for (const char *code : {"en", "fr", "it", "de"}) {
        read_one_file(folder + QStringLiteral("excel_functions_") + QLatin1String(code) +
                          QStringLiteral(".ini"),
                      table);
    }
    return table;
}
