#include "formulafavorite.h"

FormulaFavorite::FormulaFavorite(Mainwindow *qly, QWidget *parent)
    : QWidget(parent, Qt::Window), qly(qly)
{
}
