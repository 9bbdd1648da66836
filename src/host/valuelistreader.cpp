/*
 * Turns a folder of ".asw" files into a map from attribute number to value list. The folder pass
 * filters and orders the files, then hands each accepted path to the single-file reader, which
 * splits lines into value and index. A missing file or one without usable lines yields an empty
 * list, which never enters the map.
 */
#include "valuelistreader.h"

#include "hostlists.h"

#include "foundation/textfiles.h"
#include "platform/hostpath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Value lists of these attributes belong to other host features and are never read.
const QStringList ignored_numbers = {QStringLiteral("618"), QStringLiteral("645")};

} // namespace

bool ValueListReader::tarvelo_asw_all_loading(const QString &user_folder, AswDict &asw_dict)
{
    asw_dict.clear();
    const QString folder =
        user_folder.isEmpty() ? QString() : HostPath::child(user_folder, QStringLiteral("asw"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        host_log(QStringLiteral("tarvelo_asw_all_loading"),
                 QStringLiteral("missing folder : ") + user_folder + QStringLiteral("asw"));
        return false;
    }

    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.asw")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString number =
            file.completeBaseName().remove(QStringLiteral("attrib_"), Qt::CaseSensitive);
        if (!is_ascii_digits(number) || ignored_numbers.contains(number))
            continue;
        // The prefix is optional, so "202.asw" and "attrib_202.asw" both give "202"; the first
        // non-empty list in name order is kept.
        if (asw_dict.contains(number)) {
            host_log(QStringLiteral("tarvelo_asw_all_loading"),
                     QStringLiteral("duplicate list : ") + file.fileName());
            continue;
        }
        const ValueList values = tarvelo_asw_loading(file.filePath());
        if (!values.isEmpty())
            asw_dict.insert(number, values);
    }
    return true;
}

ValueList ValueListReader::tarvelo_asw_loading(const QString &asw_file_path)
{
    ValueList values;
    if (!QFileInfo(asw_file_path).isFile())
        return values;

    const QStringList lines = read_file_to_list(asw_file_path, false, true);
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (values.contains(line) || line.startsWith(QLatin1Char('#')))
            continue;
        const int separator = line.indexOf(QLatin1Char('|'));
        if (separator < 0) {
            values.append(line, ValueList::no_index);
            continue;
        }
        // "3|Oak" gives Oak with index 3, while "x|Oak" is dropped whole because its left part is
        // no integer.
        bool is_number = false;
        const int index = line.left(separator).trimmed().toInt(&is_number);
        if (!is_number)
            continue;
        // Only the first "|" separates, so "3|Oak|red" keeps "Oak|red" as its value.
        values.append(line.mid(separator + 1).trimmed(), index);
    }
    return values;
}
