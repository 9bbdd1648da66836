#include "ktlgwidget.h"

KtlgWidget::KtlgWidget(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly) {}
