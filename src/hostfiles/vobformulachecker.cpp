/*
 * Checks the text of a VOB condition formula and collects a message for each thing it finds wrong.
 * `check()` takes away the parts it has accepted, first quoted texts and then attribute
 * references, and searches what is left for words, which have no place in such a formula.
 * Knowledge of the host comes in through three functions given to the constructor, so the checks
 * themselves need no host data; `of_host()` binds them to the real tables. `error_text()` turns
 * the collected messages into one text.
 */
#include "vobformulachecker.h"

#include "foundation/formats.h"
#include "host/formulaservices.h"
#include "host/formulasyntax.h"
#include "host/tarvelodatas.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace {

// False for an empty text, so an empty name between two "@" does not count as a number.
bool all_digits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

VobFormulaChecker::VobFormulaChecker(NameTest known_number, NameTest known_name, SyntaxCheck syntax)
    : m_known_number(std::move(known_number)), m_known_name(std::move(known_name)),
      m_syntax(std::move(syntax))
{
}

// The functions keep the bare pointer `datas`, so the host data must outlive the checker. With a
// null `datas` no attribute is known, and each one that needs a lookup is reported.
VobFormulaChecker VobFormulaChecker::of_host(const TarveloDatas *datas)
{
    return VobFormulaChecker(
        [datas](const QString &name) { return datas && datas->attributes_dict.contains(name); },
        [datas](const QString &name) {
            return datas && datas->formulas && !datas->formulas->formula_match_name(name).isEmpty();
        },
        [](const QString &formula) { return formula_is_valid(formula); });
}

QString VobFormulaChecker::error_text(const QStringList &messages)
{
    if (messages.isEmpty())
        return QString();
    // `join()` puts its separator only between messages, so the first "- " is added by hand: "a"
    // and "b" give "- a", then "- b" on the next line.
    return QStringLiteral("- ") + messages.join(QStringLiteral("\n- "));
}

QStringList VobFormulaChecker::check(const QString &text) const
{
    QStringList messages;
    if (text.isEmpty())
        return messages;
    // A plain whole number such as " -12 " is done here, so blanks around it do not reach the test
    // of the last character.
    static const QRegularExpression whole_number(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (whole_number.match(text).hasMatch())
        return messages;

    // Switched off once quotes or "@" do not pair up or the host objects: the leftovers could then
    // not be told from real words and would add misleading messages.
    bool word_test = true;
    QString quote_free = text;
    const int quotes = text.count(QLatin1Char('"'));
    if (quotes % 2 == 1) {
        messages.append(QCoreApplication::translate("VobFormulaChecker",
                                                    "le nombre de guillemets n'est pas correct"));
        word_test = false;
    } else if (quotes > 0) {
        // Quoted text is free text; "@" signs and words inside it must not reach the later tests.
        static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
        quote_free.remove(quoted);
    }

    QString attribute_free = quote_free;
    if (text.contains(QLatin1Char('@'))) {
        const QStringList host_messages = m_syntax ? m_syntax(text) : QStringList();
        if (quote_free.count(QLatin1Char('@')) % 2 == 1) {
            messages.append(QCoreApplication::translate("VobFormulaChecker",
                                                        "le nombre de '@' n'est pas correct"));
            word_test = false;
        } else if (!host_messages.isEmpty()) {
            messages.append(host_messages);
            word_test = false;
        } else {
            // Numbered references are dropped from the text for the word test whether the number
            // is known or not; the loop below reports the unknown ones.
            static const QRegularExpression number_reference(QStringLiteral("@\\d+@"));
            attribute_free.remove(number_reference);
            // Without blanks the direct neighbour of an attribute is the operator: "@1@ + 2"
            // becomes "@1@+2", and the "+" is what gets tested.
            QString compact = quote_free;
            compact.remove(QRegularExpression(QStringLiteral("\\s")));
            // Characters allowed directly before and directly after an attribute. "5@1@" is
            // reported because "5" is not in the first list; ")" may only follow and "(" only
            // precede.
            static const QString before_ok = QStringLiteral("&|+-*/=><!()_");
            static const QString after_ok = QStringLiteral("&|+-*/=><);^_");
            QSet<QString> unknown;
            int start = compact.indexOf(QLatin1Char('@'));
            // Walks over pairs: the count of "@" is even here, so each opening sign has its
            // closing one, and the next search starts behind that.
            while (start >= 0) {
                const int end = compact.indexOf(QLatin1Char('@'), start + 1);
                if (end < 0)
                    break;
                const QString attribute = compact.mid(start, end - start + 1);
                if (start > 0 && !before_ok.contains(compact[start - 1]))
                    messages.append(QCoreApplication::translate("VobFormulaChecker",
                                                                "La syntaxe est invalide : %1")
                                        .arg(QString(compact[start - 1]) + attribute));
                if (end + 1 < compact.size() && !after_ok.contains(compact[end + 1]))
                    messages.append(QCoreApplication::translate("VobFormulaChecker",
                                                                "La syntaxe est invalide : %1")
                                        .arg(attribute + QString(compact[end + 1])));
                // These three names are accepted in either case without asking the host.
                const QString upper = attribute.toUpper();
                if (upper == QLatin1String("@OBJ@") || upper == QLatin1String("@VOB@") ||
                    upper == QLatin1String("@GW@")) {
                    attribute_free.remove(attribute, Qt::CaseInsensitive);
                } else {
                    const QString name = attribute.mid(1, attribute.size() - 2);
                    // The number test comes first; the search by name is left out for pure digits,
                    // so an undefined number cannot pass as a name.
                    const bool known = (m_known_number && m_known_number(name)) ||
                                       (!all_digits(name) && m_known_name && m_known_name(name));
                    // An attribute used several times is reported as unknown once.
                    if (!known && !unknown.contains(name)) {
                        unknown.insert(name);
                        messages.append(label_value(
                            QCoreApplication::translate("VobFormulaChecker", "Attribut inconnu"),
                            QLatin1Char('@') + name + QLatin1Char('@')));
                    }
                }
                start = compact.indexOf(QLatin1Char('@'), end + 1);
            }
        }
    }

    if (text.count(QLatin1Char('(')) != text.count(QLatin1Char(')')))
        messages.append(QCoreApplication::translate("VobFormulaChecker",
                                                    "le nombre de parenthèses n'est pas correct"));

    const QString upper_free = attribute_free.toUpper();
    for (const QString &word : {QStringLiteral("IF"), QStringLiteral("ELSE")})
        if (upper_free.contains(word))
            messages.append(word + QLatin1Char(' ') +
                            QCoreApplication::translate("VobFormulaChecker", "n'est pas correct"));

    // `back()` needs a character, which the early return for an empty text ensures. "@1@+" fails
    // here because "+" cannot end a formula.
    const QChar last = text.back();
    if (!(last.isDigit() || QStringLiteral("@).,'\"").contains(last)))
        messages.append(QCoreApplication::translate(
            "VobFormulaChecker", "La formule se termine par un caractère non valide"));

    if (word_test) {
        // With Unicode properties a word with an umlaut stays one word in its message. "1.5" gives
        // "1" and "5", which both pass as digits.
        static const QRegularExpression words(QStringLiteral("\\b\\w+\\b"),
                                              QRegularExpression::UseUnicodePropertiesOption);
        auto it = words.globalMatch(attribute_free);
        while (it.hasNext()) {
            const QString word = it.next().captured(0);
            if (all_digits(word))
                continue;
            messages.append(word + QLatin1Char(' ') +
                            QCoreApplication::translate("VobFormulaChecker", "n'est pas correct"));
            // The limit counts the messages of the earlier tests too; "..." tells that the list
            // was cut.
            if (messages.size() > 20) {
                messages.append(QStringLiteral("..."));
                break;
            }
        }
    }
    return messages;
}
