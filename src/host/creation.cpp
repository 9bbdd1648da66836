/*
 * Builds the three-cell rows of a catalog tree, for elements and for attributes, and reshapes each
 * attribute value by the definition of its number. The element methods pass a new item to
 * element_line, which hangs the description row made by attribute_line under it. attribute_line
 * sends formulas to formula_line and choices to choice_line and finishes the other values itself.
 * The two caches filled on the way hold results, not cells, so each call returns new items that
 * belong to the caller until a parent or model takes them. A number without a definition passes
 * through unchanged, so the host definitions have to be loaded first.
 */
#include "creation.h"

#include "formulaservices.h"
#include "foundation/choiceindex.h"
#include "tarvelodatas.h"
#include "unitlist.h"

#include "tree/attribute.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/link.h"
#include "tree/material.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/formats.h"
#include "foundation/formulatables.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"

#include <QBrush>
#include <QFont>
#include <QStandardItemModel>

namespace {

const QString no_index = QStringLiteral("-1");
const QString number_111 = QStringLiteral("111");
const QString number_141 = QStringLiteral("141");
const QString number_202 = QStringLiteral("202");
const QString number_207 = QStringLiteral("207");
const QString number_335 = QStringLiteral("335");
const QString combo_marker = QStringLiteral("ComboBox");
const QString missing_prefix = QStringLiteral("??_");
const QString unknown_code = QStringLiteral("???");
// Background of a value added to an editable list because the list lacked it.
const QColor added_value_color(255, 127, 39);
constexpr int layer_code_column = 2;
constexpr int layer_font_size = 10;

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hierarchy"), QStringLiteral("Creation"), function, detail});
}

// An invalid or non-convertible value returns false and leaves the text untouched. A null or empty
// QString still counts as a text and passes.
bool to_text(const QVariant &value, QString &text)
{
    // The readers pass texts: no conversion for them.
    if (value.userType() == QMetaType::QString) {
        text = *static_cast<const QString *>(value.constData());
        return true;
    }
    if (!value.isValid() || !value.canConvert<QString>())
        return false;
    text = value.toString();
    return true;
}

CatalogRow attribute_row(Attribute *attribute, const QString &index, const QString &number)
{
    return {attribute, new Info(index), new Info(number)};
}

CatalogRow plain_row(const QString &value, const QString &index, const QString &number)
{
    return attribute_row(new Attribute(value), index, number);
}

// A whole number written with blanks or leading zeros, in plain decimal form.
QString plain_whole_number(const QString &value)
{
    // " 007" gives "7". Text that is no whole number, or one beyond 64 bits, fails the conversion
    // and comes back as it was.
    bool ok = false;
    const qlonglong number = value.trimmed().toLongLong(&ok);
    return ok ? QString::number(number) : value;
}

} // namespace

// The factor 31 keeps a value equal to its number, such as "7" under "7", from cancelling out in
// the exclusive or. The list enters by address, so the same value in two lists makes two entries.
uint qHash(const Creation::ValueKey &key, uint seed)
{
    // Built per attribute row read: no text is put together for it.
    return qHash(key.value, seed) ^ (qHash(key.number, seed) * 31u) ^
           qHash(quintptr(key.list), seed);
}

// The data object is kept as a bare pointer and read for every attribute row, so it must outlive
// the factory.
Creation::Creation(TarveloDatas *tarvelo_datas, QObject *parent)
    : QObject(parent), m_tarvelo_datas(tarvelo_datas)
{
}

// Translated at each call, whereas a cached choice keeps the text it was resolved with until the
// cache is emptied.
QString Creation::unknown_index() const
{
    return tr("Index non valide !");
}

QString Creation::add_error() const
{
    return tr("Valeur ajoutée -> introuvable ds liste déroulante !");
}

// Value entries are keyed by the address of their list and hold the index found in it. They must
// go when lists are rebuilt, or a new list could be answered with the old indexes.
void Creation::clear_caches()
{
    attributes_datas.clear();
    formula_datas.clear();
}

CatalogRow Creation::folder_line(const QString &value, const QString &description,
                                 const QString &icon_path, bool tooltips)
{
    return element_line(new Folder(value, tooltips, icon_path), description, true);
}

CatalogRow Creation::material_line(const QString &value, const QString &description,
                                   int used_by_links, bool tooltips)
{
    return element_line(new Material(value, used_by_links, tooltips), description, true);
}

CatalogRow Creation::component_line(const QString &value, const QString &description, bool tooltips)
{
    return element_line(new Component(value, tooltips), description, true);
}

CatalogRow Creation::link_line(const QString &value, const QString &description, bool tooltips)
{
    return element_line(new Link(value, tooltips), description, false);
}

// The description is stored twice, in the second cell and as the value of the 207 row under the
// element. The third cell takes the current default code attribute, and both Info cells carry the
// element's kind.
CatalogRow Creation::element_line(CatalogItem *element, const QString &description, bool with_207)
{
    const QString &kind = element->kind_code();
    if (with_207) {
        const CatalogRow row = attribute_line(description, number_207);
        // A refused row has no owner yet, so its cells are deleted here.
        if (!element->appendRow(row))
            qDeleteAll(row);
    }
    return {element, new Info(description, kind), new Info(attribut_default_obj.current, kind)};
}

// Answers from the number alone, before any value is seen, so it is false as soon as some value
// could change: 335 counts although a path without a leading backslash stays as it is.
bool Creation::keeps_value_as_given(const QString &number) const
{
    // The rules of attribute_line below, in the same order.
    const AttributeDatasPtr definition = m_tarvelo_datas->attributes_dict.value(number);
    if (!definition)
        return true;
    if (number == number_111 || number == number_335)
        return false;
    const QString &option = definition->option;
    if (code_attr_formula_list.contains(option) || option == code_attr_float)
        return false;
    return option == type_unknown || !option.contains(combo_marker);
}

// Must give the text of the first cell of attribute_line, so a rule changed there has to change
// here too. A choice that is not cached goes through attribute_line and may be added to its list:
// asking for a text can alter the list.
QString Creation::attribute_text(const QString &value, const QString &number,
                                 QStandardItemModel *enumeration)
{
    // The rules of attribute_line, where they give the text without a row.
    const AttributeDatasPtr definition = m_tarvelo_datas->attributes_dict.value(number);
    if (!definition)
        return value;
    const QString &option = definition->option;
    if (number != number_111 && !code_attr_formula_list.contains(option)) {
        if (number == number_335) {
            if (value.startsWith(QLatin1String("\\\\")))
                return value.mid(2);
            return value.startsWith(QLatin1Char('\\')) ? value.mid(1) : value;
        }
        if (option == code_attr_float)
            return format_float_value(value, m_tarvelo_datas->version_tarvelo_current);
        if (option == type_unknown || !option.contains(combo_marker))
            return value;
        // The key has to match the one choice_line builds, from the value as received and the list
        // really searched, or its entries are not found.
        const auto cached = attributes_datas.constFind(
            {number, value, enumeration != nullptr ? enumeration : definition->enumeration.get()});
        if (cached != attributes_datas.constEnd())
            return cached.value().first;
    }
    // A formula, a filling, a choice not met yet: as its row shows it.
    const CatalogRow row = attribute_line(value, number, enumeration);
    const QString text = row.isEmpty() ? value : row.first()->text();
    // The row entered no model, so its cells are freed here once the text is copied out.
    qDeleteAll(row);
    return text;
}

// The order of the tests matters: a formula option wins even for 335, and type_unknown is settled
// before the option is searched for "ComboBox". Rows made outside choice_line get the index "-1".
CatalogRow Creation::attribute_line(const QVariant &value_data, const QVariant &number_data,
                                    QStandardItemModel *enumeration, bool use_default)
{
    QString value;
    QString number;
    if (!to_text(value_data, value) || !to_text(number_data, number)) {
        log_line(QStringLiteral("attribute_line"),
                 QStringLiteral("error : value or number is no text"));
        return {};
    }
    // Line breaks stay: a value nobody edited is written back as it was read, and the 207 row
    // holds the same text as its element's description cell.

    const AttributeDatasPtr definition = m_tarvelo_datas->attributes_dict.value(number);
    if (!definition)
        return plain_row(value, no_index, number);

    // For 111 an empty text, "0" and "-1" all show as an empty cell. This stands before the
    // default step, so an empty 111 stays empty even with use_default.
    if (number == number_111 &&
        (value.isEmpty() || value == QLatin1String("0") || value == no_index))
        return plain_row(QString(), no_index, number);

    // A missing value takes its default before anything is looked up, so that the caches
    // never serve an empty value for a defaulted one.
    if (use_default && value.isEmpty()) {
        // Only a null base falls back to the definition's value; an empty but non-null one is kept
        // as the default.
        const QString base = attribute_default_value(attribute_value_base, number);
        value = base.isNull() ? definition->value : base;
    }

    const QString &option = definition->option;
    if (code_attr_formula_list.contains(option))
        return formula_line(value, number, definition->user, definition->value);

    if (number == number_335) {
        // Two backslashes are tested before one: "\\srv\a" becomes "srv\a" and "\a" becomes "a".
        // In the other order the first would keep a backslash.
        if (value.startsWith(QLatin1String("\\\\")))
            value.remove(0, 2);
        else if (value.startsWith(QLatin1Char('\\')))
            value.remove(0, 1);
        return plain_row(value, no_index, number);
    }
    if (option == code_attr_float)
        return plain_row(format_float_value(value, m_tarvelo_datas->version_tarvelo_current),
                         no_index, number);
    if (option == type_unknown) {
        // The text stays as given; the role is what tells this cell from a plain value.
        auto *attribute = new Attribute(value);
        attribute->setData(type_unknown, attribute_unknown_role);
        return attribute_row(attribute, no_index, number);
    }
    if (!option.contains(combo_marker))
        return plain_row(value, no_index, number);

    return choice_line(value, number, option,
                       enumeration != nullptr ? enumeration : definition->enumeration.get());
}

// For a user attribute the given value is dropped for the definition's text, with no check and no
// cache entry. Any other formula has its names converted if that is switched on, then its escapes
// undone, and is checked last, so the check judges the text that is shown.
CatalogRow Creation::formula_line(const QString &value, const QString &number, bool user,
                                  const QString &default_value)
{
    FormulasAnalyzed analyzed;
    if (user) {
        // A user attribute's formula is the host's own.
        analyzed.value = default_value;
    } else {
        // The conversion switch is part of the key because the same formula gives another text
        // when names are converted.
        const QPair<bool, QString> key(m_tarvelo_datas->formula_convert_name, value);
        const auto cached = formula_datas.constFind(key);
        if (cached != formula_datas.constEnd()) {
            analyzed = cached.value();
        } else {
            QString text = value;
            if (m_tarvelo_datas->formula_convert_name)
                text = m_tarvelo_datas->formulas->formula_replace_all_name(text);
            // The table is applied backwards, from "to" to "from", one entry after the other, so
            // an entry also sees what earlier ones produced.
            for (const TextReplacement &escape : dict_html)
                text.replace(escape.to.toString(), escape.from.toString());
            analyzed = {text, m_tarvelo_datas->formulas->formula_checking(text)};
            formula_datas.insert(key, analyzed);
        }
    }
    auto *attribute = new Attribute(analyzed.value);
    attribute->setData(analyzed.formula_check, formule_ok_role);
    return attribute_row(attribute, no_index, number);
}

// The key holds the value as received, not as resolved, so the same input is next answered without
// a search or a second append to the list.
CatalogRow Creation::cached_line(const ValueKey &key, const QString &value, const QString &index)
{
    attributes_datas.insert(key, {value, index});
    return plain_row(value, index, key.number);
}

// With code_attr_combo_int the value is read first as an index, otherwise as a display text, and
// the other column is tried second. Take a list of ("0", "Red") and ("1", "Blue"): a fixed "01"
// becomes "1" and gives "Blue" with index "1", while "Green" of the other kind is appended as
// ("2", "Green").
CatalogRow Creation::choice_line(const QString &given, const QString &number, const QString &option,
                                 QStandardItemModel *list)
{
    const ValueKey key{number, given, list};
    const auto cached = attributes_datas.constFind(key);
    if (cached != attributes_datas.constEnd())
        return plain_row(cached.value().first, cached.value().second, number);

    const bool fixed = option == code_attr_combo_int;
    QString value = fixed ? plain_whole_number(given) : given;
    // An empty list is not started from catalog values: the value is kept with index "-1". A fixed
    // value goes on and ends as an invalid index.
    if (!fixed && (list == nullptr || list->rowCount() == 0))
        return cached_line(key, value, no_index);
    // The search and any added entry use the text without the prefix, while the key above still
    // holds it.
    if (value.startsWith(missing_prefix))
        value.remove(missing_prefix);

    if (list != nullptr) {
        const int first_column = fixed ? col_enum_index : col_enum_value;
        int row = find_row(list, value, first_column);
        // A unit is found by its key only among the language's standard units: the keys of
        // the others depend on the order they were met in.
        if (row < 0 && (number != number_202 || UnitList::standard_key(value, app_text.language())))
            row = find_row(list, value,
                           first_column == col_enum_index ? col_enum_value : col_enum_index);
        // A layer may also be given by its code; the column count guards against lists of only two
        // columns.
        if (row < 0 && number == number_141 && list->columnCount() > layer_code_column)
            row = find_row(list, value, layer_code_column);
        if (row >= 0) {
            // The row takes the list's own texts, not the given one; a missing cell gives an empty
            // text.
            const QStandardItem *index_cell = list->item(row, col_enum_index);
            const QStandardItem *value_cell = list->item(row, col_enum_value);
            return cached_line(key, value_cell ? value_cell->text() : QString(),
                               index_cell ? index_cell->text() : QString());
        }
        if (number == number_141 && list->columnCount() > layer_code_column)
            add_missing_layer(list, value);
    }

    // Apart from the layer row above, a fixed list gets no new entry. An absent "099" shows the
    // invalid index text and keeps "099" in the index cell, not its plain form "99".
    if (fixed) {
        // The writer keeps the index cell, so the number in the file survives.
        return cached_line(key, unknown_index(), given);
    }
    // Counted before the append, so a list of 5 rows gives the new entry "5", its position counted
    // from 0.
    const QString index = QString::number(list->rowCount());
    // An added unit carries neither the background nor the tooltip that flags other added values.
    if (number == number_202) {
        list->appendRow({new QStandardItem(index), new QStandardItem(value)});
    } else {
        auto *value_cell = new QStandardItem(value);
        value_cell->setBackground(QBrush(added_value_color));
        value_cell->setToolTip(add_error());
        list->appendRow({new QStandardItem(index), value_cell});
    }
    return cached_line(key, value, index);
}

int Creation::find_row(QStandardItemModel *list, const QString &value, int column)
{
    // Lists grow by every value they lack: a scan would make a big catalog's read quadratic.
    return ChoiceIndex::of(list)->find_row(value, column);
}

void Creation::add_missing_layer(QStandardItemModel *list, const QString &value)
{
    // The list's columns are number, name, code.
    list->appendRow({new QStandardItem(value), new QStandardItem(unknown_index()),
                     new QStandardItem(unknown_code)});
    // The list above is completed even when there is no tree to show the layer in.
    QStandardItemModel *tree = m_tarvelo_datas->model_layers_view;
    if (tree == nullptr)
        return;
    // The tree's columns are name, number, code: the pickers find the layer by its number.
    if (!m_missing_layer_font) {
        m_missing_layer_font = qs_font(true);
        m_missing_layer_font->setPointSize(layer_font_size);
    }
    const QFont &font = *m_missing_layer_font;
    QList<QStandardItem *> cells;
    for (const QString &text : {unknown_index(), value, unknown_code}) {
        auto *cell = new QStandardItem(text);
        // Without Qt::ItemIsEditable the cells can be selected but not changed in a view.
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cell->setFont(font);
        cells.append(cell);
    }
    cells.first()->setIcon(get_icon(layer_icon));
    tree->appendRow(cells);
}
