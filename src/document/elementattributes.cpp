/*
 * Files the attribute values of a material or component into five lists by part, then joins those
 * lists into rows in tree order. The base rows are sorted by number, the filling, layer and room
 * groups follow the order of their tables with defaults filled in, and the remaining values come
 * last, sorted too. The lookup from number to part and the member lists are built once at program
 * start from the attribute tables. Values are added first and rows asked for afterwards; clear
 * must come before the next element's values.
 */
#include "elementattributes.h"

#include "foundation/attributetables.h"

#include <QHash>
#include <QPair>

#include <algorithm>

namespace {

const QString filling_type_number = QStringLiteral("118");
const QString no_filling_type = QStringLiteral("0");
const QString filling_none_number = QStringLiteral("600");

using Part = ElementAttributes::Part;

template <std::size_t N>
void add_numbers(QHash<QString, Part> &parts, const std::array<AttributeValue, N> &table, Part part)
{
    for (const AttributeValue &entry : table)
        parts.insert(entry.number.toString(), part);
}

const QHash<QString, Part> parts = [] {
    QHash<QString, Part> made;
    for (const char *number : {"110", "120", "202", "209"})
        made.insert(QLatin1String(number), Part::base);
    add_numbers(made, attribute_val_fill, Part::filling);
    add_numbers(made, attribute_val_layer, Part::layer);
    add_numbers(made, attribute_val_room, Part::room);
    return made;
}();

// A group's members in member order, with their defaults, as texts made once.
using Members = QVector<QPair<QString, QString>>;

template <std::size_t N> Members members_of(const std::array<AttributeValue, N> &table)
{
    Members members;
    for (const AttributeValue &member : table)
        members.append({member.number.toString(), member.value.toString()});
    return members;
}

const Members filling_members = members_of(attribute_val_fill);
const Members layer_members = members_of(attribute_val_layer);
const Members room_members = members_of(attribute_val_room);

// The group's members in member order, each with its value or its default.
void append_group(QVector<ElementAttributes::Row> &rows,
                  const QVector<ElementAttributes::Row> &read, const Members &members)
{
    // A number missing from the member table yields no row, and if a number was read twice its
    // first value is used. part_of reads the same tables, so a stray number can get here only
    // through the add that takes a given part.
    for (const auto &member : members) {
        const auto found = std::find_if(read.cbegin(), read.cend(), [&member](const auto &row) {
            return row.number == member.first;
        });
        if (found != read.cend())
            rows.append(*found);
        else
            rows.append({member.first, member.second});
    }
}

bool number_less(const ElementAttributes::Row &a, const ElementAttributes::Row &b)
{
    return a.order < b.order;
}

} // namespace

ElementAttributes::Part ElementAttributes::part_of(const QString &number)
{
    return parts.value(number, Part::other);
}

void ElementAttributes::add(const QString &number, const QString &value)
{
    // A number that is not an integer converts to 0 and so sorts before the positive ones.
    add(number, value, part_of(number), number.toLongLong());
}

void ElementAttributes::add(const QString &number, const QString &value, Part part, qint64 order,
                            bool index_form)
{
    m_parts[int(part)].append({number, value, order, index_form});
}

QString ElementAttributes::filling_type() const
{
    for (const Row &row : m_parts[int(Part::filling)]) {
        if (row.number == filling_type_number)
            return row.value;
    }
    return no_filling_type;
}

bool ElementAttributes::filling_type_has_list(const QString &type)
{
    static const QStringList with_list = {QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3"), QStringLiteral("5"),
                                          QStringLiteral("6")};
    return with_list.contains(type);
}

void ElementAttributes::clear()
{
    for (QVector<Row> &part : m_parts)
        part.resize(0);
}

QVector<ElementAttributes::Row> ElementAttributes::rows() const
{
    QVector<Row> rows;
    this->rows(rows);
    return rows;
}

void ElementAttributes::rows(QVector<Row> &rows) const
{
    rows.resize(0);
    rows += m_parts[int(Part::base)];
    std::stable_sort(rows.begin(), rows.end(), number_less);

    bool forced_600 = false;
    const QVector<Row> &filling = m_parts[int(Part::filling)];
    if (!filling.isEmpty()) {
        // Marks where the group begins, so the reset below leaves the base rows alone.
        const int first = rows.size();
        append_group(rows, filling, filling_members);
        // The type comes from the values read, not from the completed rows. With 118 read as "4"
        // and 111 as "7", the row of 111 becomes "-1"; 252 becomes "-1" even when it was only
        // filled in as a default, and a row 600 with "0" ends the group.
        if (!filling_type_has_list(filling_type())) {
            // No filling: the members that depend on the type are reset.
            for (int index = first; index < rows.size(); ++index) {
                Row &row = rows[index];
                if (row.number == QLatin1String("111") || row.number == QLatin1String("252"))
                    row.value = QStringLiteral("-1");
                else if (row.number == attribute_val_fill_last)
                    row.value.clear();
            }
            rows.append({filling_none_number, no_filling_type});
            forced_600 = true;
        }
    }
    if (!m_parts[int(Part::layer)].isEmpty())
        append_group(rows, m_parts[int(Part::layer)], layer_members);
    if (!m_parts[int(Part::room)].isEmpty())
        append_group(rows, m_parts[int(Part::room)], room_members);

    const int other_start = rows.size();
    for (const Row &row : m_parts[int(Part::other)]) {
        // The row 600 that an earlier save wrote is the forced row itself: it is not repeated.
        if (!forced_600 || row.number != filling_none_number)
            rows.append(row);
    }
    // Only the tail is sorted: the groups before it must keep their table order. Others read as
    // 500 then 300 come out as 300, 500; equal numbers keep the order of reading.
    std::stable_sort(rows.begin() + other_start, rows.end(), number_less);
}
