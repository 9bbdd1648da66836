#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// The picture of a texture or bitmap file, read as TIFF whatever its extension; an empty
// pixmap when the file cannot be read or claims more than picture_pixel_limit pixels.
QPixmap picture_loading(const QString &surface_path);

// The preview popup of a texture or bitmap: its picture at 150 x 150 in a rounded frame. It
// closes when the user clicks elsewhere.
class WidgetApercu : public QWidget
{
    Q_OBJECT

public:
    WidgetApercu(QWidget *parent_actuel, const QString &chemin);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void shape_update();
};
