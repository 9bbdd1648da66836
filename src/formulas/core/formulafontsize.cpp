/*
 * Bounds a size for the formula fields: 3 gives 10 and 40 gives 25.
 */
#include "formulafontsize.h"

#include <QtGlobal>

int formula_font_size(const nlohmann::ordered_json &value)
{
    if (!value.is_number_integer())
        return formula_min_size;
    // Bounded before the cast, so 5000000000 gives 25 instead of a cut-off int.
    const auto number = value.get<long long>();
    return int(qBound<long long>(formula_min_size, number, formula_max_size));
}

int formula_font_size(int value)
{
    return qBound(formula_min_size, value, formula_max_size);
}
