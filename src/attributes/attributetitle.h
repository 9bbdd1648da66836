#pragma once

#include "attributeeditor.h"
#include "panelorder.h"

#include <memory>

namespace Ui {
class Title;
}

// The panel row "Attributs additionnels" between the description and the other attributes:
// the add-attribute button and the order switch. It changes no cell; the panel connects its
// buttons to the action bar, which keeps the order and rebuilds the panel.
class AttributeTitle : public AttributeEditor
{
    Q_OBJECT

public:
    AttributeTitle(const OrderState &state, const QString &title, QWidget *parent = nullptr);
    ~AttributeTitle() override;

    // Shows another caption and order, as a new row made for them would.
    void rebind(const OrderState &state, const QString &title);
    // The order button matching the order state.
    static QString checked_button(const OrderState &state);

    std::unique_ptr<Ui::Title> ui;

private:
    void bind(const OrderState &state, const QString &title);
};
