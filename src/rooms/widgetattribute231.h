#pragma once

#include "roompicker.h"

#include <memory>

namespace Ui {
class Attribute231;
}

// Picker of room attribute 231 (enclosed or not): buttons over the rooms of a house section.
class WidgetAttribute231 : public RoomPicker
{
    Q_OBJECT

public:
    explicit WidgetAttribute231(QWidget *widget_piece);
    ~WidgetAttribute231() override;

    void personnaliser() override;
    void enregistrer() override;

    std::unique_ptr<Ui::Attribute231> ui;
    QStringList translation_list;
};
