/*
 * Finds "@" references in a formula, hides and restores its quoted texts, replaces whole words and
 * value indexes, and wraps long text. To leave quoted texts alone, a caller lists them with
 * formula_get_all_text, hides them with formula_exclude_text, makes its replacements and ends with
 * formula_restore_text. Hiding and restoring need the same list in the same order, because a
 * placeholder holds nothing but a position in it.
 */
#include "formulatext.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The closing mark ends the number, so the placeholder of position 1 is not found inside that of
// position 12.
const QString placeholder_open = QStringLiteral("$\u00a4");
const QString placeholder_close = QStringLiteral("\u00a4$");
constexpr int line_limit = 200;

QString placeholder(int position)
{
    return placeholder_open + QString::number(position) + placeholder_close;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QList<FormulaReference> formula_reference_list(const QString &text)
{
    QList<FormulaReference> references;
    int from = 0;
    while (true) {
        const int open = text.indexOf(QLatin1Char('@'), from);
        if (open < 0)
            break;
        const int close = text.indexOf(QLatin1Char('@'), open + 1);
        if (close < 0)
            break;
        references.append({text.mid(open + 1, close - open - 1), open, close - open + 1});
        // Going on behind the closing "@" keeps it from opening the next pair: "@207@*@209@" gives
        // 207 at 0 and 209 at 6, not "*" as well.
        from = close + 1;
    }
    return references;
}

QStringList formula_references(const QString &text)
{
    QStringList contents;
    for (const FormulaReference &reference : formula_reference_list(text)) {
        if (!contents.contains(reference.content))
            contents.append(reference.content);
    }
    return contents;
}

QStringList formula_get_all_text(const QString &formula)
{
    static const QRegularExpression quoted_text(QStringLiteral("\"([^\"]*)\""));
    QStringList texts;
    QRegularExpressionMatchIterator it = quoted_text.globalMatch(formula);
    while (it.hasNext())
        texts.append(it.next().captured(1));
    // Positions in this list fix the order of hiding. In "ab"+"cd"&"+" the long texts go first;
    // were "+" hidden first, the quotes around the middle plus sign would match it too and tear
    // both long texts apart.
    std::stable_sort(texts.begin(), texts.end(), [](const QString &left, const QString &right) {
        return left.size() > right.size();
    });
    return texts;
}

QString formula_exclude_text(const QString &formula, const QStringList &texts_list)
{
    QString result = formula;
    // A text listed twice is replaced everywhere at its first position, so its second placeholder
    // is not used.
    for (int position = 0; position < texts_list.size(); ++position)
        result.replace(quoted(texts_list.at(position)), placeholder(position));
    return result;
}

QString formula_restore_text(const QString &formula, const QStringList &texts_list)
{
    QString result = formula;
    for (int position = 0; position < texts_list.size(); ++position)
        result.replace(placeholder(position), quoted(texts_list.at(position)));
    return result;
}

QString replace_whole_word(const QString &text, const QString &word, const QString &replacement)
{
    // An empty word would leave a bare word boundary as the pattern, which matches at both ends of
    // each word.
    if (word.isEmpty())
        return text;
    const QRegularExpression expression(
        QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    if (!expression.isValid())
        return text;
    return formula_replace_matches(text, expression,
                                   [&](const QRegularExpressionMatch &) { return replacement; });
}

QString formula_translate(const QString &formula, const TextPairs &function_dict)
{
    QString result = formula;
    // Each key works on the result of the keys before it, so text put in by one entry can be
    // replaced by a later one.
    for (const auto &[key, text] : function_dict)
        result = replace_whole_word(result, key, text);
    return result;
}

QString formula_translate_function(const QString &formula, const QString &function_name,
                                   const QHash<QString, QString> &replacement)
{
    if (replacement.isEmpty() || formula.isEmpty() || function_name.isEmpty())
        return formula;
    // The reference and "=" are kept; the index is named.
    const QRegularExpression expression(QStringLiteral("(@") +
                                        QRegularExpression::escape(function_name) +
                                        QStringLiteral("@\\s*=\\s*)([0-9]{1,5})"));
    if (!expression.isValid())
        return formula;
    return formula_replace_matches(formula, expression, [&](const QRegularExpressionMatch &match) {
        // The index is looked up as written: with 3 listed as "Wall", "@209@ = 3" becomes "@209@ =
        // Wall", while "03" needs its own entry.
        const QString index = match.captured(2);
        return match.captured(1) + replacement.value(index, index);
    });
}

QString formula_formatting(const QString &text)
{
    if (text.size() <= line_limit)
        return text;
    QStringList pieces;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('('));
        QString current = parts.first();
        for (int index = 1; index < parts.size(); ++index) {
            const QString &part = parts.at(index);
            // The 1 counts the "(" that the split removed: 150 and 49 characters make 200 and stay
            // together, 150 and 50 start a new line. A piece that is too long by itself is not cut
            // further.
            if (current.size() + part.size() + 1 <= line_limit) {
                current += QLatin1Char('(') + part;
            } else {
                pieces.append(current);
                current = QLatin1Char('(') + part;
            }
        }
        pieces.append(current);
    }
    return pieces.join(QStringLiteral("<br>"));
}

bool formula_is_whole_number(const QString &text)
{
    static const QRegularExpression whole_number(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    return whole_number.match(text).hasMatch();
}
