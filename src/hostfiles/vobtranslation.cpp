/*
 * Builds the explanation of one rule from its four texts: one line each for object, trade and
 * unit, then one for the formula. A text that begins with "-1" means no restriction. A formula
 * that is constantly false or true gets a fixed phrase, and another one is shown in readable form
 * followed by what happens otherwise.
 */
#include "vobtranslation.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString bold(const QString &text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

} // namespace

QString VobTranslation::sentence(const QString &object_text, const QString &trade_text,
                                 const QString &unit_text, const QString &formula_text,
                                 const std::function<QString(const QString &)> &readable)
{
    // Trimming comes first because the labels are cut at fixed offsets (7 for the object, 6 for
    // the trade, 5 for the unit) counted from the first visible character.
    const QString object = object_text.trimmed();
    const QString trade = trade_text.trimmed();
    const QString unit = unit_text.trimmed();
    const QString formula = formula_text.trimmed();
    QStringList lines;
    if (object.startsWith(QLatin1String("-1")))
        lines.append(
            bold(QCoreApplication::translate("VobTranslation", "Pour tous les types d'objets")));
    else
        lines.append(QCoreApplication::translate("VobTranslation", "Pour les objets de type : %1")
                         .arg(bold(object.mid(7).toHtmlEscaped())));
    if (trade.startsWith(QLatin1String("-1")))
        lines.append(
            bold(QCoreApplication::translate("VobTranslation", "Avec n'importe quel métier")));
    else
        lines.append(QCoreApplication::translate("VobTranslation", "Avec un métier : %1")
                         .arg(bold(trade.mid(6).toHtmlEscaped())));
    if (unit.startsWith(QLatin1String("-1")))
        lines.append(
            bold(QCoreApplication::translate("VobTranslation", "Et avec n'importe quelle unité")));
    else
        lines.append(QCoreApplication::translate("VobTranslation", "Et avec une unité : %1")
                         .arg(bold(unit.mid(5).toHtmlEscaped())));
    QString compact = formula;
    // Makes "1 = 0" equal to "1=0" for the tests below; the formula that is displayed keeps its
    // spaces.
    compact.remove(QLatin1Char(' '));
    QString last;
    if (compact == QLatin1String("0") || compact == QLatin1String("1=0") ||
        compact == QLatin1String("0=1")) {
        lines.append(bold(QCoreApplication::translate(
            "VobTranslation", "Cet objet sera toujours ignoré du quantitatif")));
    } else if (compact == QLatin1String("1") || compact == QLatin1String("1=1") ||
               compact == QLatin1String("0=0")) {
        lines.append(bold(
            QCoreApplication::translate("VobTranslation", "Le calcul sera toujours effectué")));
    } else {
        // The callback returns rich text and is inserted as it is; the fallback is plain text and
        // must be escaped, or a "<" in a comparison would be read as markup.
        const QString shown = readable ? readable(formula) : formula.toHtmlEscaped();
        lines.append(
            QCoreApplication::translate("VobTranslation", "Le calcul sera effectué si : %1")
                .arg(bold(shown)));
        last = QCoreApplication::translate("VobTranslation",
                                           "Sinon, cet objet sera ignoré du quantitatif.");
    }
    QString html = QStringLiteral("<p style='white-space:pre'>");
    for (const QString &line : qAsConst(lines))
        html += line + QStringLiteral(",<br>");
    if (!last.isEmpty())
        html += last;
    return html + QStringLiteral("</p>");
}
