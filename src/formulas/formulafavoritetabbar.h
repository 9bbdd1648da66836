#pragma once

#include <QTabBar>

class QAbstractButton;

// The tab bar of the favourite formulas manager: a close button on every family tab, a narrow
// add tab kept last and undraggable, and family tabs dragged only between the bar's left end
// and the add tab. It reports close clicks and finished drags; the manager acts on them.
class FormulaFavoriteTabBar : public QTabBar
{
    Q_OBJECT

public:
    FormulaFavoriteTabBar();

    void del_tab(QAbstractButton *button);
    void gestion_first_button();

signals:
    void del_signal(int index);
    // A drag that started on tab `from` left that tab at index `to`.
    void move_signal(int from, int to);

protected:
    QSize tabSizeHint(int index) const override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drag_clear();

    bool m_dragging = false;
    int m_left_limit = 0;
    int m_right_limit = 0;
    int m_left_offset = 0;
    int m_right_offset = 0;
    int m_start_index = -1;
    // Marks the dragged tab, whose index the standard drag may change.
    int m_drag_mark = 0;
};
