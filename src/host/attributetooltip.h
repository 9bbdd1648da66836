#pragma once

#include "siblingtitles.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QStandardItemModel;

// The rich-text tooltip shown wherever an attribute is named: number, name, editor type, user
// flag, unit, bounds and flags, then its choices, its default formula or the sibling program's
// title and choices.
class AttributeTooltip
{
public:
    // The readable rich text of a formula, with its own paragraph opening.
    using FormulaTranslator = std::function<QString(const QString &formula)>;

    static QString tarvelo_attribut_get_tooltips(
        const QString &number_str, const QString &name, const QString &value, const QString &option,
        const QString &unit, bool user, bool import_number, std::optional<bool> modify,
        std::optional<bool> visible, const QVariant &min_val, const QVariant &max_val,
        const QStandardItemModel *enumeration, const BwlDict &bwl_dict,
        const FormulaTranslator &formula_translating);

    // The type name shown for an editor kind: its own text for the kinds that have one,
    // "Inconnu" otherwise.
    static QString type_name(const QString &option);
    // A bound as the tooltip prints it: a default (an int) as a whole number, a number read from
    // a file in its shortest exact form with at least one digit after the point.
    static QString bound_text(const QVariant &bound);
    // Until the formula services are there: the formula as plain text in its own paragraph.
    static QString plain_formula(const QString &formula);
};
