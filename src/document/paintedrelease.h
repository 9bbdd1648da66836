#pragma once

#include <QEvent>
#include <QObject>

#include <memory>

// Keeps something until the event loop has painted what waits to be painted, then lets it go:
// freeing a big reading's tables need not delay the window that shows its tree. Paint requests
// are posted at low priority, and an event of that priority posted after them comes after them.
class PaintedRelease : public QObject
{
public:
    // Without an application the thing is let go at once.
    static void hold(std::shared_ptr<void> held);
    // Lets it go a moment later instead, once the window has shown the command that ends now
    // (see RecordRelease): freeing the tables of a command need not hold its click.
    static void hold_a_moment(std::shared_ptr<void> held);

    bool event(QEvent *event) override;

private:
    PaintedRelease(std::shared_ptr<void> held, QObject *parent);
    static QEvent::Type release_type();

    std::shared_ptr<void> m_held;
};
