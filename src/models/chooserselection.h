#pragma once

#include <QStringList>

// Rules of the attribute chooser that need no window.

// The numbers to hand over for the rows picked, top to bottom. A number the caller's target
// already holds (`present`) is left out. A member of the layer group brings the members of its
// group that are neither handed over yet nor present; a member of the filling or the room group
// brings every member of its group not handed over yet, present or not, since those editors
// rewrite their whole group. Each group comes in its fixed order.
QStringList attribute_result_list(const QStringList &selected, const QStringList &present);

// The majority rule of a favourite toggle: among the group texts of the selected rows, true when
// more of them hold the favourite's name than not. A tie and an empty selection give false, the
// adding state.
bool favorite_majority(const QStringList &group_texts, const QString &favorite_name);

// Attribute numbers sorted by their value; texts that are no number go last, in their order.
QStringList sorted_by_number(QStringList numbers);
