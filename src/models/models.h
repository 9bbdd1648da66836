#pragma once

#include <QWidget>

class Mainwindow;

// The attribute models window, one per main window.
class Models : public QWidget
{
    Q_OBJECT

public:
    explicit Models(Mainwindow *qly, QWidget *parent = nullptr);

private:
    Mainwindow *qly;
};
