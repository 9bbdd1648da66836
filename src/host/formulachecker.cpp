/*
 * Checks the text of a formula and returns the faults found as one message, or an empty text when
 * there are none. formula_checking strips the formula step by step, first indexed references, then
 * quoted texts, then attribute references, and runs each test on the stage that suits it.
 * examine_references judges the references and their neighbours, and check_words looks up what is
 * left in the function tables. All of them add to one message list, which is joined at the end.
 */
#include "formulachecker.h"

#include "formuladefinitions.h"
#include "formulamessages.h"
#include "formulasyntax.h"
#include "formulatext.h"
#include "hostlists.h"

#include "foundation/apptext.h"
#include "foundation/excelfunctions.h"
#include "foundation/formats.h"
#include "foundation/formulatables.h"

#include <QRegularExpression>
#include <QSet>

namespace {

constexpr int message_limit = 20;

const QString before_reference = QStringLiteral("&|+-*/=><!()_;");
const QString after_reference = QStringLiteral("&|+-*/=><);^_%");
// A digit is accepted as the last character too, by a separate test.
const QString valid_last = QStringLiteral("@).,'\"");
const QStringList special_references = {QStringLiteral("OBJ"), QStringLiteral("VOB"),
                                        QStringLiteral("GW")};

// "@" identifier "@" of a version-4 UUID.
const QRegularExpression &uuid_reference()
{
    static const QRegularExpression expression(
        QStringLiteral("@([0-9a-fA-F]{8}-[0-9a-fA-F]{4}-4[0-9a-fA-F]{3}-[89abAB][0-9a-fA-F]{3}-[0-"
                       "9a-fA-F]{12})@"));
    return expression;
}

bool is_float_word(const QString &word)
{
    static const QRegularExpression number(
        QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][0-9]+)?$"));
    return number.match(word).hasMatch();
}

QString syntax_fault(const QString &detail)
{
    return host_tr(formula_text::invalid_syntax).arg(detail);
}

} // namespace

FormulaChecker::FormulaChecker(const FormulaDefinitions &definitions,
                               const FunctionTable &python_functions,
                               const FunctionTable &vbs_functions)
    : m_definitions(definitions), m_python_functions(python_functions),
      m_vbs_functions(vbs_functions)
{
}

// An empty text, the variable text and a whole number pass unchecked. Several faults come back as
// lines that each begin with "- ".
QString FormulaChecker::formula_checking(const QString &input) const
{
    if (input.isEmpty() || input == app_text.variable_text() || formula_is_whole_number(input))
        return QString();

    QString formula = input;
    formula.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));

    // Identifier references of known attributes are checked as their numbers.
    formula = formula_replace_matches(
        formula, uuid_reference(), [this](const QRegularExpressionMatch &match) {
            const QString number = m_definitions.number_by_uid(match.captured(1));
            return number.isEmpty() ? match.captured(0)
                                    : QLatin1Char('@') + number + QLatin1Char('@');
        });

    // Indexed references need no further check.
    static const QRegularExpression indexed_reference(
        QStringLiteral("@[0-9]+\\[\\s*(?:[0-9]+|\"[^\"]*\")\\s*\\]@"));
    // Removing the whole reference takes its two "@" and any pair of quotes with it, so the parity
    // tests below still hold for the rest.
    formula.remove(indexed_reference);

    QStringList messages;
    // Goes false once quotes or "@" do not pair up or references are glued: names and texts can
    // then no longer be told apart, and the word check would report parts of them.
    bool word_check = true;

    QString quote_free = formula;
    if (formula.contains(QLatin1Char('"'))) {
        if (formula.count(QLatin1Char('"')) % 2 != 0) {
            messages.append(host_tr(formula_text::quote_count));
            word_check = false;
        } else {
            // A blank takes the place of the quoted text so that the words on either side do not
            // join: A"x"B becomes A B.
            static const QRegularExpression quoted_text(QStringLiteral("\"[^\"]*\""));
            quote_free.replace(quoted_text, QStringLiteral(" "));
        }
    }

    if (word_check)
        messages.append(formula_match_duplicates(quote_free));

    QString attribute_free = quote_free;
    if (formula.contains(QLatin1Char('@'))) {
        const QStringList glued = formula_is_valid(formula);
        if (formula.count(QLatin1Char('@')) % 2 != 0) {
            messages.append(host_tr(formula_text::at_count));
            word_check = false;
        } else if (!glued.isEmpty()) {
            messages.append(glued);
            word_check = false;
        } else {
            // Blanks go first so that the character beside a reference is the real operator: in
            // "@1@ + @2@" the second one is preceded by "+".
            examine_references(formula_remove_blanks(quote_free), messages);
            static const QRegularExpression attribute_references(QStringLiteral(
                "@(?:[0-9]+|[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-"
                "[0-9a-fA-F]{12})@"));
            attribute_free.remove(attribute_references);
        }
    }

    if (formula.count(QLatin1Char('(')) != formula.count(QLatin1Char(')')))
        messages.append(host_tr(formula_text::bracket_count));

    if (formula.contains(QLatin1String("_ELSE_IF_")))
        messages.append(host_tr(formula_text::else_if_spelling));
    if (formula.contains(QLatin1String("_ELSE(")))
        messages.append(host_tr(formula_text::else_spelling));
    if (formula.contains(QLatin1String("_IF(")))
        messages.append(host_tr(formula_text::if_spelling));

    // A formula made only of an indexed reference is empty by now, and back() must not be called
    // on an empty text.
    if (!formula.isEmpty()) {
        const QChar last_character = formula.back();
        if (!valid_last.contains(last_character) && !last_character.isDigit())
            messages.append(host_tr(formula_text::bad_last_character));
    }

    if (word_check)
        check_words(attribute_free, messages);

    if (messages.isEmpty())
        return QString();
    return QStringLiteral("- ") + messages.join(QStringLiteral("\n- "));
}

// Expects text without blanks, since it looks at the characters directly beside each reference. A
// bad neighbour is reported at every occurrence, an unknown attribute once per formula: "2@5@"
// gives a syntax fault because "2" may not stand before a reference.
void FormulaChecker::examine_references(const QString &compact_text, QStringList &messages) const
{
    QSet<QString> reported;
    for (const FormulaReference &reference : formula_reference_list(compact_text)) {
        if (reference.start > 0) {
            const QChar before = compact_text.at(reference.start - 1);
            if (!before_reference.contains(before))
                messages.append(syntax_fault(before + reference.text()));
        }
        const int end = reference.start + reference.length;
        if (end < compact_text.size()) {
            const QChar after = compact_text.at(end);
            if (!after_reference.contains(after))
                messages.append(syntax_fault(reference.text() + after));
        }

        const QString &content = reference.content;
        if (special_references.contains(content) || reported.contains(content))
            continue;
        bool known = false;
        // A registered entry can itself be flagged unknown. Unregistered digits are unknown at
        // once; other contents still have a chance as an attribute name.
        if (m_definitions.is_registered(content))
            known = !m_definitions.is_unknown(content);
        else
            known =
                !is_ascii_digits(content) && !m_definitions.formula_match_name(content).isEmpty();
        if (known)
            continue;
        reported.insert(content);
        messages.append(label_value(app_text.attribute_unknown(), reference.text()));
    }
}

// Returns false when the list was cut short at the limit.
bool FormulaChecker::check_words(const QString &attribute_free_text, QStringList &messages) const
{
    QString text = attribute_free_text;
    // The underscore is a word character, so "1_ELSE_2" would otherwise be read as a single word.
    text.replace(QLatin1String("_ELSE_"), QLatin1String(" "));
    // The Unicode option lets accented letters count as part of a word, and the dotted part keeps
    // "3.5" whole.
    static const QRegularExpression words(QStringLiteral("\\w+(?:\\.\\w+)*"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QRegularExpressionMatchIterator it = words.globalMatch(text);
    while (it.hasNext()) {
        const QString word = it.next().captured(0);
        if (is_accepted_word(word, text))
            continue;
        messages.append(QLatin1Char('\'') + word + QStringLiteral("' ") +
                        host_tr(formula_text::not_correct));
        // The limit counts the messages of the earlier tests too: the 21st message is still kept,
        // then "..." closes the list.
        if (messages.size() > message_limit) {
            messages.append(QStringLiteral("..."));
            return false;
        }
    }
    return true;
}

bool FormulaChecker::is_accepted_word(const QString &word, const QString &text) const
{
    // The letter of an outside function's prefix.
    if (word.size() == 1 && QStringLiteral("pvx").contains(word) &&
        text.contains(word + QLatin1Char(':')))
        return true;
    // Only the spreadsheet lookup ignores case by raising the word, so "sum" is sought there as
    // "SUM". The special references are listed because "@OBJ@" is not stripped beforehand and
    // leaves "OBJ" as a word.
    return fonction_list.contains(word) || m_python_functions.contains(word) ||
           m_vbs_functions.contains(word) || functions_excel_dict.contains(word.toUpper()) ||
           special_references.contains(word) || is_float_word(word);
}
