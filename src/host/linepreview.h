#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// The 200 x 20 pictures of line types and pen thicknesses shown in their choice lists: white,
// drawn in black, the base line at mid-height.
class LinePreview
{
public:
    static constexpr int width = 200;
    static constexpr int height = 20;

    // The solid line of type 1.
    static QImage solid();
    // A line type read from the host file: dash, gap, dash, gap ... in pen widths.
    static QImage dashed(const QVector<qreal> &pattern);
    // The line types the host draws itself (90, 91, 92, 97, 98, 99); empty for any other code.
    static QImage drawn(const QString &code);
    // A pen of that width in pixels.
    static QImage pen(int pen_width);
};
