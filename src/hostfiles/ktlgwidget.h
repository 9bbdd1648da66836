#pragma once

#include <QWidget>

class Mainwindow;

// The editor of the host's assigned-library file, one per main window.
class KtlgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtlgWidget(Mainwindow *qly, QWidget *parent = nullptr);

private:
    Mainwindow *qly;
};
