#pragma once

#include <QSize>

class QComboBox;
class QStandardItemModel;

// Shows one of the host's lists (first column the index, second the text) in an editable combo
// box: the list's text column, nothing typed ever entering the shared list, and a completion
// popup that keeps the entries containing what is typed, whatever the case, its icons of
// `popup_icons` when given. The lists grow with the values a catalog holds, so nothing here
// measures or walks every entry until the user types in the field.
void show_long_list(QComboBox *combo, QStandardItemModel *list, const QSize &popup_icons = {});
