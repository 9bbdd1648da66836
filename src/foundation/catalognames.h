#pragma once

#include "nameregistry.h"

// The name registries of one catalog, held by its tree (CatalogModel::catalog_names) and reached
// through it, so that two catalogs never share them. Filled by the reader that builds the tree
// and kept in step by every add, paste, rename and delete of materials and links.
struct CatalogNames
{
    // The names of the catalog's materials.
    NameRegistry material_list;
    // The same in upper case: material names are unique regardless of case.
    NameRegistry material_upper_list;
    // The target material of every link, one entry per link.
    NameRegistry link_list;
    // The upper-case name of the material holding each link.
    NameRegistry material_with_link_list;

    // Empties the four registries in place.
    void clear();
};
