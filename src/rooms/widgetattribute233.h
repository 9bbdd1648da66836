#pragma once

#include "roompicker.h"

#include <memory>

namespace Ui {
class Attribute233;
}

// Picker of room attribute 233: checkable buttons over the explanatory picture of the
// interface language.
class WidgetAttribute233 : public RoomPicker
{
    Q_OBJECT

public:
    explicit WidgetAttribute233(QWidget *widget_piece);
    ~WidgetAttribute233() override;

    void personnaliser() override;
    void enregistrer() override;

    std::unique_ptr<Ui::Attribute233> ui;
    QStringList translation_list;
};
