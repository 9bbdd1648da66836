#pragma once

#include <QWidget>

class Mainwindow;

// The editor of the host's VOB quantity-rule file, one per main window.
class VobWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VobWidget(Mainwindow *qly, QWidget *parent = nullptr);

private:
    Mainwindow *qly;
};
