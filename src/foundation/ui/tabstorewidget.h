#pragma once

#include "tabstorebar.h"

#include <QTabWidget>

// A tab widget that shows its pages on a TabStoreBar of the given shape.
class TabStoreWidget : public QTabWidget
{
public:
    explicit TabStoreWidget(TabStoreBar::Shape shape, QWidget *parent = nullptr)
        : QTabWidget(parent), m_bar(new TabStoreBar(shape))
    {
        setTabBar(m_bar);
    }

    TabStoreBar *store_bar() const { return m_bar; }

private:
    TabStoreBar *m_bar;
};
