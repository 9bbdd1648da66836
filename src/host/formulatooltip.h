#pragma once

#include <QString>

class FormulaDefinitions;
class FormulaTranslator;
class FunctionTable;

// The tooltip of a formula field, worked out from its text and selection: the readable form of
// the whole formula, or what the selected reference, value or function means.
class FormulaTooltip
{
public:
    FormulaTooltip(const FormulaDefinitions &definitions, const FormulaTranslator &translator,
                   const FunctionTable &python_functions, const FunctionTable &vbs_functions);

    // The tooltip for the selection from `selection_start` to `selection_end` (equal for no
    // selection); a null text when the field's tooltip is to stay as it was.
    QString tooltip(const QString &text, int selection_start, int selection_end) const;

private:
    QString reference_tooltip(QString selection, const QString &reference) const;
    QString word_tooltip(const QString &selection) const;

    const FormulaDefinitions &m_definitions;
    const FormulaTranslator &m_translator;
    const FunctionTable &m_python_functions;
    const FunctionTable &m_vbs_functions;
};
