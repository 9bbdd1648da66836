#pragma once

#include <QString>
#include <QStringList>

class AttributeEditorFactory;
class QStandardItem;

// Registers the editors of the attribute panel: number and text line, multi-line text, choice
// list, check box, date, folder name and element title.
void register_value_editors(AttributeEditorFactory &factory);

// The titles of every material below `root`, in upper case.
QStringList material_names_upper(const QStandardItem *root);
