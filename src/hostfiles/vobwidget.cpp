#include "vobwidget.h"

VobWidget::VobWidget(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly) {}
