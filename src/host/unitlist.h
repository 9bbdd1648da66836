#pragma once

#include "hostlists.h"

#include <QString>
#include <QStringList>

class QStandardItemModel;

// The units of attribute 202: the interface language's five standard units, then the user's
// own units that the language lacks; and the translation of a unit between languages.
class UnitList
{
public:
    // Rebuilds the model and the value-name tables "120" (standard units) and "202" (all).
    static void tarvelo_202_loading(QStandardItemModel *model,
                                    EnumerationTranslations &translations, const QString &language,
                                    const QStringList &user_units);

    // A unit written in any interface language, as the unit of `language` at the same
    // position; unchanged when unknown or when the language has no units. Exact comparison.
    static QString convert_unit(const QString &unit, const QString &language);

    // The unit a text typed or stored for attribute 202 stands for, as the catalog shows and
    // writes it, so that what a save writes is what the next open shows: a unit of any
    // language becomes the language's own (convert_unit); then a text that `list` holds is that
    // unit; the key of one of the language's standard units ("0" to "4", as the host's default
    // "1" and older files give a unit) is that unit; any other text is a unit of its own. The
    // keys of the units added after the standard ones follow the order units are met in, so
    // they name nothing in a file.
    static QString unit_shown(const QString &text, const QString &language,
                              const QStandardItemModel *list = nullptr);
    // Whether the text is the key of one of the language's standard units.
    static bool standard_key(const QString &text, const QString &language);
};
