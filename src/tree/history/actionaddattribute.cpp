/*
 * Builds the record of added attribute rows, passing the add icon to the shared base.
 */
#include "actionaddattribute.h"

#include "foundation/icons.h"

ActionAddAttribute::ActionAddAttribute(const QString &name, const QString &guid_parent,
                                       const QList<AttributeData> &attribute_data)
    : ActionAttributeRows(name, attribute_add_icon, guid_parent, attribute_data)
{
}
