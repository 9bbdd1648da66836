#include "catalognames.h"

QStringList material_list;
QStringList material_upper_list;
QStringList link_list;
QStringList material_with_link_list;

void clear_catalog_names()
{
    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
}
