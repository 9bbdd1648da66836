#pragma once

#include <QWidget>

class Mainwindow;

// The shared attribute chooser, one per main window.
class AttributesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AttributesWidget(Mainwindow *qly, QWidget *parent = nullptr);

private:
    Mainwindow *qly;
};
