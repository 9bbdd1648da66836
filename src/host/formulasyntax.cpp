/*
 * Checks the characters of a formula without parsing it. One check looks for characters and
 * operator pairs that no formula may hold, the other for references with something glued behind
 * them. Both return translated messages, each distinct one once, and an empty list when they find
 * nothing.
 */
#include "formulasyntax.h"

#include "formulamessages.h"
#include "hostlists.h"

#include <QRegularExpression>

namespace {

// Any two of these side by side are a fault unless the pair is in allowed_pairs: "2*-3" passes,
// "2+*3" is reported for "+*".
const QString operators = QStringLiteral("=+-*/><&|,;!^:");
// Operator pairs a formula may hold: comparisons and a sign or decimal comma after an operator.
const QStringList allowed_pairs = {
    QStringLiteral(">="), QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral(">-"),
    QStringLiteral("<-"), QStringLiteral("=-"), QStringLiteral("*-"), QStringLiteral("/-"),
    QStringLiteral("=,"), QStringLiteral(">,"), QStringLiteral("<,"), QStringLiteral("+,"),
    QStringLiteral("-,"), QStringLiteral("/,"), QStringLiteral("*,")};
// Searched as whole texts, ahead of the pairs. ">=<" therefore gives two messages: one for itself
// and one for "=<", which is not an allowed pair.
const QStringList bad_comparisons = {QStringLiteral(">=<"), QStringLiteral(">=>"),
                                     QStringLiteral("<=>"), QStringLiteral("<=<")};
// ":" is missing on purpose: it is accepted only behind a prefix letter, which
// formula_match_duplicates() tests itself.
const QString valid_signs = QStringLiteral("=+-*/><&|.,;!^_() @%\"");

bool is_valid_character(QChar character)
{
    // Capitals are not listed, so the text must be in lower case already. Accented letters are
    // refused.
    const char16_t code = character.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'0' && code <= u'9') ||
           valid_signs.contains(character);
}

bool is_prefix_letter(QChar character)
{
    return character == QLatin1Char('x') || character == QLatin1Char('v') ||
           character == QLatin1Char('p');
}

} // namespace

QString formula_remove_blanks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        // isSpace() also covers tabs, line breaks and no-break spaces.
        if (!character.isSpace())
            result.append(character);
    }
    return result;
}

QStringList formula_match_duplicates(const QString &formula_without_space)
{
    // Lower case is what is_valid_character() expects; without it every capital would be reported.
    const QString text = formula_without_space.trimmed().toLower();
    if (text.size() < 2)
        return {};

    QStringList faults;
    const auto report = [&faults](const QString &fault) {
        if (!faults.contains(fault))
            faults.append(fault);
    };
    for (const QString &comparison : bad_comparisons) {
        if (text.contains(comparison))
            report(comparison);
    }

    // Null at first, so a ":" that opens the text does not count as following a prefix.
    QChar previous;
    for (int index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        if (!is_valid_character(character)) {
            // The ":" of an outside function's prefix, and a fault already named, are passed
            // over entirely.
            const bool prefix = character == QLatin1Char(':') && is_prefix_letter(previous);
            if (prefix || faults.contains(QString(character)))
                continue;
            // A newly reported character still goes through the pair check: "2:+3" gives ":" and
            // then ":+".
            report(QString(character));
        }
        if (index + 1 < text.size()) {
            const QChar next = text.at(index + 1);
            const QString pair = QString(character) + next;
            if (operators.contains(character) && operators.contains(next) &&
                !allowed_pairs.contains(pair))
                report(pair);
        }
        previous = character;
    }

    QStringList messages;
    for (const QString &fault : faults)
        messages.append(QLatin1Char('\'') + fault + QStringLiteral("' ") +
                        host_tr(formula_text::not_correct));
    return messages;
}

QStringList formula_is_valid(const QString &formula)
{
    // Group 1 is the reference, group 2 the character that may not follow it directly. An operator
    // such as "+" is not in the class, so "@83@+2" passes while "@83@2" is caught.
    static const QRegularExpression glued(
        QStringLiteral("(@[0-9]+@)([A-Za-z\u00c0-\u00ff0-9'\"(@,])"));
    QStringList messages;
    // Blanks are removed first, so "@83@ 2" is caught as well.
    QRegularExpressionMatchIterator it = glued.globalMatch(formula_remove_blanks(formula));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString message = host_tr(formula_text::invalid_syntax).arg(match.captured(1)) +
                                QStringLiteral(" -> ") +
                                host_tr(formula_text::problem_character).arg(match.captured(2));
        // The same reference followed by the same character is reported once, however often it
        // occurs.
        if (!messages.contains(message))
            messages.append(message);
    }
    return messages;
}
