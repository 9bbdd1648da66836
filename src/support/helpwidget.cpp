#include "helpwidget.h"

HelpWidget::HelpWidget(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly) {}

void HelpWidget::help_show(const QString &help_id)
{
    if (!help_id.isEmpty())
        m_help_id = help_id;
    show();
    raise();
}
