#pragma once

#include "foundation/functiontable.h"

#include <QString>
#include <QStringList>

// The user script functions of the host's Std folder that formulas call with "p:" (Python, one
// file) and "v:" (VBScript, every file of the "vbs" folder). The first definition of a name
// wins; a function keeps its definition's text for the completion and tooltip help.

// Adds the top-level functions ("def" in the first column) of one Python file's lines.
void read_python_functions(const QStringList &lines, FunctionTable &table);
// Adds the functions of one VBScript file's lines: "Function" to "End Function", both in the
// first column; a function without its "End Function" line is left out.
void read_vbs_functions(const QStringList &lines, FunctionTable &table);

// Empties the table and reads "Scripts/functions.py" of the Std folder; false (logged) when
// the folder or the file is missing.
bool load_python_functions(const QString &std_path, FunctionTable &table);
// Empties the table and reads every "vbs/*.vbs" file of the Std folder in listing order;
// false (logged) when the Std folder is missing.
bool load_vbs_functions(const QString &std_path, FunctionTable &table);
