/*
 * Adds no data to its base; the separate class is what identifies a deletion.
 */
#pragma once

#include "actionattributerows.h"

// Attribute rows deleted.
class ActionDelAttribute : public ActionAttributeRows
{
public:
    ActionDelAttribute(const QString &name, const QString &guid_parent,
                       const QList<AttributeData> &attribute_data);
};
