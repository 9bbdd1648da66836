#include "guid.h"

#include <QRandomGenerator>

QUuid new_guid()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    const auto byte = [&words](int index) {
        return uchar(words[2 + index / 4] >> (8 * (index % 4)));
    };
    // Version 4 in the high nibble of the third group, variant 10 in the top bits of the fourth.
    return QUuid(words[0], ushort(words[1]), ushort((words[1] >> 16 & 0x0fff) | 0x4000),
                 uchar((byte(0) & 0x3f) | 0x80), byte(1), byte(2), byte(3), byte(4), byte(5),
                 byte(6), byte(7));
}
