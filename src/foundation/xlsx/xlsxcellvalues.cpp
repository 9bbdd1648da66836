/*
 * Turns what a worksheet cell stores as text into a typed QVariant. The shared strings and cell
 * formats must be added beforehand, in file order, because cells refer to both by index. The
 * cell's type picks the branch; whatever no branch claims is tried as a number, which the cell
 * style's format may then turn into a date, a time or a span.
 */
#include "xlsxcellvalues.h"

#include <QDateTime>

namespace {

int hex_digit(QChar character)
{
    const ushort code = character.unicode();
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 'a' && code <= 'f')
        return code - 'a' + 10;
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    return -1;
}

// A number written with a fraction or an exponent.
bool fraction_or_exponent(const QString &value)
{
    for (const QChar character : value) {
        if (character == QLatin1Char('.') || character == QLatin1Char('e') ||
            character == QLatin1Char('E'))
            return true;
    }
    return false;
}

} // namespace

QString XlsxCellValues::decoded_text(const QString &stored)
{
    // Text without the marker skips the character-by-character copy.
    if (!stored.contains(QLatin1String("_x")))
        return stored;
    QString text;
    text.reserve(stored.size());
    int position = 0;
    while (position < stored.size()) {
        const QChar character = stored.at(position);
        // The bound ensures that all seven characters of a pattern exist before they are looked
        // at.
        if (character == QLatin1Char('_') && position + 6 < stored.size() &&
            stored.at(position + 1) == QLatin1Char('x') &&
            stored.at(position + 6) == QLatin1Char('_')) {
            int unit = 0;
            int digit = 0;
            // A bad digit (-1) ends the loop and leaves `unit` meaningless, so it is used only
            // when `digit` is still valid. "0041" gives 0, 0, 4, 65: "A".
            for (int index = 2; index < 6 && digit >= 0; ++index) {
                digit = hex_digit(stored.at(position + index));
                unit = unit * 16 + digit;
            }
            if (digit >= 0) {
                text += QChar(ushort(unit));
                // Skipping the whole pattern keeps a decoded underscore from starting another:
                // "_x005F_x0041_" becomes "_x0041_", not "_A".
                position += 7;
                continue;
            }
        }
        text += character;
        ++position;
    }
    return text;
}

QVariant XlsxCellValues::value(const QByteArray &type, const QString &value,
                               const QString &inline_text, int style) const
{
    // Tested before the null check, since an inline string's text does not come from `value`.
    if (type == "inlineStr")
        return inline_text;
    if (value.isNull())
        return QVariant();
    if (type == "s") {
        // Only a whole number names a string: anything else ("1.5", "", a number past
        // int) is no index at all, not the first string.
        bool whole = false;
        const int index = value.toInt(&whole);
        return whole && index >= 0 && index < m_shared_strings.size()
                   ? QVariant(m_shared_strings.at(index))
                   : QVariant();
    }
    // A formula's text result escapes characters as strings do.
    if (type == "str")
        return decoded_text(value);
    if (type == "e")
        return value;
    if (type == "b")
        return value.trimmed() == QLatin1String("1") || value.trimmed() == QLatin1String("true");
    if (type == "d")
        return QDateTime::fromString(value, Qt::ISODateWithMs);
    bool is_whole = false;
    const qlonglong whole = fraction_or_exponent(value) ? 0 : value.toLongLong(&is_whole);
    // A whole number too long for 64 bits is read as a decimal one.
    bool is_number = is_whole;
    const double number = is_whole ? static_cast<double>(whole) : value.toDouble(&is_number);
    // Text that reads as no number is kept as it stands, whatever the type.
    if (!is_number)
        return value;
    const QVariant stored = is_whole ? QVariant(whole) : QVariant(number);
    // Without a known style the plain number is returned. With a date and time format, 1.5 becomes
    // noon on 1 January 1900, or on 2 January 1904 under `m_date1904`.
    return style >= 0 && style < m_cell_formats.size()
               ? m_cell_formats.at(style).value(stored, m_date1904)
               : stored;
}
