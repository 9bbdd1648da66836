/*
 * Keeps the registered attributes in parallel forms: entries by number, escaped names, a
 * name-to-reference table and a four-column item model. reset brings them all back to their
 * starting state, and tarvelo_attribute_add then feeds them one attribute at a time. An attribute
 * named like a formula word gets its entry and row but no escaped name or reference.
 */
#include "attributeregistry.h"

#include "hostlists.h"

#include "foundation/apptext.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"

#include <QRegularExpression>
#include <QStandardItemModel>

namespace {

bool is_formula_word(const QString &name)
{
    for (const TextPairs *pairs :
         {&app_text.tooltips_replace_dict(), &app_text.function_replace_dict()}) {
        for (const auto &pair : *pairs) {
            if (pair.first == name)
                return true;
        }
    }
    return false;
}

} // namespace

AttributeRegistry::AttributeRegistry() : attribute_model(new QStandardItemModel())
{
    reset();
}

AttributeRegistry::~AttributeRegistry()
{
    delete attribute_model;
}

void AttributeRegistry::set_headers()
{
    attribute_model->setHorizontalHeaderLabels(
        {host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Numéro")),
         host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Nom")), QString(), QString()});
}

void AttributeRegistry::reset()
{
    attribute_name_list.clear();
    conversions_dict.clear();
    // clear() drops the header labels along with the rows, so set_headers has to follow it.
    attribute_model->clear();
    set_headers();
    attributes_dict.clear();
    // The entry under the empty number exists right after construction, since the constructor
    // calls reset. It has no row in the model.
    attributes_dict.insert(QString(), std::make_shared<AttributeDatas>(
                                          QString(), QString(), QString(), QString(),
                                          QStringLiteral("C"), code_attr_str, QString(),
                                          empty_entry_uid, false, false, new_enumeration(),
                                          QVariant(1), QVariant(9999), true, false, QString()));
}

bool AttributeRegistry::tarvelo_attribute_add(
    const QString &number_str, const QString &name, const QString &group, const QString &value,
    const QString &datatype, const QString &option, const QString &unit, const QString &uid,
    bool user, bool import_number, std::optional<bool> modify, std::optional<bool> visible,
    const QVariant &min_val, const QVariant &max_val,
    std::shared_ptr<QStandardItemModel> enumeration, bool unknown)
{
    // The number is checked before anything is stored, so a refused attribute leaves no partial
    // trace.
    bool is_number = false;
    const qlonglong number = number_str.trimmed().toLongLong(&is_number);
    if (!is_number) {
        host_log(QStringLiteral("tarvelo_attribute_add"),
                 QStringLiteral("not a number : ") + number_str);
        return false;
    }

    // Operators and function names must never turn into attribute references.
    if (!is_formula_word(name)) {
        // Escaping makes a name such as "a+b" match literally inside a regular expression. For
        // number 141 the reference is "@141@".
        attribute_name_list.append(QRegularExpression::escape(name));
        conversions_dict.insert(name, QStringLiteral("@%1@").arg(number_str));
    }

    // Must come before the tooltip, which is handed the raw pointer. The entry then shares
    // ownership of the same model.
    if (!enumeration)
        enumeration = new_enumeration();
    const QString tooltip = AttributeTooltip::tarvelo_attribut_get_tooltips(
        number_str, name, value, option, unit, user, import_number, modify, visible, min_val,
        max_val, enumeration.get(), bwl_dict ? *bwl_dict : BwlDict(), formula_translating);

    // An earlier registration of the number is not looked for here, and a second call would append
    // a second row.
    attributes_dict.insert(number_str, std::make_shared<AttributeDatas>(
                                           number_str, name, group, value, datatype, option, unit,
                                           uid, user, import_number, enumeration, min_val, max_val,
                                           modify, visible, tooltip, unknown));

    auto *number_cell = new QStandardItem(number_str);
    number_cell->setData(number, type_role);
    auto *name_cell = new QStandardItem(name);
    name_cell->setToolTip(tooltip);
    // The model takes ownership of the four cells, and the destructor frees them with it.
    attribute_model->appendRow(
        {number_cell, name_cell, new QStandardItem(datatype), new QStandardItem(group)});
    return true;
}
