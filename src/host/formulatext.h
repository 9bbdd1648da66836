#pragma once

#include "foundation/apptext.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reading the text of the host's quantity formulas: "@" references, quoted texts and whole
// words. Quoted texts are never interpreted: conversions hide them behind placeholders first.

// One reference: the text between a pair of "@", and where the pair stands in the text.
struct FormulaReference
{
    QString content;
    int start = 0;  // position of the opening "@"
    int length = 0; // with both "@"
    QString text() const { return QLatin1Char('@') + content + QLatin1Char('@'); }
};

// The references from left to right, each the shortest piece between two "@"; the search goes
// on behind each closing "@".
QList<FormulaReference> formula_reference_list(const QString &text);
// Their contents, each once, in order of appearance.
QStringList formula_references(const QString &text);

// Contents of the quoted texts, longest first (equal lengths in order of appearance).
QStringList formula_get_all_text(const QString &formula);
// Each listed text, quotes included, replaced by the placeholder of its position in the list.
QString formula_exclude_text(const QString &formula, const QStringList &texts_list);
// The placeholders put back as the quoted texts.
QString formula_restore_text(const QString &formula, const QStringList &texts_list);

// Every whole-word occurrence of `word`, in any case, replaced by `replacement` as it stands.
QString replace_whole_word(const QString &text, const QString &word, const QString &replacement);
// The same for each key of the table, in table order.
QString formula_translate(const QString &formula, const TextPairs &function_dict);
// Every "@name@ = index" (blanks optional, one to five digits) with the index replaced by the
// table's text for it; indexes without an entry stay.
QString formula_translate_function(const QString &formula, const QString &function_name,
                                   const QHash<QString, QString> &replacement);

// A text longer than 200 characters cut at its "(" into lines of at most 200 characters where
// possible, joined with "<br>" (its own newlines too); shorter texts unchanged.
QString formula_formatting(const QString &text);

// Whether the text reads as a whole number: optional sign, digits, blanks around.
bool formula_is_whole_number(const QString &text);

// Every match replaced by the text `make` gives for it, taken as it stands (no
// back-references, unlike QString::replace).
template <typename Make>
QString formula_replace_matches(const QString &text, const QRegularExpression &expression,
                                Make make)
{
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += text.midRef(last, match.capturedStart() - last);
        result += make(match);
        last = match.capturedEnd();
    }
    result += text.midRef(last);
    return result;
}
