#pragma once

#include "host/attributedatas.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class QListWidgetItem;
class QStandardItem;
class QStandardItemModel;

// The editor of each row kind of the attribute panel.
enum class EditorKind
{
    name, // folder name (one or several folders)
    link, // a link's target preview
    code, // a material's or component's name
    line, // whole or decimal number
    text, // growing text, the description 207 included
    formula,
    combo,
    checkbox,
    date,
    texture, // 335
    layer,   // group 141
    filling, // group 118
    room,    // group 231
    unknown, // a number the host does not define
    title    // "Attributs additionnels" and the order switch
};

// What the panel hands to an editor maker: the tree's own cells and the definition. Only the
// fields of the row's kind are set.
struct EditorRequest
{
    EditorKind kind = EditorKind::line;
    QString number;
    // The owning element; for the name, code and group rows the element edited.
    QStandardItem *element = nullptr;
    QModelIndex element_index;
    QStandardItem *value = nullptr;       // column 0 of the attribute row
    QStandardItem *index = nullptr;       // column 1: a choice list's index
    QStandardItem *description = nullptr; // 207: the element row's own description cell
    AttributeDatasPtr definition;
    bool is_material = false;
    // Code row.
    QStringList forbidden_names;
    bool material_linked = false;
    // Name row of several folders.
    QList<QStandardItem *> selection;
    // Group rows: member number -> row among the element's children.
    QMap<QString, int> members;
    // Title caption, unknown value.
    QString text;
    // Link row: the preview model (owned by the editor) and the link's place.
    QStandardItemModel *link_model = nullptr;
    QModelIndex link_parent;
    int link_row = -1;
    QString link_title;
    // Formula row: the formula-error search is on.
    bool search_error_active = false;
    QListWidgetItem *list_item = nullptr;

    // Points `value`, and `index` when given, at the element's cells of a group member; false,
    // nothing changed, when the element lacks the member.
    bool member_cells(const QString &number, QStandardItem **value, QStandardItem **index) const;
};
