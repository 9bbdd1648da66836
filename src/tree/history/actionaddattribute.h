/*
 * Adds no data to its base; the separate class is what identifies an addition.
 */
#pragma once

#include "actionattributerows.h"

// Attribute rows added.
class ActionAddAttribute : public ActionAttributeRows
{
public:
    ActionAddAttribute(const QString &name, const QString &guid_parent,
                       const QList<AttributeData> &attribute_data);
};
