/*
 * Checks what the undo history records, under which names, and how a catalog's commands use it.
 * HistoryTest builds a small tree and a recorder that writes to two stacks: each accepted record
 * goes on undo and empties redo, while a refused one touches neither. The later tests replace the
 * bare recorder with a CatalogHistory, which groups records into commands, replays them and
 * reports changes through a callback. The last two put AttributeRowCommands and ElementCommands on
 * top of such a history, with lambdas standing for the model, the selection and the views.
 */
#include "../tree/treerows.h"

#include "document/guidlookup.h"
#include "document/historyrecorder.h"
#include "document/ui/catalogdatas.h"
#include "foundation/itemroles.h"
#include "host/tarvelodatas.h"
#include "support/testenvironment.h"
#include "tree/folder.h"
#include "tree/history/actioncommand.h"
#include "tree/history/actiondelele.h"
#include "tree/history/actionmoveele.h"
#include "tree/history/actionsdata.h"
#include "tree/info.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Murs (folder) > Béton (folder, 207) > Mur (material, 120, 207).
class HistoryTest : public ::testing::Test
{
protected:
    // The attribute 207 takes row 0 of Béton, so Mur lands in row 1, and the tests pass that 1 as
    // its row. Inside Mur, attribute 120 is row 0 and 207 is row 1.
    HistoryTest()
    {
        model.appendRow(with_children(
            folder_row("Murs"),
            {with_children(with_attributes(folder_row("Béton"), {{"207", ""}}),
                           {with_attributes(material_row("Mur"), {{"120", "2"}, {"207", ""}})})}));
        folder = model.item(0);
        wall = folder->child(0)->child(1);
    }

    // Gives an empty name while nothing is recorded, so that a comparison fails instead of reading
    // through a null pointer.
    QString newest_name() const
    {
        return undo.newest() != nullptr ? undo.newest()->action_name : QString();
    }

    CatalogModel model;
    QStandardItem *folder;
    QStandardItem *wall;
    ActionsData undo;
    ActionsData redo;
    // Declared after the two stacks because members are built in the order of their declaration,
    // and the recorder is given both.
    HistoryRecorder recorder{undo, redo};
};

} // namespace

TEST_F(HistoryTest, RecordNames)
{
    const QList<AttributeData> rows;
    // Each step is asserted before its name is read: after a refused record, newest_name() would
    // still give the name of the step before.
    ASSERT_TRUE(recorder.history_add_ele(wall));
    EXPECT_EQ(newest_name(), "Ajout Material : Mur");
    // The second argument marks the addition as a paste, which changes the verb from "Ajout" to
    // "Coller".
    ASSERT_TRUE(recorder.history_add_ele(wall, true));
    EXPECT_EQ(newest_name(), "Coller Material : Mur");
    ASSERT_TRUE(recorder.history_del_ele(folder, wall, 1, catalog_row_at(folder->child(0), 1)));
    EXPECT_EQ(newest_name(), "Supprimer Material : Mur");
    ASSERT_TRUE(recorder.history_move_ele(wall, 1, 0));
    EXPECT_EQ(newest_name(), "Déplacement : Mur");
    ASSERT_TRUE(recorder.history_cut_ele("guid", wall, 0));
    EXPECT_EQ(newest_name(), "Couper/Coller Material : Mur");
    ASSERT_TRUE(recorder.history_move_materials("a", "b", "c", "Mur"));
    EXPECT_EQ(newest_name(), "Déplacement vers dossier : Mur");
    ASSERT_TRUE(recorder.history_change_icon(folder));
    EXPECT_EQ(newest_name(), "Changement icône : Murs");
    // A label between @ signs, such as "@120@", is named directly after the verb; another text,
    // such as "Groupe Layer" below, is introduced by the word "attribut". Deletions follow the
    // same rule.
    ASSERT_TRUE(recorder.history_add_attribute("g", rows, "Mur", "@120@"));
    EXPECT_EQ(newest_name(), "[Mur] Ajouter : @120@");
    ASSERT_TRUE(recorder.history_add_attribute("g", rows, "Mur", "Groupe Layer"));
    EXPECT_EQ(newest_name(), "[Mur] Ajouter attribut : Groupe Layer");
    ASSERT_TRUE(recorder.history_del_attribute("g", rows, "Mur", "@120@"));
    EXPECT_EQ(newest_name(), "[Mur] Supprimer : @120@");
    ASSERT_TRUE(recorder.history_del_attribute("g", rows, "Mur", "Groupe Pièce"));
    EXPECT_EQ(newest_name(), "[Mur] Supprimer attribut : Groupe Pièce");
    ASSERT_TRUE(recorder.history_cut_attribute("s", "t", {}, "Mur", "@110@"));
    EXPECT_EQ(newest_name(), "[Mur] Couper : @110@");
    // With several changes in one record, the name carries the number of the last one given: 110
    // then 120 is named 120. The tooltip test further down gives 120 then 110 and is named 110, so
    // it is the order given that counts, not the larger number.
    ASSERT_TRUE(recorder.history_modify_attribute("g", {}, "Mur",
                                                  {{"110", {"1", "2"}}, {"120", {"", "3"}}}));
    EXPECT_EQ(newest_name(), "[Mur] modification : 120");
    // The last argument gives the record a title of its own, which replaces the number 141 in the
    // name.
    ASSERT_TRUE(
        recorder.history_modify_attribute("g", {}, "Mur", {{"141", {"1", "2"}}}, "Groupe Layer"));
    EXPECT_EQ(newest_name(), "[Mur] modification attribut : Groupe Layer");
    // An empty list of changes is still recorded, with nothing after the colon. Only a malformed
    // change or an empty guid is refused.
    ASSERT_TRUE(recorder.history_modify_attribute("g", {}, "Mur", {}));
    EXPECT_EQ(newest_name(), "[Mur] modification : ");
    ASSERT_TRUE(recorder.history_library_synchro({LibraryData(false, "g", "c")}));
    EXPECT_EQ(newest_name(), "Synchronisation");
}

// The label of a command on several elements counts them in the plural of the interface
// language: "2 prvky" and "5 prvků" in Czech, "21 элемент" in Russian.
TEST(HistoryLabel, CountsInThePluralOfTheLanguage)
{
    // The counts sit where the plural forms change. In Russian 21 takes the singular but 11 the
    // form for many, Slovenian has a form for exactly 2 beside those for 3 and 5, and Romanian
    // puts "de" before the noun from 20 on.
    const struct
    {
        const char *language;
        const char *title;
        int count;
        const char *label;
    } cases[] = {
        {"cs", "Odstranit", 2, "Odstranit: 2 prvky"},
        {"cs", "Odstranit", 5, "Odstranit: 5 prvků"},
        {"sk", "Odstrániť", 3, "Odstrániť: 3 prvky"},
        {"sk", "Odstrániť", 7, "Odstrániť: 7 prvkov"},
        {"ru", "Удалить", 2, "Удалить: 2 элемента"},
        {"ru", "Удалить", 11, "Удалить: 11 элементов"},
        {"ru", "Удалить", 21, "Удалить: 21 элемент"},
        {"hr", "Izbriši", 3, "Izbriši: 3 elementa"},
        {"hr", "Izbriši", 5, "Izbriši: 5 elemenata"},
        {"sl", "Izbriši", 2, "Izbriši: 2 elementa"},
        {"sl", "Izbriši", 3, "Izbriši: 3 elementi"},
        {"sl", "Izbriši", 5, "Izbriši: 5 elementov"},
        {"ro", "Ștergere", 2, "Ștergere: 2 elemente"},
        {"ro", "Ștergere", 20, "Ștergere: 20 de elemente"},
        {"de", "Löschen", 2, "Löschen: 2 Elemente"},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.language);
        QTranslator translator;
        // The translations are loaded from a folder beside the test program, so a .qm file that
        // was not put there fails the test here.
        ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/translation/") +
                                    QString::fromLatin1(example.language) + QStringLiteral(".qm")));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        const QString label =
            HistoryRecorder::command_name(QString::fromUtf8(example.title), example.count);
        // Removed once the label is built, so that the next language, and the French check after
        // the loop, do not find this one still installed.
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(label.toStdString(), example.label);
    }
    // With no translator installed the label is in French, with a space before the colon that the
    // translated labels do not have.
    EXPECT_EQ(HistoryRecorder::command_name(QStringLiteral("Supprimer"), 2).toStdString(),
              "Supprimer : 2 éléments");
}

// The elements' records of one command are named as one record alone is, their texts translated
// once for the command; outside a command each record speaks the language of its moment.
TEST_F(HistoryTest, ElementRecordsSpeakTheLanguageOfTheirMoment)
{
    const CatalogRow row = catalog_row_at(folder->child(0), 1);
    ASSERT_TRUE(recorder.history_del_ele(folder, wall, 1, row));
    EXPECT_EQ(newest_name(), "Supprimer Material : Mur");
    QTranslator translator;
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/translation/de.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The expected German names are built while the translator is installed, since translate()
    // looks a text up at the moment of the call. They go through element_name, the static function
    // that joins a verb and an element, so no German text is written into the test.
    const QString german = HistoryRecorder::element_name(
        QCoreApplication::translate("HistoryRecorder", "Supprimer"), wall);
    const QString german_cut = HistoryRecorder::element_name(
        QCoreApplication::translate("HistoryRecorder", "Couper/Coller"), wall);
    // The results are kept and checked only after the translator is removed: a failing ASSERT
    // leaves the test at once and would skip the removal.
    const bool recorded = recorder.history_del_ele(folder, wall, 1, row);
    const QString alone = newest_name();
    const bool cut = recorder.history_cut_ele("guid", wall, 0);
    const QString cut_alone = newest_name();
    // Two rows of one command, recorded together, each holding its cells.
    recorder.command_begin();
    // The lists run in parallel: element i has its cells in the first list, its row number in the
    // second and its held cells in the third. The return value is the number of elements recorded,
    // 2 here.
    const int together =
        recorder.history_del_eles(folder, {row, row}, {1, 1}, {HeldCells(row), HeldCells(row)});
    recorder.command_end(QString());
    QCoreApplication::removeTranslator(&translator);
    ASSERT_TRUE(recorded);
    ASSERT_TRUE(cut);
    // Proves that the German file does translate the verb. Without this, equal names below could
    // both be the French text.
    EXPECT_NE(german, "Supprimer Material : Mur");
    EXPECT_EQ(alone, german);
    EXPECT_EQ(cut_alone, german_cut);
    ASSERT_EQ(together, 2);
    // The two deletions are not on the stack themselves: the newest record is one ActionCommand,
    // and they are its steps.
    const auto *command = dynamic_cast<const ActionCommand *>(undo.newest());
    ASSERT_NE(command, nullptr);
    ASSERT_EQ(command->steps().size(), 2U);
    // Besides its name, each step must hold what it takes to put the element back: the parent's
    // guid, the element's own guid, its row and its cells.
    for (const auto &step : command->steps()) {
        const auto *deletion = dynamic_cast<const ActionDelEle *>(step.get());
        ASSERT_NE(deletion, nullptr);
        EXPECT_EQ(deletion->action_name, german);
        EXPECT_EQ(deletion->guid_parent, guid_of(folder));
        EXPECT_EQ(deletion->guid_current, guid_of(wall));
        EXPECT_EQ(deletion->row_current, 1);
        EXPECT_EQ(deletion->qs_list.cells(), row);
    }
    // Back in French for the next record.
    ASSERT_TRUE(recorder.history_del_ele(folder, wall, 1, row));
    EXPECT_EQ(newest_name(), "Supprimer Material : Mur");
}

TEST_F(HistoryTest, MoveIconFollowsTheDirection)
{
    // The icon points up when the first row number is the larger, as in 2 and 0, and down when it
    // is the smaller, as in 0 and 2.
    ASSERT_TRUE(recorder.history_move_ele(wall, 2, 0));
    EXPECT_EQ(undo.newest()->action_icon_path, ":/Images/move_up.svg");
    ASSERT_TRUE(recorder.history_move_ele(wall, 0, 2));
    EXPECT_EQ(undo.newest()->action_icon_path, ":/Images/move_down.svg");
}

TEST_F(HistoryTest, ValueChangeTooltipShowsVideForEmptyValues)
{
    // Each change is a pair of the old and the new value, and an empty one is shown as "Vide". The
    // tooltip has one line for each change, in the order given: 120 from empty to 3, then 110 from
    // 4 to empty.
    ASSERT_TRUE(recorder.history_modify_attribute("g", {AttributeModifyData("120", "")}, "Mur",
                                                  {{"120", {"", "3"}}, {"110", {"4", ""}}}));
    EXPECT_EQ(undo.newest()->action_tooltips,
              "[Mur] modification : 110\n     Vide --> 3\n     4 --> Vide");
}

TEST_F(HistoryTest, The51stRecordDropsTheOldestAndEveryRecordEmptiesRedo)
{
    // Turn number count records the rows count + 1 and count, so each record can be told by its
    // numbers. The stack holds 50: the 51st record pushes out the first, (1, 0), and the oldest
    // left is (2, 1), whose row_new is 2.
    for (int count = 0; count < 51; ++count)
        ASSERT_TRUE(recorder.history_move_ele(wall, count + 1, count));
    EXPECT_EQ(undo.size(), 50);
    EXPECT_EQ(undo.action_dict().first()->action_name, "Déplacement : Mur");
    EXPECT_EQ(static_cast<ActionMoveEle *>(undo.action_dict().first())->row_new, 2)
        << "the first record is gone";

    // Moves the newest record from one stack to the other, which leaves something on redo for the
    // next addition to clear.
    redo.store_action(undo.take_action(undo.newest()->action_id));
    ASSERT_EQ(redo.size(), 1);
    ASSERT_TRUE(recorder.history_add_ele(wall));
    EXPECT_EQ(redo.size(), 0);
}

TEST_F(HistoryTest, RefusedArgumentsRecordNothingAndKeepRedo)
{
    // One record waits on redo, so that a refused call that cleared the stack anyway would show in
    // the last check.
    redo.store_action(std::make_unique<ActionInfo>("kept"));
    EXPECT_FALSE(recorder.history_add_ele(nullptr));
    // The first child of the material is its attribute row 120, which is not an element and so
    // cannot be recorded as one.
    EXPECT_FALSE(recorder.history_add_ele(wall->child(0)));
    // An icon change is recorded for a folder, as RecordNames shows, but not for a material.
    EXPECT_FALSE(recorder.history_change_icon(wall));
    // A deletion without the cells of its row is refused, since nothing could be put back from it.
    EXPECT_FALSE(recorder.history_del_ele(folder, wall, 1, {}));
    // A change needs both an old and a new value; a single one is refused, and so is the empty
    // guid on the next line.
    EXPECT_FALSE(recorder.history_modify_attribute("g", {}, "Mur", {{"120", {"1"}}}));
    EXPECT_FALSE(recorder.history_modify_attribute("", {}, "Mur", {}));
    EXPECT_FALSE(recorder.history_library_synchro({}));
    EXPECT_EQ(undo.size(), 0);
    EXPECT_EQ(redo.size(), 1);
}

TEST_F(HistoryTest, GuidLookupFindsOneCellOnlyAndTheRoot)
{
    const QString guid = CatalogItem::from(wall)->guid();
    EXPECT_EQ(guid_get_qs(&model, guid), wall);
    EXPECT_EQ(guid_get_qs(&model, model.root_guid()), model.invisibleRootItem());
    // The description cell shares the row of the material but carries a guid of its own, so the
    // lookup has to be told its column to find it.
    QStandardItem *description = catalog_parent(wall)->child(wall->row(), col_cat_desc);
    EXPECT_EQ(
        guid_get_qs(&model, description->data(guid_role).toString(), QModelIndex(), col_cat_desc),
        description);
    // Mur lies two levels under Murs, so the search goes down through the whole branch, not just
    // the direct children. The parent itself is left out of it: starting from Mur finds nothing.
    EXPECT_EQ(guid_get_qs(&model, guid, folder->index()), wall) << "below a parent";
    EXPECT_EQ(guid_get_qs(&model, guid, wall->index()), nullptr) << "no child carries it";

    // A cut element beside its pasted copy: the guid is found twice.
    CatalogItem *copy = CatalogItem::from(wall)->clone_creation(false);
    folder->appendRow(QList<QStandardItem *>{copy, new Info(""), new Info("83")});
    // A guid carried by two cells gives null, just as an unknown one does, instead of the first
    // match: a caller cannot be handed the wrong one of the two.
    EXPECT_EQ(guid_get_qs(&model, guid), nullptr);
    EXPECT_EQ(guid_get_qs(&model, "unknown"), nullptr);
}

TEST(HistoryDocument, RecordingRefreshesTheButtons)
{
    TestEnvironment environment;
    TarveloDatas tarvelo(true);
    CatalogDatas document(&tarvelo);
    QSignalSpy undo_on(&document.history(), &CatalogHistory::undo_enabled_signal);
    QSignalSpy redo_on(&document.history(), &CatalogHistory::redo_enabled_signal);
    // The false stores the record on the redo side, so there is something to clear when the next
    // change is recorded.
    document.history().record_store(std::make_unique<ActionInfo>("undone"), false);

    ASSERT_TRUE(document.history().history_modify_attribute("g", {}, "Mur", {{"120", {"1", "2"}}}));
    ASSERT_FALSE(undo_on.isEmpty());
    // Only the last signal is read, as several may be sent on the way; what matters is the state
    // the buttons end in.
    EXPECT_TRUE(undo_on.last().at(0).toBool());
    ASSERT_FALSE(redo_on.isEmpty());
    EXPECT_FALSE(redo_on.last().at(0).toBool());
    EXPECT_EQ(document.history().redo_count(), 0);

    // Emptied so that a signal caused by the refused call, whose change holds no values, would be
    // noticed.
    undo_on.clear();
    EXPECT_FALSE(document.history().history_modify_attribute("g", {}, "Mur", {{"120", {}}}));
    EXPECT_TRUE(undo_on.isEmpty());
    document.history().recorder().history_library_synchro(
        document.attribute_rows().library_synchro_list);
    // The one record left is the attribute change made above.
    EXPECT_EQ(document.history().undo_count(), 1) << "an empty synchronisation records nothing";
}

// The history alone, on a model of its own: a command that recorded changes marks the catalog
// once, when it ends; one that recorded nothing leaves the mark alone; a replay marks it.
TEST_F(HistoryTest, TheHistoryAloneMarksWhatItRecordedAndReplayed)
{
    int marks = 0;
    // The three callbacks give the model, a null pointer and the mark to count. This history has
    // its own stacks, apart from the undo and redo of the fixture.
    CatalogHistory history(
        {[this] { return &model; }, [] { return nullptr; }, [&marks] { ++marks; }});
    {
        // A Command lasts as long as its scope: the closing brace ends it, and that is when the
        // catalog is marked, if anything was recorded.
        const CatalogHistory::Command command(history);
    }
    EXPECT_EQ(marks, 0);
    {
        CatalogHistory::Command command(history);
        ASSERT_TRUE(history.recorder().history_add_ele(wall, true));
        EXPECT_EQ(marks, 0) << "not before the command ends";
        // The name has to be set before the brace below, which closes the command.
        command.set_name("Coller");
    }
    EXPECT_EQ(marks, 1);
    ASSERT_EQ(history.undo_count(), 1);

    // Undoing the newest record moves it to redo and marks the catalog a second time, since the
    // tree has changed again.
    ASSERT_TRUE(history.history_pressed(history.undo_newest(), true));
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(history.undo_count(), 0);
    EXPECT_EQ(history.redo_count(), 1);
}

// The attribute-row commands alone, on a model and a history of their own: deleting the rows of
// attributes the host does not define takes them out as one undo step and marks the catalog once.
TEST_F(HistoryTest, TheAttributeRowCommandsAloneDeleteUnknownRowsAsOneStep)
{
    int marks = 0;
    CatalogHistory history(
        {[this] { return &model; }, [] { return nullptr; }, [&marks] { ++marks; }});
    CatalogClipboards clipboards;
    // The selection callback returns Mur, so its rows are the ones searched. The history and the
    // row commands share one counter: a mark from both for the same deletion would make 2.
    AttributeRowCommands rows({[this] { return &model; }, [] { return nullptr; },
                               [this] { return QList<QStandardItem *>{wall}; },
                               [](const QStringList &, bool, bool) {}, [] { return nullptr; },
                               [] { return nullptr; }, history, clipboards, [&marks] { ++marks; },
                               [](const QString &) {}});
    // Only the row of 120 is flagged as unknown, so 207 must survive and move up from row 1 to row
    // 0.
    wall->child(0)->setData("Unknown", attribute_unknown_role); // 120
    rows.attribute_delete_unknown();
    ASSERT_EQ(wall->rowCount(), 1);
    EXPECT_EQ(wall->child(0, col_cat_number)->text(), "207");
    EXPECT_EQ(history.undo_count(), 1);
    EXPECT_EQ(marks, 1);
}

// The element commands alone, on a model and a history of their own: a material moved up takes
// the place of the one above it as one undo step, marks the catalog once and is selected again.
TEST_F(HistoryTest, TheElementCommandsAloneMoveAMaterialAsOneStep)
{
    QStandardItem *concrete = folder->child(0);
    // Béton now holds its attribute 207 in row 0, Mur in row 1 and Dalle in row 2.
    concrete->appendRow(material_row("Dalle"));
    QStandardItem *slab = concrete->child(2);
    int marks = 0;
    CatalogHistory history(
        {[this] { return &model; }, [] { return nullptr; }, [&marks] { ++marks; }});
    CatalogClipboards clipboards;
    AttributeRowCommands rows(
        {[this] { return &model; }, [] { return nullptr; }, [] { return QList<QStandardItem *>(); },
         [](const QStringList &, bool, bool) {}, [] { return nullptr; }, [] { return nullptr; },
         history, clipboards, [&marks] { ++marks; }, [](const QString &) {}});
    QStringList selected;
    // The selection callback returns Dalle alone, and the selecting callback keeps the guids it is
    // asked to select so that they can be checked at the end.
    ElementCommands elements(
        {[this] { return &model; }, [] { return nullptr; },
         [slab] { return QList<QStandardItem *>{slab}; },
         [&selected](const QStringList &guids, bool, bool) { selected = guids; },
         [](const QVector<QStandardItem *> &, bool, bool) {}, [] { return nullptr; },
         [] { return nullptr; }, history, clipboards, rows, [](const QString &) {}});

    // Dalle goes from row 2 to row 1 and Mur from row 1 to row 2. The same cells are compared by
    // pointer, so a move that rebuilt them as copies would fail.
    ASSERT_TRUE(elements.elements_move(true, false));
    EXPECT_EQ(concrete->child(1), slab);
    EXPECT_EQ(concrete->child(2), wall);
    EXPECT_EQ(history.undo_count(), 1);
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(selected, QStringList{slab->data(guid_role).toString()});
}
