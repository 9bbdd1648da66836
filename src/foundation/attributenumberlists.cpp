/*
 * Turns loosely written attribute numbers into one canonical text each, then removes duplicates
 * and sorts. Both list functions pass every entry through attribute_number_text first, because the
 * duplicate test and number_less compare texts and rely on there being no blanks, plus sign or
 * leading zeros. They differ on bad input: model_verification gives up the whole list,
 * convert_list_attribute_number skips the entry.
 */
#include "attributenumberlists.h"

#include "attributetables.h"
#include "logger.h"
#include "textfiles.h"

#include <QFileInfo>

#include <algorithm>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

// Orders number texts by value: any length of digits, a leading minus for negatives.
bool number_less(const QString &left, const QString &right)
{
    const bool left_negative = left.startsWith(QLatin1Char('-'));
    const bool right_negative = right.startsWith(QLatin1Char('-'));
    if (left_negative != right_negative)
        return left_negative;
    const QStringView left_digits = QStringView(left).mid(left_negative ? 1 : 0);
    const QStringView right_digits = QStringView(right).mid(right_negative ? 1 : 0);
    // Without leading zeros the longer text is the larger number, and equal lengths compare digit
    // by digit: "83" comes before "207".
    bool magnitude_less = left_digits.size() != right_digits.size()
                              ? left_digits.size() < right_digits.size()
                              : left_digits < right_digits;
    // Negatives reverse the order: "-12" comes before "-5". Equal numbers must give false, as
    // std::sort requires a strict ordering.
    if (left_negative)
        return left_digits != right_digits && !magnitude_less;
    return magnitude_less;
}

void sort_numbers(QStringList &numbers)
{
    std::sort(numbers.begin(), numbers.end(), number_less);
}

} // namespace

QString attribute_number_text(const QString &value)
{
    const QString trimmed = value.trimmed();
    int position = 0;
    bool negative = false;
    if (position < trimmed.size() &&
        (trimmed.at(position) == QLatin1Char('-') || trimmed.at(position) == QLatin1Char('+'))) {
        negative = trimmed.at(position) == QLatin1Char('-');
        ++position;
    }
    const QString digits = trimmed.mid(position);
    if (digits.isEmpty())
        return QString();
    for (const QChar character : digits) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return QString();
    }
    int first = 0;
    // Stops before the last digit, so that "000" still gives "0".
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    const QString number = digits.mid(first);
    // "-0" and "0" become the same text, so zero cannot appear twice in a list.
    if (number == QLatin1String("0"))
        return number;
    return negative ? QLatin1Char('-') + number : number;
}

QStringList model_verification(const QStringList &entries)
{
    QStringList numbers;
    for (const QString &entry : entries) {
        const QString number = attribute_number_text(entry);
        if (number.isEmpty()) {
            log_line(QStringLiteral("model_verification"),
                     QStringLiteral("not a number : ") + entry);
            return {};
        }
        // Compared in canonical form: " 0207" after "207" is a repeat, which is logged and dropped
        // without emptying the list.
        if (numbers.contains(number)) {
            log_line(QStringLiteral("model_verification"), QStringLiteral("repeated : ") + number);
            continue;
        }
        numbers.append(number);
    }
    sort_numbers(numbers);

    QStringList result;
    // Two passes give the final order: 500, 141, 207 and 18 come out as 207, 141, 18, 500.
    for (const QString &number : attributes_order_list) {
        if (numbers.contains(number))
            result.append(number);
    }
    for (const QString &number : qAsConst(numbers)) {
        if (!attributes_order_list.contains(number))
            result.append(number);
    }
    return result;
}

QStringList convert_list_attribute_number(const QStringList &values)
{
    QStringList numbers;
    for (const QString &value : values) {
        const QString number = attribute_number_text(value);
        // The length is that of the canonical text: leading zeros do not count, but a minus sign
        // does.
        if (number.isEmpty() || number.size() > 5 || numbers.contains(number))
            continue;
        numbers.append(number);
    }
    sort_numbers(numbers);
    return numbers;
}

bool favorites_import_verification(const QString &file_path)
{
    if (!file_path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ||
        !QFileInfo(file_path).isFile()) {
        log_line(QStringLiteral("favorites_import_verification"),
                 QStringLiteral("not a csv file : ") + file_path);
        return false;
    }
    return !convert_list_attribute_number(read_csv(file_path)).isEmpty();
}
