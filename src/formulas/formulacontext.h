#pragma once

#include <QString>

#include <functional>

class FormulaLook;
class QWidget;
class TarveloDatas;

// What the formula windows and rows reach outside the formulas: the main window fills it once.
// A hook left empty does nothing.
struct FormulaContext
{
    QWidget *main_window = nullptr;
    TarveloDatas *tarvelo = nullptr;
    // The bracket colouring and text size every formula field shares; none: each field keeps
    // its own.
    FormulaLook *look = nullptr;

    // Lets an open formula editor offer to keep its edit, then close.
    std::function<void()> formula_widget_close;
    // Opens the shared attribute chooser in a mode ("Formula", "Finishing") placed by the
    // caller; the chosen attribute comes back through Formula::formula_add_text or
    // Finishing::finishing_attribute_added.
    std::function<void(const QString &mode, QWidget *caller)> attribute_show;
    // Closes the external library window when it is shown.
    std::function<void()> library_close;
    // The formula-error search: identical formulas to correct, then the next error.
    std::function<void(const QString &number, const QString &before, const QString &after,
                       const QString &guid)>
        formula_correct;
    std::function<void()> select_first_formula_error;
};

// Bracket colouring is one switch for every formula field: flips it and tells them all.
void formula_change_highlighter(const FormulaContext &context);
// A field's own zoom becomes every formula field's size.
void formula_size_broadcast(const FormulaContext &context, int size);
// "N caractère" / "N caractères" for a text.
QString formula_char_count(const QString &text);
