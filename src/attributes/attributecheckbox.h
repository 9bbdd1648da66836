#pragma once

#include "attributeeditor.h"

#include "host/attributedatas.h"

#include <memory>

namespace Ui {
class AttributeCheckbox;
}

// The row of a yes/no attribute: "1" checked, "0" unchecked. Any other stored text shows an
// unchecked box and stays as it is until the user clicks.
class AttributeCheckbox : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's value cell and definition.
    AttributeCheckbox(const EditorRequest &request, const PanelContext &context,
                      QWidget *parent = nullptr);
    ~AttributeCheckbox() override;

    bool bind(const EditorRequest &request, const PanelContext &context) override;
    void loading() override { checkbox_loading(); }
    QList<QWidget *> watched_controls() const override;
    void checkbox_loading();

    QStandardItem *qs_value = nullptr;
    std::unique_ptr<Ui::AttributeCheckbox> ui;

public slots:
    bool checkbox_update();
};
