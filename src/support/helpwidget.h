#pragma once

#include <QString>
#include <QWidget>

class Mainwindow;

// The help window, one per main window; it exists with the help mode off too.
class HelpWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWidget(Mainwindow *qly, QWidget *parent = nullptr);

private:
    Mainwindow *qly;
};
