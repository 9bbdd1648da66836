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
    AttributeUnknown(const AttributeDatasPtr &attribute_obj, const QString &value,
                     QWidget *parent = nullptr);
    ~AttributeUnknown() override;

    QList<QWidget *> watched_controls() const override;
    // Shows another row, as a new one made for it would.
    void rebind(const AttributeDatasPtr &attribute_obj, const QString &value);

    std::unique_ptr<Ui::AttributeUnknown> ui;

private:
    void bind(const AttributeDatasPtr &attribute_obj, const QString &value);
};
