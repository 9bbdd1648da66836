#pragma once

#include <QString>

class FormulaDefinitions;
class FunctionTable;
struct FunctionHelp;
class QStandardItemModel;

// The two-column list that every formula field completes from: the popup filters on the first
// cell and inserts the first cell when it begins with "@" (but not "@OBJ@="), else the second.
// Order: conditions, favourite formula, material and component attributes, the built-in
// functions, the other attributes, then the spreadsheet, Python and VBScript functions.
void autocompletion_fill(QStandardItemModel *model, const FormulaDefinitions &definitions,
                         const FunctionTable &python_functions, const FunctionTable &vbs_functions);

// The help of an outside function: its kind, name, arguments and text.
QString function_help_tooltip(const QString &label, const QString &name, const FunctionHelp &help);
