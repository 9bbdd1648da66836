/*
 * Describes a move of attribute rows with one record that names two elements, where the add and
 * delete records name a single parent.
 */
#pragma once

#include "actioninfo.h"
#include "attributecutdata.h"

#include <QList>

// Attribute rows moved by cut and paste.
class ActionCutAttribute : public ActionInfo
{
public:
    ActionCutAttribute(const QString &name, const QString &guid_parent_original,
                       const QString &guid_parent_select,
                       const QList<AttributeCutData> &attribute_data);

    // Elements are referred to by guid rather than by pointer, so the record does not depend on a
    // cell's address.
    QString guid_parent_original;
    QString guid_parent_select;
    QList<AttributeCutData> attribute_data;
};
