#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The built-in functions of the host formula language as the function window and the editor's
// function menu show them.

// Positions in one entry of formula_function_list().
constexpr int function_name = 0;
constexpr int function_usage = 1;
constexpr int function_example = 2;
constexpr int function_category = 3;

// The 63 functions in their fixed order, each [name, usage, example, category], with the
// usages, categories and a few examples in the interface language of the moment.
QList<QStringList> formula_function_list();

// The categories in the order in which they first occur in the list.
QStringList formula_function_categories();
