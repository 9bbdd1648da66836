/*
 * Decodes windows-1252 bytes and undoes UTF-8 that was read as windows-1252 ("Ã©" for "é"). The
 * repair turns each character back into the byte it came from, looks for well-formed UTF-8
 * sequences among those bytes and replaces only these. The undefined bytes can be part of such a
 * sequence, so decode_ansi_repaired() drops them only after the repair.
 */
#include "textencoding.h"

#include <QRegularExpression>

#include <array>

namespace {

// windows-1252 bytes 0x80 to 0x9F; 0 marks the five undefined bytes.
constexpr std::array<char16_t, 32> cp1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Undefined bytes are kept as the C1 control of the same value until the repair has run.
QString decode_sloppy(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x80 && value <= 0x9F && cp1252_high[value - 0x80] != 0)
            text.append(QChar(cp1252_high[value - 0x80]));
        else
            text.append(QChar(value));
    }
    return text;
}

bool is_undefined_byte(char16_t unit)
{
    return unit >= 0x80 && unit <= 0x9F && cp1252_high[unit - 0x80] == 0;
}

QString drop_undefined(QString text)
{
    // These are the positions of the zeros in cp1252_high, 0x81 for index 1 up to 0x9D for index
    // 29; the two must stay in step.
    static const QRegularExpression undefined(
        QStringLiteral("[\\x{81}\\x{8D}\\x{8F}\\x{90}\\x{9D}]"));
    text.remove(undefined);
    return text;
}

// The windows-1252 byte a character was decoded from; -1 for a character that is no byte.
int ansi_byte(QChar character)
{
    const char16_t unit = character.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF) || is_undefined_byte(unit))
        return unit;
    // "€" is found at index 0 and gives 0x80. The table's zeros cannot match, since units below
    // 0x80 have already returned. A control such as U+0080 gives -1, because byte 0x80 decodes to
    // "€".
    for (int index = 0; index < 32; ++index) {
        if (cp1252_high[index] == unit)
            return 0x80 + index;
    }
    return -1;
}

bool is_continuation(int byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

// Length of the UTF-8 sequence that `lead` begins; 0 for a byte that begins none.
int sequence_length(int lead)
{
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would pass U+10FFFF. The
    // -1 of ansi_byte() also ends in 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point of a well-formed sequence, or 0 (overlong forms, surrogates, above U+10FFFF).
char32_t decode_sequence(const std::array<int, 4> &bytes, int length)
{
    char32_t code = 0;
    char32_t minimum = 0;
    switch (length) {
    case 2:
        code = bytes[0] & 0x1F;
        minimum = 0x80;
        break;
    case 3:
        code = bytes[0] & 0x0F;
        minimum = 0x800;
        break;
    default:
        code = bytes[0] & 0x07;
        minimum = 0x10000;
        break;
    }
    // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and gives (3 << 6) | 0x29 =
    // 0xE9, "é".
    for (int index = 1; index < length; ++index)
        code = (code << 6) | static_cast<char32_t>(bytes[index] & 0x3F);
    // 0 can stand for failure because the smallest minimum is 0x80, so no accepted sequence yields
    // it.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return code;
}

} // namespace

QString decode_ansi(const QByteArray &bytes)
{
    return drop_undefined(decode_sloppy(bytes));
}

QString repair_text_encoding(const QString &text)
{
    QString repaired;
    repaired.reserve(text.size());
    int position = 0;
    while (position < text.size()) {
        const int lead = ansi_byte(text.at(position));
        const int length = sequence_length(lead);
        if (length > 0 && position + length <= text.size()) {
            std::array<int, 4> bytes = {lead, 0, 0, 0};
            bool complete = true;
            // Stops at the first character that is no continuation byte, so a -1 never reaches
            // decode_sequence(). This also spares correct text: in "été" the first "é" looks like
            // a three-byte lead, but "t" cannot follow it.
            for (int index = 1; index < length && complete; ++index) {
                bytes[index] = ansi_byte(text.at(position + index));
                complete = is_continuation(bytes[index]);
            }
            const char32_t code = complete ? decode_sequence(bytes, length) : 0;
            if (code != 0) {
                repaired.append(QString::fromUcs4(&code, 1));
                position += length;
                continue;
            }
        }
        // Moves on by one character only, so that a sequence starting right after a false lead is
        // still found: "ÃÃ©" becomes "Ãé". Repaired output is not scanned again, so text garbled
        // twice loses one layer.
        repaired.append(text.at(position));
        ++position;
    }
    return repaired;
}

QString decode_ansi_repaired(const QByteArray &bytes)
{
    return drop_undefined(repair_text_encoding(decode_sloppy(bytes)));
}
