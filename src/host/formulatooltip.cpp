/*
 * Chooses what to show for a formula field from the position and content of the selection. Without
 * a selection, or with several references selected, the translator renders the whole formula. A
 * single selected reference goes to reference_tooltip, after an identifier has been turned into
 * its number, and a selection without references goes to word_tooltip. The class changes no state;
 * it reads the definitions and function tables it was given by reference, which must therefore
 * outlive it.
 */
#include "formulatooltip.h"

#include "completionlist.h"
#include "formuladefinitions.h"
#include "formulamessages.h"
#include "formulatext.h"
#include "formulatranslator.h"
#include "hostlists.h"

#include "foundation/apptext.h"
#include "foundation/excelfunctions.h"
#include "foundation/functiontable.h"

#include <QRegularExpression>

namespace {

// reference_tooltip also compares against this exact text to remove a second opening, so it has to
// match the opening used in the attribute tooltips.
const QString paragraph = QStringLiteral("<p style='white-space:pre'>");
const QString dashed_line =
    QStringLiteral("<br>") + QString(34, QLatin1Char('-')) + QStringLiteral("<br><br>");
constexpr int shortest_selection = 3;
constexpr int identifier_length = 36;

// The words of a text; with `dotted`, a word may go on after "." ("CHISQ.DIST").
QStringList words_of(const QString &text, bool dotted)
{
    static const QRegularExpression plain(QStringLiteral("\\w+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression with_dots(QStringLiteral("\\w+(?:\\.\\w+)*"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    QRegularExpressionMatchIterator it = (dotted ? with_dots : plain).globalMatch(text);
    while (it.hasNext())
        words.append(it.next().captured(0));
    return words;
}

} // namespace

FormulaTooltip::FormulaTooltip(const FormulaDefinitions &definitions,
                               const FormulaTranslator &translator,
                               const FunctionTable &python_functions,
                               const FunctionTable &vbs_functions)
    : m_definitions(definitions), m_translator(translator), m_python_functions(python_functions),
      m_vbs_functions(vbs_functions)
{
}

QString FormulaTooltip::tooltip(const QString &text, int selection_start, int selection_end) const
{
    // The ends may come in either order or lie outside the text: 12 and 4 in a text of 10
    // characters select from 4 to 10.
    const int start = qBound(0, qMin(selection_start, selection_end), text.size());
    const int end = qBound(0, qMax(selection_start, selection_end), text.size());
    if (start == end)
        return m_translator.formula_translating(text);
    QString selection = text.mid(start, end - start);
    if (selection.size() < shortest_selection)
        return host_tr(formula_text::select_reference);
    if (formula_reference_list(selection).size() > 1)
        return m_translator.formula_translating(text);

    // Known identifiers become numbers here because reference_tooltip looks attributes up by
    // number. An identifier without a number stays as it is.
    for (const QString &reference : formula_references(selection)) {
        if (reference.size() == identifier_length && reference.contains(QLatin1Char('-'))) {
            const QString number = m_definitions.formula_get_number_by_uid(reference);
            if (!number.isEmpty())
                selection.replace(QLatin1Char('@') + reference + QLatin1Char('@'),
                                  QLatin1Char('@') + number + QLatin1Char('@'));
        }
    }
    // The contents are read again since the loop may have rewritten the selection. At most one
    // pair of "@" can be left at this point, so the other case is a selection without references.
    const QStringList references = formula_references(selection);
    if (references.size() == 1)
        return reference_tooltip(selection, references.first());
    return word_tooltip(selection);
}

QString FormulaTooltip::reference_tooltip(QString selection, const QString &reference) const
{
    static const QString object_code = QStringLiteral("OBJ");
    static const QString group_number = QStringLiteral("209");
    const QString upper = reference.toUpper();
    if (upper == object_code) {
        const QHash<QString, QString> *objects = m_definitions.enumeration(object_code);
        const QString named =
            objects ? formula_translate_function(selection, object_code, *objects) : selection;
        // An unchanged selection means that no index was named: there is no table, no index after
        // "=", or no entry for it.
        return named != selection ? named : host_tr(formula_text::no_number);
    }

    QString written = reference;
    QString number;
    if (upper == QLatin1String("GW")) {
        selection.replace(QStringLiteral("@GW@"), QStringLiteral("@209@"));
        written = number = group_number;
    } else {
        bool ok = false;
        const qlonglong value = reference.toLongLong(&ok);
        if (!ok)
            return host_tr(formula_text::no_number);
        // The number is normalised for the lookups while the written form is kept for matching the
        // selection: "@0207@ = 1" is looked up as 207 but searched for as "@0207@".
        number = QString::number(value);
    }
    if (!m_definitions.is_registered(number))
        return host_tr(formula_text::unknown_number);

    QString attribute_tip = m_definitions.attribute_tooltip(number);
    const QHash<QString, QString> *values = m_definitions.enumeration(number);
    // Without a table of value names there is no index to name, so the attribute's own tooltip is
    // enough.
    if (values == nullptr)
        return attribute_tip;
    QString named = formula_translate_function(selection, written, *values);
    if (number == group_number)
        named.replace(QStringLiteral("@209@"), m_definitions.attribute_name(number));
    // The result opens its own paragraph below, so the one in the attribute tooltip is dropped to
    // avoid nesting them.
    if (attribute_tip.startsWith(paragraph))
        attribute_tip.remove(0, paragraph.size());
    return paragraph + named + dashed_line + attribute_tip;
}

QString FormulaTooltip::word_tooltip(const QString &selection) const
{
    // The first recognised word wins, and for each word the tables are asked in a fixed order:
    // rooms, functions, Python, VBS.
    for (const QString &word : words_of(selection, false)) {
        if (const QString room = text_for(app_text.room_replace_dict(), word); !room.isNull())
            return room;
        if (const QString function = text_for(app_text.function_replace_dict(), word);
            !function.isNull())
            return function;
        if (m_python_functions.contains(word))
            return function_help_tooltip(host_tr(formula_text::python_function), word,
                                         m_python_functions.value(word));
        if (m_vbs_functions.contains(word))
            return function_help_tooltip(host_tr(formula_text::vbs_function), word,
                                         m_vbs_functions.value(word));
    }
    // Excel names come last, in a second pass with dotted words, so any word known to the tables
    // above takes precedence over them. If nothing matches, the null text returned leaves the
    // field's tooltip as it was.
    for (const QString &word : words_of(selection, true)) {
        if (functions_excel_dict.contains(word))
            return function_help_tooltip(host_tr(formula_text::excel_function), word,
                                         functions_excel_dict.value(word));
    }
    return QString();
}
