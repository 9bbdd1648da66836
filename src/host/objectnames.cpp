/*
 * Turns the lines of the object type file into entries and offers them in two forms: a list sorted
 * by number, and a table from number text to name. Both readers take their entries from the same
 * line parser and then keep the first line of each number. Only the list adds the types that must
 * be on offer.
 */
#include "objectnames.h"

#include "hostlists.h"

#include "foundation/textfiles.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

constexpr int header_lines = 2;
constexpr int skipped_columns = 12;
// Types the object tools always offer.
constexpr int always_listed[] = {12, 1023};

} // namespace

QList<ObjectNameLine> object_name_lines(const QStringList &lines)
{
    QList<ObjectNameLine> entries;
    for (int index = header_lines; index < lines.size(); ++index) {
        // Twelve dropped characters followed by " 12 Wall " leave "12 Wall": number 12, name
        // "Wall". A line with a number alone has no blank left after trimming and is skipped.
        const QString rest = lines.at(index).mid(skipped_columns).trimmed();
        const int blank = rest.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        ObjectNameLine entry;
        entry.number_text = rest.left(blank);
        bool is_number = false;
        entry.number = entry.number_text.toInt(&is_number);
        if (!is_number)
            continue;
        entry.name = rest.mid(blank + 1);
        entries.append(entry);
    }
    return entries;
}

QList<QPair<QString, int>> read_object_datas(const QString &path)
{
    // A missing file gives an empty list, without even the always listed types; an existing file
    // with no fitting line still gives those.
    if (!QFileInfo(path).isFile()) {
        host_log(QStringLiteral("get_object_datas"),
                 QStringLiteral("error : file not found : ") + path);
        return {};
    }
    QList<QPair<QString, int>> objects;
    QSet<int> numbers;
    for (const ObjectNameLine &entry : object_name_lines(read_file_to_list(path))) {
        if (entry.name.isEmpty()) {
            host_log(QStringLiteral("get_object_datas"),
                     QStringLiteral("no name : ") + entry.number_text);
            continue;
        }
        // Compared as integers, so "012" and "12" count as the same type.
        if (numbers.contains(entry.number))
            continue;
        numbers.insert(entry.number);
        objects.append({entry.name, entry.number});
    }
    for (const int number : always_listed) {
        if (!numbers.contains(number))
            objects.append({QStringLiteral("?"), number});
    }
    std::stable_sort(objects.begin(), objects.end(), [](const auto &left, const auto &right) {
        return left.second < right.second;
    });
    return objects;
}

bool read_object_names(const QString &path, QHash<QString, QString> &table)
{
    if (!QFileInfo(path).isFile()) {
        host_log(QStringLiteral("tarvelo_obj_names_loading"),
                 QStringLiteral("error : file not found : ") + path);
        return false;
    }
    QHash<QString, QString> names;
    QSet<int> numbers;
    for (const ObjectNameLine &entry : object_name_lines(read_file_to_list(path))) {
        if (entry.name.isEmpty() || numbers.contains(entry.number))
            continue;
        numbers.insert(entry.number);
        // The key is the text as written: a type stored as "012" is not found under "12".
        names.insert(entry.number_text, entry.name);
    }
    // Assigned whole, so names from an earlier read do not linger.
    table = names;
    return true;
}
