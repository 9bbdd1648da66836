#include "longlistcombo.h"

#include "looks.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

constexpr int text_column = 1;

} // namespace

QCompleter *show_long_list(QComboBox *combo, QStandardItemModel *list)
{
    combobox_for_long_list(combo);
    // The column first: set after the model, it makes the combo box's own completer and list
    // walk every entry.
    combo->setModelColumn(text_column);
    combo->setModel(list);
    combo->setInsertPolicy(QComboBox::NoInsert);

    auto *filter = new QSortFilterProxyModel(combo);
    filter->setSourceModel(list);
    filter->setFilterKeyColumn(text_column);
    filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto *completer = new QCompleter(filter, combo);
    completer->setCompletionColumn(text_column);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    combo->setCompleter(completer);
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, filter,
                     &QSortFilterProxyModel::setFilterFixedString);
    return completer;
}
