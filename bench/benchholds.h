#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>

// The longest time a step held the window's thread without the busy window painted: the
// longest gap between the step's start, each paint of the busy window and the step's end. A
// step that shows no busy window holds for its whole length.
class HoldWatch : public QObject
{
public:
    explicit HoldWatch(QWidget *busy_window) : m_busy_window(busy_window)
    {
        if (busy_window != nullptr)
            busy_window->installEventFilter(this);
    }
    ~HoldWatch() override
    {
        if (m_busy_window)
            m_busy_window->removeEventFilter(this);
    }
    HoldWatch(const HoldWatch &) = delete;
    HoldWatch &operator=(const HoldWatch &) = delete;

    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_paints = 0;
        m_running = true;
    }
    // The longest hold of the step started last, in seconds.
    double stop()
    {
        if (m_running)
            note();
        m_running = false;
        return m_longest;
    }
    // The busy window's paints during the step.
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_running && watched == m_busy_window && event->type() == QEvent::Paint) {
            note();
            ++m_paints;
        }
        return false;
    }

private:
    void note()
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e9;
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QPointer<QWidget> m_busy_window;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
    int m_paints = 0;
    bool m_running = false;
};
