#pragma once

#include <QString>
#include <QStringList>

class AttributeEditorFactory;
class QStandardItem;

// Registers the editors of the attribute panel: number and text line, multi-line text, choice
// list, check box, date, folder name and element title.
void register_value_editors(AttributeEditorFactory &factory);

// Writes the description into every link below `root` that names the material (names compared
// without regard to case, as material names are unique that way). Returns the links written.
// The titles of every material below `root`, in upper case.
QStringList material_names_upper(const QStandardItem *root);
// Gives the new title to every link below `root` whose text is exactly the old one. Returns the
// links renamed.
int links_rename(QStandardItem *root, const QString &old_title, const QString &new_title);

int links_description_set(QStandardItem *root, const QString &material_name,
                          const QString &description);
