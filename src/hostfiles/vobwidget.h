#pragma once

#include <QWidget>

class Mainwindow;

// The editor of the host's VOB quantity-rule file, one per main window.
class VobWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VobWidget(Mainwindow *qly, QWidget *parent = nullptr);

    // Reads the current version's VOB file and shows the editor.
    void vob_show();

private:
    Mainwindow *qly;
};
