#include "vobwidget.h"

VobWidget::VobWidget(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly) {}

void VobWidget::vob_show()
{
    show();
    raise();
}
