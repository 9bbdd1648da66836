#pragma once

#include <QString>

class AttributeEditorFactory;
class QStandardItem;

// Registers the value editors of the attribute panel: number and text line, multi-line text,
// choice list, check box and date.
void register_value_editors(AttributeEditorFactory &factory);

// Writes the description into every link below `root` that names the material (names compared
// without regard to case, as material names are unique that way). Returns the links written.
int links_description_set(QStandardItem *root, const QString &material_name,
                          const QString &description);
