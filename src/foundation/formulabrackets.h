#pragma once

#include <QColor>
#include <QPair>
#include <QString>
#include <QVector>

// Bracket pairs of a formula text: (opening, closing) character positions, in the order of the
// closing brackets; unmatched brackets are left out.
QVector<QPair<int, int>> formula_parenthesis_get_positions(const QString &formula);

// The colour of bracket pair `index`; the formula editors colour the k-th pair with 2k + 1.
QColor formula_get_color(int index);
