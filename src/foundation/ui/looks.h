#pragma once

#include <QPalette>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;

// The shared looks of dialogs, lists, trees and combo boxes. Each routine changes the widget
// in place; those that build a palette also return it.

// Push buttons of every dialog and popup.
inline const QString common_button_style = QStringLiteral(
    "QPushButton { border: 1px solid #8f8f91; border-radius: 5px; background-color: #E8F0F8;"
    " font-size: 9pt; }"
    "QPushButton:hover { background-color: #BAD0E7; }"
    "QPushButton:pressed { background-color: #AFC5DD; }"
    "QPushButton:flat { border: none; background-color: transparent; }");
// Check boxes drawn with the program's images.
inline const QString checkbox_style = QStringLiteral(
    "QCheckBox::indicator { width: 17px; height: 17px; }"
    "QCheckBox::indicator:unchecked { image: url(:/Images/checkbox_off.png); }"
    "QCheckBox::indicator:unchecked:hover { image: url(:/Images/checkbox_off_hover.png); }"
    "QCheckBox::indicator:checked { image: url(:/Images/checkbox_on.png); }"
    "QCheckBox::indicator:checked:hover { image: url(:/Images/checkbox_on_hover.png); }"
    "QCheckBox::indicator:disabled { image: url(:/Images/checkbox_disabled.png); }");

// The selection keeps its focused colours when the widget loses focus; list font size.
QPalette changer_selection_apparence(QWidget *widget);
// Selection #BAD0E7 focused or not, selected text black when focused.
QPalette changer_apparence_selection(QWidget *widget);
void changer_police(QWidget *widget, int point_size);
void get_look_tableview(QWidget *widget);
void get_look_treeview(QWidget *widget);
// The combo box, its drop-down list and its edit line.
void get_look_combobox(QComboBox *combo);
// A combo box over one of the host's lists, which grow with the values a catalog holds (tens of
// thousands of entries): neither its size nor its drop-down's layout measures every entry. The
// field takes the width its layout gives it.
void combobox_for_long_list(QComboBox *combo);
// Dark blue focus highlight.
QPalette set_appearance_button(QWidget *widget);

// Gives `widget` the style sheet `style` unless it has it already: a style sheet set again, even
// the same, is parsed and the widget polished anew, which the panel's rows would pay at every
// binding and every key typed.
void style_sheet_set(QWidget *widget, const QString &style);
// The coloured badge of an attribute number: user, import, unknown or host attribute.
void set_appearance_number(QLabel *label);
// Shows `text` in a label of bounded width: cut with an ellipsis when it does not fit, the
// whole text then in the label's tooltip.
void set_text_fitted(QLabel *label, const QString &text);
// The value-type button of an attribute: "123", "0,0" or "ABC" by its editor kind.
void set_appearence_type(QAbstractButton *button, const QString &editor_kind);
