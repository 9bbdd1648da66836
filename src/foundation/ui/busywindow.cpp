#include "busywindow.h"

#include "splash.h"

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

void BusyWindow::end()
{
    if (m_shown)
        m_shown->close();
    m_shown.clear();
}
