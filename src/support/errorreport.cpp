#include "errorreport.h"

ErrorReport::ErrorReport(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly)
{
}

void ErrorReport::report_show()
{
    show();
    raise();
}
