#include "catalognames.h"

NameRegistry material_list;
NameRegistry material_upper_list;
NameRegistry link_list;
NameRegistry material_with_link_list;

void clear_catalog_names()
{
    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
}
