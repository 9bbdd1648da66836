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
    // The caption is the request's text; the order is the context's.
    AttributeTitle(const EditorRequest &request, const PanelContext &context,
                   QWidget *parent = nullptr);
    ~AttributeTitle() override;

    bool bind(const EditorRequest &request, const PanelContext &context) override;
    // The order button matching the order state.
    static QString checked_button(const OrderState &state);

    std::unique_ptr<Ui::Title> ui;
};
