#include "splash.h"

#include "dialogmover.h"
#include "foundation/formats.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace {

// How long a showing waits for the window to be mapped and painted.
constexpr int shown_wait_ms = 1000;

} // namespace

Splash::Splash()
    : QSplashScreen(QPixmap(), Qt::WindowStaysOnTopHint), m_title(new QLabel(this)),
      m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("loading"));
    setFixedSize(400, 74);
    setStyleSheet(
        QStringLiteral("QWidget#loading {border: 1px solid #8f8f91; background-color: #FFFFFF; }"));
    setWindowModality(Qt::WindowModal);

    QFont title_font = interface_font(9);
    title_font.setBold(true);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setFont(title_font);
    m_title->setAlignment(Qt::AlignCenter);

    // Minimum and maximum both 0: Qt's busy indicator.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setStyleSheet(
        QStringLiteral("QProgressBar{border: 1px solid #8f8f91; border-radius:5px;}"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_progress);
}

QString Splash::title() const
{
    return m_title->text();
}

void Splash::set_progress(qint64 done, qint64 total, const QString &text)
{
    if (total <= 0) {
        m_progress->setRange(0, 0);
        m_progress->setTextVisible(false);
        return;
    }
    // The bar counts in int: a bigger total is counted in larger steps.
    const qint64 step = total / std::numeric_limits<int>::max() + 1;
    const int maximum = int(total / step);
    if (m_progress->maximum() != maximum)
        m_progress->setRange(0, maximum);
    m_progress->setValue(int(std::clamp<qint64>(done, 0, total) / step));
    m_progress->setFormat(text);
    m_progress->setTextVisible(!text.isEmpty());
}

void Splash::splash_show(const QString &message, QWidget *over)
{
    m_title->setText(message);
    set_progress(0, 0);
    QWidget *owner = over ? over->window() : QApplication::activeWindow();
    if (owner != this)
        m_worked_in = owner;
    windows_mover.move_center_main(this);
    // Without a transient parent the busy window stands for every window of the program, and a
    // window manager then gives the activation, once it goes, to any of them.
    if (!isVisible()) {
        create();
        if (QWindow *handle = windowHandle())
            handle->setTransientParent(
                m_worked_in && m_worked_in->isVisible() ? m_worked_in->windowHandle() : nullptr);
    }
    m_painted = false;
    show();
    // Setting the message repaints the splash screen, when the window is mapped already.
    showMessage(QString());
    // Until the window manager has mapped it, nothing is drawn: the events that map and paint
    // it (and repaint what a closed question covered) are let through, the user's input not.
    QElapsedTimer waited;
    waited.start();
    while (!m_painted && isVisible() && waited.elapsed() < shown_wait_ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!m_painted)
            QThread::msleep(5);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    setFocus();
}

void Splash::paintEvent(QPaintEvent *event)
{
    QSplashScreen::paintEvent(event);
    m_painted = true;
}

void Splash::hideEvent(QHideEvent *event)
{
    QSplashScreen::hideEvent(event);
    QWidget *window = m_worked_in;
    m_worked_in.clear();
    if (window && window->isVisible()) {
        window->raise();
        window->activateWindow();
        // At once for the program too: a message box that follows belongs to that window.
        QApplication::setActiveWindow(window);
    }
}
