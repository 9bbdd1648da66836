#pragma once

#include "recordrelease.h"

#include <QEvent>
#include <QObject>

#include <functional>
#include <memory>

// Keeps something until the event loop has painted what waits to be painted, then lets it go:
// freeing a big reading's tables need not delay the window that shows its tree. Paint requests
// are posted at low priority, and an event of that priority posted after them comes after them.
class PaintedRelease : public QObject
{
public:
    // Without an application the thing is let go at once.
    static void hold(std::shared_ptr<void> held);
    // Lets a big table go a moment later instead, once the window has shown the command that
    // ends now (see RecordRelease), a block at a time with the window answering between blocks:
    // freeing the names of a whole price list at once would hold the window a second or more.
    // `let_go_block` frees one block and answers whether anything is left.
    static void let_go_in_blocks(std::function<bool()> let_go_block,
                                 int delay_ms = RecordRelease::start_delay_ms);
    // Lets plain data go on a thread of its own at once: tables of strings and numbers, XML
    // trees, nothing that belongs to the window's thread (no QObject, no picture). Freeing a big
    // reading's millions of small blocks then holds neither the window nor the steps after it.
    static void let_go_aside(std::shared_ptr<void> held);

    bool event(QEvent *event) override;

private:
    PaintedRelease(std::shared_ptr<void> held, QObject *parent);
    static QEvent::Type release_type();

    std::shared_ptr<void> m_held;
};
