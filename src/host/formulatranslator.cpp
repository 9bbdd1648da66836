/*
 * Turns a formula into readable rich text and, separately, puts function names into their listed
 * spelling. formula_translating is a chain in which each step works on the text left by the one
 * before: identifiers become numbers, quoted texts are hidden, words, operators and functions are
 * replaced, references get their names, and the quoted texts return. The order matters, since
 * later steps add spaces and tags that earlier ones would alter. formula_format hides quoted texts
 * in the same way but makes its replacements in a single pass. Both read the definitions and
 * tables at each call and store nothing.
 */
#include "formulatranslator.h"

#include "formuladefinitions.h"
#include "formulamessages.h"
#include "formulatext.h"
#include "hostlists.h"

#include "foundation/apptext.h"
#include "foundation/excelfunctions.h"
#include "foundation/formats.h"
#include "foundation/formulatables.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString paragraph = QStringLiteral("<p style='white-space:pre'>");
constexpr int identifier_length = 36;

// One pass over the text: longer operators first, and what is put in is never read again.
QString replace_operators(const QString &text, const TextPairs &operators)
{
    TextPairs ordered = operators;
    // Trying longer symbols first keeps a symbol such as "<" from taking the first half of "<="
    // when both are listed. Equal lengths keep their table order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto &left, const auto &right) {
        return left.first.size() > right.first.size();
    });
    QString result;
    int index = 0;
    while (index < text.size()) {
        bool replaced = false;
        for (const auto &[symbol, words] : ordered) {
            // Every text starts with an empty symbol, and matching one would not move the index,
            // so the loop would never end.
            if (!symbol.isEmpty() && text.midRef(index).startsWith(symbol)) {
                result += words;
                index += symbol.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += text.at(index++);
    }
    return result;
}

// Each function's readable name ends with its opening bracket, so the bracket written after the
// name (already spaced out by the operator step) goes into it rather than showing twice.
QString name_functions(const QString &text, const TextPairs &functions)
{
    QString result = text;
    for (const auto &function : functions) {
        const QString &name = function.first;
        const QString &readable = function.second;
        // The blanks and the bracket are part of the match: if "abs" reads "absolute(", then "abs
        // (x)" becomes "absolute(x)". The bracket is optional, so a bare name is replaced as well.
        const QRegularExpression call(QStringLiteral("\\b") + QRegularExpression::escape(name) +
                                          QStringLiteral("\\b *\\(?"),
                                      QRegularExpression::CaseInsensitiveOption |
                                          QRegularExpression::UseUnicodePropertiesOption);
        result = formula_replace_matches(result, call,
                                         [&](const QRegularExpressionMatch &) { return readable; });
    }
    return result;
}

// "x:name" (or else "x: name") of each function of the table labelled as the kind of function.
QString name_prefixed(const QString &text, const QString &prefix, const QStringList &names,
                      const QString &label)
{
    QString result = text;
    for (const QString &name : names) {
        const QString labelled = label_value(label, name);
        const QString glued = prefix + name;
        const QString spaced = prefix + QLatin1Char(' ') + name;
        // The spaced form is tried just for names whose glued form is absent from the text. Both
        // are compared as plain text, with case respected.
        if (result.contains(glued))
            result.replace(glued, labelled);
        else
            result.replace(spaced, labelled);
    }
    return result;
}

// Unlike formula_is_whole_number, this also requires the value to fit into 64 bits. An empty text
// fails.
bool is_whole_number(const QString &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

} // namespace

// The three objects are kept by reference and must outlive the translator.
FormulaTranslator::FormulaTranslator(const FormulaDefinitions &definitions,
                                     const FunctionTable &python_functions,
                                     const FunctionTable &vbs_functions)
    : m_definitions(definitions), m_python_functions(python_functions),
      m_vbs_functions(vbs_functions)
{
}

QString FormulaTranslator::replace_identifiers(const QString &formula) const
{
    QString result = formula;
    // The references come from the untouched formula while the replacements go into the copy, so
    // the loop does not depend on its own changes.
    for (const QString &reference : formula_references(formula)) {
        if (reference.size() != identifier_length || !reference.contains(QLatin1Char('-')))
            continue;
        const QString number = m_definitions.formula_get_number_by_uid(reference);
        if (!number.isEmpty())
            result.replace(QLatin1Char('@') + reference + QLatin1Char('@'),
                           QLatin1Char('@') + number + QLatin1Char('@'));
    }
    return result;
}

QString FormulaTranslator::formula_translating(const QString &formula, bool format_on) const
{
    if (formula.isEmpty())
        return QString();
    if (formula_reference_list(formula).isEmpty())
        return formula;

    const QString identified = replace_identifiers(formula);
    // The quoted texts are taken from the text with identifiers already replaced, because
    // formula_exclude_text has to find them there letter for letter.
    const QStringList texts = formula_get_all_text(identified);
    QString text = formula_exclude_text(identified, texts);
    // References inside quoted texts are no references.
    const QStringList references = formula_references(text);

    text = formula_translate(text, app_text.room_replace_dict());
    // The references were collected before this step, as the operator table may rewrite characters
    // inside them.
    text = replace_operators(text, app_text.tooltips_replace_dict());
    text = name_outside_functions(text);

    // One pass halves a run of blanks: two become one, four become two. It must come before the
    // "_ELSE_" step, whose six blanks of indentation it would shrink.
    text.replace(QLatin1String("  "), QLatin1String(" "));
    text = text.trimmed();

    text.replace(QLatin1String("_IF_"), host_tr(formula_text::condition_if));
    text.replace(QLatin1String("_ELSE_"), QStringLiteral("\n      ") +
                                              host_tr(formula_text::condition_else) +
                                              QLatin1Char(' '));

    // This runs before the bold tags are added, so the table cannot rewrite them. Entries apply in
    // turn, each to the result of the one before.
    for (const TextReplacement &escape : dict_html)
        text.replace(escape.from.toString(), escape.to.toString());

    text = name_functions(text, app_text.function_replace_dict());
    text = name_references(text, references);
    // Restoring after the replacements keeps names and operators inside quoted texts as they were
    // written. It comes before the line cutting so that lengths are measured with the real texts.
    text = formula_restore_text(text, texts);
    text = formula_formatting(text);
    return format_on ? paragraph + text : text;
}

QString FormulaTranslator::name_outside_functions(const QString &text) const
{
    // The prefix tells the kinds apart: "x:" for Excel, "p:" for Python and "v:" for VBS
    // functions.
    QString result = name_prefixed(text, QStringLiteral("x:"), functions_excel_dict.names(),
                                   host_tr(formula_text::excel_function));
    result = name_prefixed(result, QStringLiteral("p:"), m_python_functions.names(),
                           host_tr(formula_text::python_function));
    return name_prefixed(result, QStringLiteral("v:"), m_vbs_functions.names(),
                         host_tr(formula_text::vbs_function));
}

QString FormulaTranslator::name_references(const QString &text, const QStringList &references) const
{
    static const QString object_code = QStringLiteral("OBJ");
    static const QString group_code = QStringLiteral("GW");
    static const QString group_number = QStringLiteral("209");

    QString result = text;
    for (const QString &reference : references) {
        if (reference == object_code) {
            if (const auto *objects = m_definitions.enumeration(object_code))
                result = formula_translate_function(result, object_code, *objects);
            // The tags go in after the index has been named, because a closing tag between "@OBJ@"
            // and "=" would stop formula_translate_function from matching.
            result.replace(QStringLiteral("@OBJ@"), QStringLiteral("<b>@OBJ@</b>"));
            continue;
        }
        // Value names need the reference still in its "@" form, so they are put in before it gives
        // way to the attribute's name.
        if (const auto *values = m_definitions.enumeration(reference))
            result = formula_translate_function(result, reference, *values);

        QString written = reference;
        if (reference == group_code) {
            result.replace(QStringLiteral("@GW@"), QStringLiteral("@209@"));
            written = group_number;
        }
        // In "207 [1]" the number is 207 once the blank is removed, and "[1]" is written again
        // behind the bold name.
        const int bracket = written.indexOf(QLatin1Char('['));
        const bool indexed = bracket >= 0 && written.contains(QLatin1Char(']'));
        QString number = indexed ? written.left(bracket) : written;
        if (indexed)
            number.remove(QLatin1Char(' '));
        // A reference that is no number or is not registered keeps its "@" form in the output.
        if (!is_whole_number(number) || !m_definitions.is_registered(number))
            continue;

        // A sibling title takes precedence over the attribute's name and is shown in square
        // brackets.
        const QString title = m_definitions.bwl_title(number);
        const QString name = title.isEmpty() ? m_definitions.attribute_name(number)
                                             : QLatin1Char('[') + title + QLatin1Char(']');
        const QString bold = QStringLiteral(" <b>") + name + QStringLiteral("</b>");
        const QString whole = QLatin1Char('@') + written + QLatin1Char('@');
        if (indexed)
            result.replace(whole, bold + written.mid(bracket));
        else
            result.replace(whole, bold + QLatin1Char(' '));
    }
    return result;
}

QString FormulaTranslator::formula_format(const QString &formula) const
{
    // A later spelling of a name wins, as when each list entry is applied in turn.
    QHash<QString, QString> spellings;
    QStringList alternatives;
    const auto add = [&](const QString &name) {
        const QString key = name.toLower();
        // The search ignores case, so one alternative per name is enough, however many spellings
        // are added.
        if (!spellings.contains(key))
            alternatives.append(QRegularExpression::escape(name));
        spellings.insert(key, name);
    };
    for (const QString &name : fonction_list)
        add(name);
    for (const QString &name : functions_excel_dict.names())
        add(name);
    // The first alternative that fits wins. With both "CHISQ" and "CHISQ.DIST" listed, the shorter
    // one would match up to the dot if it came first.
    std::stable_sort(
        alternatives.begin(), alternatives.end(),
        [](const QString &left, const QString &right) { return left.size() > right.size(); });
    const QRegularExpression expression(
        QStringLiteral("\\b(?:") + alternatives.join(QLatin1Char('|')) + QStringLiteral(")\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

    const QStringList texts = formula_get_all_text(formula);
    const QString text = formula_exclude_text(formula, texts);
    // One combined expression reads the text once, so a spelling that was put in is not matched
    // again by another name.
    const QString result = formula_replace_matches(
        text, expression, [&spellings](const QRegularExpressionMatch &match) {
            return spellings.value(match.captured(0).toLower(), match.captured(0));
        });
    return formula_restore_text(result, texts);
}
