/*
 * Restores a window's size and maximized state from JSON, writes them back, and follows state
 * changes through an event filter on the window. read() sets m_maximized, which show() and
 * show_normal() obey, so reading comes before showing. On a state change, state_changed() updates
 * m_maximized and decides by m_refit whether place() runs, and place() picks the spot by m_place.
 * Writing asks the window itself, not m_maximized.
 */
#include "windowsizekeeper.h"

#include "dialogmover.h"

#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

// An absent key, or a float such as 800.0, gives the fallback, since is_number_integer() holds for
// integers only.
int whole_number(const nlohmann::ordered_json &settings, const std::string &key, int fallback)
{
    const auto found = settings.find(key);
    return found != settings.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

} // namespace

WindowSizeKeeper::WindowSizeKeeper(QWidget *window, Refit refit, Place place, QWidget *anchor)
    : m_window(window), m_refit(refit), m_place(place), m_anchor(anchor)
{
    m_window->installEventFilter(this);
}

void WindowSizeKeeper::set_maximized(bool maximized)
{
    m_maximized = maximized;
    if (m_flagged)
        m_window->setProperty("ismaximized_on", maximized);
}

void WindowSizeKeeper::flag_for_placement()
{
    m_flagged = true;
}

void WindowSizeKeeper::read(const nlohmann::ordered_json &settings, const QSize &default_size,
                            StoredSize stored, const std::string &prefix)
{
    const auto found = settings.find(prefix + "ismaximized_on");
    set_maximized(found != settings.end() && found->is_boolean() && found->get<bool>());
    // The state is already set by now, so returning here skips the size but not the maximized
    // flag.
    if (stored == StoredSize::unless_maximized && m_maximized)
        return;
    m_window->resize(whole_number(settings, prefix + "width", default_size.width()),
                     whole_number(settings, prefix + "height", default_size.height()));
}

QSize WindowSizeKeeper::size_to_store(MaximizedSize maximized_size) const
{
    // A null screen stands both for a window that is not maximized and for one that has no screen;
    // either way the window's own size is stored.
    const QScreen *screen = m_window->isMaximized() ? m_window->screen() : nullptr;
    if (!screen)
        return m_window->size();
    return maximized_size == MaximizedSize::available_area ? screen->availableGeometry().size()
                                                           : screen->size();
}

void WindowSizeKeeper::write(nlohmann::ordered_json &settings, MaximizedSize maximized_size,
                             const std::string &prefix) const
{
    const QSize size = size_to_store(maximized_size);
    settings[prefix + "height"] = size.height();
    settings[prefix + "width"] = size.width();
    settings[prefix + "ismaximized_on"] = m_window->isMaximized();
}

void WindowSizeKeeper::show()
{
    if (m_maximized)
        m_window->showMaximized();
    else
        m_window->show();
}

void WindowSizeKeeper::show_normal()
{
    if (m_maximized)
        m_window->showMaximized();
    else
        m_window->showNormal();
}

bool WindowSizeKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // m_maximized still holds the state from before this event; it is passed by value because
    // state_changed() overwrites the field.
    if (watched == m_window && event->type() == QEvent::WindowStateChange)
        state_changed(m_maximized);
    return QObject::eventFilter(watched, event);
}

void WindowSizeKeeper::state_changed(bool was_maximized)
{
    if (m_refit == Refit::never)
        return;
    const bool now_maximized = m_window->isMaximized();
    set_maximized(now_maximized);
    // A hidden window is placed when it shows.
    if (!m_window->isVisible())
        return;
    switch (m_refit) {
    case Refit::when_not_maximized:
        if (now_maximized)
            return;
        break;
    case Refit::when_restored:
        // Going from maximized to normal gives true and false here and passes; going from normal
        // to minimized gives false twice and returns.
        if (!was_maximized || now_maximized)
            return;
        break;
    // Refit::never has already returned at the top; it is listed so that the switch names each
    // value.
    case Refit::on_every_change:
    case Refit::never:
        break;
    }
    if (place())
        emit refitted();
}

bool WindowSizeKeeper::place()
{
    switch (m_place) {
    case Place::on_its_screen:
        return DialogMover::move_window(m_window, m_window);
    case Place::beside_anchor:
        // m_anchor is a QPointer, so an anchor that was deleted or never given is passed on as
        // null.
        return DialogMover::move_window(m_anchor, m_window);
    case Place::centred_on_main_window:
        return windows_mover.move_center_main(m_window);
    case Place::centred_on_its_screen:
        return centre_on_its_screen();
    }
    return false;
}

// The main window: shrunk to 90 % of its screen's available area in each direction where it is
// larger, and centred on that area whether or not it was shrunk.
bool WindowSizeKeeper::centre_on_its_screen()
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return false;
    const QRect area = screen->availableGeometry();
    const bool wider = m_window->width() > area.width();
    const bool higher = m_window->height() > area.height();
    // On an area of 1000 by 800, a window of 1200 by 700 becomes 900 by 700: only the direction
    // that is too large shrinks.
    if (wider || higher)
        m_window->resize(wider ? int(area.width() * 0.9) : m_window->width(),
                         higher ? int(area.height() * 0.9) : m_window->height());
    // The frame is read after the resize so that it has the new size, and move() takes the frame's
    // corner, so title bar and borders count in the centring.
    QRect frame = m_window->frameGeometry();
    frame.moveCenter(area.center());
    m_window->move(frame.topLeft());
    return true;
}
