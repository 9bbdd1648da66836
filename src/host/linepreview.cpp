/*
 * Paints the small preview pictures of line types and pens. Each public method passes a painting
 * function to one helper, which prepares the white image and a black one-pixel pen, then runs the
 * function at once. The painting functions share the base line, the slanted strokes and the
 * crosses, and they set a pen of their own where the default does not fit.
 */
#include "linepreview.h"

#include <QPainter>
#include <QPen>

#include <functional>

namespace {

// Half of LinePreview::height. Strokes and crosses run from y = 6 to 14, four pixels to either
// side, so these numbers must change together.
constexpr int base_y = 10;

QImage draw(const std::function<void(QPainter &)> &painting)
{
    // The pixels of a new QImage are uninitialised, so the fill has to come before any painting.
    QImage image(LinePreview::width, LinePreview::height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painting(painter);
    return image;
}

void base_line(QPainter &painter)
{
    painter.drawLine(0, base_y, LinePreview::width, base_y);
}

// Two slanted strokes at each of x = 50, 100 and 150.
void slanted_strokes(QPainter &painter)
{
    for (const int x : {50, 100, 150}) {
        painter.drawLine(x + 2, 6, x - 2, 14);
        painter.drawLine(x + 5, 6, x + 1, 14);
    }
}

void cross(QPainter &painter, int left, int right)
{
    painter.drawLine(left, 14, right, 6);
    painter.drawLine(left, 6, right, 14);
}

// The gaps of type 97, each holding a cross.
constexpr int gaps_97[][2] = {{23, 31}, {59, 67}, {96, 104}, {133, 141}, {169, 177}};

// Shared by types 97 and 99: the first breaks the line at the crosses, the second draws it through
// them.
void crosses_97(QPainter &painter)
{
    for (const auto &gap : gaps_97)
        cross(painter, gap[0], gap[1]);
}

} // namespace

QImage LinePreview::solid()
{
    return draw(base_line);
}

QImage LinePreview::dashed(const QVector<qreal> &pattern)
{
    // Capturing by reference is sound because draw runs the function before it returns.
    return draw([&pattern](QPainter &painter) {
        QVector<qreal> dashes = pattern;
        // The toolkit completes an odd pattern with a gap of 1; doing it here spares its warning.
        if (dashes.size() % 2 == 1)
            dashes.append(1);
        // Dash lengths count in pen widths, which are pixels here as the pen is 1 wide. {4, 2, 1}
        // becomes {4, 2, 1, 1} and repeats every 8 pixels.
        qreal total = 0;
        for (const qreal length : dashes)
            total += length;
        QPen pen(Qt::black, 1);
        // A pattern of nothing but empty dashes and gaps would draw nothing; the line stays solid.
        if (total > 0)
            pen.setDashPattern(dashes);
        painter.setPen(pen);
        base_line(painter);
    });
}

QImage LinePreview::drawn(const QString &code)
{
    if (code == QLatin1String("90")) {
        return draw([](QPainter &painter) {
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.drawLine(0, 8, width, 8);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(0, 12, width, 12);
        });
    }
    if (code == QLatin1String("91")) {
        return draw([](QPainter &painter) {
            base_line(painter);
            slanted_strokes(painter);
        });
    }
    if (code == QLatin1String("92")) {
        return draw([](QPainter &painter) {
            painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
            base_line(painter);
            // Back to a solid pen, or the strokes would be dash-dotted like the line.
            painter.setPen(QPen(Qt::black, 1));
            slanted_strokes(painter);
        });
    }
    if (code == QLatin1String("97")) {
        return draw([](QPainter &painter) {
            // The complement of gaps_97: each piece ends where a gap begins, such as 23, and the
            // next starts where it ends, 31. Change both tables together.
            const int pieces[][2] = {{0, 23},    {31, 59},   {67, 96},
                                     {104, 133}, {141, 169}, {177, 200}};
            for (const auto &piece : pieces)
                painter.drawLine(piece[0], base_y, piece[1], base_y);
            crosses_97(painter);
        });
    }
    if (code == QLatin1String("98")) {
        return draw([](QPainter &painter) {
            base_line(painter);
            for (const int left : {46, 96, 146})
                cross(painter, left, left + 8);
        });
    }
    if (code == QLatin1String("99")) {
        return draw([](QPainter &painter) {
            base_line(painter);
            crosses_97(painter);
        });
    }
    // A null image, which a caller can detect with isNull().
    return QImage();
}

QImage LinePreview::pen(int pen_width)
{
    return draw([pen_width](QPainter &painter) {
        painter.setPen(QPen(Qt::black, pen_width, Qt::SolidLine));
        base_line(painter);
    });
}
