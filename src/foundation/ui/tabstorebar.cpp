/*
 * Sizes the tabs to share the available width, gives them close buttons and limits how far they
 * can be dragged. A press records the limits and marks the tab, moves reach QTabBar only while the
 * tab stays between those limits, and the release looks for the mark to report where the tab ended
 * up. Fixed, stored and "+" tabs are told apart by position alone, so the order of insertion
 * matters.
 */
#include "tabstorebar.h"

#include "foundation/formats.h"
#include "foundation/icons.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <limits>

namespace {

const QString tab_style = QStringLiteral(
    "QTabBar::tab { min-height: 30px; padding-left: 10px; margin-bottom: 1px;"
    " border: 1px solid #8f8f91; border-top-left-radius: 5px; border-top-right-radius: 5px;"
    " background-color: #E8F0F8; }"
    "QTabBar::tab:selected { background-color: white; border-bottom-color: white; }"
    "QTabBar::tab:!selected:hover { background-color: #BAD0E7; }"
    "QTabBar::tab:first, QTabBar::tab:only-one { margin-left: 15px; }");

const QString close_style =
    QStringLiteral("QPushButton { border: none; } QPushButton:hover { border: 1px solid #8f8f91;"
                   " border-radius: 5px; }");

constexpr int add_tab_width = 40;
constexpr int tab_min_width = 110;

// The widest a tab may be for tabs of the natural `widths` to share `room` evenly: the tabs
// narrower than it keep their width, the others all take it. INT_MAX when all fit.
int even_width(QVector<int> widths, int room)
{
    // Sorting lets one pass settle the narrow tabs first and leave their unused share to the wider
    // ones. For 110, 150, 300 and 400 in 800, the shares are 200, then 690 / 3 = 230, then 540 / 2
    // = 270; 300 exceeds 270, so the last two tabs get 270 and the sum is 800. The division rounds
    // down, so rounding cannot push the sum past the room.
    std::sort(widths.begin(), widths.end());
    for (int at = 0; at < widths.size(); ++at) {
        const int share = room / int(widths.size() - at);
        if (widths.at(at) > share)
            return share;
        room -= widths.at(at);
    }
    return std::numeric_limits<int>::max();
}
// Without fixed tabs, a dragged tab stops at the first tab's left margin.
constexpr int first_tab_margin = 15;

} // namespace

TabStoreBar::TabStoreBar(Shape shape) : m_shape(shape)
{
    setFont(interface_font(9));
    setMouseTracking(true);
    setIconSize(QSize(20, 20));
    setDocumentMode(true);
    setMovable(true);
    // A title longer than the bar allows is cut with an ellipsis, its whole text in the tooltip.
    setElideMode(Qt::ElideRight);
    setStyleSheet(tab_style);
}

bool TabStoreBar::is_add_tab(int index) const
{
    // Whichever tab is last counts as the "+" tab when the shape has one. It therefore has to be
    // added before the stored tabs: a stored tab put into an empty bar would be taken for it and
    // get no close button.
    return m_shape.add_tab && index >= 0 && index == count() - 1;
}

int TabStoreBar::stored_end() const
{
    // The lower bound keeps an empty bar at 0 instead of -1.
    return m_shape.add_tab ? qMax(0, count() - 1) : count();
}

void TabStoreBar::place_popup(int index, QWidget *popup) const
{
    const QRect rect = tabRect(index);
    const QPoint corner = rect.bottomRight();
    const QPoint global = mapToGlobal(corner);
    // For a tab at x 600 and 110 wide, corner.x() is 709. In a window 1000 wide, a popup of 250
    // gives 959 and is aligned on the left; one of 300 gives 1009 and is aligned on the right.
    if (popup->width() + corner.x() < window()->width())
        popup->move(global - QPoint(rect.width(), 0));
    else
        popup->move(global - QPoint(popup->width(), 0));
}

QSize TabStoreBar::tabSizeHint(int index) const
{
    // The minimum is applied after the shared width and wins over it: ten tabs in a room of 800
    // would get 80 each but stay at 110, together wider than the room.
    QSize size = QTabBar::tabSizeHint(index);
    if (is_add_tab(index))
        size.setWidth(add_tab_width);
    else
        size.setWidth(qMax(qMin(size.width(), widest_tab()), tab_min_width));
    return size;
}

int TabStoreBar::room() const
{
    const auto *tabs = qobject_cast<const QTabWidget *>(parentWidget());
    if (!tabs)
        return width();
    int room = tabs->width();
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        // isVisibleTo also counts a corner widget while the window itself is not shown yet, so the
        // first layout already leaves space for it.
        const QWidget *widget = tabs->cornerWidget(corner);
        if (widget && widget->isVisibleTo(tabs))
            room -= widget->width();
    }
    return room;
}

int TabStoreBar::widest_tab() const
{
    int room = this->room();
    // The natural widths come from QTabBar::tabSizeHint by its qualified name; this class's own
    // override calls widest_tab and would recurse without end.
    QVector<int> widths;
    for (int index = 0; index < count(); ++index) {
        if (is_add_tab(index))
            room -= add_tab_width;
        else
            widths.append(qMax(QTabBar::tabSizeHint(index).width(), tab_min_width));
    }
    return even_width(widths, room);
}

// ParentAboutToChange still sees the old parent and ParentChange the new one, so the filter moves
// along with the bar.
bool TabStoreBar::event(QEvent *event)
{
    // The room follows the tab widget's width: its resizes lay the tabs out again.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return QTabBar::event(event);
}

bool TabStoreBar::eventFilter(QObject *watched, QEvent *event)
{
    // Setting the elide mode is how a tab bar is told to lay its tabs out again.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setElideMode(elideMode());
    return QTabBar::eventFilter(watched, event);
}

void TabStoreBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    if (is_add_tab(index))
        return;
    // Gives the button at first_stored() back its click after last_tab_lock disabled it.
    if (m_shape.last_tab_locked) {
        if (QWidget *first = tabButton(first_stored(), QTabBar::RightSide))
            first->setEnabled(true);
    }
    auto *button = new QPushButton(this);
    button->setFlat(true);
    button->setMinimumHeight(24);
    // A fixed tab gets a narrow disabled button that is connected to nothing.
    if (index < m_shape.fixed_tabs) {
        button->setEnabled(false);
        button->setMaximumWidth(5);
    } else {
        button->setIcon(get_icon(windows_close_hover_icon));
        button->setStyleSheet(close_style);
        // The button is captured rather than the index, which drags, insertions and removals can
        // change; del_tab looks the index up at the click.
        connect(button, &QPushButton::clicked, this, [this, button] { del_tab(button); });
    }
    setTabButton(index, QTabBar::RightSide, button);
}

void TabStoreBar::tabRemoved(int index)
{
    QTabBar::tabRemoved(index);
    if (m_shape.last_tab_locked)
        last_tab_lock();
}

void TabStoreBar::last_tab_lock()
{
    // With one fixed tab, one stored tab and the "+" tab, stored_end() is 2 and first_stored() 1:
    // the difference of 1 disables the button. The test against count() covers a bar with nothing
    // after its fixed tabs.
    if (QWidget *first =
            first_stored() < count() ? tabButton(first_stored(), QTabBar::RightSide) : nullptr)
        first->setEnabled(stored_end() - first_stored() > 1);
}

void TabStoreBar::del_tab(QAbstractButton *button)
{
    for (int index = first_stored(); index < stored_end(); ++index) {
        if (tabButton(index, QTabBar::RightSide) == button) {
            emit del_signal(index);
            return;
        }
    }
}

void TabStoreBar::drag_looks(bool dragging)
{
    for (int index = 0; index < qMin(m_shape.fixed_tabs, count()); ++index)
        setTabEnabled(index, !dragging);
    if (m_shape.add_tab && count() > 0)
        setTabVisible(count() - 1, !dragging);
}

void TabStoreBar::mousePressEvent(QMouseEvent *event)
{
    // Drops what is left of an earlier drag whose release never arrived.
    drag_clear();
    const int index = tabAt(event->pos());
    const int tabs_before = count();
    QTabBar::mousePressEvent(event);
    // A press on the "+" tab may add a tab at once: nothing is dragged then.
    if (count() != tabs_before)
        return;
    if (event->button() != Qt::LeftButton || index < first_stored() || index >= stored_end() ||
        stored_end() - first_stored() < 2)
        return;
    const QRect pressed = tabRect(index);
    if (m_shape.fixed_tabs > 0) {
        const QRect fixed = tabRect(m_shape.fixed_tabs - 1);
        m_left_limit = fixed.x() + fixed.width();
    } else {
        // Equals the margin-left of the first tab in tab_style; the two have to change together.
        m_left_limit = tabRect(0).x() + first_tab_margin;
    }
    // Measured now, before the first move makes drag_looks hide the "+" tab whose left edge is the
    // limit.
    const QRect last = tabRect(count() - 1);
    m_right_limit = m_shape.add_tab ? last.x() : last.x() + last.width();
    // Both distances let a move rebuild the tab's edges from the pointer: a tab at 200, 120 wide
    // and pressed at 250, gives 50 and 70, so a pointer at 300 means edges at 250 and 370.
    m_left_offset = event->pos().x() - pressed.x();
    m_right_offset = pressed.x() + pressed.width() - event->pos().x();
    m_start_index = index;
    m_dragging = true;
    // The mark is raised before use, so it is at least 1 and differs from the last drag's; a tab
    // without data reads as 0 and cannot match.
    ++m_drag_mark;
    setTabData(index, m_drag_mark);
}

void TabStoreBar::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton) {
        QTabBar::mouseMoveEvent(event);
        return;
    }
    // No drag of a fixed tab or of the "+" tab.
    if (!m_dragging) {
        event->ignore();
        return;
    }
    drag_looks(true);
    const int left = event->pos().x() - m_left_offset;
    const int right = event->pos().x() + m_right_offset;
    // A move that would touch a limit is not passed on, so the tab stays where the last accepted
    // move put it.
    if (left <= m_left_limit || right >= m_right_limit) {
        event->ignore();
        return;
    }
    QTabBar::mouseMoveEvent(event);
}

void TabStoreBar::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    // Runs before the test on m_dragging, so the fixed tabs and the "+" tab come back after any
    // release.
    drag_looks(false);
    if (!m_dragging)
        return;
    // Where the dragged tab stands now, wherever the pointer was released.
    int target = -1;
    for (int index = 0; index < count(); ++index) {
        if (tabData(index).toInt() == m_drag_mark) {
            target = index;
            break;
        }
    }
    // Copied because drag_clear resets it to -1. Clearing comes before the signal, so a receiver
    // that changes the tabs meets no drag state.
    const int start = m_start_index;
    drag_clear();
    if (target >= 0 && target != start)
        emit move_signal(start, target);
}

void TabStoreBar::drag_clear()
{
    for (int index = 0; index < count(); ++index) {
        // Without the test on m_dragging, tabs with no data would match the initial mark of 0.
        if (m_dragging && tabData(index).toInt() == m_drag_mark)
            setTabData(index, QVariant());
    }
    m_dragging = false;
    m_left_limit = m_right_limit = m_left_offset = m_right_offset = 0;
    m_start_index = -1;
}
