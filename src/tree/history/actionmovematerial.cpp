/*
 * Builds the record of materials gathered into a new folder, as three guids; its held row starts
 * out empty.
 */
#include "actionmovematerial.h"

#include "foundation/icons.h"

ActionMoveMaterial::ActionMoveMaterial(const QString &name, const QString &guid_parent,
                                       const QString &guid_new_folder, const QString &guid_material)
    : ActionInfo(name, merge_icon), guid_parent(guid_parent), guid_new_folder(guid_new_folder),
      guid_material(guid_material)
{
}
