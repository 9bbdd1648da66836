#pragma once

#include <QWidget>

class Mainwindow;

// The viewer of the host's XML validation log, one per main window.
class ErrorReport : public QWidget
{
    Q_OBJECT

public:
    explicit ErrorReport(Mainwindow *qly, QWidget *parent = nullptr);

    // Fills the list of host versions and shows the viewer.
    void report_show();

private:
    Mainwindow *qly;
};
