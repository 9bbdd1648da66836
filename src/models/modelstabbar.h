#pragma once

#include <QTabBar>

class QAbstractButton;

// The tab bar of the models window: tabs 0 and 1 (the built-in models) stay in place without a
// close button, the last tab ("+") is narrow and stays last, and user models between them get
// a close button and may be dragged only between those fixed tabs. Close clicks and finished
// drags are reported; the window acts on them.
class ModelsTabBar : public QTabBar
{
    Q_OBJECT

public:
    ModelsTabBar();

    void del_tab(QAbstractButton *button);

signals:
    void del_signal(int index);
    // A drag that started on tab `from` left that tab at index `to`.
    void move_signal(int from, int to);

protected:
    QSize tabSizeHint(int index) const override;
    void tabInserted(int index) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drag_clear();
    void fixed_tabs_enable(bool enabled);

    bool m_dragging = false;
    int tab_first_movable_pos = 0;
    int tab_last_movable_pos = 0;
    int decal_l = 0;
    int decal_w = 0;
    int index_start = -1;
    // Marks the dragged tab, whose index the standard drag changes.
    int m_drag_mark = 0;
};
