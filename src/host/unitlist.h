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
};
