/*
 * Builds the record of changed attribute values on one element; an empty tooltip makes the base
 * show the name instead.
 */
#include "actionmodifyattribute.h"

#include "foundation/elementkinds.h"

ActionModifyAttribute::ActionModifyAttribute(const QString &name, const QString &tooltip,
                                             const QString &guid_parent,
                                             const QList<AttributeModifyData> &attribute_data)
    : ActionInfo(name, attribute_icon, tooltip), guid_parent(guid_parent),
      attribute_data(attribute_data)
{
}
