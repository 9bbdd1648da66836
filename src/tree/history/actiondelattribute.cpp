/*
 * Builds the record of deleted attribute rows, passing the delete icon to the shared base.
 */
#include "actiondelattribute.h"

#include "foundation/icons.h"

ActionDelAttribute::ActionDelAttribute(const QString &name, const QString &guid_parent,
                                       const QList<AttributeData> &attribute_data)
    : ActionAttributeRows(name, delete_icon, guid_parent, attribute_data)
{
}
