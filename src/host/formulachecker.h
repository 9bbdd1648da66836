#pragma once

#include <QString>
#include <QStringList>

class FormulaDefinitions;
class FunctionTable;

// The syntax check of a formula against the loaded definitions and the script functions.
class FormulaChecker
{
public:
    FormulaChecker(const FormulaDefinitions &definitions, const FunctionTable &python_functions,
                   const FunctionTable &vbs_functions);

    // Empty for a valid formula; else the messages, each after "- ", one a line. The word check
    // stops after more than 20 messages with "...".
    QString formula_checking(const QString &formula) const;

private:
    // Messages about the characters around each reference and about unknown attributes.
    void examine_references(const QString &compact_text, QStringList &messages) const;
    // Messages about the words no formula may hold; false once the list is cut.
    bool check_words(const QString &attribute_free_text, QStringList &messages) const;
    bool is_accepted_word(const QString &word, const QString &text) const;

    const FormulaDefinitions &m_definitions;
    const FunctionTable &m_python_functions;
    const FunctionTable &m_vbs_functions;
};
