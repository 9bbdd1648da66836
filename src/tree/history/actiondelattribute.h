#pragma once

#include "actioninfo.h"
#include "attributedata.h"

#include <QList>

// Attribute rows deleted from an element: one, or a whole group.
class ActionDelAttribute : public ActionInfo
{
public:
    static inline const QString code = QStringLiteral("del_attribute");

    ActionDelAttribute(const QString &name, const QString &guid_parent,
                       const QList<AttributeData> &attribute_data);

    QString guid_parent;
    QList<AttributeData> attribute_data;
};
