#pragma once

#include "formulafavoritetabbar.h"

#include <QTabWidget>

// The manager's tab widget, which shows its families on their own tab bar.
class FormulaFavoriteTabWidget : public QTabWidget
{
public:
    explicit FormulaFavoriteTabWidget(QWidget *parent = nullptr)
        : QTabWidget(parent), m_bar(new FormulaFavoriteTabBar())
    {
        setTabBar(m_bar);
    }

    FormulaFavoriteTabBar *favorite_bar() const { return m_bar; }

private:
    FormulaFavoriteTabBar *m_bar;
};
