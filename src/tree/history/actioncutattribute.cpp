/*
 * Builds the record of attribute rows cut from one element and pasted into another, naming both
 * elements by guid and showing the delete icon.
 */
#include "actioncutattribute.h"

#include "foundation/icons.h"

ActionCutAttribute::ActionCutAttribute(const QString &name, const QString &guid_parent_original,
                                       const QString &guid_parent_select,
                                       const QList<AttributeCutData> &attribute_data)
    : ActionInfo(name, delete_icon), guid_parent_original(guid_parent_original),
      guid_parent_select(guid_parent_select), attribute_data(attribute_data)
{
}
