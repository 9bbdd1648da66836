/*
 * Builds an attribute's tooltip by appending pieces to one string from top to bottom. The head is
 * common to the editor kinds; the kind then decides the ending: choice kinds list their rows,
 * formula kinds may show a default formula, and the rest look up a title in the BwlDict by number.
 * The helpers return finished pieces with their own line breaks, so the assembling method only has
 * to join them. Nothing is stored between calls, and the enumeration and the dictionary are only
 * read.
 */
#include "attributetooltip.h"

#include "hostlists.h"

#include "foundation/attributetables.h"

#include <QLocale>
#include <QStandardItemModel>

#include <cmath>

namespace {

// With white-space:pre, runs of blanks and plain newlines count in the layout. The list indent and
// the "\n" ends of some headings depend on it.
const QString paragraph = QStringLiteral("<p style='white-space:pre'>");
const QString dashes = QStringLiteral("----------------------------------<br>");
const QString br = QStringLiteral("<br>");
const QString list_indent = QStringLiteral("          ");
// Rows listed before the closing "+ n" line.
constexpr int choice_rows_shown = 15;
constexpr int bwl_rows_shown = 25;

QString label(const char *source)
{
    // Each language writes its own separator after a label (French with a blank before it).
    return host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "%1 : ")).arg(host_tr(source));
}

QString flag_text(std::optional<bool> flag)
{
    if (!flag)
        return QStringLiteral("???");
    return *flag ? QStringLiteral("True") : QStringLiteral("False");
}

bool is_choice_kind(const QString &option)
{
    return option == code_attr_combo_str_edit || option == code_attr_combo_float_edit ||
           option == code_attr_combo_int_edit || option == code_attr_combo_int;
}

// These kinds get the MinValue and MaxValue lines. The editable int and float combos are also
// choice kinds and so show bounds and choices together, while code_attr_combo_int shows its
// choices without bounds.
bool is_numeric_kind(const QString &option)
{
    return option == code_attr_int || option == code_attr_combo_int_edit ||
           option == code_attr_formula_int || option == code_attr_float ||
           option == code_attr_combo_float_edit || option == code_attr_formula_float;
}

QString list_header()
{
    return host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Index")) + QStringLiteral(" |   ") +
           host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Valeur"));
}

// The index is padded to two digits, "7" to "07", to keep the columns in line; a longer index such
// as "123" is left whole.
QString list_row(const QString &index, const QString &value)
{
    return QStringLiteral("   - ") + index.rightJustified(2, QLatin1Char('0')) +
           QStringLiteral(" | ") + value + br;
}

// Singular and plural are separate source texts, so each can be translated in its own right.
// Callers pass the number of rows left out and call this only when there is at least one.
QString more_rows(int count)
{
    if (count == 1) {
        return QStringLiteral("   + 1 ") +
               host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "élément supplémentaire")) +
               QStringLiteral(" ...") + br;
    }
    return QStringLiteral("   + %1 ").arg(count) +
           host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "éléments supplémentaires")) +
           QStringLiteral(" ...") + br;
}

// A null or empty enumeration yields no text at all, not even the heading. With 18 rows, 15 are
// listed and the closing line says "+ 3".
QString choice_list(const QStandardItemModel *enumeration)
{
    const int rows = enumeration ? enumeration->rowCount() : 0;
    if (rows == 0)
        return QString();
    QString text = dashes + list_indent +
                   host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "LISTE DES CHOIX")) +
                   QLatin1Char('\n') + dashes + list_header() + QStringLiteral("\n ") + dashes;
    for (int row = 0; row < rows && row < choice_rows_shown; ++row) {
        // item() returns null for a cell that was never set; empty text is passed on in its place,
        // so the row is still listed.
        const QStandardItem *index = enumeration->item(row, 0);
        const QStandardItem *value = enumeration->item(row, 1);
        text += list_row(index ? index->text() : QString(), value ? value->text() : QString());
    }
    if (rows > choice_rows_shown)
        text += more_rows(rows - choice_rows_shown);
    return text;
}

QString bwl_part(const BwlEntry &entry)
{
    QString text = br + br + dashes + label(QT_TRANSLATE_NOOP("TarveloDatas", "Titre dans BWL")) +
                   QStringLiteral("<b>") + entry.title + QStringLiteral("</b>") + br + dashes;
    // An entry without choices ends after its title, with no empty list heading.
    if (entry.choices.isEmpty())
        return text;
    text += host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "LISTE DES CHOIX DANS BWL")) +
            QStringLiteral(" ") + br + dashes + list_header() + br + dashes;
    // These choices carry no index of their own, so their position is shown, counted from 0.
    for (int position = 0; position < entry.choices.size() && position < bwl_rows_shown; ++position)
        text += list_row(QString::number(position), entry.choices.at(position));
    if (entry.choices.size() > bwl_rows_shown)
        text += more_rows(int(entry.choices.size()) - bwl_rows_shown);
    return text;
}

} // namespace

// The option text doubles as the translation key in the context "main_datas", so the lookup is
// limited to the listed kinds; another text gets the "unknown" label.
QString AttributeTooltip::type_name(const QString &option)
{
    static const QStringList named = {code_attr_str,
                                      code_attr_int,
                                      code_attr_float,
                                      code_attr_date,
                                      code_attr_combo_str_edit,
                                      code_attr_combo_float_edit,
                                      code_attr_combo_int_edit,
                                      code_attr_combo_int,
                                      code_attr_formula_str,
                                      code_attr_formula_int,
                                      code_attr_formula_float};
    if (named.contains(option))
        return QCoreApplication::translate("main_datas", option.toUtf8().constData());
    return host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Inconnu"));
}

QString AttributeTooltip::bound_text(const QVariant &bound)
{
    if (!bound.isValid())
        return QString();
    // Only doubles need the layout below; other types, such as an int default, print as QVariant
    // converts them.
    if (bound.userType() != QMetaType::Double)
        return bound.toString();
    const double value = bound.toDouble();
    // NaN and the infinities are handled first because their text has no exponent to split off.
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");

    // Shortest digits that read back exactly, laid out as a decimal number unless the exponent
    // is far out, with at least one digit after the point.
    const QString scientific = QString::number(value, 'e', QLocale::FloatingPointShortest);
    // The text is split into bare digits and an exponent, from which each layout is rebuilt. 12.5
    // reads "1.25e+01" and gives the digits "125" and the exponent 1.
    const int e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    QString digits = scientific.left(e);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    // The sign is set aside so that digits.size() counts digits only; each return below puts it
    // back.
    if (negative)
        digits.remove(0, 1);
    digits.remove(QLatin1Char('.'));
    const QString sign = negative ? QStringLiteral("-") : QString();

    // Exponents from -4 to 15 are written out, others keep the exponent form with at least two
    // exponent digits: 1e16 gives "1e+16" and 0.000015 gives "1.5e-05".
    if (exponent < -4 || exponent >= 16) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += QLatin1Char('.') + digits.mid(1);
        return sign + mantissa +
               QStringLiteral("e%1%2")
                   .arg(exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                   .arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    // For 0.05 the digits are "5" and the exponent is -2, so one zero goes between "0." and the
    // digits.
    if (exponent < 0)
        return sign + QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    // The number of digits before the point. 1500 has the digits "15" and whole 4, so two zeros
    // and ".0" are added; 12.5 has "125" and whole 2, so the point falls after "12".
    const int whole = exponent + 1;
    if (digits.size() <= whole)
        return sign + digits + QString(whole - digits.size(), QLatin1Char('0')) +
               QStringLiteral(".0");
    return sign + digits.left(whole) + QLatin1Char('.') + digits.mid(whole);
}

QString AttributeTooltip::plain_formula(const QString &formula)
{
    // Escaping keeps a "<" in a formula from being read as the start of a tag.
    return paragraph + formula.toHtmlEscaped();
}

QString AttributeTooltip::tarvelo_attribut_get_tooltips(
    const QString &number_str, const QString &name, const QString &value, const QString &option,
    const QString &unit, bool user, bool import_number, std::optional<bool> modify,
    std::optional<bool> visible, const QVariant &min_val, const QVariant &max_val,
    const QStandardItemModel *enumeration, const BwlDict &bwl_dict,
    const FormulaTranslator &formula_translating)
{
    Q_UNUSED(import_number)
    QString text = paragraph;
    text += label(QT_TRANSLATE_NOOP("TarveloDatas", "Numéro d'attribut")) + number_str + br;
    text += label(QT_TRANSLATE_NOOP("TarveloDatas", "Nom d'attribut")) + QStringLiteral("<b>") +
            name + QStringLiteral("</b>") + br;
    text += label(QT_TRANSLATE_NOOP("TarveloDatas", "Type d'attribut")) + type_name(option) + br;
    text += label(QT_TRANSLATE_NOOP("TarveloDatas", "Attribut utilisateur")) +
            (user ? host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Oui"))
                  : host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Non"))) +
            br;
    if (!unit.isEmpty())
        text += label(QT_TRANSLATE_NOOP("TarveloDatas", "Unité")) + unit + br;
    if (is_numeric_kind(option)) {
        text += QStringLiteral("MinValue : ") + bound_text(min_val) + br;
        text += QStringLiteral("MaxValue : ") + bound_text(max_val) + br;
    }
    text += QStringLiteral("Modify : ") + flag_text(modify) + QStringLiteral("<br>Visible : ") +
            flag_text(visible) + br;

    // Choice kinds end here, so a BWL title is not shown for them even when the dictionary has
    // one.
    if (is_choice_kind(option))
        return text + choice_list(enumeration);

    if (code_attr_formula_list.contains(option)) {
        // A formula is shown only for a user attribute that has one; otherwise the tooltip stops
        // after the head.
        if (!user || value.isEmpty())
            return text;
        // Calling an empty std::function would throw, so an unset translator falls back to the
        // escaped plain text.
        const QString formula =
            formula_translating ? formula_translating(value) : plain_formula(value);
        return text + br + br + dashes + list_indent +
               host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Formule")).toUpper() + QLatin1Char('\n') +
               dashes + formula + QStringLiteral("\n ");
    }

    const auto entry = bwl_dict.constFind(number_str);
    // An entry with an empty title is passed over together with any choices it has.
    if (entry != bwl_dict.cend() && !entry->title.isEmpty())
        text += bwl_part(*entry);
    return text;
}
