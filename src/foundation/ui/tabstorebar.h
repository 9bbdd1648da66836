#pragma once

#include <QTabBar>

class QAbstractButton;

// The tab bar of a window that keeps named tabs of stored entries (favourite formula families,
// attribute models, libraries): a few fixed tabs first, which keep their place and have no
// working close button, then the stored tabs with a close button, and optionally a narrow "+"
// tab kept last. Stored tabs are dragged only between the fixed tabs and the "+" tab. Close
// clicks and finished drags are reported; the window acts on them.
class TabStoreBar : public QTabBar
{
    Q_OBJECT

public:
    struct Shape
    {
        int fixed_tabs = 0;
        bool add_tab = true;
        // The close button of the only stored tab left is disabled once a tab was removed.
        bool last_tab_locked = false;
    };

    explicit TabStoreBar(Shape shape);

    const Shape &shape() const { return m_shape; }
    bool is_add_tab(int index) const;
    // The stored tabs stand in [first_stored(), stored_end()).
    int first_stored() const { return m_shape.fixed_tabs; }
    int stored_end() const;

    // Moves a popup under the tab: left edges aligned, right edges when it would pass the window.
    void place_popup(int index, QWidget *popup) const;

    void del_tab(QAbstractButton *button);

signals:
    void del_signal(int index);
    // A drag that started on tab `from` left that tab at index `to`.
    void move_signal(int from, int to);

protected:
    // Tabs too wide for the bar together are narrowed evenly: the widest ones all to one width,
    // the narrower ones keeping theirs, rather than each losing the same amount, which crushes
    // the short titles while the long ones stay long.
    QSize tabSizeHint(int index) const override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The width the bar may take: that of its tab widget, less the corner widgets.
    int room() const;
    // The width the widest tabs are narrowed to so that all fit; INT_MAX when all fit as they
    // are.
    int widest_tab() const;
    void drag_clear();
    void drag_looks(bool dragging);
    void last_tab_lock();

    Shape m_shape;
    bool m_dragging = false;
    int m_left_limit = 0;
    int m_right_limit = 0;
    int m_left_offset = 0;
    int m_right_offset = 0;
    int m_start_index = -1;
    // Marks the dragged tab, whose index the standard drag changes.
    int m_drag_mark = 0;
};
