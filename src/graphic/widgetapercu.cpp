/*
 * Loads a texture picture and shows it in a popup that deletes itself on closing. The rounded
 * shape takes two steps: shape_update cuts the window to a mask at each show and resize, and
 * paintEvent draws the border inside that mask.
 */
#include "widgetapercu.h"

#include "foundation/readlimits.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>

QPixmap picture_loading(const QString &surface_path)
{
    if (surface_path.isEmpty())
        return QPixmap();
    QImageReader reader(surface_path, "tiff");
    // The size the header claims is checked before anything is decoded.
    const QSize size = reader.size();
    // The product is computed in 64 bits: 70000 x 70000 is 4,900,000,000, which overflows an int.
    if (!size.isValid() || qint64(size.width()) * size.height() > picture_pixel_limit)
        return QPixmap();
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGBA8888));
}

WidgetApercu::WidgetApercu(QWidget *parent_actuel, const QString &chemin)
    : QWidget(parent_actuel, Qt::Popup)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(100, 100, 150, 150);
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(this);
    // A file that cannot be read gives a null pixmap, which stays null when scaled, and the label
    // is empty.
    picture->setPixmap(picture_loading(chemin).scaled(150, 150, Qt::IgnoreAspectRatio));
    layout->addWidget(picture);
}

void WidgetApercu::shape_update()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void WidgetApercu::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(178, 178, 178), 2));
    painter.setBrush(QColor(248, 248, 248));
    // The pen is 2 pixels wide and centred on the outline, so an inset of 1 pixel keeps it whole
    // inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    QWidget::paintEvent(event);
}

void WidgetApercu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    shape_update();
}

void WidgetApercu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    shape_update();
}
