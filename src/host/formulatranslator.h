#pragma once

#include <QString>

class FormulaDefinitions;
class FunctionTable;

// Readable renderings of a formula: attribute names in bold, conditions and operators in
// words, value names in place of indexes; and the canonical spelling of function names.
class FormulaTranslator
{
public:
    FormulaTranslator(const FormulaDefinitions &definitions, const FunctionTable &python_functions,
                      const FunctionTable &vbs_functions);

    // Rich text; a formula without reference comes back as it is. With `format_on` the text
    // opens a pre-formatted paragraph.
    QString formula_translating(const QString &formula, bool format_on = true) const;
    // Function names written as the function lists write them (quoted texts untouched).
    QString formula_format(const QString &formula) const;

    // Identifier references of known attributes replaced by their number references.
    QString replace_identifiers(const QString &formula) const;

private:
    QString name_outside_functions(const QString &text) const;
    QString name_references(const QString &text, const QStringList &references) const;

    const FormulaDefinitions &m_definitions;
    const FunctionTable &m_python_functions;
    const FunctionTable &m_vbs_functions;
};
