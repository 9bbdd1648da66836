#include "attributeswidget.h"

AttributesWidget::AttributesWidget(Mainwindow *qly, QWidget *parent)
    : QWidget(parent, Qt::Window), qly(qly)
{
}
