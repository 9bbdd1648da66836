#include "models.h"

Models::Models(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly) {}

void Models::model_personnaliser(const QString &type_element, const QString &nom_onglet)
{
    Q_UNUSED(type_element)
    Q_UNUSED(nom_onglet)
    show();
    raise();
}
