/*
 * Turns attribute names in formulas into "@number@" references, and splits database texts into
 * "CAD." blocks whose values go through the same conversion. When names are searched inside a
 * formula, quoted texts are taken out first and put back last, so that only the rest is rewritten.
 * The search needs the pattern built by autocompletion_pattern_creation(); until that has run,
 * names inside a longer formula stay as they are. Results of formula_convert() are kept per input
 * text, so the cache must be dropped whenever the definitions change.
 */
#include "formulaconverter.h"

#include "formuladefinitions.h"
#include "formulatext.h"
#include "hostlists.h"

#include "foundation/formulatables.h"

#include <QSet>

#include <algorithm>

namespace {

// Accepted between two "@" although they are not numbers; formula_replace_all_name() counts them
// as known.
const QStringList special_references = {QStringLiteral("OBJ"), QStringLiteral("VOB"),
                                        QStringLiteral("GW")};
const QString block_marker = QStringLiteral("CAD.");

bool has_letter(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar character) { return character.isLetter(); });
}

} // namespace

QString name_pattern(const QStringList &attribute_name_list)
{
    // Without names the joined text would be "\b()\b", which matches nothing-wide spots at every
    // word boundary; callers test for the empty pattern instead.
    if (attribute_name_list.isEmpty())
        return QString();
    QStringList names = attribute_name_list;
    // An alternation takes the first name that fits, not the longest: with "Haut" before "Haut
    // total", the text "Haut total" would match as "Haut" only. The stable sort keeps registration
    // order between names of equal length.
    std::stable_sort(names.begin(), names.end(), [](const QString &left, const QString &right) {
        return left.size() > right.size();
    });
    return QStringLiteral("\\b(") + names.join(QLatin1Char('|')) + QStringLiteral(")\\b");
}

FormulaConverter::FormulaConverter(const FormulaDefinitions &definitions)
    : m_definitions(definitions)
{
}

void FormulaConverter::autocompletion_pattern_creation()
{
    // Cached results were made with the old names, so they go before the new pattern is built.
    formula_dict.clear();
    m_pattern = name_pattern(m_definitions.attribute_name_list());
    // The Unicode option makes "\b" treat accented letters as parts of a word; otherwise a name
    // could match in front of an "é" in the middle of a longer word.
    m_expression = QRegularExpression(m_pattern, QRegularExpression::UseUnicodePropertiesOption);
    // An unusable expression is logged here but still stored; convert_names() tests it again and
    // then returns its input.
    if (!m_pattern.isEmpty() && !m_expression.isValid())
        host_log(QStringLiteral("autocompletion_pattern_creation"),
                 QStringLiteral("error : ") + m_expression.errorString());
}

QString FormulaConverter::formula_replace_all_name(const QString &formula) const
{
    const QStringList texts = formula_get_all_text(formula);
    QString result = formula_exclude_text(formula, texts);
    const QStringList references = formula_references(result);
    // Also true for a formula without references, which is then returned untouched. One unknown
    // reference is enough to go on to the replacement.
    const bool all_known =
        std::all_of(references.begin(), references.end(), [&](const QString &reference) {
            return reference.isEmpty() || special_references.contains(reference) ||
                   m_definitions.is_registered(reference);
        });
    if (all_known)
        return formula;
    for (const QString &reference : references) {
        // A text of digits is already a number, registered or not, and is never looked up as a
        // name.
        if (reference.isEmpty() || is_ascii_digits(reference))
            continue;
        const QString number = m_definitions.formula_match_name(reference);
        // Both "@" belong to the searched text, so "@Haut@" is replaced without touching "@Haut
        // total@". A name without a number stays as written.
        if (!number.isEmpty())
            result.replace(QLatin1Char('@') + reference + QLatin1Char('@'),
                           QLatin1Char('@') + number + QLatin1Char('@'));
    }
    return formula_restore_text(result, texts);
}

QString FormulaConverter::convert_names(const QString &formula) const
{
    if (m_pattern.isEmpty())
        return formula;
    if (!m_expression.isValid()) {
        host_log(QStringLiteral("formula_convert"), QStringLiteral("error : unusable pattern"));
        return formula;
    }
    // A name that fills a whole reference makes that reference a number reference; a name
    // inside a longer reference is left alone, so that no reference is broken apart.
    const QList<FormulaReference> references = formula_reference_list(formula);
    // Finds the reference that shares at least one character with the match. Ends are exclusive: a
    // match ending at 4 does not touch a reference starting at 4.
    const auto reference_at = [&references](int start, int end) -> const FormulaReference * {
        for (const FormulaReference &reference : references) {
            if (start < reference.start + reference.length && end > reference.start)
                return &reference;
        }
        return nullptr;
    };

    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = m_expression.globalMatch(formula);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        int start = match.capturedStart();
        int end = match.capturedEnd();
        // `last` may lie past the previous match, since a replaced reference includes its closing
        // "@". Starting before it would make the copied length negative.
        if (start < last)
            continue;
        const QString replacement = m_definitions.reference_by_name(match.captured(0));
        // `last` does not move here, so the skipped name is copied along with the next stretch of
        // text.
        if (replacement.isEmpty())
            continue;
        if (const FormulaReference *reference = reference_at(start, end)) {
            // In "2*@Haut@" the reference starts at 2 with length 6 and the name covers 3 to 7: 3
            // is 2 + 1 and 7 is 2 + 6 - 1, so it fills the reference. The range then grows to 2 to
            // 8, and both "@" are replaced rather than doubled.
            if (start != reference->start + 1 || end != reference->start + reference->length - 1)
                continue;
            start = reference->start;
            end = reference->start + reference->length;
        }
        result += formula.midRef(last, start - last);
        result += replacement;
        last = end;
    }
    // The rest after the last replacement, or the whole formula when nothing was replaced.
    result += formula.midRef(last);
    return result;
}

QString FormulaConverter::formula_convert(const QString &formula)
{
    if (formula.isEmpty())
        return formula;
    const auto cached = formula_dict.constFind(formula);
    if (cached != formula_dict.constEnd())
        return cached.value();

    QString result;
    // The name search is the last resort: a text without letters is kept, and a text that is
    // exactly one name gets its reference directly, without needing the pattern.
    if (!has_letter(formula)) {
        result = formula;
    } else if (const QString reference = m_definitions.reference_by_name(formula);
               !reference.isEmpty()) {
        result = reference;
    } else {
        const QStringList texts = formula_get_all_text(formula);
        QString converted = convert_names(formula_exclude_text(formula, texts));
        // "><" is a mistyped "<>"; quoted user text is never touched.
        converted.replace(QLatin1String("><"), QLatin1String("<>"));
        result = formula_restore_text(converted, texts);
    }
    formula_dict.insert(formula, result);
    return result;
}

DatabaseFormulas FormulaConverter::formula_convert_from_db(const QString &formula)
{
    DatabaseFormulas result;
    // No block at all is not an error: the fields are empty and `ok` stays true.
    if (formula.isEmpty() || !formula.contains(block_marker))
        return result;

    QString text = formula;
    // Line breaks go before the split, so a marker or key broken over two lines is joined again.
    text.remove(QStringLiteral("\r\n"));
    const QStringList pieces = text.split(block_marker);
    QStringList keys;
    QHash<QString, QString> values;
    // Piece 0 is the text in front of the first marker and belongs to no block.
    for (int index = 1; index < pieces.size(); ++index) {
        const QString &piece = pieces.at(index);
        const int colon = piece.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            host_log(QStringLiteral("formula_convert_from_db"),
                     QStringLiteral("error : block without ':' : ") + piece);
            // A single bad block discards the fields of the good ones too.
            return DatabaseFormulas{QString(), QString(), QString(), QString(), false};
        }
        const QString key = piece.left(colon).trimmed();
        if (!values.contains(key))
            keys.append(key);
        // A repeated key keeps its first place in `keys` but its last value. Only the first ":"
        // separates, so a value may hold more of them.
        values.insert(key, piece.mid(colon + 1).trimmed());
    }

    // When several keys belong to the same list, the later one in the text overwrites the field;
    // keys of no list are ignored.
    for (const QString &key : keys) {
        const QString value = values.value(key);
        if (liste_for.contains(key))
            result.formula = formula_convert(value);
        else if (liste_qte.contains(key))
            result.quantity = formula_convert(value);
        else if (liste_mat.contains(key))
            result.material = formula_convert(value);
        else if (liste_obj.contains(key))
            result.filter = formula_convert(value);
    }
    return result;
}
