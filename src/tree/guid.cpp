#include "guid.h"

#include <QRandomGenerator>

namespace {

// xoshiro256**: fast, with 256 bits of state seeded from the system once per thread. The
// guids only have to differ from each other, and a big catalog draws millions of them.
class GuidGenerator
{
public:
    GuidGenerator()
    {
        // An all-zero state would only give zeros.
        do
            QRandomGenerator::system()->fillRange(m_state, 4);
        while ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0);
    }

    quint64 next()
    {
        const quint64 result = rotate(m_state[1] * 5, 7) * 9;
        const quint64 shifted = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= shifted;
        m_state[3] = rotate(m_state[3], 45);
        return result;
    }

private:
    static quint64 rotate(quint64 value, int bits)
    {
        return (value << bits) | (value >> (64 - bits));
    }

    quint64 m_state[4];
};

} // namespace

QUuid new_guid()
{
    thread_local GuidGenerator generator;
    const quint64 high = generator.next();
    const quint64 low = generator.next();
    const auto byte = [low](int index) { return uchar(low >> (8 * index)); };
    // Version 4 in the high nibble of the third group, variant 10 in the top bits of the fourth.
    return QUuid(uint(high >> 32), ushort(high >> 16), ushort((high & 0x0fff) | 0x4000),
                 uchar((byte(0) & 0x3f) | 0x80), byte(1), byte(2), byte(3), byte(4), byte(5),
                 byte(6), byte(7));
}
