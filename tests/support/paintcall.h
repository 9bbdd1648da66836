#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

// Calls `painted` at each paint of the watched widget, from its making to its end: the tests
// of a busy window count its paints during a step.
class PaintCall : public QObject
{
public:
    PaintCall(QWidget *watched, std::function<void()> painted)
        : m_watched(watched), m_painted(std::move(painted))
    {
        watched->installEventFilter(this);
    }
    ~PaintCall() override
    {
        if (m_watched)
            m_watched->removeEventFilter(this);
    }
    PaintCall(const PaintCall &) = delete;
    PaintCall &operator=(const PaintCall &) = delete;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return false;
    }

private:
    QPointer<QWidget> m_watched;
    std::function<void()> m_painted;
};
