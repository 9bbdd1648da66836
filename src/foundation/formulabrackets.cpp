/*
 * Pairs the brackets of a formula and gives each pair index a repeatable colour.
 */
#include "formulabrackets.h"

#include <QStack>

QVector<QPair<int, int>> formula_parenthesis_get_positions(const QString &formula)
{
    QVector<QPair<int, int>> pairs;
    // Holds the openings still waiting, innermost on top: "(a(b))" gives (2, 4), then (0, 5).
    QStack<int> openings;
    for (int position = 0; position < formula.size(); ++position) {
        const QChar character = formula.at(position);
        if (character == QLatin1Char('('))
            openings.push(position);
        else if (character == QLatin1Char(')') && !openings.isEmpty())
            pairs.append({openings.pop(), position});
    }
    return pairs;
}

// The 64-bit product avoids overflow from index 18 up. Index 1 gives 6016284, or RGB (91, 205,
// 28).
QColor formula_get_color(int index)
{
    // 2^24 - 1, not 2^24: the colours the editors have always shown.
    const qint64 value = (static_cast<qint64>(index) * 123456789) % 16777215;
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}
