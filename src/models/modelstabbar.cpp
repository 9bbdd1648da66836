/*
 * Runs a tab bar with two fixed tabs in front, a "+" tab at the end and, between them, model tabs
 * that can be closed and dragged. A press records the tab and its limits, moves are passed to
 * QTabBar while the tab stays inside them, and the release reports the change through move_signal.
 * Press, move and release share the drag state that drag_clear resets. Closing is reported through
 * del_signal; the bar removes no tab itself.
 */
#include "modelstabbar.h"

#include "foundation/icons.h"

#include <QMouseEvent>
#include <QPushButton>

namespace {

const QString tab_style = QStringLiteral(
    "QTabBar::tab { min-height: 30px; padding-left: 10px; margin-bottom: 1px;"
    " border: 1px solid #8f8f91; border-top-left-radius: 5px; border-top-right-radius: 5px;"
    " background-color: #FFFFFF; }"
    "QTabBar::tab:selected { border-bottom-color: #FFFFFF; background-color: #FFFFFF; }"
    "QTabBar::tab:!selected { background-color: #E8F0F8; }"
    "QTabBar::tab:!selected:hover { background-color: #BAD0E7; }"
    "QTabBar::tab:first { margin-left: 15px; }");

const QString close_style =
    QStringLiteral("QPushButton { border: none; } QPushButton:hover { border: 1px solid #8f8f91;"
                   " border-radius: 5px; }");

constexpr int add_tab_width = 40;
constexpr int model_tab_min_width = 110;
constexpr int fixed_tabs = 2;

} // namespace

ModelsTabBar::ModelsTabBar()
{
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    setMouseTracking(true);
    setIconSize(QSize(20, 20));
    setDocumentMode(true);
    setMovable(true);
    setStyleSheet(tab_style);
}

QSize ModelsTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    if (index == count() - 1)
        size.setWidth(add_tab_width);
    else
        size.setWidth(qMax(size.width(), model_tab_min_width));
    return size;
}

void ModelsTabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    // The tab at the end gets no button, so a model tab has to be inserted before the "+" tab to
    // receive its close button.
    if (index == count() - 1)
        return;
    auto *button = new QPushButton(this);
    button->setFlat(true);
    button->setMinimumHeight(24);
    if (index < fixed_tabs) {
        button->setEnabled(false);
        button->setMaximumWidth(5);
    } else {
        button->setIcon(get_icon(windows_close_hover_icon));
        button->setStyleSheet(close_style);
        // The button is captured instead of its index, because inserting, closing or dragging tabs
        // changes the index; del_tab looks it up at the click.
        connect(button, &QPushButton::clicked, this, [this, button] { del_tab(button); });
    }
    setTabButton(index, QTabBar::RightSide, button);
}

void ModelsTabBar::del_tab(QAbstractButton *button)
{
    for (int index = fixed_tabs; index < count() - 1; ++index) {
        if (tabButton(index, QTabBar::RightSide) == button) {
            emit del_signal(index);
            return;
        }
    }
}

void ModelsTabBar::fixed_tabs_enable(bool enabled)
{
    for (int index = 0; index < qMin(fixed_tabs, count()); ++index)
        setTabEnabled(index, enabled);
}

void ModelsTabBar::mousePressEvent(QMouseEvent *event)
{
    drag_clear();
    const int tabs_before = count();
    QTabBar::mousePressEvent(event);
    // A press on the "+" tab adds a model: nothing is dragged then.
    if (count() != tabs_before)
        return;
    const int index = tabAt(event->pos());
    // Three tabs are the two fixed ones and "+", with no model to drag.
    if (event->button() != Qt::LeftButton || count() <= 3 || index < fixed_tabs ||
        index == count() - 1)
        return;
    const QRect pressed = tabRect(index);
    const QRect second = tabRect(fixed_tabs - 1);
    tab_first_movable_pos = second.x() + second.width();
    tab_last_movable_pos = tabRect(count() - 1).x();
    // The pointer's distances to both edges of the tab: for a tab at x 200, 110 wide, pressed at
    // 230, they are 30 and 80, so a pointer at 300 puts the edges at 270 and 380.
    decal_l = event->pos().x() - pressed.x();
    decal_w = pressed.x() + pressed.width() - event->pos().x();
    index_start = index;
    m_dragging = true;
    ++m_drag_mark;
    // Tab data travels with the tab when QTabBar reorders, so the release can find it by this mark
    // at whatever index it has reached.
    setTabData(index, m_drag_mark);
}

void ModelsTabBar::mouseMoveEvent(QMouseEvent *event)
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
    // The "+" tab is hidden during the drag, which is why its left edge was measured at the press.
    fixed_tabs_enable(false);
    setTabVisible(count() - 1, false);
    const int left = event->pos().x() - decal_l;
    const int right = event->pos().x() + decal_w;
    if (left <= tab_first_movable_pos || right >= tab_last_movable_pos) {
        event->ignore();
        return;
    }
    QTabBar::mouseMoveEvent(event);
}

void ModelsTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    fixed_tabs_enable(true);
    if (count() > 0)
        setTabVisible(count() - 1, true);
    if (!m_dragging)
        return;
    // Where the dragged tab stands now.
    int target = -1;
    for (int index = 0; index < count(); ++index) {
        if (tabData(index).toInt() == m_drag_mark) {
            target = index;
            break;
        }
    }
    // Copied first, since drag_clear sets index_start back to -1.
    const int start = index_start;
    drag_clear();
    if (target >= 0 && target != start)
        emit move_signal(start, target);
}

void ModelsTabBar::drag_clear()
{
    for (int index = 0; index < count(); ++index) {
        if (m_dragging && tabData(index).toInt() == m_drag_mark)
            setTabData(index, QVariant());
    }
    m_dragging = false;
    tab_first_movable_pos = tab_last_movable_pos = decal_l = decal_w = 0;
    index_start = -1;
}
