#include "errorreport.h"

ErrorReport::ErrorReport(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly)
{
}
