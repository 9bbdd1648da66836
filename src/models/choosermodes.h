#pragma once

#include <QString>

// How the attribute chooser answers each caller: the window title, whether one row or several
// can be picked, and which signal carries the result.
enum class ChooserResult
{
    add_attributs,   // the action bar's add command: the numbers, groups completed
    add_options,     // the model tabs and the display order: the same list
    formula_creator, // the formula editor: "@number@"
    finishing,       // the surface-finish builder: the number, made a formula favourite first
    search,          // the search filter popup: the number
    replace          // the replace window: the number
};

struct ChooserMode
{
    QString mode;      // the text callers pass; empty for the add command
    const char *title; // French window title, translated in the context "AttributesWidget"
    bool single_row;
    ChooserResult result;
};

inline const QString chooser_mode_model = QStringLiteral("Model");
inline const QString chooser_mode_order = QStringLiteral("Order");
inline const QString chooser_mode_formula = QStringLiteral("Formula");
inline const QString chooser_mode_finishing = QStringLiteral("Finishing");
inline const QString chooser_mode_search = QStringLiteral("Search");
inline const QString chooser_mode_replace = QStringLiteral("Replace");

// The mode of a caller's text; any text the table does not know is the add command's mode.
const ChooserMode &chooser_mode(const QString &mode);
