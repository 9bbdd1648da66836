/*
 * Computes which commands are available from plain values, keeping no state between calls. The
 * kind that command_availability puts in paste_kind is the one to hand to paste_buttons, whose
 * second argument is the answer of paste_type. An empty kind text means "none" throughout and
 * switches the matching buttons off. The help ids come from one table with a row per kind.
 */
#include "commandrules.h"

#include "foundation/elementkinds.h"
#include "foundation/helpids.h"

#include <algorithm>
#include <functional>

namespace {

struct KindHelpIds
{
    const QString &kind;
    const QString &delete_id;
    const QString &cut_copy_id;
    const QString &paste_id;
};

const KindHelpIds kind_help_ids[] = {
    {folder_code, help_folder_del, help_folder_copy, help_folder_paste},
    {material_code, help_material_del, help_material_copy, help_material_paste},
    {component_code, help_component_del, help_component_copy, help_component_paste},
    {link_code, help_link_del, help_link_copy, help_link_paste},
    {attribute_code, help_attribute_del, help_attribute_copy, help_attribute_paste},
};

} // namespace

// Starts from the defaults of the result, so each state sets only what differs from them. Outside
// the element state paste_kind stays empty, which turns the paste buttons off.
CommandAvailability command_availability(const CommandInputs &inputs)
{
    CommandAvailability result;
    switch (inputs.state) {
    case CatalogState::no_catalog:
        result.model_show = false;
        result.library = false;
        result.search = SearchControls::off;
        break;
    case CatalogState::no_rows:
        result.catalog_settings = true;
        result.add_folder = true;
        result.search = SearchControls::off;
        break;
    case CatalogState::search:
        result.catalog_unchanged = true;
        result.fold = true;
        result.add_attribute = true;
        result.model_save = true;
        result.edit_kind = inputs.current_kind;
        result.library = false;
        result.search = SearchControls::unchanged;
        break;
    case CatalogState::no_element:
        result.catalog_settings = result.save = result.update = true;
        result.fold = true;
        result.add_folder = true;
        break;
    case CatalogState::element: {
        result.catalog_settings = result.save = result.update = true;
        result.fold = true;
        result.move_up = inputs.move_up;
        result.move_down = inputs.move_down;
        const auto addable = [&](const QString &kind) {
            return inputs.addable_kinds.contains(kind);
        };
        result.add_folder = addable(folder_code);
        result.add_material = addable(material_code);
        result.add_component = addable(component_code);
        result.add_link = addable(link_code);
        result.add_attribute =
            inputs.selected_kind == material_code || inputs.selected_kind == component_code;
        // Needs one selected material or component with at least three panel rows: 3 passes, 2
        // does not.
        result.model_save =
            result.add_attribute && inputs.selected_count == 1 && inputs.panel_rows > 2;
        result.edit_kind = inputs.selected_kind;
        result.paste_kind = inputs.selected_kind;
        break;
    }
    }
    return result;
}

EditHelpIds edit_help_ids(const QString &kind)
{
    for (const KindHelpIds &entry : kind_help_ids)
        if (entry.kind == kind)
            return {entry.delete_id, entry.cut_copy_id, entry.paste_id};
    return {};
}

// One group able to move is enough to set a flag for the whole selection. With first_element_row
// 2, row_count 6 and rows 2 and 4 selected, row 4 is not at 3, so up is on; row 4 is not at 5, so
// down is on.
MovePossibilities move_possibilities(const QList<MoveGroup> &groups)
{
    MovePossibilities result;
    for (const MoveGroup &group : groups) {
        const int element_rows = group.row_count - group.first_element_row;
        // A group with all its element rows selected has nothing to move past.
        if (element_rows <= 0 || group.selected_rows.size() >= element_rows)
            continue;
        QList<int> ascending = group.selected_rows;
        std::sort(ascending.begin(), ascending.end());
        // Selected rows packed against the top cannot go up; the first gap below them sets the
        // flag.
        for (int i = 0; i < ascending.size(); ++i)
            if (ascending.at(i) != group.first_element_row + i)
                result.up = true;
        QList<int> descending = group.selected_rows;
        std::sort(descending.begin(), descending.end(), std::greater<int>());
        for (int i = 0; i < descending.size(); ++i)
            if (descending.at(i) != group.row_count - 1 - i)
                result.down = true;
    }
    return result;
}

// Prefers the last copied kind, then the selected element's kind, then the first candidate. With
// folder recorded but only material and link possible, a selected link gives link, a selected
// component gives material.
QString paste_type(const PasteInputs &inputs)
{
    if (inputs.recorded_kind.isEmpty())
        return QString();
    // Without a selection only folders can be pasted, whatever kind was recorded last.
    if (!inputs.has_selection)
        return inputs.filled_kinds.contains(folder_code) ? folder_code : QString();
    if (!inputs.selection_is_item || inputs.addable_kinds.isEmpty())
        return QString();

    // The order matters: attributes come first, so they win the final fallback.
    QStringList candidates;
    if (inputs.attribute_paste_valid)
        candidates.append(attribute_code);
    for (const QString &kind : {folder_code, material_code, component_code, link_code})
        if (inputs.addable_kinds.contains(kind) && inputs.filled_kinds.contains(kind))
            candidates.append(kind);
    if (candidates.isEmpty())
        return QString();
    if (candidates.contains(inputs.recorded_kind))
        return inputs.recorded_kind;
    if (candidates.contains(inputs.selected_kind))
        return inputs.selected_kind;
    return candidates.first();
}

PasteButtons paste_buttons(const QString &kind, const QString &paste_kind, bool search_active)
{
    if (kind.isEmpty())
        return {};
    PasteButtons result;
    result.help_id = edit_help_ids(kind).paste_id;
    // Attributes stay on even during a search; the help id is set whether or not the buttons are
    // on.
    result.on = kind == attribute_code || (!paste_kind.isEmpty() && !search_active);
    return result;
}

EditFlags attribute_edit_flags(bool available, const QList<PanelRow> &rows)
{
    if (!available || rows.isEmpty())
        return {};
    // The first row that is unknown or beyond row 1 decides for the whole selection, so the order
    // counts: row 3 before an unknown one gives all three flags, the reverse only delete.
    for (const PanelRow &row : rows) {
        if (row.unknown)
            return {true, false, false};
        if (row.row > 1)
            return {true, true, true};
    }
    // Only rows 0 and 1 are selected: they can be copied, not cut or deleted.
    return {false, false, true};
}
