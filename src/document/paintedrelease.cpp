#include "paintedrelease.h"

#include "recordrelease.h"

#include <QCoreApplication>
#include <QTimer>

PaintedRelease::PaintedRelease(std::shared_ptr<void> held, QObject *parent)
    : QObject(parent), m_held(std::move(held))
{
}

void PaintedRelease::hold(std::shared_ptr<void> held)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    // Owned by the application, so that it goes with it when no event loop ever runs.
    auto *release = new PaintedRelease(std::move(held), application);
    QCoreApplication::postEvent(release, new QEvent(release_type()), Qt::LowEventPriority);
}

void PaintedRelease::hold_a_moment(std::shared_ptr<void> held)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    QTimer::singleShot(RecordRelease::start_delay_ms, application,
                       [held = std::move(held)]() mutable { held.reset(); });
}

bool PaintedRelease::event(QEvent *event)
{
    if (event->type() != release_type())
        return QObject::event(event);
    m_held.reset();
    deleteLater();
    return true;
}

QEvent::Type PaintedRelease::release_type()
{
    static const auto registered = QEvent::Type(QEvent::registerEventType());
    return registered;
}
