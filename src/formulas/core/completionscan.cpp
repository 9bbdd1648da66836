/*
 * Finds which part of the text before the cursor a completion should match, and puts the chosen
 * entry in its place. completion_scan() reads backwards and asks its caller which candidates are
 * known; completion_insert() replaces that many characters, then mends doubled "@" signs and
 * condition keywords.
 */
#include "completionscan.h"

#include <array>

namespace {

const QString stop_keys = QStringLiteral("+-*/;&|=><!^)(");
const QString passed_keys = QStringLiteral("+-*/ @;\"_&|=><!^)(");
const QString else_keyword = QStringLiteral("_ELSE_");

// The repairs of a condition keyword typed twice, in the order they are tried.
struct Repair
{
    const char16_t *found;
    const char16_t *replacement;
};
constexpr std::array<Repair, 3> keyword_repairs = {{
    {u"_ELSE__IF_ELSE__IF_(", u"_ELSE__IF_("},
    {u"_ELSE__ELSE__IF_(", u"_ELSE__IF_("},
    {u"_IF_IF_(", u"_IF_("},
}};

} // namespace

bool completion_stop_key(QChar character)
{
    return stop_keys.contains(character);
}

bool completion_passed_key(const QString &key_text)
{
    if (key_text.size() != 1)
        return false;
    const QChar character = key_text.at(0);
    return character.isLetterOrNumber() || passed_keys.contains(character);
}

// Grows the candidate leftwards while it is known. For "1+WA", with "A" and "WA" known, it accepts
// "A", then "WA", and stops at "+". An unknown candidate ends the scan with the last known one
// kept in accepted. Right after a stop key, found is true with an empty text.
CompletionScan completion_scan(const QString &before_cursor,
                               const std::function<bool(const QString &)> &known)
{
    CompletionScan scan;
    for (int position = before_cursor.size() - 1; position >= 0; --position) {
        const QChar character = before_cursor.at(position);
        const bool else_end =
            character == QLatin1Char('_') && position >= 5 &&
            before_cursor.mid(position - 5, 6).compare(else_keyword, Qt::CaseInsensitive) == 0;
        if (completion_stop_key(character) || else_end) {
            scan.accepted = scan.candidate;
            scan.found = true;
            break;
        }
        scan.candidate.prepend(character.toUpper());
        if (!known(scan.candidate))
            break;
        scan.accepted = scan.candidate;
        scan.found = true;
        if (scan.candidate == QLatin1String("_"))
            break;
    }
    return scan;
}

QString completion_entry(const QString &shown, const QString &inserted)
{
    if (!shown.startsWith(QLatin1Char('@')) || shown.startsWith(QLatin1String("@OBJ@=")))
        return inserted;
    return shown;
}

std::optional<CompletionResult> completion_insert(const QString &text, int position, int length,
                                                  const QString &entry)
{
    // Refuses a cursor beyond the text or a length reaching before its start.
    if (text.size() < position || position - length < 0)
        return std::nullopt;
    int start = position - length;
    QString head = text.left(start);
    // An odd count means this "@" has no partner. Inserting "@WALL@" for the "WA" of "1+@WA" drops
    // it and gives "1+@WALL@", cursor at 8.
    if (head.endsWith(QLatin1Char('@')) && head.count(QLatin1Char('@')) % 2 == 1) {
        head.chop(1);
        --start;
    }
    QString tail = text.mid(position);
    if (tail.startsWith(QLatin1Char('@')) && tail.count(QLatin1Char('@')) % 2 == 1)
        tail.remove(0, 1);

    CompletionResult result{head + entry + tail, start + int(entry.size())};
    for (const Repair &repair : keyword_repairs) {
        const QString found = QString::fromUtf16(repair.found);
        if (!result.text.contains(found))
            continue;
        const QString replacement = QString::fromUtf16(repair.replacement);
        result.text.replace(found, replacement);
        // The text got shorter: "_IF_IF_(" to "_IF_(" moves the cursor back by 3.
        result.cursor -= int(found.size() - replacement.size());
    }
    result.cursor = qBound(0, result.cursor, int(result.text.size()));
    return result;
}
