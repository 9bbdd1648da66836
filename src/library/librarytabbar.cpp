/*
 * Gives the library window its tab strip: the first tab stays in place and cannot be closed, while
 * the others can be closed or dragged. A left press records the grip on the tab and the limits of
 * the strip, moves are passed on to QTabBar only while the tab stays between those limits, and the
 * release reports the start and end positions through move_signal. Closing goes from the tab's own
 * button to del_tab, which emits del_signal and leaves the removal to the receiver.
 */
#include "librarytabbar.h"

#include "foundation/icons.h"

#include <QFont>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QString tab_bar_style = QStringLiteral(
    "QTabBar::tab { min-height: 30px; padding-left: 10px; margin-bottom: 1px;"
    " border: 1px solid #8f8f91; border-top-left-radius: 5px; border-top-right-radius: 5px;"
    " background-color: #E8F0F8; }"
    "QTabBar::tab:selected { background-color: white; border-bottom: 1px solid white; }"
    "QTabBar::tab:hover:!selected { background-color: #BAD0E7; }"
    "QTabBar::tab:first { margin-left: 15px; }"
    "QTabBar::tab:only-one { margin-left: 15px; }");

const QString close_button_style =
    QStringLiteral("QPushButton { border: none; }"
                   "QPushButton:hover { border: 1px solid #8f8f91; border-radius: 5px; }");

} // namespace

LibraryTabBar::LibraryTabBar()
{
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    setMouseTracking(true);
    setIconSize(QSize(20, 20));
    setDocumentMode(true);
    setMovable(true);
    setStyleSheet(tab_bar_style);
}

QSize LibraryTabBar::tabSizeHint(int index) const
{
    QSize hint = QTabBar::tabSizeHint(index);
    if (hint.width() < 110)
        hint.setWidth(110);
    return hint;
}

void LibraryTabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    auto *button = new QPushButton(this);
    button->setFlat(true);
    button->setMinimumHeight(24);
    if (index == 0) {
        // The management tab cannot be closed.
        button->setMaximumWidth(5);
        button->setEnabled(false);
    } else {
        button->setIcon(get_icon(windows_close_hover_icon));
        button->setStyleSheet(close_button_style);
        // The button is captured, not the index: tabs move and close, so del_tab looks up the
        // button's position at the time of the click.
        connect(button, &QPushButton::clicked, this, [this, button] { del_tab(button); });
    }
    setTabButton(index, QTabBar::RightSide, button);
}

void LibraryTabBar::del_tab(QAbstractButton *button)
{
    for (int index = 1; index < count(); ++index) {
        if (tabButton(index, QTabBar::RightSide) == button) {
            emit del_signal(index);
            return;
        }
    }
}

void LibraryTabBar::drag_clear()
{
    m_drag = false;
    m_first_limit = m_last_limit = m_left_offset = m_right_offset = 0;
}

void LibraryTabBar::mousePressEvent(QMouseEvent *event)
{
    QTabBar::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int index = tabAt(event->pos());
    // With two tabs just one can move, so there is nothing to reorder. An index of 0 is the fixed
    // tab and -1 means no tab under the mouse.
    if (count() < 3 || index <= 0)
        return;
    const QRect pressed = tabRect(index);
    m_first_limit = tabRect(0).right();
    m_last_limit = tabRect(count() - 1).right();
    // The offsets keep the grip point: a tab from 120 to 229 pressed at 150 gives 30 and 79, so
    // with the mouse at 200 its edges are taken as 170 and 279.
    m_left_offset = event->pos().x() - pressed.left();
    m_right_offset = pressed.right() - event->pos().x();
    m_start_index = index;
    m_drag = true;
}

void LibraryTabBar::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton) {
        QTabBar::mouseMoveEvent(event);
        return;
    }
    if (!m_drag)
        return;
    setTabEnabled(0, false);
    const int left = event->pos().x() - m_left_offset;
    const int right = event->pos().x() + m_right_offset;
    // Dropping the event leaves the tab where the last accepted move put it, so it cannot slide
    // over the fixed tab.
    if (left <= m_first_limit || right >= m_last_limit)
        return;
    QTabBar::mouseMoveEvent(event);
}

void LibraryTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    if (count() > 0)
        setTabEnabled(0, true);
    if (m_drag) {
        drag_clear();
        const int end_index = tabAt(event->pos());
        if (end_index != m_start_index)
            emit move_signal(m_start_index, end_index);
    }
    m_start_index = -1;
}
