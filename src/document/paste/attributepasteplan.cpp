/*
 * Turns clipboard entries into a list of attribute rows by number and decides what a paste does
 * with each row at each element. The constructor fills the list through entry_rows, which splits a
 * group's entry into one row per member; fits and present_in then compare that list with an
 * element. The static functions share no state: step, label and closes answer for one row at a
 * time, and cut_moves reads the pending cut without touching the list.
 */
#include "attributepasteplan.h"

#include "document/attributerowgroups.h"
#include "document/elementrows.h"
#include "document/guidlookup.h"
#include "document/historyrecorder.h"
#include "foundation/itemroles.h"
#include "tree/catalogitem.h"
#include "tree/clipboarddatas.h"
#include "tree/heldcells.h"

#include <algorithm>

namespace {

// `data` is written only after every check has passed, so a false return leaves it as it was.
bool attribute_get_cut_infos(const QStandardItem *source, QStandardItem *cell,
                             AttributeCutData *data)
{
    if (!CatalogItem::is_kind(cell, ItemKind::attribute) || cell->parent() != source)
        return false;
    const int row = cell->row();
    const QStandardItem *index = source->child(row, col_cat_index);
    const QStandardItem *number = source->child(row, col_cat_number);
    if (row < 0 || index == nullptr || number == nullptr)
        return false;
    data->number_current = number->text();
    data->guid_original = guid_of(cell);
    data->row_original = row;
    data->qs_list_original = HeldCells(catalog_row_at(source, row));
    data->value_original = cell->text();
    data->value_index_original = index->text();
    return true;
}

} // namespace

// `id` counts only together with a title: with an empty title each key is read under entry_rows'
// default id. An unknown title leaves the plan empty, which fits then turns down.
AttributePastePlan::AttributePastePlan(const ClipboardDatas &clipboard, const QString &title,
                                       const QString &id)
{
    if (title.isEmpty()) {
        QStringList keys = clipboard.keys();
        keys.removeDuplicates();
        for (const QString &key : qAsConst(keys))
            entry_rows(&clipboard, key, m_rows);
    } else if (clipboard.check_title_exist(title)) {
        entry_rows(&clipboard, title, m_rows, id);
    }
}

bool AttributePastePlan::fits(const QStandardItem *element) const
{
    if (m_rows.isEmpty() || !is_attribute_owner(element))
        return false;
    if (!CatalogItem::is_kind(element, ItemKind::folder))
        return true;
    // One other number is enough to refuse a folder: 207 alone fits, 207 with 83 does not.
    return std::all_of(m_rows.cbegin(), m_rows.cend(),
                       [](const auto &entry) { return entry.first == QLatin1String("207"); });
}

QStringList AttributePastePlan::present_in(const QStandardItem *element) const
{
    QStringList pasted;
    for (const auto &entry : m_rows)
        pasted.append(entry.first);
    const QList<RowGroup> groups = row_groups();
    QStringList present;
    for (QString number : CatalogItem::from(element)->get_attribute_numbers_list()) {
        if (number == QLatin1String("83"))
            continue;
        // entry_rows gives every member of a pasted group its row, so the first member can stand
        // for the whole group in the search below.
        if (const RowGroup *group = group_of(groups, number))
            number = group->members.first();
        if (pasted.contains(number))
            present.append(number);
    }
    return present;
}

AttributePastePlan::Step AttributePastePlan::step(bool moved, bool cut_element, bool has,
                                                  bool update, bool whole)
{
    if (!moved) {
        // Pasted back into the element of the cut, the row stays as it is.
        if (cut_element)
            return Step::skip;
        // Tested before `has`, so an incomplete copied row stops the paste even where the
        // element's own row would have been left alone.
        if (!whole)
            return Step::refuse;
        if (has)
            return update ? Step::update : Step::leave;
        return Step::add;
    }
    // Pasted back into its own element: the row stays where it is.
    if (cut_element || (has && !update))
        return Step::skip;
    return has ? Step::move_over : Step::move_add;
}

QString AttributePastePlan::label(const QString &number)
{
    const QList<RowGroup> groups = row_groups();
    const RowGroup *group = group_of(groups, number);
    return group ? group->label : HistoryRecorder::number_label(number);
}

// In a group of a, b and c only c answers true, so its records stay open while a and b are placed.
bool AttributePastePlan::closes(const QString &number)
{
    const QList<RowGroup> groups = row_groups();
    const RowGroup *group = group_of(groups, number);
    return group == nullptr || group->members.last() == number;
}

void AttributePastePlan::entry_rows(const ClipboardDatas *clipboard, const QString &key,
                                    QList<QPair<QString, CatalogRow>> &paste_map, const QString &id)
{
    const ClipboardValue *value = clipboard ? clipboard->get_datas_title(key, id) : nullptr;
    if (value == nullptr)
        return;
    const CatalogRow cells = value->cells();
    // A repeated number keeps its first position but takes the new cells: 5, 7, then 5 again gives
    // the new 5, then 7.
    auto put = [&paste_map](const QString &number, const CatalogRow &row) {
        for (auto &entry : paste_map) {
            if (entry.first == number) {
                entry.second = row;
                return;
            }
        }
        paste_map.append({number, row});
    };
    const QList<RowGroup> groups = row_groups();
    if (const RowGroup *group = group_labelled(groups, key)) {
        // The count must match exactly, or the whole group is dropped. At three cells a row, four
        // members need 12 cells, and the member at index 2 takes cells 6 to 8.
        if (cells.size() != group->members.size() * col_cat_count)
            return;
        for (int i = 0; i < group->members.size(); ++i)
            put(group->members.at(i), cells.mid(i * col_cat_count, col_cat_count));
        return;
    }
    const int separator = key.indexOf(QLatin1String(" -- "));
    if (separator < 0)
        return;
    put(key.left(separator), cells);
}

// After a false return the outputs may be partly filled, so they count only when the result is
// true.
bool AttributePastePlan::cut_moves(const ClipboardDatas &clipboard_cut, QStandardItem **source,
                                   QHash<QString, AttributeCutData> *moves)
{
    *source = nullptr;
    moves->clear();
    for (const ClipboardDatas::Entry &entry : clipboard_cut.datas()) {
        const CatalogRow cells = entry.value.cells();
        QStandardItem *element = cells.value(0);
        // References find their cells again by identifier; a gone cell ends the gathering.
        if (!is_attribute_owner(element) || cells.size() < 2)
            return false;
        // Cell 0 is the source element, so two cells mean a single attribute and more mean a
        // group.
        const bool group = cells.size() > 2;
        for (int i = 1; i < cells.size(); ++i) {
            AttributeCutData data;
            if (!attribute_get_cut_infos(element, cells.at(i), &data)) {
                // A group moves whole or not at all; a single attribute that is gone is passed
                // over and the other entries still count.
                if (group)
                    return false;
                continue;
            }
            moves->insert(data.number_current, data);
        }
        *source = element;
    }
    // The source can be set with no moves gathered, when every single attribute was passed over.
    return *source != nullptr && !moves->isEmpty();
}
