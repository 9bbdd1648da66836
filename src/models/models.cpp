#include "models.h"

Models::Models(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly) {}
