#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// Vocabulary of host attributes: the tags of the host's attribute definitions, the value and
// editor kinds, and the attribute numbers with fixed roles. Numbers are always handled as text.

// Tags read from the host's attribute definitions.
inline const QString code_xml_number = QStringLiteral("Ifnr");
inline const QString code_xml_text = QStringLiteral("Text");
inline const QString code_xml_datatype = QStringLiteral("Datatype");
inline const QString code_xml_group = QStringLiteral("Group");
inline const QString code_xml_modify = QStringLiteral("Modify");
inline const QString code_xml_visible = QStringLiteral("Visible");
inline const QString code_xml_uid = QStringLiteral("Uid");
inline const QString code_xml_min = QStringLiteral("MinValue");
inline const QString code_xml_max = QStringLiteral("MaxValue");
// Data type letters accepted in a definition.
inline const QStringList datatype_valid = {QStringLiteral("C"), QStringLiteral("D"),
                                           QStringLiteral("E"), QStringLiteral("I"),
                                           QStringLiteral("R")};

// Value kinds of an attribute definition: French texts, translated where shown (context
// "main_datas").
inline const QString code_attr_str = QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "Texte"));
inline const QString code_attr_int =
    QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "Nombre entier"));
inline const QString code_attr_float =
    QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "Nombre décimal"));
inline const QString code_attr_date = QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "Date"));
inline const QString code_attr_chk = QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "CheckBox"));
inline const QString code_attr_combo_str_edit =
    QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "ComboBox éditable - Texte"));
inline const QString code_attr_combo_float_edit =
    QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "ComboBox éditable - Nombre décimal"));
inline const QString code_attr_combo_int_edit =
    QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "ComboBox éditable - Nombre entier"));
inline const QString code_attr_combo_int =
    QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "ComboBox non modifiable - Nombre entier"));
inline const QString code_attr_formula_str =
    QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "Texte - Formule"));
inline const QString code_attr_formula_int =
    QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "Nombre entier - Formule"));
inline const QString code_attr_formula_float =
    QStringLiteral(QT_TRANSLATE_NOOP("main_datas", "Nombre décimal - Formule"));
inline const QStringList code_attr_formula_list = {code_attr_formula_str, code_attr_formula_int,
                                                   code_attr_formula_float};

// Editor kinds, stored under type_role on the rows of the attribute panel.
inline const QString type_nom = QStringLiteral("Nom");   // the element's name (code attribute)
inline const QString type_lien = QStringLiteral("Lien"); // a link's target
inline const QString type_code = QStringLiteral("Code");
inline const QString type_ligne = QStringLiteral("Ligne"); // one-line text or number field
inline const QString type_formule = QStringLiteral("Formule");
inline const QString type_combo = QStringLiteral("Combo");
inline const QString type_checkbox = QStringLiteral("Checkbox");
inline const QString type_date = QStringLiteral("Date");
inline const QString type_texture = QStringLiteral("Texture");
inline const QString type_layer = QStringLiteral("Layer");
inline const QString type_fill = QStringLiteral("Remplissage");
inline const QString type_room = QStringLiteral("Piece");
// An attribute the host does not define; also the value of attribute_unknown_role.
inline const QString type_unknown = QStringLiteral("Unknown");
inline const QString type_title = QStringLiteral("title");

// An attribute number with its default value.
struct AttributeValue
{
    QStringView number;
    QStringView value;
};

// Base attributes: description, then 110, 120, unit and 209.
inline constexpr std::array<AttributeValue, 5> attribute_value_base = {
    {{u"207", u""}, {u"110", u"100"}, {u"120", u"1"}, {u"202", u"1"}, {u"209", u"0"}}};

// The attribute groups, always added, pasted and shown as one block: the first number names
// the block's editor row, the last one closes the block when rows are added in order.
inline constexpr std::array<AttributeValue, 5> attribute_val_layer = {
    {{u"141", u"0"}, {u"349", u"0"}, {u"346", u"1"}, {u"345", u"1"}, {u"347", u"1"}}};
inline constexpr std::array<AttributeValue, 4> attribute_val_fill = {
    {{u"118", u"0"}, {u"111", u"0"}, {u"252", u"-1"}, {u"336", u""}}};
inline constexpr std::array<AttributeValue, 6> attribute_val_room = {{{u"231", u"R"},
                                                                      {u"235", u"SU"},
                                                                      {u"232", u"N"},
                                                                      {u"266", u"1,000"},
                                                                      {u"233", u"0"},
                                                                      {u"264", u"1,000"}}};
inline const QString attribute_val_layer_first = QStringLiteral("141");
inline const QString attribute_val_layer_last = QStringLiteral("347");
inline const QString attribute_val_fill_first = QStringLiteral("118");
inline const QString attribute_val_fill_last = QStringLiteral("336");
inline const QString attribute_val_room_first = QStringLiteral("231");
inline const QString attribute_val_room_last = QStringLiteral("264");

// The numbers of a table, in table order.
template <std::size_t N> QStringList attribute_numbers(const std::array<AttributeValue, N> &table)
{
    QStringList numbers;
    for (const AttributeValue &entry : table)
        numbers.append(entry.number.toString());
    return numbers;
}

// The default value of a number in a table; a null text when the table lacks the number.
template <std::size_t N>
QString attribute_default_value(const std::array<AttributeValue, N> &table, const QString &number)
{
    for (const AttributeValue &entry : table) {
        if (entry.number == number)
            return entry.value.toString();
    }
    return QString();
}

// The numbers that always lead the display order: 207, then the layer, filling and room groups.
extern const QStringList attributes_order_list;
// Attributes the catalog writer leaves out when their value is empty.
inline const QStringList attributes_with_no_val_no_save_list = {
    QStringLiteral("207"), QStringLiteral("252"), QStringLiteral("111"), QStringLiteral("336"),
    QStringLiteral("346"), QStringLiteral("345"), QStringLiteral("347")};
// Attributes whose value is a formula.
inline const QSet<QString> formula_attributes_set = {QStringLiteral("76"), QStringLiteral("96"),
                                                     QStringLiteral("180"), QStringLiteral("267")};
