#pragma once

#include <QTabBar>

class QAbstractButton;

// The tab bar of the library window: the management tab stays first (it cannot be dragged, and
// no tab can be dragged before it), library tabs carry a close button.
class LibraryTabBar : public QTabBar
{
    Q_OBJECT

public:
    LibraryTabBar();

    void del_tab(QAbstractButton *button);

signals:
    void del_signal(int tab_index);
    void move_signal(int start_index, int end_index);

protected:
    QSize tabSizeHint(int index) const override;
    void tabInserted(int index) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drag_clear();

    bool m_drag = false;
    int m_first_limit = 0;
    int m_last_limit = 0;
    int m_left_offset = 0;
    int m_right_offset = 0;
    int m_start_index = -1;
};
