#pragma once

#include <QWidget>

class Mainwindow;

// The favourite formulas window, one per main window.
class FormulaFavorite : public QWidget
{
    Q_OBJECT

public:
    explicit FormulaFavorite(Mainwindow *qly, QWidget *parent = nullptr);

private:
    Mainwindow *qly;
};
