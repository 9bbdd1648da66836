#include "windowgeometry.h"

#include <QMap>

WindowPlacement fit_window_to_screens(const QVector<ScreenArea> &screens, int primary,
                                      const QRect &stored)
{
    if (screens.isEmpty())
        return {stored.size(), stored.center()};

    // Screens by the left edge of their available area; of two with the same edge the later
    // one counts. The candidate has the greatest edge at or left of the stored x.
    QMap<int, int> edges;
    for (int index = 0; index < screens.size(); ++index)
        edges.insert(screens.at(index).available.left(), index);
    int candidate = (primary >= 0 && primary < screens.size()) ? primary : 0;
    for (auto it = edges.cbegin(); it != edges.cend() && it.key() <= stored.x(); ++it)
        candidate = it.value();

    const ScreenArea &screen = screens.at(candidate);
    int width = stored.width();
    int height = stored.height();
    int y = stored.y();
    if (width > screen.size.width())
        width = screen.size.width();
    if (y > screen.size.height() || y < 0)
        y = 0;
    if (height + y + window_height_margin > screen.size.height()) {
        y = screen.size.height() - height - window_height_margin;
        if (y < 0)
            height += y;
    }
    return {QSize(width, height), screen.available.center()};
}
