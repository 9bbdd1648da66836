#include "ktlgwidget.h"

#include "foundation/logger.h"

#include <QFile>

KtlgWidget::KtlgWidget(Mainwindow *qly, QWidget *parent)
    : QWidget(parent, Qt::Window), light_widget(new QWidget(this, Qt::Window)), qly(qly)
{
}

bool KtlgWidget::ktlg_light_show(const QString &file_path, const QString &catalog_name)
{
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger.print({QStringLiteral("ktlg"), QStringLiteral("KtlgWidget"),
                      QStringLiteral("ktlg_light_show"),
                      QStringLiteral("unreadable : ") + file_path});
        return false;
    }
    light_widget->setWindowTitle(tr("Bibliothèque assignée") + QStringLiteral(" - ") +
                                 catalog_name);
    light_widget->show();
    light_widget->raise();
    return true;
}
