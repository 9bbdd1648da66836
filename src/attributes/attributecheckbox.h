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
    AttributeCheckbox(QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj,
                      QWidget *parent = nullptr);
    ~AttributeCheckbox() override;

    void loading() override { checkbox_loading(); }
    QList<QWidget *> watched_controls() const override;
    void checkbox_loading();
    // Shows another row, as a new editor made for it would.
    void rebind(QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj);

    QStandardItem *qs_value = nullptr;
    std::unique_ptr<Ui::AttributeCheckbox> ui;

public slots:
    bool checkbox_update();

private:
    void bind(QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj);
};
