#include "attributeswidget.h"

AttributesWidget::AttributesWidget(Mainwindow *qly, QWidget *parent)
    : QWidget(parent, Qt::Window), qly(qly)
{
}

void AttributesWidget::attribute_show(const QString &mode, QWidget *caller,
                                      const QStringList &excluded)
{
    Q_UNUSED(caller)
    Q_UNUSED(excluded)
    if (mode.isEmpty())
        setWindowTitle(tr("Ajouter attribut"));
    show();
    raise();
}
