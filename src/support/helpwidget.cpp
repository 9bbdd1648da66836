#include "helpwidget.h"

HelpWidget::HelpWidget(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly) {}
