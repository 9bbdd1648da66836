/*
 * Frees what it is handed in one of three ways: on an event posted to a helper object, block by
 * block on timer shots, or on a pool thread. What comes in a shared_ptr is destroyed there only if
 * no other owner is left.
 */
#include "paintedrelease.h"

#include <QCoreApplication>
#include <QThreadPool>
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

void PaintedRelease::let_go_in_blocks(std::function<bool()> let_go_block, int delay_ms)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr) {
        while (let_go_block()) {
        }
        return;
    }
    // Each further block is a new shot of 0 ms, so the event loop runs between two blocks; the
    // caller's delay applies to the first alone.
    QTimer::singleShot(delay_ms, application, [let_go_block = std::move(let_go_block)]() mutable {
        if (let_go_block())
            let_go_in_blocks(std::move(let_go_block), 0);
    });
}

void PaintedRelease::let_go_aside(std::shared_ptr<void> held)
{
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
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
    // Registered once, on the first call, so that posting and receiving compare the same type.
    static const auto registered = QEvent::Type(QEvent::registerEventType());
    return registered;
}
