#pragma once

#include "functiontable.h"

#include <QString>

// Help of the spreadsheet functions a formula may call with the prefix "x:", read once while
// the constants load.
extern FunctionTable functions_excel_dict;

// Reads "excel_functions_en.ini", then the fr, it and de files, from the translation folder.
// Each file is a JSON object from function name to an object with the texts "args" and
// "content"; the first file naming a function wins. Missing or damaged files and malformed
// entries are logged and skipped.
FunctionTable read_excel_functions_files();
FunctionTable read_excel_functions_files(const QString &folder);
