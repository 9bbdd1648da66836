#pragma once

#include "roompicker.h"

#include <memory>

namespace Ui {
class Attribute232;
}

// Picker of room attribute 232: a list of the three codes with their explanations.
class WidgetAttribute232 : public RoomPicker
{
    Q_OBJECT

public:
    explicit WidgetAttribute232(QWidget *parent_current);
    ~WidgetAttribute232() override;

    void personnaliser() override;
    // The code at the current row, in the interface language only: nothing when that language
    // has no complete list.
    void enregistrer() override;

    std::unique_ptr<Ui::Attribute232> ui;
    QStringList translation_list;
};
