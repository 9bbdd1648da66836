/*
 * Keeps the favourite lists and the marks in the table's group texts in step, and saves the lists
 * that changed. An edit goes through favorite_modify_action(), which rewrites the group text,
 * raises the change flag and updates the list; an import is reduced to two such edits. The flags
 * then tell favorites_write() which lists to store. The names given to set_names() tie a group to
 * its list and flag, so they have to be set before any edit that should reach a list.
 */
#include "favoritemarks.h"

#include "chooserselection.h"

#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/usermessage.h"
#include "host/attributegroups.h"

#include <QHash>
#include <QStandardItemModel>

namespace {

// Both adding and removing a mark build it from this text; if the two differed, a removal would
// leave the mark in the group text.
const QString mark_separator = QStringLiteral(", ");

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("attributes_widget"), QStringLiteral("FavoriteMarks"), function, detail});
}

} // namespace

FavoriteMarks::FavoriteMarks(QStandardItemModel *attribute_model, AttributeFavorites *lists)
    : m_attribute_model(attribute_model), m_lists(lists)
{
}

void FavoriteMarks::set_names(const QString &material, const QString &component,
                              const QString &formula)
{
    m_material_name = material;
    m_component_name = component;
    m_formula_name = formula;
}

// An empty name is refused first, because the three stored names are empty until set_names() runs
// and would otherwise match it. A name that is none of the three gives null, and the caller then
// changes the table only.
QStringList *FavoriteMarks::list_of(const QString &group_name) const
{
    if (m_lists == nullptr || group_name.isEmpty())
        return nullptr;
    if (group_name == m_material_name)
        return &m_lists->material;
    if (group_name == m_component_name)
        return &m_lists->component;
    if (group_name == m_formula_name)
        return &m_lists->formula;
    return nullptr;
}

// Matches names in the same way as list_of(), so a group that has a flag has its list too,
// provided the lists were given.
bool *FavoriteMarks::flag_of(const QString &group_name)
{
    if (group_name.isEmpty())
        return nullptr;
    if (group_name == m_material_name)
        return &favorite_material_changed;
    if (group_name == m_component_name)
        return &favorite_component_changed;
    if (group_name == m_formula_name)
        return &favorite_formula_changed;
    return nullptr;
}

bool FavoriteMarks::favorite_modify_action(const QStringList &numbers_list,
                                           const QString &group_name, bool remove,
                                           QStringList *missing)
{
    if (m_attribute_model == nullptr || group_name.isEmpty()) {
        log_line(QStringLiteral("favorite_modify_action"), QStringLiteral("no table or name"));
        return false;
    }
    // First row of each number: the table may hold a few thousand rows.
    QHash<QString, int> rows;
    // Walking from the last row up lets a later insert overwrite an earlier one, so the hash ends
    // with the topmost row: a number on rows 9 and 4 is kept as 4.
    for (int row = m_attribute_model->rowCount() - 1; row >= 0; --row) {
        const QStandardItem *cell = m_attribute_model->item(row, col_attr_number);
        if (cell != nullptr)
            rows.insert(cell->text(), row);
    }
    const QString mark = mark_separator + group_name;
    QStringList *list = list_of(group_name);
    bool *flag = flag_of(group_name);

    bool all_found = true;
    for (const QString &number : numbers_list) {
        const auto found = rows.constFind(number);
        QStandardItem *group_cell =
            found == rows.cend() ? nullptr : m_attribute_model->item(*found, col_attr_group);
        if (group_cell == nullptr) {
            log_line(QStringLiteral("favorite_modify_action"),
                     QStringLiteral("number not in the table : ") + number);
            all_found = false;
            if (missing != nullptr)
                missing->append(number);
            continue;
        }
        QString text = group_cell->text();
        // A row already in the wanted state is left before the flag is raised, so an edit that
        // changes nothing causes no later write.
        if (remove) {
            if (!text.contains(group_name))
                continue;
            text.remove(mark);
        } else {
            if (text.contains(group_name))
                continue;
            text.append(mark);
        }
        // With the name "Parts", adding turns "Walls" into "Walls, Parts", and removing the mark
        // gives "Walls" back.
        group_cell->setText(text);

        if (flag != nullptr)
            *flag = true;
        if (list == nullptr)
            continue;
        if (remove)
            list->removeAll(number);
        else if (!list->contains(number))
            list->append(number);
    }
    return all_found;
}

// Reads membership from the group texts, not from the lists, so it also answers for a group that
// has no list of its own.
QStringList FavoriteMarks::get_model_to_list(const QString &favorite_name) const
{
    QStringList numbers;
    if (m_attribute_model == nullptr || favorite_name.isEmpty())
        return numbers;
    for (int row = 0; row < m_attribute_model->rowCount(); ++row) {
        const QStandardItem *group_cell = m_attribute_model->item(row, col_attr_group);
        const QStandardItem *number_cell = m_attribute_model->item(row, col_attr_number);
        if (group_cell != nullptr && number_cell != nullptr &&
            group_cell->text().contains(favorite_name))
            numbers.append(number_cell->text());
    }
    return numbers;
}

QStringList FavoriteMarks::favorite_import_numbers(const QStringList &numbers,
                                                   const QString &group_name)
{
    // The members are taken once, before any edit, so both differences rest on the same state.
    // With members 5 and 8 and an import of 8 and 12, 12 is added, 5 is removed and 8 is not
    // touched. Importing exactly the current members therefore raises no flag.
    const QStringList members = get_model_to_list(group_name);
    QStringList added;
    for (const QString &number : numbers) {
        if (!members.contains(number))
            added.append(number);
    }
    QStringList removed;
    for (const QString &number : members) {
        if (!numbers.contains(number))
            removed.append(number);
    }
    QStringList missing;
    favorite_modify_action(sorted_by_number(added), group_name, false, &missing);
    favorite_modify_action(sorted_by_number(removed), group_name, true, &missing);
    return missing;
}

bool FavoriteMarks::favorites_write(QString *error)
{
    if (!changed())
        return true;
    if (m_lists == nullptr)
        return false;
    // The stored group is read back first and only the changed keys are replaced in it, so an
    // unchanged list and any other key keep their stored values.
    nlohmann::ordered_json group = settings_read(attribute_config_file);
    if (!group.is_object())
        group = nlohmann::ordered_json::object();
    const auto put = [&group](const char *key, const QStringList &list) {
        nlohmann::ordered_json numbers = nlohmann::ordered_json::array();
        for (const QString &number : sorted_by_number(list))
            numbers.push_back(number);
        group[key] = numbers;
    };
    if (favorite_material_changed)
        put("material", m_lists->material);
    if (favorite_component_changed)
        put("component", m_lists->component);
    if (favorite_formula_changed)
        put("formula", m_lists->formula);
    QString reason;
    if (!settings_save(attribute_config_file, group, &reason)) {
        log_line(QStringLiteral("favorites_write"), reason);
        if (error)
            *error = reason;
        return false;
    }
    // Cleared only once the save has succeeded; after a failure the flags stay up and the next
    // call tries the same lists again.
    favorite_material_changed = false;
    favorite_component_changed = false;
    favorite_formula_changed = false;
    return true;
}
