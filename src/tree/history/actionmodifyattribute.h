/*
 * Describes value changes on a single element; its caller supplies the tooltip, unlike the other
 * attribute records.
 */
#pragma once

#include "actioninfo.h"
#include "attributemodifydata.h"

#include <QList>

// Attribute values changed on one element.
class ActionModifyAttribute : public ActionInfo
{
public:
    ActionModifyAttribute(const QString &name, const QString &tooltip, const QString &guid_parent,
                          const QList<AttributeModifyData> &attribute_data);

    // The element whose attributes changed, found again by guid at replay.
    QString guid_parent;
    QList<AttributeModifyData> attribute_data;
};
