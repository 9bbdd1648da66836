#pragma once

#include "actioninfo.h"
#include "attributecutdata.h"

#include <QList>

// Attribute rows moved by cut and paste. It carries a deletion's kind code; replays tell it
// apart by its class.
class ActionCutAttribute : public ActionInfo
{
public:
    static inline const QString code = QStringLiteral("del_attribute");

    ActionCutAttribute(const QString &name, const QString &guid_parent_original,
                       const QString &guid_parent_select,
                       const QList<AttributeCutData> &attribute_data);

    QString guid_parent_original;
    QString guid_parent_select;
    QList<AttributeCutData> attribute_data;
};
