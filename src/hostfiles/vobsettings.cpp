/*
 * Loads and stores the editor window's preferences as one settings group, and converts between the
 * widths of the two splitter panes and a percentage. Reading falls back to a default for a missing
 * or wrongly typed value, so a damaged entry costs only itself. Writing starts from the stored
 * group and replaces the keys it knows.
 */
#include "vobsettings.h"

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QFileInfo>

#include <cmath>

namespace {

int int_value(const nlohmann::ordered_json &settings, const char *key, int fallback)
{
    const auto it = settings.find(key);
    if (it == settings.end() || !it->is_number_integer())
        return fallback;
    return it->get<int>();
}

// Out of range gives 0, not the nearest bound: an `order_col` of 9 becomes 0, the first column.
int in_range(int value, int low, int high)
{
    return (value < low || value > high) ? 0 : value;
}

} // namespace

VobSettings VobSettings::read()
{
    const nlohmann::ordered_json settings = settings_read(vob_setting_file);
    VobSettings values;
    const auto maximized = settings.find("ismaximized_on");
    values.ismaximized_on =
        maximized != settings.end() && maximized->is_boolean() && maximized->get<bool>();
    values.width = int_value(settings, "width", 400);
    values.height = int_value(settings, "height", 500);
    // Unlike the values below, the share is clamped: 95 becomes 80 and 10 becomes 30.
    const auto splitter = settings.find("splitter");
    if (splitter == settings.end() || !splitter->is_number_integer())
        values.splitter = 75;
    else
        values.splitter = qBound(30, splitter->get<int>(), 80);
    const auto save = settings.find("save");
    if (save != settings.end() && save->is_string()) {
        const QString folder = QString::fromStdString(save->get<std::string>());
        // A folder that has since disappeared leaves `save` empty.
        if (!folder.isEmpty() && QFileInfo::exists(folder))
            values.save = folder;
    }
    values.order = in_range(int_value(settings, "order", 0), 0, 1);
    values.order_col = in_range(int_value(settings, "order_col", 0), 0, 5);
    values.filter = in_range(int_value(settings, "filter", 0), 0, 5);
    return values;
}

bool VobSettings::write() const
{
    // Keys that this struct does not hold survive because the group is reread first.
    nlohmann::ordered_json settings = settings_read(vob_setting_file);
    settings["splitter"] = splitter;
    settings["order"] = order;
    settings["order_col"] = order_col;
    if (!save.isEmpty())
        settings["save"] = save.toStdString();
    settings["filter"] = filter;
    settings["height"] = height;
    settings["width"] = width;
    settings["ismaximized_on"] = ismaximized_on;
    return settings_save(vob_setting_file, settings);
}

int VobSettings::splitter_share(int left, int right)
{
    if (left + right <= 0)
        return 75;
    // 300 and 100 pixels give 75.
    return int(std::nearbyint(double(left) * 100.0 / double(left + right)));
}

int VobSettings::splitter_left(int total, int ratio)
{
    return int(std::nearbyint(double(total) * double(ratio) / 100.0));
}
