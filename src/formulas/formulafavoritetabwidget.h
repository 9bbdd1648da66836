#pragma once

#include "formulafavoritetabbar.h"

#include "foundation/ui/tabstorewidget.h"

// The manager's tab widget, which shows its families on their own tab bar.
class FormulaFavoriteTabWidget : public TabStoreWidget
{
public:
    explicit FormulaFavoriteTabWidget(QWidget *parent = nullptr)
        : TabStoreWidget({0, true, true}, parent)
    {
    }
};
