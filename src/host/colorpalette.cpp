/*
 * Fills a model with one row per palette colour, each with a painted swatch and a tooltip derived
 * from the same hex text.
 */
#include "colorpalette.h"

#include "hostlists.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStandardItemModel>

void ColorPalette::tarvelo_color_loading(QStandardItemModel *model)
{
    if (!model)
        return;
    enumeration_reset(model, true);
    for (int index = 0; index < color_palette_count; ++index) {
        const QString hex = color_palette[index].toString();
        const QColor color(hex);
        QImage swatch(200, 10, QImage::Format_RGB32);
        swatch.fill(color);

        const QString key = QString::number(index);
        auto *text = new QStandardItem(QIcon(QPixmap::fromImage(swatch)), key);
        // Index 8, "#ff8000", reads "rgb= 255 , 128, 0, hex= #ff8000".
        text->setToolTip(QStringLiteral("rgb= %1 , %2, %3, hex= %4")
                             .arg(color.red())
                             .arg(color.green())
                             .arg(color.blue())
                             .arg(hex));
        // The model takes ownership of both items, so they are not deleted here.
        model->appendRow({new QStandardItem(key), text});
    }
}
