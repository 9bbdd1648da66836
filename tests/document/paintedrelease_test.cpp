#include "document/paintedrelease.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Notes each event of its type it receives.
class Recorder : public QObject
{
public:
    explicit Recorder(QStringList &order) : m_order(order) {}
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return QObject::event(event);
        m_order.append("painted");
        return true;
    }

private:
    QStringList &m_order;
};

} // namespace

TEST(PaintedRelease, LetsGoOnlyAfterThePaintRequestsAlreadyWaiting)
{
    QStringList order;
    Recorder window(order);
    // A paint request as widgets post it, then the thing to let go, then normal work.
    QCoreApplication::postEvent(&window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    std::weak_ptr<void> watched;
    {
        std::shared_ptr<QStringList> held(new QStringList, [&order](QStringList *list) {
            order.append("released");
            delete list;
        });
        watched = held;
        PaintedRelease::hold(std::move(held));
    }
    EXPECT_FALSE(watched.expired());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(order, (QStringList{"painted", "released"}));
}

// A big table goes a block at a time from a moment after the command, and what the window is
// asked meanwhile is answered between blocks.
TEST(PaintedRelease, LetsGoABlockAtATimeFromAMomentLaterWithEventsAnsweredBetween)
{
    QStringList order;
    QObject window;
    int blocks = 0;
    PaintedRelease::let_go_in_blocks([&] {
        order.append(QStringLiteral("block"));
        QMetaObject::invokeMethod(
            &window, [&order] { order.append(QStringLiteral("answered")); }, Qt::QueuedConnection);
        return ++blocks < 3;
    });
    // Not with the events already waiting (the paints of the command).
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(blocks, 0);
    EXPECT_TRUE(QTest::qWaitFor([&order] { return order.size() == 6; }, 60000));
    EXPECT_EQ(order, (QStringList{"block", "answered", "block", "answered", "block", "answered"}));
}
