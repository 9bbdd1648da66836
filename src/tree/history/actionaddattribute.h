#pragma once

#include "actioninfo.h"
#include "attributedata.h"

#include <QList>

// Attribute rows added to an element: one, or a whole group.
class ActionAddAttribute : public ActionInfo
{
public:
    static inline const QString code = QStringLiteral("add_attribute");

    ActionAddAttribute(const QString &name, const QString &guid_parent,
                       const QList<AttributeData> &attribute_data);

    QString guid_parent;
    QList<AttributeData> attribute_data;
};
