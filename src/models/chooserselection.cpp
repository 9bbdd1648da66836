/*
 * Turns the picked rows into the numbers to hand over, decides which way a favourite toggle goes
 * and orders numbers by value. The functions work on the lists passed in and keep only the three
 * attribute groups, read once on first use.
 */
#include "chooserselection.h"

#include "foundation/attributetables.h"

#include <algorithm>

QStringList attribute_result_list(const QStringList &selected, const QStringList &present)
{
    static const QStringList layer = attribute_numbers(attribute_val_layer);
    static const QStringList fill = attribute_numbers(attribute_val_fill);
    static const QStringList room = attribute_numbers(attribute_val_room);

    QStringList result;
    for (const QString &number : selected) {
        // Tested before the groups, so a picked number that is already present brings no group
        // members either.
        if (present.contains(number))
            continue;
        if (layer.contains(number)) {
            for (const QString &member : layer) {
                if (!result.contains(member) && !present.contains(member))
                    result.append(member);
            }
            continue;
        }
        const QStringList *whole = fill.contains(number)   ? &fill
                                   : room.contains(number) ? &room
                                                           : nullptr;
        if (whole == nullptr) {
            result.append(number);
            continue;
        }
        for (const QString &member : *whole) {
            if (!result.contains(member))
                result.append(member);
        }
    }
    return result;
}

bool favorite_majority(const QStringList &group_texts, const QString &favorite_name)
{
    int members = 0;
    for (const QString &text : group_texts) {
        if (text.contains(favorite_name))
            ++members;
    }
    // Compares holders with non-holders without dividing: 2 of 3 gives 2 > 1, true; 2 of 4 gives 2
    // > 2, false; an empty list gives 0 > 0, false.
    return members > group_texts.size() - members;
}

QStringList sorted_by_number(QStringList numbers)
{
    // Texts that are no number compare as equal, so the stable sort keeps their order: "10", "x",
    // "9" becomes "9", "10", "x".
    std::stable_sort(numbers.begin(), numbers.end(), [](const QString &left, const QString &right) {
        bool left_ok = false;
        bool right_ok = false;
        const qlonglong left_number = left.toLongLong(&left_ok);
        const qlonglong right_number = right.toLongLong(&right_ok);
        if (left_ok != right_ok)
            return left_ok;
        return left_ok && left_number < right_number;
    });
    return numbers;
}
