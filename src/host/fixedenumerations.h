#pragma once

#include "hostlists.h"

#include <QString>

class QStandardItemModel;

// The host lists that are fixed tables of the program: element interaction (339) and the IFC
// classes (684).
class FixedEnumerations
{
public:
    // ("0", "Aucune"), ("1", "Dynamique"), ("2", "Fixe"), translated, and the table "339".
    static void tarvelo_339_loading(QStandardItemModel *model,
                                    EnumerationTranslations &translations);
    // (0, "Indéfini"), then the IFC classes, and the table "684"; in the French interface the
    // first classes carry a French tooltip.
    static void tarvelo_ifc_loading(QStandardItemModel *model,
                                    EnumerationTranslations &translations, const QString &language);
};
