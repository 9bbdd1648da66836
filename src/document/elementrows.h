#pragma once

class QStandardItem;

// The first of the element rows under `parent` (its row count when there is none). An
// element's attribute rows lead and its components and links follow them, so the walks over a
// big tree's elements start there instead of testing every attribute row.
int first_element_row(const QStandardItem *parent);

// Folders, materials and components: the elements that carry attribute rows (a link has none).
bool is_attribute_owner(const QStandardItem *item);
