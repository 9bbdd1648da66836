#include "xmlcharacters.h"

namespace {

// Whether the UTF-16 unit at `index` is one XML cannot hold: a half of a surrogate pair is
// one when the other half is missing.
bool unstorable_at(const QString &text, int index)
{
    const ushort code = text.at(index).unicode();
    if (code < 0x20)
        return code != '\t' && code != '\n' && code != '\r';
    if (code == 0xFFFE || code == 0xFFFF)
        return true;
    if (QChar::isHighSurrogate(code))
        return index + 1 == text.size() || !text.at(index + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(code))
        return index == 0 || !text.at(index - 1).isHighSurrogate();
    return false;
}

// Whether the control character at `index` stands between two words, which a blank then keeps
// apart: a word before it among the characters kept, and one after it among those kept next
// (a vertical tab becomes a line break). Not at an end of the text, nor beside a blank.
bool separates(const QString &kept, const QString &text, int index)
{
    if (kept.isEmpty() || kept.back().isSpace())
        return false;
    for (int next = index + 1; next < text.size(); ++next) {
        if (text.at(next) == QLatin1Char('\v'))
            return false;
        if (!unstorable_at(text, next))
            return !text.at(next).isSpace();
    }
    return false;
}

int first_unstorable_index(const QString &text)
{
    for (int index = 0; index < text.size(); ++index) {
        if (unstorable_at(text, index))
            return index;
    }
    return -1;
}

} // namespace

bool XmlCharacters::storable(const QString &text)
{
    return first_unstorable_index(text) < 0;
}

QString XmlCharacters::storable_form(const QString &text)
{
    int index = first_unstorable_index(text);
    if (index < 0)
        return text;
    QString kept = text.left(index);
    kept.reserve(text.size());
    for (; index < text.size(); ++index) {
        const QChar character = text.at(index);
        if (!unstorable_at(text, index))
            kept.append(character);
        else if (character == QLatin1Char('\v'))
            kept.append(QLatin1Char('\n'));
        else if (character.unicode() < 0x20 && separates(kept, text, index))
            kept.append(QLatin1Char(' '));
    }
    return kept;
}

QString XmlCharacters::first_unstorable(const QString &text)
{
    const int index = first_unstorable_index(text);
    if (index < 0)
        return QString();
    return QStringLiteral("U+%1").arg(text.at(index).unicode(), 4, 16, QLatin1Char('0')).toUpper();
}
