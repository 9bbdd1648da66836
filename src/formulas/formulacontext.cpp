/*
 * Passes a change of bracket colouring or text size to the formula fields through the shared look,
 * and words the character counter.
 */
#include "formulacontext.h"

#include "formulalook.h"

#include "host/tarvelodatas.h"

#include <QCoreApplication>

void formula_change_highlighter(const FormulaContext &context)
{
    if (context.look == nullptr)
        return;
    // Flipped before the signal, so a slot that reads the flag sees the new state.
    if (context.tarvelo != nullptr)
        context.tarvelo->formula_color = !context.tarvelo->formula_color;
    emit context.look->formula_color_change_signal();
}

void formula_size_broadcast(const FormulaContext &context, int size)
{
    if (context.look != nullptr)
        emit context.look->formula_size_change_signal(size);
}

QString formula_char_count(const QString &text)
{
    // Code points, so that a character outside the basic plane counts once.
    const int count = text.toUcs4().size();
    // French keeps the singular for zero: "0 caractère", "2 caractères".
    const QString word = count < 2 ? QCoreApplication::translate("Formula", "caractère")
                                   : QCoreApplication::translate("Formula", "caractères");
    return QString::number(count) + QLatin1Char(' ') + word;
}
