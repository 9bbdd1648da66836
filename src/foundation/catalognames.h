#pragma once

#include "nameregistry.h"

// Name registries of the open catalog, shared by the document, the action bar and the reader.
// Emptied when a catalog starts loading, filled by the reader and kept in step by every add,
// paste, rename and delete of materials and links.

// The names of the catalog's materials.
extern NameRegistry material_list;
// The same in upper case: material names are unique regardless of case.
extern NameRegistry material_upper_list;
// The target material of every link, one entry per link.
extern NameRegistry link_list;
// The upper-case name of the material holding each link.
extern NameRegistry material_with_link_list;

// Empties the four registries in place.
void clear_catalog_names();
