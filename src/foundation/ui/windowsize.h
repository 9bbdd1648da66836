#pragma once

#include <nlohmann/json.hpp>

class QWidget;

// Writes the window's size into its settings group as "height", "width" and "ismaximized_on".
// A maximized window gives its screen's size, so that it reopens as large.
void window_size_to_settings(const QWidget &window, nlohmann::ordered_json &settings);
