#pragma once

#include <QString>

// Which of the layer group's pen (346), line type (345) and colour (347) a catalog file holds
// after a row 349: the value of 349 sets a bit for each one the layer style takes over, and
// those are not written (1 pen, 2 line type, 4 colour).
struct LayerStyleFlags
{
    bool pen = true;
    bool line_type = true;
    bool colour = true;

    // The flags of a 349 value; any value other than 1 to 7 keeps all three.
    static LayerStyleFlags from_value(const QString &value);
    // Whether a row of that number is written under these flags (other numbers always are).
    bool writes(const QString &number) const { return writes_bit(bit_of(number)); }
    // The same by the number's bit: 1, 2 or 4, 0 for any other number.
    static int bit_of(const QString &number);
    bool writes_bit(int bit) const;
};
