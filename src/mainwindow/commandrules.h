#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rules that decide which commands of the main window are available, kept apart from the
// widgets so that they read as tables. The main window gathers the inputs from the document,
// the tree and the attribute panel, and applies the result to its buttons.

// The states the rules distinguish, tested in this order.
enum class CatalogState
{
    no_catalog, // no catalog is open
    no_rows,    // a catalog is open but the tree shows no top-level row
    search,     // the search or the formula-error search is on
    no_element, // nothing selected, or the first selected row is no element
    element,    // an element is selected
};

// The search controls: left alone, switched off, or on when the tree holds rows.
enum class SearchControls
{
    unchanged,
    off,
    automatic,
};

struct CommandInputs
{
    CatalogState state = CatalogState::no_catalog;
    // element: the kind of the first selected element and the kinds that may be added at it.
    QString selected_kind;
    QStringList addable_kinds;
    // element: the move rule's answer, the number of selected rows and of attribute panel rows.
    bool move_up = false;
    bool move_down = false;
    int selected_count = 0;
    int panel_rows = 0;
    // search: the kind of the tree's current row, empty when there is none.
    QString current_kind;
};

struct CommandAvailability
{
    // Catalog settings, save and update; left alone during a search.
    bool catalog_unchanged = false;
    bool catalog_settings = false;
    bool save = false;
    bool update = false;
    bool fold = false;
    bool move_up = false;
    bool move_down = false;
    bool add_folder = false;
    bool add_material = false;
    bool add_component = false;
    bool add_link = false;
    bool add_attribute = false;
    bool model_show = true;
    bool model_save = false;
    // The kind the delete, cut and copy buttons act on; empty switches them off.
    QString edit_kind;
    // The kind handed to the paste rule (paste_buttons); empty switches the buttons off.
    QString paste_kind;
    bool library = true;
    SearchControls search = SearchControls::automatic;
};

CommandAvailability command_availability(const CommandInputs &inputs);

// Help ids of the edit buttons by kind; empty texts for any other kind.
struct EditHelpIds
{
    QString delete_id;
    QString cut_copy_id;
    QString paste_id;
};
EditHelpIds edit_help_ids(const QString &kind);

// The move rule over the selected elements of one parent: its element rows run from
// `first_element_row` (after its attribute rows) to `row_count` - 1.
struct MoveGroup
{
    int first_element_row = 0;
    int row_count = 0;
    QList<int> selected_rows;
};
struct MovePossibilities
{
    bool up = false;
    bool down = false;
};
MovePossibilities move_possibilities(const QList<MoveGroup> &groups);

// What a paste would insert at the selection.
struct PasteInputs
{
    // The kind of the last copy or cut; empty when nothing was copied or cut.
    QString recorded_kind;
    bool has_selection = false;
    // The first selected row is a catalog item; its kind and the kinds that may be added at it.
    bool selection_is_item = false;
    QString selected_kind;
    QStringList addable_kinds;
    // The attribute clipboard may be pasted on the selection.
    bool attribute_paste_valid = false;
    // The element kinds whose copy clipboard holds rows.
    QStringList filled_kinds;
};
QString paste_type(const PasteInputs &inputs);

// The paste buttons for a kind: on, with the kind as their marker, unless the kind is an
// element kind and nothing can be pasted there (`paste_kind` empty) or a search is on. The
// attribute kind is left to the caller, who knows the attribute clipboard.
struct PasteButtons
{
    bool on = false;
    QString help_id;
};
PasteButtons paste_buttons(const QString &kind, const QString &paste_kind, bool search_active);

// The delete, cut and copy flags for the rows selected in the attribute panel.
struct PanelRow
{
    int row = 0;
    bool unknown = false; // an attribute the host does not define
};
struct EditFlags
{
    bool delete_on = false;
    bool cut_on = false;
    bool copy_on = false;
};
// `rows` in the order in which the panel lists its selection; `available` is false without a
// catalog or a tree selection.
EditFlags attribute_edit_flags(bool available, const QList<PanelRow> &rows);
