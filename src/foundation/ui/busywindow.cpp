#include "busywindow.h"

#include "splash.h"

#include <QElapsedTimer>

BusyWindow::BusyWindow(Splash *splash, int element_rows)
{
    if (splash == nullptr || !needed(element_rows) || splash->isVisible())
        return;
    splash->splash_show(tr("Traitement en cours ..."));
    m_shown = splash;
}

BusyWindow::~BusyWindow()
{
    end();
}

void BusyWindow::keep_painted()
{
    static QElapsedTimer since;
    if (since.isValid() && since.elapsed() < 100)
        return;
    since.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BusyWindow::end()
{
    if (m_shown)
        m_shown->close();
    m_shown.clear();
}
