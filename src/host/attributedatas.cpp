/*
 * Builds the attribute definition record and the two kinds of choice list it can hold. Both kinds
 * travel as the same shared pointer: new_enumeration gives a list that lives as long as its
 * holders, shared_enumeration one that its holders do not keep alive.
 */
#include "attributedatas.h"

#include "foundation/attributetables.h"

#include <QStandardItemModel>

#include <utility>

// A null list is replaced by a new empty one, so readers need no test. The test looks at the
// pointer and not at the use count, hence a list from shared_enumeration, whose count is 0, is
// kept.
AttributeDatas::AttributeDatas(const QString &number, const QString &name, const QString &group,
                               const QString &value, const QString &datatype, const QString &option,
                               const QString &unit, const QString &uid, bool user,
                               bool import_number, std::shared_ptr<QStandardItemModel> enumeration,
                               const QVariant &min_val, const QVariant &max_val,
                               std::optional<bool> modify, std::optional<bool> visible,
                               const QString &tooltips, bool unknown)
    : number(number), name(name), group(group), value(value), datatype(datatype), option(option),
      unit(unit), uid(uid), user(user), import_number(import_number),
      enumeration(enumeration ? std::move(enumeration) : new_enumeration()), min_val(min_val),
      max_val(max_val), modify(modify), visible(visible), tooltips(tooltips), unknown(unknown)
{
}

bool AttributeDatas::date_kind(const QString &option)
{
    return option == code_attr_date;
}

std::shared_ptr<QStandardItemModel> new_enumeration()
{
    return std::make_shared<QStandardItemModel>();
}

std::shared_ptr<QStandardItemModel> shared_enumeration(QStandardItemModel *model)
{
    // Aliasing an empty owner: the pointer is shared, the model's life stays with its parent.
    return std::shared_ptr<QStandardItemModel>(std::shared_ptr<QStandardItemModel>(), model);
}
