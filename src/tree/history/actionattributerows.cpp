/*
 * Stores the parent's guid and a copy of the attribute list, and leaves the icon to the derived
 * record.
 */
#include "actionattributerows.h"

ActionAttributeRows::ActionAttributeRows(const QString &name, const QString &icon_path,
                                         const QString &guid_parent,
                                         const QList<AttributeData> &attribute_data)
    : ActionInfo(name, icon_path), guid_parent(guid_parent), attribute_data(attribute_data)
{
}
