#pragma once

#include "attributeeditor.h"

#include "host/attributedatas.h"

#include <memory>

namespace Ui {
class AttributeUnknown;
}

// The row of an attribute whose number the catalog's host version does not define: number,
// name, a warning sign and the value in a disabled box. It never writes the catalog.
class AttributeUnknown : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's definition, and its text as the value.
    AttributeUnknown(const EditorRequest &request, const PanelContext &context,
                     QWidget *parent = nullptr);
    AttributeUnknown(const AttributeDatasPtr &attribute_obj, const QString &value,
                     QWidget *parent = nullptr);
    ~AttributeUnknown() override;

    bool bind(const EditorRequest &request, const PanelContext &context) override;
    QList<QWidget *> watched_controls() const override;

    std::unique_ptr<Ui::AttributeUnknown> ui;
};
