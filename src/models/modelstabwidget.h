#pragma once

#include "modelstabbar.h"

#include "foundation/ui/tabstorewidget.h"

// The models window's tab widget, which shows the models on their own tab bar.
class ModelsTabWidget : public TabStoreWidget
{
public:
    explicit ModelsTabWidget(QWidget *parent = nullptr) : TabStoreWidget({2, true, false}, parent)
    {
    }

    ModelsTabBar *models_bar() const { return store_bar(); }
};
