/*
 * Changes the case of texts. Whole-text upper and lower case go straight to Qt; the other forms
 * walk the text by code point, so that a character stored as a surrogate pair is looked up whole,
 * and capitalizing and titling share one helper for the letter that starts.
 */
#include "textcase.h"

#include <QVector>

namespace {

QString from_code_point(uint code_point)
{
    return QString::fromUcs4(&code_point, 1);
}

// Title case of one character; where the character has no title form of its own but expands
// in upper case ("ß" gives "SS"), the expansion's first character stays upper ("Ss").
QString title_case(uint code_point)
{
    const uint title = QChar::toTitleCase(code_point);
    if (title != code_point)
        return from_code_point(title);
    const QString upper = from_code_point(code_point).toUpper();
    // Counted in code points: a surrogate pair is two QChars but one character, and the split
    // below would cut it in half.
    if (QString(upper).toUcs4().size() <= 1)
        return upper;
    return upper.left(1) + upper.mid(1).toLower();
}

} // namespace

QString text_upper(const QString &text)
{
    return text.toUpper();
}

QString text_lower(const QString &text)
{
    return text.toLower();
}

QString text_swap_case(const QString &text)
{
    QString result;
    for (const uint code_point : text.toUcs4()) {
        const QString character = from_code_point(code_point);
        // A title-case character such as "ǅ" counts as upper here and becomes "ǆ"; digits and
        // signs fall through unchanged.
        if (QChar::isUpper(code_point) || QChar::isTitleCase(code_point))
            result += character.toLower();
        else if (QChar::isLower(code_point))
            result += character.toUpper();
        else
            result += character;
    }
    return result;
}

QString text_capitalize(const QString &text)
{
    const QVector<uint> code_points = text.toUcs4();
    if (code_points.isEmpty())
        return QString();
    // The first character stays out of this string, so that lowering the rest cannot undo its
    // title case.
    QString rest;
    for (int index = 1; index < code_points.size(); ++index)
        rest += from_code_point(code_points.at(index));
    return title_case(code_points.first()) + rest.toLower();
}

QString text_title(const QString &text)
{
    QString result;
    bool in_word = false;
    for (const uint code_point : text.toUcs4()) {
        const QString character = from_code_point(code_point);
        if (QChar::isLetter(code_point)) {
            result += in_word ? character.toLower() : title_case(code_point);
            in_word = true;
        } else if (QChar::isMark(code_point) && in_word) {
            // A combining accent leaves in_word set; otherwise the letter after a decomposed "é"
            // would be taken for the start of a new word.
            result += character;
        } else {
            result += character;
            in_word = false;
        }
    }
    return result;
}
