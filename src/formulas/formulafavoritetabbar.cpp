/*
 * Runs a row of closable, draggable family tabs whose last tab, at count() - 1, is the add tab.
 * Closing is only announced: del_tab emits del_signal and removes nothing itself, while
 * move_signal follows a move QTabBar has already made. A drag spans three handlers that share its
 * state: the press records the limits and marks the tab, the moves are let through only within
 * those limits, and the release looks for the mark to learn where the tab ended.
 */
#include "formulafavoritetabbar.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>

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
constexpr int family_tab_min_width = 110;

} // namespace

FormulaFavoriteTabBar::FormulaFavoriteTabBar()
{
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    setMouseTracking(true);
    setIconSize(QSize(20, 20));
    setDocumentMode(true);
    setMovable(true);
    setStyleSheet(tab_style);
}

QSize FormulaFavoriteTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    if (index == count() - 1)
        size.setWidth(add_tab_width);
    else
        size.setWidth(qMax(size.width(), family_tab_min_width));
    return size;
}

void FormulaFavoriteTabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    // A tab that lands last is taken for the add tab and gets no close button, so the add tab has
    // to be inserted before the families, and each family in front of it.
    if (index == count() - 1)
        return;
    if (auto *first = tabButton(0, QTabBar::RightSide))
        first->setEnabled(true);
    auto *button = new QPushButton(this);
    button->setFlat(true);
    button->setMinimumHeight(24);
    button->setIcon(QIcon(QStringLiteral(":/Images/windows_close_hover.png")));
    button->setStyleSheet(close_style);
    // The button is captured rather than the index, because drags and removals shift the indexes;
    // del_tab finds the tab's place at the time of the click.
    connect(button, &QPushButton::clicked, this, [this, button] { del_tab(button); });
    setTabButton(index, QTabBar::RightSide, button);
}

void FormulaFavoriteTabBar::del_tab(QAbstractButton *button)
{
    for (int index = 0; index < count() - 1; ++index) {
        if (tabButton(index, QTabBar::RightSide) == button) {
            emit del_signal(index);
            return;
        }
    }
}

void FormulaFavoriteTabBar::tabRemoved(int index)
{
    QTabBar::tabRemoved(index);
    gestion_first_button();
}

void FormulaFavoriteTabBar::gestion_first_button()
{
    // The count includes the add tab: 2 means a single family, whose button is disabled, and 3 or
    // more enables it.
    if (QWidget *first = count() > 0 ? tabButton(0, QTabBar::RightSide) : nullptr)
        first->setEnabled(count() > 2);
}

void FormulaFavoriteTabBar::mousePressEvent(QMouseEvent *event)
{
    drag_clear();
    const int index = tabAt(event->pos());
    const int tabs_before = count();
    QTabBar::mousePressEvent(event);
    // A press on the add tab adds a family: nothing is dragged then.
    if (count() != tabs_before)
        return;
    if (event->button() != Qt::LeftButton || count() <= 2 || index < 0 || index == count() - 1)
        return;
    const QRect pressed = tabRect(index);
    m_left_limit = tabRect(0).x() + 15;
    m_right_limit = tabRect(count() - 1).x();
    // A press at x = 150 on a tab spanning 120 to 230 gives offsets 30 and 80, from which each
    // move works out both edges of the dragged tab.
    m_left_offset = event->pos().x() - pressed.x();
    m_right_offset = pressed.x() + pressed.width() - event->pos().x();
    m_start_index = index;
    m_dragging = true;
    ++m_drag_mark;
    // Tab data moves with its tab, so the mark still identifies it after QTabBar has reordered the
    // bar.
    setTabData(index, m_drag_mark);
}

void FormulaFavoriteTabBar::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton) {
        QTabBar::mouseMoveEvent(event);
        return;
    }
    if (!m_dragging) {
        event->ignore();
        return;
    }
    // Hidden, the add tab cannot be swapped with the dragged one; its position was saved in
    // m_right_limit at the press for this reason.
    setTabVisible(count() - 1, false);
    const int left = event->pos().x() - m_left_offset;
    const int right = event->pos().x() + m_right_offset;
    if (left <= m_left_limit || right >= m_right_limit) {
        event->ignore();
        return;
    }
    QTabBar::mouseMoveEvent(event);
}

void FormulaFavoriteTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    if (count() > 0)
        setTabVisible(count() - 1, true);
    if (!m_dragging)
        return;
    // Where the dragged tab stands now, wherever the pointer was released.
    int target = -1;
    for (int index = 0; index < count(); ++index) {
        if (tabData(index).toInt() == m_drag_mark) {
            target = index;
            setTabData(index, QVariant());
            break;
        }
    }
    const int start = m_start_index;
    // The start index is copied first because drag_clear resets it to -1, and the drag is over
    // before move_signal reaches its receivers.
    drag_clear();
    if (target >= 0 && target != start)
        emit move_signal(start, target);
}

void FormulaFavoriteTabBar::drag_clear()
{
    for (int index = 0; index < count(); ++index) {
        if (m_dragging && tabData(index).toInt() == m_drag_mark)
            setTabData(index, QVariant());
    }
    m_dragging = false;
    m_left_limit = m_right_limit = m_left_offset = m_right_offset = 0;
    m_start_index = -1;
}
