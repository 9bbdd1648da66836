#pragma once

#include "modelstabbar.h"

#include <QTabWidget>

// The models window's tab widget, which shows the models on their own tab bar.
class ModelsTabWidget : public QTabWidget
{
public:
    explicit ModelsTabWidget(QWidget *parent = nullptr)
        : QTabWidget(parent), m_bar(new ModelsTabBar())
    {
        setTabBar(m_bar);
    }

    ModelsTabBar *models_bar() const { return m_bar; }

private:
    ModelsTabBar *m_bar;
};
