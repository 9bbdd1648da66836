/*
 * Answers a chooser mode text from one fixed table, scanned row by row for an exact,
 * case-sensitive match. The first row doubles as the fallback for a text that matches nothing.
 */
#include "choosermodes.h"

#include <QCoreApplication>

#include <array>

namespace {

const char *const title_add = QT_TRANSLATE_NOOP("AttributesWidget", "Ajouter attribut");
const char *const title_browse = QT_TRANSLATE_NOOP("AttributesWidget", "Parcourir les attributs");

const std::array<ChooserMode, 7> &modes()
{
    // The row with the empty mode must stay first, because chooser_mode() returns the front row
    // when nothing matches: "model" in lower case ends there.
    static const std::array<ChooserMode, 7> table = {{
        {QString(), title_add, false, ChooserResult::add_attributs},
        {chooser_mode_model, title_add, false, ChooserResult::add_options},
        {chooser_mode_order, title_add, false, ChooserResult::add_options},
        {chooser_mode_formula, title_browse, true, ChooserResult::formula_creator},
        {chooser_mode_finishing, title_browse, true, ChooserResult::finishing},
        {chooser_mode_search, title_browse, true, ChooserResult::search},
        {chooser_mode_replace, title_browse, true, ChooserResult::replace},
    }};
    return table;
}

} // namespace

const ChooserMode &chooser_mode(const QString &mode)
{
    for (const ChooserMode &entry : modes()) {
        if (entry.mode == mode)
            return entry;
    }
    return modes().front();
}
