#include "windowstack.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace WindowStack {

namespace {

QList<WId> root_windows(const char *property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                          QString::fromLatin1(property)});
    if (!xprop.waitForFinished(5000))
        return {};
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    QList<WId> windows;
    for (auto match = id.globalMatch(text.section(QLatin1Char('#'), 1)); match.hasNext();)
        windows.append(WId(match.next().captured().toULongLong(nullptr, 16)));
    return windows;
}

} // namespace

QList<WId> stacking()
{
    return root_windows("_NET_CLIENT_LIST_STACKING");
}

WId active()
{
    return root_windows("_NET_ACTIVE_WINDOW").value(0);
}

bool in_front(const QWidget *window, const QList<const QWidget *> &below)
{
    if (!window->isVisible() || active() != window->winId())
        return false;
    const QList<WId> order = stacking();
    const int place = order.indexOf(window->winId());
    if (place < 0)
        return false;
    for (const QWidget *other : below)
        if (other->isVisible() && order.indexOf(other->winId()) > place)
            return false;
    return true;
}

bool settles_in_front(const QWidget *window, const QList<const QWidget *> &below, int ms)
{
    QElapsedTimer clock;
    clock.start();
    int steady = 0;
    while (clock.elapsed() < ms) {
        // The program's pending events first: what it asks of the window manager goes out.
        QTest::qWait(50);
        steady = in_front(window, below) ? steady + 1 : 0;
        // Found in front at several readings in a row, each after the program's events ran:
        // nothing the program asked for is still on its way. Readings, not time: on a loaded
        // machine one reading may take longer than the whole wait did on an idle one.
        if (steady >= 6)
            return true;
    }
    return false;
}

QString describe(const QList<QPair<QString, const QWidget *>> &windows)
{
    QStringList names;
    for (const WId id : stacking()) {
        QString name = QStringLiteral("0x") + QString::number(id, 16);
        for (const auto &window : windows)
            if (window.second->isVisible() && window.second->winId() == id)
                name = window.first;
        if (id == active())
            name += QStringLiteral(" (active)");
        names.append(name);
    }
    return QStringLiteral("bottom to top: ") + names.join(QStringLiteral(", "));
}

} // namespace WindowStack
