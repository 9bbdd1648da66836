/*
 * Resets the four name registries together, so that none keeps names the others have lost.
 */
#include "catalognames.h"

void CatalogNames::clear()
{
    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
}
