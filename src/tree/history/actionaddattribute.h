#pragma once

#include "actionattributerows.h"

// Attribute rows added.
class ActionAddAttribute : public ActionAttributeRows
{
public:
    static inline const QString code = QStringLiteral("add_attribute");

    ActionAddAttribute(const QString &name, const QString &guid_parent,
                       const QList<AttributeData> &attribute_data);
};
