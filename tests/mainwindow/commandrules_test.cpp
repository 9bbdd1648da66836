/*
 * Pins down the rules that decide which commands the window offers: availability by catalog state
 * and selection, the paste buttons and their help ids, moving up and down, the kind a paste would
 * take, and the edit flags of the attribute panel. The rules are called as plain functions on
 * input structures, with no window or catalog behind them. Small builders fill those structures
 * and leave the other fields at their defaults, so a changed default can change a result here. The
 * larger results are flattened to short strings, so that one comparison covers them whole and a
 * failure shows them at once.
 */
#include "mainwindow/commandrules.h"

#include <gtest/gtest.h>

namespace {

// The availability as one line of flags, in the order of the groups:
// catalog (settings save update, or "=" when left alone) | fold | move | add (F M C L A) |
// models (show save) | edit kind | paste kind | library | search.
std::string flags(const CommandAvailability &a)
{
    const auto b = [](bool on) { return on ? '1' : '0'; };
    std::string text;
    // In this case the three catalog flags are not printed, so a test expecting "=" says nothing
    // about their values.
    if (a.catalog_unchanged)
        text += "=";
    else
        text += {b(a.catalog_settings), b(a.save), b(a.update)};
    // The std::string around the blank is needed: b() returns a char, and a bare literal plus a
    // char would move the pointer instead of joining text.
    text += std::string(" ") + b(a.fold);
    text += std::string(" ") + b(a.move_up) + b(a.move_down);
    text += std::string(" ") + b(a.add_folder) + b(a.add_material) + b(a.add_component) +
            b(a.add_link) + b(a.add_attribute);
    text += std::string(" ") + b(a.model_show) + b(a.model_save);
    // An empty kind prints as "-", so the line keeps the same number of fields and an absent kind
    // shows.
    text += " " + (a.edit_kind.isEmpty() ? std::string("-") : a.edit_kind.toStdString());
    text += " " + (a.paste_kind.isEmpty() ? std::string("-") : a.paste_kind.toStdString());
    text += std::string(" ") + b(a.library);
    text += a.search == SearchControls::off         ? " off"
            : a.search == SearchControls::automatic ? " auto"
                                                    : " =";
    return text;
}

CommandInputs state(CatalogState value)
{
    CommandInputs inputs;
    inputs.state = value;
    return inputs;
}

// The defaults stand for one selected element and an empty attribute panel; the cases about saving
// a model or moving pass their own numbers.
CommandInputs element(const QString &kind, const QStringList &addable, int selected = 1,
                      int panel_rows = 0)
{
    CommandInputs inputs = state(CatalogState::element);
    inputs.selected_kind = kind;
    inputs.addable_kinds = addable;
    inputs.selected_count = selected;
    inputs.panel_rows = panel_rows;
    return inputs;
}

} // namespace

TEST(CommandRules, AvailabilityTable)
{
    // Only current_kind is set here, not selected_kind: in a search the edit kind comes from the
    // current row, and without one it is "-".
    CommandInputs search = state(CatalogState::search);
    search.current_kind = "Material";
    CommandInputs search_without_row = state(CatalogState::search);
    // Two selected materials with five panel rows: model_save stays off although one material with
    // three rows has it on. The move flags follow the inputs, so move_up alone gives "10".
    CommandInputs moving = element("Material", {"Material", "Component", "Link"}, 2, 5);
    moving.move_up = true;

    // Read "111 1 00 01111 11 Material Material 1 auto" as: settings, save and update on, fold on,
    // no move, everything but a folder can be added, model show and save on, both kinds Material,
    // library on, automatic search. Three panel rows allow saving the model and two don't; a link
    // can't be saved even with four.
    const struct
    {
        const char *name;
        CommandInputs inputs;
        std::string expected;
    } cases[] = {
        {"no catalog", state(CatalogState::no_catalog), "000 0 00 00000 00 - - 0 off"},
        {"catalog without folder", state(CatalogState::no_rows), "100 0 00 10000 10 - - 1 off"},
        {"search", search, "= 1 00 00001 11 Material - 0 ="},
        {"search without current row", search_without_row, "= 1 00 00001 11 - - 0 ="},
        {"nothing selected", state(CatalogState::no_element), "111 1 00 10000 10 - - 1 auto"},
        {"folder holding materials", element("Folder", {"Folder", "Material"}),
         "111 1 00 11000 10 Folder Folder 1 auto"},
        {"material, panel of three rows",
         element("Material", {"Material", "Component", "Link"}, 1, 3),
         "111 1 00 01111 11 Material Material 1 auto"},
        {"material, panel of two rows",
         element("Material", {"Material", "Component", "Link"}, 1, 2),
         "111 1 00 01111 10 Material Material 1 auto"},
        {"two materials", moving, "111 1 10 01111 10 Material Material 1 auto"},
        {"component", element("Component", {"Component", "Link"}, 1, 4),
         "111 1 00 00111 11 Component Component 1 auto"},
        {"link", element("Link", {"Component", "Link"}, 1, 4),
         "111 1 00 00110 10 Link Link 1 auto"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(flags(command_availability(entry.inputs)), entry.expected) << entry.name;
}

TEST(CommandRules, PasteButtons)
{
    struct Case
    {
        QString kind;
        QString paste_kind;
        bool search;
        bool on;
        QString help_id;
    };
    // A button needs something to paste and no search in progress: Component on a Material is on,
    // and the same pair during a search is off. The help id depends on the kind alone, so it stays
    // when the button is off. Attribute escapes both conditions.
    const Case cases[] = {
        {"", "Folder", false, false, ""},
        {"Folder", "", false, false, "QLY8769"},
        {"Material", "Component", false, true, "QLY8774"},
        {"Material", "Component", true, false, "QLY8774"},
        {"Component", "Component", false, true, "QLY8779"},
        {"Link", "Link", false, true, "QLY8784"},
        // The attribute clipboard is the caller's to judge.
        {"Attribute", "", true, true, "QLY8790"},
    };
    for (const Case &entry : cases) {
        const PasteButtons result = paste_buttons(entry.kind, entry.paste_kind, entry.search);
        EXPECT_EQ(result.on, entry.on) << entry.kind.toStdString();
        EXPECT_EQ(result.help_id, entry.help_id) << entry.kind.toStdString();
    }
}

TEST(CommandRules, EditHelpIdsByKind)
{
    // Each kind is sampled through one of its ids, not all of them; a kind without ids, such as
    // Info, gives empty text.
    EXPECT_EQ(edit_help_ids("Folder").delete_id, "QLY8767");
    EXPECT_EQ(edit_help_ids("Material").cut_copy_id, "QLY8773");
    EXPECT_EQ(edit_help_ids("Component").delete_id, "QLY8777");
    EXPECT_EQ(edit_help_ids("Link").cut_copy_id, "QLY8783");
    EXPECT_EQ(edit_help_ids("Attribute").delete_id, "QLY8788");
    EXPECT_EQ(edit_help_ids("Attribute").cut_copy_id, "QLY8789");
    EXPECT_EQ(edit_help_ids("Info").paste_id, "");
}

TEST(CommandRules, MoveRule)
{
    // A folder whose rows are its description (row 0) and materials at rows 1 to 4.
    const auto folder = [](QList<int> selected) { return MoveGroup{1, 5, selected}; };
    // A group is the first element row, the row after the last one, and the selected rows in any
    // order. With {1, 3} in rows 1 to 4, row 1 is at the top but row 3 can rise into row 2, so up
    // is true. With {2, 1} the top two rows are both taken, so up is false, while row 3 below
    // leaves down true. Across several parents, one group able to move is enough for that
    // direction.
    const struct
    {
        const char *name;
        QList<MoveGroup> groups;
        bool up;
        bool down;
    } cases[] = {
        {"first material", {folder({1})}, false, true},
        {"only material", {MoveGroup{1, 2, {1}}}, false, false},
        {"last material", {folder({4})}, true, false},
        {"first and a lower one with a gap", {folder({1, 3})}, true, true},
        {"the first two", {folder({2, 1})}, false, true},
        {"the last two", {folder({3, 4})}, true, false},
        {"all materials", {folder({1, 2, 3, 4})}, false, false},
        {"top-level folder in the middle", {MoveGroup{0, 3, {1}}}, true, true},
        {"two parents", {folder({1}), MoveGroup{0, 3, {2}}}, true, true},
        {"parent without element rows", {MoveGroup{2, 2, {}}}, false, false},
    };
    for (const auto &entry : cases) {
        const MovePossibilities result = move_possibilities(entry.groups);
        EXPECT_EQ(result.up, entry.up) << entry.name;
        EXPECT_EQ(result.down, entry.down) << entry.name;
    }
}

TEST(CommandRules, PasteType)
{
    // Builds the inputs for one selected item. The recorded kind is what was last copied, the
    // filled kinds are those with something to paste; a kind must be both filled and addable at
    // the selection to be chosen.
    const auto at = [](const QString &kind, const QStringList &addable, const QString &recorded,
                       const QStringList &filled, bool attribute = false) {
        PasteInputs inputs;
        inputs.recorded_kind = recorded;
        inputs.has_selection = true;
        inputs.selection_is_item = true;
        inputs.selected_kind = kind;
        inputs.addable_kinds = addable;
        inputs.filled_kinds = filled;
        inputs.attribute_paste_valid = attribute;
        return paste_type(inputs);
    };
    const QStringList material = {"Material", "Component", "Link"};
    // Nothing copied.
    EXPECT_EQ(at("Material", material, "", {"Component"}), "");
    // A component copied, a material selected.
    EXPECT_EQ(at("Material", material, "Component", {"Component"}), "Component");
    // A folder copied, a material selected: folders may not go there.
    EXPECT_EQ(at("Material", material, "Folder", {"Folder"}), "");
    // The recorded kind first, then the selected kind, then the first candidate.
    EXPECT_EQ(at("Material", material, "Link", {"Material", "Link"}), "Link");
    // The recorded Folder can't go into a material, so the selected kind wins, although Link comes
    // before it in the filled list.
    EXPECT_EQ(at("Material", material, "Folder", {"Folder", "Link", "Material"}), "Material");
    // Material isn't filled this time, so the choice falls to the candidates, where a valid
    // attribute paste goes ahead of Link.
    EXPECT_EQ(at("Material", material, "Folder", {"Folder", "Link"}, true), "Attribute");
    EXPECT_EQ(at("Link", {"Component", "Link"}, "Folder", {"Link", "Component"}), "Link");
    // Folder isn't addable and the selected Link isn't filled, which leaves Component.
    EXPECT_EQ(at("Link", {"Component", "Link"}, "Folder", {"Folder", "Component"}), "Component");
    // No possibilities at the selection.
    EXPECT_EQ(at("Info", {}, "Folder", {"Folder"}), "");

    // Without a selection only a folder can be pasted: the recorded Material doesn't prevent
    // "Folder" when folders are filled, and doesn't help when only materials are.
    PasteInputs nothing_selected;
    nothing_selected.recorded_kind = "Material";
    nothing_selected.filled_kinds = QStringList{"Folder"};
    EXPECT_EQ(paste_type(nothing_selected), "Folder");
    nothing_selected.filled_kinds = QStringList{"Material"};
    EXPECT_EQ(paste_type(nothing_selected), "");
}

TEST(CommandRules, AttributePanelEditFlags)
{
    // One letter a flag, in the order delete, cut, copy, with "-" for a flag that is off.
    const auto text = [](const EditFlags &f) {
        return std::string{f.delete_on ? 'D' : '-', f.cut_on ? 'X' : '-', f.copy_on ? 'C' : '-'};
    };
    // The first argument being false turns everything off, even for row 3, which would otherwise
    // allow all three; an empty selection does the same.
    EXPECT_EQ(text(attribute_edit_flags(false, {{3, false}})), "---");
    EXPECT_EQ(text(attribute_edit_flags(true, {})), "---");
    // The second row only: copy.
    EXPECT_EQ(text(attribute_edit_flags(true, {{1, false}})), "--C");
    EXPECT_EQ(text(attribute_edit_flags(true, {{0, false}, {1, false}})), "--C");
    EXPECT_EQ(text(attribute_edit_flags(true, {{4, false}})), "DXC");
    // An unknown attribute first, then a normal row below the first two: delete only.
    EXPECT_EQ(text(attribute_edit_flags(true, {{5, true}, {3, false}})), "D--");
    // The same two rows as above in the other order: the first in the list settles the flags, so
    // the unknown attribute after it takes nothing away.
    EXPECT_EQ(text(attribute_edit_flags(true, {{3, false}, {5, true}})), "DXC");
}
