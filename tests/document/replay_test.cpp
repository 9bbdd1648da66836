// Every record kind through edit, undo and redo: the tree (texts and identifiers) and the name
// registries come back exactly.

#include "editingfixture.h"

#include "document/guidlookup.h"
#include "document/historyreplay.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"
#include "tree/folder.h"
#include "tree/history/actioncommand.h"
#include "tree/history/actioncutele.h"
#include "tree/history/actionsdata.h"

#include <QTest>

#include <functional>

namespace {

using ReplayTest = EditingTest;

// Texts of the three cells of every row, depth first, with the value cell's identifier.
void describe(const QStandardItem *parent, int depth, bool guids, QStringList *lines)
{
    // Children hang from the value cell, so the recursion goes through it; a cell with no rows
    // adds no line and ends the branch.
    for (int row = 0; row < parent->rowCount(); ++row) {
        // Two spaces per level put the depth into the text, so a row that comes back at another
        // depth no longer compares equal.
        QString line = QString(depth * 2, QLatin1Char(' '));
        for (int column = 0; column < col_cat_count; ++column) {
            const QStandardItem *cell = parent->child(row, column);
            line += (cell ? cell->text() : QStringLiteral("<none>")) + QStringLiteral(" | ");
        }
        const QStandardItem *value = parent->child(row, col_cat_value);
        const bool attribute = CatalogItem::is_kind(value, ItemKind::attribute);
        // With guids false only the attribute rows lose their identifier here. The other rows are
        // still compared by theirs, so an element that came back under a new identifier would show
        // in either mode.
        if (guids || !attribute)
            line += value ? value->data(guid_role).toString() : QString();
        // The icon path is no cell text, so it is written apart; the folder icon case needs it to
        // see its own edit.
        if (const auto *folder = dynamic_cast<const Folder *>(CatalogItem::from(value)))
            line += QStringLiteral(" icon ") + folder->icon_path_str();
        lines->append(line);
        if (value != nullptr)
            describe(value, depth + 1, guids, lines);
    }
}

// Takes the list by value and sorts that copy, so the registries keep their order. Duplicates
// still count: B, A, A becomes A, A, B, which differs from A, B.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Snapshot compared before and after a replay. The tree lines keep their row order, while the
// registry names are sorted by the callers, so a name that returns at another position in its
// registry is accepted.
struct State
{
    QStringList tree;
    QStringList materials;
    QStringList links;
    bool operator==(const State &other) const
    {
        return tree == other.tree && materials == other.materials && links == other.links;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of State; a
// failed comparison then prints readable lines instead of raw bytes.
void PrintTo(const State &state, std::ostream *out)
{
    *out << state.tree.join('\n').toStdString() << "\nmaterials "
         << state.materials.join(", ").toStdString() << "\nlinks "
         << state.links.join(", ").toStdString();
}

// A record that counts how many of its kind are freed.
class CountedRecord : public ActionInfo
{
public:
    explicit CountedRecord(int &freed) : ActionInfo(QStringLiteral("counted")), m_freed(freed) {}
    ~CountedRecord() override { ++m_freed; }

private:
    // Held by reference, so the counter must outlive the records. The test that uses them ends
    // with history_clear, which frees those still in the lists while the counter exists.
    int &m_freed;
};

} // namespace

// Each case starts from a newly opened sample and takes a state before and after its edit. It then
// undoes until the undo list is empty, compares with the first state, redoes until the redo list
// is empty and compares with the second.
TEST_F(ReplayTest, EveryRecordKindUndoesAndRedoes)
{
    struct Case
    {
        const char *name;
        std::function<void()> edit;
        bool guids;         // a redo that builds rows anew gives them new identifiers
        bool layer = false; // Mur 20 holds the layer group first
    };
    const QList<Case> cases = {
        {"paste a copy",
         [this] {
             select({"Mur 15"});
             document->elements().catalog_copy_action();
             select({"Brique 10"});
             document->elements().catalog_paste(material_code);
         },
         true},
        {"delete elements",
         [this] {
             // Two deletes in one case give the loops below more than one record to replay, so the
             // order matters too: the newest is undone first and redone last.
             select({"Coffrage", "Dalle"});
             document->elements().catalog_delete();
             select({"DALLE BA"});
             document->elements().catalog_delete();
         },
         true},
        {"cut and paste an element",
         [this] {
             select({"Mur 15"});
             // With true the copy is a cut, so the paste takes the element from its old place
             // instead of adding a second one.
             document->elements().catalog_copy_action(true);
             select({"Brique 10"});
             document->elements().catalog_paste(material_code);
         },
         true},
        {"move an element",
         [this] {
             QStandardItem *beton = cell("Béton");
             // The move is made by hand and recorded afterwards, so the rows passed to the
             // recorder must agree with it. The row leaves position 2 first and enters at 1, and
             // between the two calls the cells belong to no parent.
             const CatalogRow cells = beton->takeRow(2);
             CatalogItem::from(beton)->insertRow(1, cells);
             document->history().recorder().history_move_ele(cells.first(), 2, 1);
         },
         true},
        {"folder icon",
         [this] {
             // The recorder is given the cell but no path, so it is called before the icon
             // changes, while the folder still holds the old one.
             document->history().recorder().history_change_icon(cell("Vide"));
             static_cast<Folder *>(CatalogItem::from(cell("Vide")))
                 ->set_icon_path_str(":/Images/folder_red.png");
         },
         true},
        {"materials into a new folder",
         [this] { document->elements().material_to_new_folder_action({cell("Mur 15")}); }, false},
        {"delete attribute rows",
         [this] {
             select({"Mur 20"});
             panel_select({{"Layer", "141"}, {"Ligne", "202"}});
             document->attribute_rows().attribute_delete();
         },
         true, true},
        {"paste attribute rows: insert and overwrite",
         [this] {
             select({"Mur 20"});
             panel_select({{"Layer", "141"}, {"Ligne", "202"}, {"Formule", "267"}});
             document->attribute_rows().attribute_copy();
             select({"Mur 15"});
             document->attribute_rows().attribute_paste();
         },
         true, true},
        {"cut attribute rows: move and overwrite",
         [this] {
             select({"Mur 20"});
             panel_select({{"Ligne", "202"}, {"Formule", "267"}});
             document->attribute_rows().attribute_cut();
             select({"Mur 15"});
             document->attribute_rows().attribute_paste();
         },
         true},
        {"description paste",
         [this] {
             cell("Mur 15")->child(0)->setText("Dalle pleine");
             select({"Mur 15"});
             panel_select({{"Ligne", "207"}});
             document->attribute_rows().attribute_copy();
             // The text is only there for the copy. It is emptied again before the paste, so that
             // the state taken before the edit is the one the undo has to reach.
             cell("Mur 15")->child(0)->setText("");
             select({"Dalle"});
             document->attribute_rows().attribute_paste();
         },
         true},
        {"library synchronisation",
         [this] {
             // The synchronisation calls collect into this list, and the whole list goes into the
             // history at the end. Entries left from before would be recorded with it.
             document->attribute_rows().library_synchro_list.clear();
             document->attribute_rows().library_synchro("Mur 15", "202", "m2", "-1", "Material",
                                                        false);
             document->attribute_rows().library_synchro("Mur 15", "267", "2", "-1", "Material",
                                                        true);
             document->attribute_rows().library_synchro("Dalle", "207", "Dalle", "-1", "Material",
                                                        false);
             document->history().recorder().history_library_synchro(
                 document->attribute_rows().library_synchro_list);
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open_sample();
        // Added before the first snapshot, so the layer group belongs to the state the undo must
        // return to, not to the edit.
        if (c.layer)
            add_layer("Mur 20");
        // Reads the tree and the registries anew at each call, with the guids setting of the
        // current case.
        auto state = [&] {
            QStringList tree;
            describe(model->root(), 0, c.guids, &tree);
            return State{tree, sorted(catalog_names().material_list),
                         sorted(catalog_names().link_list)};
        };
        const State before = state();
        c.edit();
        const State after = state();
        // An edit that changed nothing, or left no record, would let the comparisons below pass
        // without proving anything; these two checks stop such a case.
        ASSERT_FALSE(after == before);
        ASSERT_GT(document->history().undo_count(), 0);
        // An edit may leave several records, so the undo repeats until the list has no newest one.
        // A failed replay ends the test at the ASSERT.
        while (const ActionInfo *record = document->history().undo_newest())
            ASSERT_TRUE(
                document->history().history_pressed(document->history().undo_newest(), true))
                << record->action_name.toStdString();
        EXPECT_EQ(state(), before);
        // An undo is itself a change: the document stays modified even though its tree reads as it
        // did before the edit.
        EXPECT_TRUE(document->modified());
        // The record undone last is now the newest to redo, so the edits are made again in their
        // first order.
        while (const ActionInfo *record = document->history().redo_newest())
            ASSERT_TRUE(
                document->history().history_pressed(document->history().redo_newest(), false))
                << record->action_name.toStdString();
        EXPECT_EQ(state(), after);
    }
}

// Two records are made, a paste into Vide and then a delete of DALLE BA. When the undo of the
// delete fails, the paste's record goes too, although Vide is still there, because it applies to
// the tree that the newer undo should have left.
TEST_F(ReplayTest, AFailedReplayLeavesItsListWithTheOlderRecords)
{
    select({"Mur 15"});
    document->elements().catalog_copy_action();
    select({"Vide"});
    document->elements().catalog_paste(material_code);
    select({"DALLE BA"});
    document->elements().catalog_delete();
    ASSERT_EQ(document->history().undo_count(), 2);
    // Connected after the two commands, so their own signals are not in the list and its last
    // entry tells about what follows.
    QList<bool> undo_enabled;
    QObject::connect(&document->history(), &CatalogHistory::undo_enabled_signal,
                     [&undo_enabled](bool enabled) { undo_enabled.append(enabled); });
    // The folder that held it is gone: the record cannot put it back.
    QStandardItem *dalles = cell("Dalles");
    // Removed straight from the model, not by a command, so the history still has the delete as
    // its newest record.
    model->root()->removeRow(dalles->row());
    EXPECT_FALSE(document->history().history_pressed(document->history().undo_newest(), true));
    EXPECT_EQ(document->history().undo_count(), 0);
    // The failed record does not move over to the redo list either.
    EXPECT_EQ(document->history().redo_count(), 0);
    // The default is true on purpose: with no signal at all the index is -1, value() returns true
    // and the check fails.
    EXPECT_EQ(undo_enabled.value(undo_enabled.size() - 1, true), false);
}

// After the undo the pasted cell no longer exists, so the selection falls back to the folder that
// held it.
TEST_F(ReplayTest, UndoingTheOnlyAddedElementSelectsItsParent)
{
    select({"Mur 15"});
    document->elements().catalog_copy_action();
    select({"Vide"});
    document->elements().catalog_paste(material_code);
    // Vide holds one row of its own; the second is the pasted copy.
    ASSERT_EQ(cell("Vide")->rowCount(), 2);
    EXPECT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
    EXPECT_EQ(selected_names(*view), QStringList({"Vide"}));
    // The copy was named Mur 16 because Mur 15 is taken, and the undo must free that name in the
    // registry again.
    EXPECT_FALSE(catalog_names().material_list.contains("Mur 16"));
}

// A replay that only put elements back hands the view their cells, in the order they came back,
// so that their guids are neither written nor looked up again. Once a step of the replay took rows
// out, which may let go of cells put in before it, only the guids are handed, in the same order,
// looked up in the tree as it ends.
TEST_F(ReplayTest, TheCellsPutBackAreHandedOnlyWhenNoStepTookRowsOut)
{
    const struct
    {
        const char *what;
        std::function<void()> command;
        bool undo;
        // Elements the replay is expected to put back, in that order. They are looked up by name
        // only after the replay, when they stand in the tree.
        QStringList placed;
        // True where no step of the replay takes rows out: the cells are then expected and no
        // guids, otherwise the guids and no cells.
        bool cells;
    } cases[] = {
        {"undo of a delete of one element",
         [this] {
             select({"Mur 15"});
             document->elements().catalog_delete();
         },
         true,
         {"Mur 15"},
         true},
        {"undo of a delete of a run of elements",
         [this] {
             select({"Mur 20", "Mur 15"});
             // The answer is laid ready beforehand, since the delete asks and goes on within the
             // one call below.
             answers = {QMessageBox::Ok};
             document->elements().catalog_delete();
         },
         true,
         {"Mur 20", "Mur 15"},
         true},
        {"redo of a paste",
         [this] {
             // The paste is undone within the command, so that its record lies in the redo list
             // when the loop below fetches it.
             select({"Mur 15"});
             document->elements().catalog_copy_action();
             select({"Vide"});
             document->elements().catalog_paste(material_code);
             ASSERT_TRUE(
                 document->history().history_pressed(document->history().undo_newest(), true));
         },
         false,
         {"Mur 16"},
         true},
        {"undo of a delete after an addition, in one command",
         [this] {
             // What is recorded while this object lives becomes one record, closed when the lambda
             // returns. The undo runs its steps backwards: DALLE BA is put back first, then F1 is
             // taken out, after which cells placed earlier may no longer be relied on.
             const CatalogHistory::Command command(document->history());
             ASSERT_TRUE(document->elements().elements_add({{QStringLiteral("F1"), QString()}},
                                                           folder_code));
             select({"DALLE BA"});
             document->elements().catalog_delete();
         },
         true,
         {"DALLE BA"},
         false},
        {"undo of an addition after a delete, in one command",
         [this] {
             // The reverse order of the case above: the undo takes F1 out first and puts DALLE BA
             // back last. One step took rows out, so the guids are still what is handed.
             const CatalogHistory::Command command(document->history());
             select({"DALLE BA"});
             document->elements().catalog_delete();
             // Cleared so that the place of the new folder does not depend on what the delete left
             // selected.
             view->selectionModel()->clear();
             ASSERT_TRUE(document->elements().elements_add({{QStringLiteral("F1"), QString()}},
                                                           folder_code));
         },
         true,
         {"DALLE BA"},
         false},
        {"undo of a delete after a run of additions, in one command",
         [this] {
             // Here a single call adds two folders, so the undo has a run of rows to take out
             // after DALLE BA is back.
             const CatalogHistory::Command command(document->history());
             ASSERT_TRUE(document->elements().elements_add(
                 {{QStringLiteral("F1"), QString()}, {QStringLiteral("F2"), QString()}},
                 folder_code));
             select({"DALLE BA"});
             document->elements().catalog_delete();
         },
         true,
         {"DALLE BA"},
         false},
        {"undo of a cut and paste",
         [this] {
             // Undoing a move takes the row out of Vide before putting it back where it stood, so
             // it counts as a replay that took rows out.
             select({"Mur 15"});
             document->elements().catalog_copy_action(true);
             select({"Vide"});
             document->elements().catalog_paste(material_code);
         },
         true,
         {"Mur 15"},
         false},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.what);
        open_sample();
        // With both lists empty, a newest record can only come from the example itself, which the
        // null check below relies on.
        document->history().history_clear();
        example.command();
        const ActionsData &list =
            example.undo ? document->history().undo_records() : document->history().redo_records();
        ASSERT_NE(list.newest(), nullptr);
        // The replay is driven directly rather than through history_pressed, so that its selection
        // can be read. It is given the model and not the history, so the record stays in its list
        // until the next example clears it.
        HistoryReplay replay(model, [] { return nullptr; });
        ASSERT_TRUE(replay.history_apply(list.newest(), example.undo));
        const HistoryReplay::Selection chosen = replay.selection();
        QStringList placed;
        // Resolved after the replay, because a name such as Mur 16 is in the tree only once the
        // redo has put it there.
        for (const QString &name : example.placed)
            placed.append(guid_named(model, name));
        if (!example.cells) {
            EXPECT_EQ(chosen.guids, placed);
            EXPECT_TRUE(chosen.cells.isEmpty());
            continue;
        }
        // The cells name the elements: no guid is written for them.
        EXPECT_TRUE(chosen.guids.isEmpty());
        QVector<QStandardItem *> cells;
        for (const QString &name : example.placed)
            cells.append(cell(name));
        // Compares pointers: the cells handed must be the very ones now in the tree, in the
        // expected order.
        EXPECT_EQ(chosen.cells, cells);
    }
}

// Mur 20 is copied, then changed by hand, then its own copy is pasted back. The paste updates the
// existing element instead of adding one, and undo and redo must cover those attribute changes in
// full.
TEST_F(ReplayTest, MergeIntoANamesakeIsRecorded)
{
    select({"Mur 20"});
    document->elements().catalog_copy_action();
    QStandardItem *mur20 = cell("Mur 20");
    // The copy keeps the earlier attributes while the element drifts away from it: one value now
    // differs and one row is missing, so the merge has both to overwrite and to insert.
    mur20->child(1)->setText("x");
    mur20->removeRow(2); // 267
    // With No to the first question and Yes to the second, the paste goes into the Mur 20 that is
    // already there.
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::No; });
    MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::Yes; });
    // Taken after the changes made by hand, so the undo must bring back the "x" and leave the 267
    // row missing again.
    QStringList before;
    describe(model->root(), 0, true, &before);
    select({"Mur 15"});
    document->elements().catalog_paste(material_code);
    // The responders are set on the classes and would outlast this test. They are reset before the
    // first check, so no failing ASSERT can leave them in place.
    MessageChildren::set_responder(nullptr);
    MessageExisting::set_responder(nullptr);
    // The copied "m2" lands as the next open shows it, in the interface language's unit.
    EXPECT_EQ(CatalogItem::from(mur20)->get_attribute_value_by_number("202"), "m²");
    EXPECT_EQ(CatalogItem::from(mur20)->get_attribute_value_by_number("267"), "@1@*");
    QStringList after;
    describe(model->root(), 0, true, &after);
    // The overwritten value and the inserted row belong to one paste and make one record.
    ASSERT_EQ(document->history().undo_count(), 1);
    while (document->history().undo_newest())
        ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
    QStringList undone;
    describe(model->root(), 0, true, &undone);
    EXPECT_EQ(undone, before);
    while (document->history().redo_newest())
        ASSERT_TRUE(document->history().history_pressed(document->history().redo_newest(), false));
    QStringList redone;
    describe(model->root(), 0, true, &redone);
    EXPECT_EQ(redone, after);
}

TEST_F(ReplayTest, DeletingAFolderWithOneOfItsFoldersSelectedUndoesInFull)
{
    QStringList before;
    describe(model->root(), 0, true, &before);
    view->selectionModel()->clear();
    // Brique lies in Murs.
    ASSERT_TRUE(view->tree_select_list(
        {guid_named(model, "Murs"), guid_named(model, "Brique"), guid_named(model, "Vide")}, false,
        false));
    answers = {QMessageBox::Ok};
    document->elements().catalog_delete();
    // Three folders were selected, but only two top-level rows go, because Brique leaves inside
    // Murs. It must not be recorded a second time on its own, or the undo would have to restore it
    // twice.
    EXPECT_EQ(model->rowCount(), 1); // Dalles stays
    EXPECT_EQ(document->history().undo_count(), 1);
    while (document->history().undo_newest())
        ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
    QStringList after;
    describe(model->root(), 0, true, &after);
    EXPECT_EQ(after, before);
}

// A command on many elements is one undo step and one redo step, whatever it touches, and the
// 50-step bound counts commands: 60 folders added, moved, copied and pasted, then deleted, each
// command undone and redone at once.
TEST_F(ReplayTest, ACommandOnManyElementsIsOneStep)
{
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
    // Clears the responder on any way out of the test, including the early return of a failed
    // ASSERT.
    struct Reset
    {
        ~Reset() { MessageLocation::set_responder(nullptr); }
    } reset;
    // Larger than the bound of 50 on purpose: if the bound counted elements, the records of the
    // first ten would be dropped and the undo could not be complete.
    constexpr int count = 60;
    QList<ElementCommands::TitleEntry> titles;
    QStringList names;
    for (int i = 1; i <= count; ++i) {
        // Padded to two digits, giving F01 to F60.
        names.append(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
        titles.append({names.last(), QString()});
    }
    // Attribute identifiers are left out here but those of the elements stay, so the redo must
    // bring the folders back under the identifiers they had.
    auto state = [this] {
        QStringList tree;
        describe(model->root(), 0, false, &tree);
        return State{tree, sorted(catalog_names().material_list),
                     sorted(catalog_names().link_list)};
    };
    // Entry 0 is the opened sample and entry k the state after the k-th command. Undoing steps[k]
    // must therefore give states[k], and redoing it states[k + 1].
    QList<State> states{state()};
    QStringList steps;
    auto done = [&](const char *command) {
        steps.append(command);
        states.append(state());
        // The count grows by one per command, however many elements it touched. An ASSERT in a
        // lambda leaves only the lambda, so the test itself goes on after a failure here.
        ASSERT_EQ(document->history().undo_count(), steps.size()) << command;
        EXPECT_EQ(document->history().undo_newest()->action_name.toStdString(),
                  QStringLiteral("%1 : %2 éléments").arg(command).arg(count).toStdString());
    };

    view->selectionModel()->clear();
    ASSERT_TRUE(document->elements().elements_add(titles, folder_code));
    done("Ajout");
    select(names);
    ASSERT_TRUE(document->elements().elements_move(true, true));
    // The folders were added elsewhere than at the top; F01 in row 0 shows that the move took
    // place.
    ASSERT_EQ(model->item(0)->text(), "F01");
    done("Déplacement");
    select(names);
    document->elements().catalog_copy_action();
    select({"Vide"});
    document->elements().catalog_paste(folder_code);
    // The sixty pasted folders plus the row Vide already had.
    ASSERT_EQ(cell("Vide")->rowCount(), count + 1);
    done("Coller");
    select(names);
    answers = {QMessageBox::Ok};
    document->elements().catalog_delete();
    // Murs in row 0 again shows that the sixty rows at the top are the ones deleted.
    ASSERT_EQ(model->item(0)->text(), "Murs");
    done("Supprimer");

    // Undoes from the last command to the first and compares after each one, so a wrong step is
    // named where it happens and not only at the end.
    for (int step = steps.size() - 1; step >= 0; --step) {
        ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true))
            << step;
        EXPECT_EQ(state(), states.at(step)) << "undo of " << steps.at(step).toStdString();
    }
    EXPECT_EQ(document->history().redo_count(), steps.size());
    for (int step = 0; step < steps.size(); ++step) {
        ASSERT_TRUE(document->history().history_pressed(document->history().redo_newest(), false))
            << step;
        EXPECT_EQ(state(), states.at(step + 1)) << "redo of " << steps.at(step).toStdString();
    }

    // 55 commands of two folders each: the 50 newest commands are kept, whole.
    open_sample();
    view->selectionModel()->clear();
    const State opened = state();
    State after_five;
    for (int i = 0; i < 55; ++i) {
        // Taken before the sixth command runs, so it holds the folders of the first five, G0a to
        // G4b.
        if (i == 5)
            after_five = state();
        ASSERT_TRUE(document->elements().elements_add({{QStringLiteral("G%1a").arg(i), QString()},
                                                       {QStringLiteral("G%1b").arg(i), QString()}},
                                                      folder_code));
    }
    // 55 commands less the 50 kept leave five out of reach. Undoing all that remains therefore
    // stops at the state after five commands, with their ten folders still in the tree.
    EXPECT_EQ(document->history().undo_count(), ActionsData::nb_max);
    while (document->history().undo_newest())
        ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
    EXPECT_EQ(state(), after_five);
    // Shows that the comparison above means something: the five oldest commands really changed the
    // tree and are still in effect.
    EXPECT_FALSE(state() == opened);
}

// A paste brings a folder one of whose materials links to another of its own, under names left
// free since the copy: the undo takes the whole folder back, as the paste brought it, and the
// older records stay.
TEST_F(ReplayTest, APasteWhoseLinksNameItsOwnMaterialsIsUndone)
{
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::YesToAll; });
    struct Reset
    {
        ~Reset()
        {
            MessageLocation::set_responder(nullptr);
            MessageChildren::set_responder(nullptr);
        }
    } reset;
    CatalogItem::from(cell("Mur 15"))->appendRow(link_row("Mur 20"));
    // The link row was appended by hand, past the commands that keep the registries, so its name
    // is entered by hand as well.
    catalog_names().link_list.append("Mur 20");
    // Leaves an older record in the undo list, which must still be there at the end.
    select({"DALLE BA"});
    document->elements().catalog_delete();
    select({"Béton"});
    document->elements().catalog_copy_action();
    // The originals give up their names after the copy, so the pasted materials can take Mur 20
    // and Mur 15 again. The cell is found by its old name, so its text changes only after the
    // registry has been told.
    for (const auto &renamed : {std::pair("Mur 20", "Mur 21"), std::pair("Mur 15", "Mur 16")}) {
        ASSERT_TRUE(document->registry().material_code_renamed(renamed.first, renamed.second));
        cell(renamed.first)->setText(renamed.second);
    }
    auto state = [this] {
        QStringList tree;
        describe(model->root(), 0, true, &tree);
        return State{tree, sorted(catalog_names().material_list),
                     sorted(catalog_names().link_list)};
    };
    const State before = state();
    const int records = document->history().undo_count();
    select({"Vide"});
    document->elements().catalog_paste(folder_code);
    // The renamed original no longer answers to this name, so finding it shows that the paste
    // brought its own material under the copied name.
    ASSERT_NE(cell("Mur 20"), nullptr);
    ASSERT_EQ(document->history().undo_count(), records + 1);

    EXPECT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
    EXPECT_EQ(cell("Mur 20"), nullptr);
    EXPECT_EQ(state(), before);
    // Only the paste's record has moved to the redo list; the older delete is still there to undo.
    EXPECT_EQ(document->history().undo_count(), records);
    EXPECT_EQ(document->history().redo_count(), 1);
}

// A run of materials deleted at once, two of them named like materials of another folder: the
// registries lose one entry per material, get them back with the undo and lose them again with
// the redo, whether the names stand together in the registries (as a read leaves them) or not.
TEST_F(ReplayTest, ARunOfMaterialsDeletedTakesItsNamesFromTheRegistriesOnce)
{
    for (const bool together : {true, false}) {
        SCOPED_TRACE(together ? "names together" : "names apart");
        open_sample();
        QStringList names;
        for (int i = 1; i <= 10; ++i)
            names.append(QStringLiteral("Lot %1").arg(i));
        // This name and Brique 10 below are already used in another folder, so the registries hold
        // two entries for each of them. The delete may take only one.
        names.insert(3, QStringLiteral("Mur 15"));
        names.append(QStringLiteral("Brique 10"));
        CatalogRow lot = folder_row("Lot");
        for (const QString &name : qAsConst(names))
            value_of(lot)->appendRow(material_row(name));
        model->appendRow(lot);
        // The rows were appended by hand, so the registries learn their names here, before the
        // delete has to take them out again.
        MaterialRegistry(model->root()).material_add(value_of(lot));
        if (!together) {
            for (NameRegistry *registry :
                 {&catalog_names().material_list, &catalog_names().material_upper_list}) {
                QStringList names_apart = registry->names();
                // Breaks up the run. If the twelve new names stand at the end, the sixth from the
                // last is Lot 6, and moving it to the front leaves the others in two pieces. Both
                // registries are rearranged alike.
                names_apart.move(names_apart.size() - 6, 0);
                *registry = names_apart;
            }
        }
        // Joins both registries, each sorted, so that positions do not matter but the number of
        // entries per name does.
        auto registries = [this] {
            return sorted(catalog_names().material_list) +
                   sorted(catalog_names().material_upper_list);
        };
        const QStringList before = registries();
        QStringList left = before;
        for (const QString &name : qAsConst(names)) {
            // removeOne takes a single entry, so one Mur 15 stays for the material in the other
            // folder. With the upper-case forms, twelve names take 24 entries from the joined
            // list.
            left.removeOne(name);
            left.removeOne(name.toUpper());
        }

        QStringList guids;
        // The rows are selected by guid because a name such as Mur 15 occurs twice in the tree and
        // could pick the wrong one.
        for (int row = 0; row < value_of(lot)->rowCount(); ++row)
            guids.append(guid_of(value_of(lot)->child(row)));
        view->selectionModel()->clear();
        ASSERT_TRUE(view->tree_select_list(guids, false, false));
        answers = {QMessageBox::Ok};
        document->elements().catalog_delete();
        ASSERT_EQ(value_of(lot)->rowCount(), 0);
        EXPECT_EQ(registries(), left);
        ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
        EXPECT_EQ(registries(), before);
        ASSERT_TRUE(document->history().history_pressed(document->history().redo_newest(), false));
        EXPECT_EQ(registries(), left);
    }
}

// The records a command drops (the redo list, the oldest beyond the bound) are freed after the
// command, not within it, all of them, a command of many steps included; an open frees them at
// once.
TEST_F(ReplayTest, RecordsACommandDropsAreFreedAfterIt)
{
    constexpr int steps = 300;
    int freed = 0;
    // Fills the redo list with one command of 300 counted steps and one single record, 301 in all;
    // the false argument chooses the redo list.
    const auto redo_filled = [&] {
        std::vector<std::unique_ptr<ActionInfo>> counted;
        for (int i = 0; i < steps; ++i)
            counted.push_back(std::make_unique<CountedRecord>(freed));
        document->history().record_store(
            std::make_unique<ActionCommand>(QStringLiteral("command"), std::move(counted)), false);
        document->history().record_store(std::make_unique<CountedRecord>(freed), false);
    };
    redo_filled();
    view->selectionModel()->clear();
    ASSERT_TRUE(
        document->elements().elements_add({{QStringLiteral("Nouveau"), QString()}}, folder_code));
    EXPECT_EQ(document->history().redo_count(), 0);
    // The new command has already emptied the redo list, yet nothing is destroyed so far: the
    // freeing is left for later.
    EXPECT_EQ(freed, 0);
    // qWaitFor runs the event loop, in which the freeing happens. It returns as soon as all 301
    // are gone; the 60 seconds are only an upper limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return freed == steps + 1; }, 60000)) << freed;
    // The new command stays, and undoes.
    ASSERT_EQ(document->history().undo_count(), 1);
    ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
    EXPECT_EQ(cell("Nouveau"), nullptr);

    // The oldest commands beyond the bound go the same way.
    freed = 0;
    // Fills the undo list exactly to its bound, so the delete below becomes one command too many
    // and pushes out one counted record.
    for (int i = 0; i < ActionsData::nb_max; ++i)
        document->history().record_store(std::make_unique<CountedRecord>(freed), true);
    select({"DALLE BA"});
    answers = {QMessageBox::Ok};
    document->elements().catalog_delete();
    EXPECT_EQ(cell("DALLE BA"), nullptr);
    EXPECT_EQ(document->history().undo_count(), ActionsData::nb_max);
    EXPECT_EQ(freed, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return freed == 1; }, 60000)) << freed;

    freed = 0;
    redo_filled();
    // Frees within the call, so no waiting is needed before the count: 301 from the redo list and
    // the 49 counted records the delete had left, 350 in all.
    document->history().history_clear();
    // The redo list's, and the counted records left in the undo list.
    EXPECT_EQ(freed, steps + 1 + ActionsData::nb_max - 1);
}

// Materials cut here and there in their folder and pasted after one of them: the undo puts each
// back at its row and the redo moves them again, as the paste left them; the records then hold
// what replaying the steps one by one leaves in them.
TEST_F(ReplayTest, AMoveWithinOneFolderUndoesAndRedoesAsItsStepsOneByOne)
{
    struct Case
    {
        const char *what;
        QStringList moved;
        QString target;
    };
    const QList<Case> cases = {
        {"rows before and after the target", {"L02", "L05", "L06", "L10"}, "L08"},
        {"rows after the target", {"L03", "L07", "L11"}, "L01"},
        {"rows to the end", {"L01", "L04", "L09"}, "L12"},
    };
    for (const Case &example : cases) {
        SCOPED_TRACE(example.what);
        open_sample();
        document->history().history_clear();
        // A folder whose description row comes before its materials.
        CatalogRow lot = with_attributes(folder_row("Lot"), {{"207", "Lot"}});
        QStringList names;
        for (int i = 1; i <= 12; ++i) {
            names.append(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')));
            value_of(lot)->appendRow(material_row(names.last()));
        }
        model->appendRow(lot);
        QStandardItem *folder = value_of(lot);
        MaterialRegistry(model->root()).material_add(folder);
        // Reads the rows as they stand, including the description row at 0, so a move that
        // disturbed that row would show as well.
        const auto order = [folder] {
            QStringList rows;
            for (int row = 0; row < folder->rowCount(); ++row)
                rows.append(folder->child(row, col_cat_value)->text());
            return rows;
        };
        const QStringList before = order();
        // The materials cut, in their order, right after the target.
        QStringList after = before;
        // The expected order is worked out without the document's code. In the first case L02,
        // L05, L06 and L10 leave, and after L08 the list reads L02, L05, L06, L10, L09, L11, L12.
        for (const QString &name : example.moved)
            after.removeOne(name);
        QStringList moved_in_order;
        // Walks the tree order and not the selection, since the cut materials must land in the
        // order in which they stood.
        for (const QString &name : before) {
            if (example.moved.contains(name))
                moved_in_order.append(name);
        }
        // Adding k places each one behind those already inserted. With the last row as target the
        // position equals the list's size, which insert takes as an append.
        for (int k = 0; k < moved_in_order.size(); ++k)
            after.insert(after.indexOf(example.target) + 1 + k, moved_in_order.at(k));

        select(example.moved);
        document->elements().catalog_copy_action(true);
        select({example.target});
        document->elements().catalog_paste(material_code);
        ASSERT_EQ(order(), after);
        ASSERT_EQ(document->history().undo_count(), 1);
        // The pointer is used on through the undo and the redo: the record passes from one list to
        // the other and is not rebuilt.
        auto *command = dynamic_cast<ActionCommand *>(document->history().undo_newest());
        ASSERT_NE(command, nullptr);
        // With fewer than two steps the replay one by one below would be no different from the
        // replay of the whole command.
        ASSERT_GE(command->steps().size(), 2u);
        // Writes out the fields of each step that a replay may change, so that both ways of
        // replaying can be compared by what they leave in the records as well as by the rows.
        const auto records = [command] {
            QStringList fields;
            for (const auto &step : command->steps()) {
                const auto *cut = dynamic_cast<const ActionCutEle *>(step.get());
                fields.append(cut == nullptr ? QStringLiteral("other")
                                             : QStringLiteral("%1 %2 %3")
                                                   .arg(cut->guid_current, cut->guid_parent_new)
                                                   .arg(cut->row_new));
            }
            return fields;
        };

        // Undo and redo as the user presses them.
        ASSERT_TRUE(document->history().history_pressed(command, true));
        EXPECT_EQ(order(), before);
        const QStringList undone = records();
        // The undo should leave the moved materials selected. Both lists are sorted because the
        // order of selectedRows is of no interest here.
        QStringList selected_guids;
        for (const QModelIndex &index : view->selectionModel()->selectedRows())
            selected_guids.append(index.data(guid_role).toString());
        QStringList moved_guids;
        for (const QString &name : example.moved)
            moved_guids.append(guid_named(model, name));
        EXPECT_EQ(sorted(selected_guids), sorted(moved_guids));
        ASSERT_TRUE(document->history().history_pressed(command, false));
        EXPECT_EQ(order(), after);
        const QStringList redone = records();

        // The same steps replayed one by one.
        const int count = int(command->steps().size());
        for (int n = count - 1; n >= 0; --n) {
            HistoryReplay replay(model, [] { return nullptr; });
            ASSERT_TRUE(replay.history_apply(command->steps()[size_t(n)].get(), true));
        }
        EXPECT_EQ(order(), before);
        // The fields must match those noted after the undo of the whole command; otherwise a later
        // redo would start from different data depending on how the undo was done.
        EXPECT_EQ(records(), undone);
        for (int n = 0; n < count; ++n) {
            HistoryReplay replay(model, [] { return nullptr; });
            ASSERT_TRUE(replay.history_apply(command->steps()[size_t(n)].get(), false));
        }
        EXPECT_EQ(order(), after);
        EXPECT_EQ(records(), redone);
    }
}
