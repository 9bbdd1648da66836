/*
 * Fills the unit list and translates units between languages and list keys. Everything rests on
 * position: a unit's key is its index in unit_dict(), and the same index must mean the same unit
 * in each language.
 */
#include "unitlist.h"

#include "foundation/languages.h"
#include "foundation/unittables.h"

#include "foundation/choiceindex.h"

#include <QStandardItemModel>

void UnitList::tarvelo_202_loading(QStandardItemModel *model, EnumerationTranslations &translations,
                                   const QString &language, const QStringList &user_units)
{
    if (!model)
        return;
    enumeration_reset(model, false);
    EnumerationTable standard;
    EnumerationTable all;
    const QStringList units = unit_dict(language);
    for (int position = 0; position < units.size(); ++position) {
        const QString key = QString::number(position);
        model->appendRow(enumeration_row(key, units.at(position)));
        standard.insert(key, units.at(position));
        all.insert(key, units.at(position));
    }
    // The user's units continue the numbering after the language's own.
    for (const QString &unit : user_units) {
        if (units.contains(unit))
            continue;
        // The key is the row about to be added: after rows 0 to 9 the next unit gets "10".
        const QString key = QString::number(model->rowCount());
        model->appendRow(enumeration_row(key, unit));
        all.insert(key, unit);
    }
    translations.insert(QStringLiteral("120"), standard);
    translations.insert(QStringLiteral("202"), all);
}

// A unit found at position 3 of another language becomes entry 3 of the target. Unknown units, and
// positions beyond the target's end, come back unchanged.
QString UnitList::convert_unit(const QString &unit, const QString &language)
{
    const QStringList target = unit_dict(language);
    if (target.isEmpty() || target.contains(unit))
        return unit;
    for (const QString &code : language_codes()) {
        const int position = unit_dict(code).indexOf(unit);
        if (position >= 0)
            return target.value(position, unit);
    }
    return unit;
}

// "7" can be a key, "07" and "+7" cannot.
bool UnitList::standard_key(const QString &text, const QString &language)
{
    bool ok = false;
    const int key = text.toInt(&ok, 10);
    // Exactly as the list writes its keys: no sign, blank or leading zero.
    return ok && key >= 0 && key < unit_dict(language).size() && QString::number(key) == text;
}

QString UnitList::unit_shown(const QString &text, const QString &language,
                             const QStandardItemModel *list)
{
    const QString unit = convert_unit(text, language);
    // The list goes first, so a listed unit whose name is a number is not mistaken for a key.
    if (list != nullptr && ChoiceIndex::of(list)->find_row(unit, 1) >= 0)
        return unit;
    if (standard_key(unit, language))
        return unit_dict(language).at(unit.toInt());
    return unit;
}
