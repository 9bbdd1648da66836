#pragma once

#include "actioninfo.h"
#include "attributedata.h"

#include <QList>

// Attribute rows added to or deleted from one element: one row, or a whole group.
class ActionAttributeRows : public ActionInfo
{
public:
    QString guid_parent;
    QList<AttributeData> attribute_data;

protected:
    ActionAttributeRows(const QString &name, const QString &icon_path, const QString &guid_parent,
                        const QList<AttributeData> &attribute_data);
};
