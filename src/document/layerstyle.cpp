#include "layerstyle.h"

#include <array>

namespace {

struct LayerStyleBit
{
    QStringView number;
    int bit;
};

constexpr std::array<LayerStyleBit, 3> layer_style_bits = {{{u"346", 1}, {u"345", 2}, {u"347", 4}}};

} // namespace

LayerStyleFlags LayerStyleFlags::from_value(const QString &value)
{
    bool ok = false;
    const int bits = value.toInt(&ok);
    LayerStyleFlags flags;
    if (!ok || bits < 1 || bits > 7)
        return flags;
    flags.pen = !(bits & 1);
    flags.line_type = !(bits & 2);
    flags.colour = !(bits & 4);
    return flags;
}

bool LayerStyleFlags::writes(const QString &number) const
{
    const bool kept[] = {pen, line_type, colour};
    for (std::size_t i = 0; i < layer_style_bits.size(); ++i) {
        if (layer_style_bits[i].number == number)
            return kept[i];
    }
    return true;
}
