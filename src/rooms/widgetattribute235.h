#pragma once

#include "roompicker.h"

#include <memory>

namespace Ui {
class Attribute235;
}

// Picker of room attribute 235: checkable buttons over the explanatory picture of the
// interface language.
class WidgetAttribute235 : public RoomPicker
{
    Q_OBJECT

public:
    explicit WidgetAttribute235(QWidget *widget_piece);
    ~WidgetAttribute235() override;

    void personnaliser() override;
    void enregistrer() override;

    std::unique_ptr<Ui::Attribute235> ui;
    QStringList translation_list;
};
