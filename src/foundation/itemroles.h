#pragma once

#include <Qt>

// Data roles and column numbers shared by the catalog trees, the attribute panel and the
// host-data models.

// Element kind code of a catalog cell; editor kind on the rows of the attribute panel.
constexpr int type_role = Qt::UserRole + 1;
// The cell's own guid (a UUID made when the cell is built, never stored in a file).
constexpr int guid_role = Qt::UserRole + 2;
// Message of the formula check on formula attribute values; empty when the formula is correct.
constexpr int formule_ok_role = Qt::UserRole + 3;
// "Unknown" on attribute values whose number the host does not define.
constexpr int attribute_unknown_role = Qt::UserRole + 4;
// True on a room value (231, 232, 233, 235) that its file gave as a position in the room's code
// list: the file gets the position of the value back.
constexpr int room_index_form_role = Qt::UserRole + 5;
// Attribute number of a panel row or library item; shares guid_role's value but never appears
// on catalog cells.
constexpr int user_data_number = Qt::UserRole + 2;

// Catalog tree rows.
constexpr int col_cat_value = 0;  // an element's name or an attribute's value
constexpr int col_cat_desc = 1;   // an element's description
constexpr int col_cat_index = 1;  // on an attribute row: index of the chosen choice-list entry
constexpr int col_cat_number = 2; // attribute number; the code attribute's on an element row
constexpr int col_cat_count = 3;  // cells per row

// Model of the host's attribute definitions.
constexpr int col_attr_number = 0;
constexpr int col_attr_name = 1;
constexpr int col_attr_datatype = 2;
constexpr int col_attr_group = 3;

// Model of a choice list.
constexpr int col_enum_index = 0;
constexpr int col_enum_value = 1;

// Model of the favourite formulas.
constexpr int col_favoris_formule_titre = 0;
constexpr int col_favoris_formule_formule = 1;
constexpr int col_favoris_formule_famille = 2; // the tab the formula belongs to
