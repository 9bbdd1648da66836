#pragma once

#include <QString>

// A formula as the row factory puts it into the tree, with the result of its check.
struct FormulasAnalyzed
{
    QString value;
    QString formula_check; // empty when the formula is valid
};
