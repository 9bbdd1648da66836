/*
 * Turns a 349 value into three write flags, a set bit clearing its flag, and maps a row number to
 * the bit that those flags are asked by.
 */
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
    // For the value 5, bits 1 and 4 are set: pen and colour become false, line type stays true.
    flags.pen = !(bits & 1);
    flags.line_type = !(bits & 2);
    flags.colour = !(bits & 4);
    return flags;
}

int LayerStyleFlags::bit_of(const QString &number)
{
    for (const LayerStyleBit &entry : layer_style_bits) {
        if (entry.number == number)
            return entry.bit;
    }
    return 0;
}

bool LayerStyleFlags::writes_bit(int bit) const
{
    switch (bit) {
    case 1:
        return pen;
    case 2:
        return line_type;
    case 4:
        return colour;
    default:
        return true;
    }
}
