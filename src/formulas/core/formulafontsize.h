#pragma once

#include <nlohmann/json.hpp>

// Point sizes of the formula fields: Ctrl and the wheel step between these bounds, a middle
// click goes back to the smallest.
constexpr int formula_min_size = 10;
constexpr int formula_max_size = 25;

// The size a field takes for a stored or signalled value: bounded, and the smallest for a value
// that is missing or not a whole number.
int formula_font_size(const nlohmann::ordered_json &value);
int formula_font_size(int value);
