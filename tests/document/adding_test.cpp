// Adding elements and attribute rows, and moving elements among their siblings.

#include "editingfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagelocation.h"
#include "tree/history/actioncommand.h"
#include "tree/material.h"

namespace {

// Adds to the sample a folder of five materials in a known order, and answers the questions about
// where to insert from a list, so that no dialog waits for a user.
class AddingTest : public EditingTest
{
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        // Each question is counted and takes the next prepared answer. When none is left the
        // answer is Cancel, so a question the test did not foresee makes the add fail instead of
        // blocking the run.
        MessageLocation::set_responder([this](MessageLocation &) {
            ++location_questions;
            return location_answers.isEmpty() ? QMessageBox::Cancel : location_answers.takeFirst();
        });
        // Lot: the description row, then A to E at rows 1 to 5.
        CatalogRow lot = with_attributes(folder_row("Lot"), {{"207", ""}});
        for (const char *name : {"A", "B", "C", "D", "E"})
            value_of(lot)->appendRow(with_attributes(material_row(name), {{"207", ""}}));
        model->appendRow(lot);
    }

    void TearDown() override
    {
        // The responder captures this fixture, so it must be gone before the fixture is.
        MessageLocation::set_responder(nullptr);
        EditingTest::TearDown();
    }

    // The names of the elements below the named row, or of the root's rows when the name is empty.
    // Attribute rows are left out, so an index here is not a row number: B is at index 1 but
    // stands at row 2 of Lot.
    QStringList children(const QString &name) const
    {
        QStringList names;
        const QStandardItem *parent = name.isEmpty() ? model->root() : cell(name);
        for (int row = 0; row < parent->rowCount(); ++row) {
            if (CatalogItem::is_element(parent->child(row)) || name.isEmpty())
                names.append(parent->child(row)->text());
        }
        return names;
    }

    int location_questions = 0;
    QList<QMessageBox::StandardButton> location_answers;
};

} // namespace

TEST_F(AddingTest, MovesByOneOrToTheEnd)
{
    // An empty selected_after marks a case where nothing can move, for which elements_move() must
    // return false. With C and E moved up by one, C passes B and E passes D, giving A C B E D;
    // moved to the top they keep their own order, giving C E A B D. With A and C, A is already
    // first and stays, yet C still moves and the call succeeds.
    struct Case
    {
        bool up;
        bool to_end;
        QStringList selected;
        QStringList order;
        QStringList selected_after;
    } cases[] = {
        {true, false, {"C", "E"}, {"A", "C", "B", "E", "D"}, {"C", "E"}},
        {true, true, {"C", "E"}, {"C", "E", "A", "B", "D"}, {"C", "E"}},
        {true, false, {"A", "C"}, {"A", "C", "B", "D", "E"}, {"A", "C"}},
        {false, false, {"A", "B", "C", "D", "E"}, {"A", "B", "C", "D", "E"}, {}},
        {false, true, {"B", "E"}, {"A", "C", "D", "B", "E"}, {"B", "E"}},
        {false, false, {"B", "D"}, {"A", "C", "B", "E", "D"}, {"B", "D"}},
    };
    for (const Case &c : cases) {
        // Each case opens the sample anew, so Lot has to be built again.
        open_sample();
        CatalogRow lot = with_attributes(folder_row("Lot"), {{"207", ""}});
        for (const char *name : {"A", "B", "C", "D", "E"})
            value_of(lot)->appendRow(with_attributes(material_row(name), {{"207", ""}}));
        model->appendRow(lot);
        select(c.selected);
        const bool moved = document->elements().elements_move(c.up, c.to_end);
        EXPECT_EQ(children("Lot"), c.order) << c.selected.join(",").toStdString();
        EXPECT_EQ(moved, !c.selected_after.isEmpty());
        if (moved) {
            EXPECT_EQ(selected_names(*view), c.selected_after);
        }
        // Undoing the records in turn restores the order.
        while (document->history().undo_newest())
            ASSERT_TRUE(
                document->history().history_pressed(document->history().undo_newest(), true));
        EXPECT_EQ(children("Lot"), QStringList({"A", "B", "C", "D", "E"}));
    }
}

TEST_F(AddingTest, FoldersAtTheRootTakeFreeDefaultNames)
{
    // Takes the default name, so the two elements added below must be numbered. An empty name and
    // a blank one both ask for the default.
    model->appendRow(folder_row("Dossier"));
    // With nothing selected, the new folders go to the end of the root.
    view->selectionModel()->clear();
    EXPECT_TRUE(document->elements().elements_add({{"", ""}, {" ", ""}}, folder_code));
    EXPECT_EQ(children("").mid(model->rowCount() - 2), QStringList({"Dossier - 1", "Dossier - 2"}));
    // One command, one undo step.
    EXPECT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(document->history().undo_newest()->action_name, "Ajout : 2 éléments");
    // After an add only the last new element is selected.
    EXPECT_EQ(selected_names(*view), QStringList({"Dossier - 2"}));
    view->selectionModel()->clear();
    // Without a selection there is no folder to receive a material, so the add is refused.
    EXPECT_FALSE(document->elements().elements_add({{"", ""}}, material_code));
}

TEST_F(AddingTest, MaterialsGoAfterTheSelectionWithUniqueNames)
{
    select({"B"});
    // "mur 15" clashes with the sample's "Mur 15", as names are compared without regard to case.
    // Its number is raised to the next free one and the typed case is kept: "mur 16".
    EXPECT_TRUE(
        document->elements().elements_add({{"X", ""}, {"Y", ""}, {"mur 15", ""}}, material_code));
    EXPECT_EQ(children("Lot"), QStringList({"A", "B", "X", "Y", "mur 16", "C", "D", "E"}));
    EXPECT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(selected_names(*view), QStringList({"mur 16"}));
    const QStandardItem *x = cell("X");
    // An element added without a description shows its name in the description column.
    EXPECT_EQ(x->parent()->child(x->row(), col_cat_desc)->text(), "X");
    EXPECT_TRUE(catalog_names().material_upper_list.contains("MUR 16"));

    // A folder holding materials takes a new one first among its elements.
    select({"Lot"});
    EXPECT_TRUE(document->elements().elements_add({{"", ""}}, material_code));
    // children() leaves out the description row of Lot, so this is the first element and not the
    // first row.
    EXPECT_EQ(children("Lot").first(), "Ouvrage");
    // Neither add left a choice of place, so nothing was asked.
    EXPECT_EQ(location_questions, 0);
}

// A new material's row the tree refuses leaves no name behind: the next add of that name keeps
// it instead of renaming around a material that does not exist.
TEST_F(AddingTest, ARefusedMaterialRowLeavesItsNameFree)
{
    // Taken before the row is built and offered, so a name left behind by either step would show.
    const QStringList names_before = catalog_names().material_list;
    const CatalogRow refused = material_row("X");
    // A row beyond the last one of its parent is refused.
    EXPECT_FALSE(document->registry().element_row_insert(cell("Lot"), cell("Lot")->rowCount() + 1,
                                                         refused, QStringLiteral("AddingTest"),
                                                         QStringLiteral("refused")));
    // A refused row still belongs to the caller, who must delete its cells.
    qDeleteAll(refused);
    EXPECT_EQ(catalog_names().material_list, names_before);
    EXPECT_FALSE(catalog_names().material_upper_list.contains("X"));

    select({"B"});
    EXPECT_TRUE(document->elements().elements_add({{"X", ""}}, material_code));
    EXPECT_EQ(children("Lot"), QStringList({"A", "B", "X", "C", "D", "E"}));
    // The successful add enters the name once in each list, with no leftover from the refused row.
    EXPECT_EQ(catalog_names().material_list.count("X"), 1);
    EXPECT_EQ(catalog_names().material_upper_list.count("X"), 1);
}

TEST_F(AddingTest, FolderOfFoldersAsksWhere)
{
    // Murs holds folders, so a new folder could go inside it or beside it. Yes puts it first
    // inside Murs; No puts it at the root, at index 1.
    select({"Murs"});
    location_answers = {QMessageBox::Yes};
    EXPECT_TRUE(document->elements().elements_add({{"", ""}}, folder_code));
    EXPECT_EQ(children("Murs"), QStringList({"Dossier", "Béton", "Brique"}));
    select({"Murs"});
    location_answers = {QMessageBox::No};
    EXPECT_TRUE(document->elements().elements_add({{"", ""}}, folder_code));
    EXPECT_EQ(children("").at(1), "Dossier");
    select({"Murs"});
    // Both answers are used up, so the responder returns Cancel and the add reports failure.
    EXPECT_FALSE(document->elements().elements_add({{"", ""}}, folder_code)); // cancelled
    EXPECT_EQ(location_questions, 3);
}

TEST_F(AddingTest, AttributeRowsGoInDisplayOrderWithGroupRecords)
{
    select({"Mur 15"});
    // Mur 15 already holds 207 and 202, as the undo below shows, so asking for 202 again adds no
    // second row. The new rows are placed around it: 141 to 347 go before 202, and 267 after.
    EXPECT_TRUE(document->attribute_rows().attribute_add_list(
        {"141", "349", "346", "345", "347", "202", "267"}));
    EXPECT_EQ(CatalogItem::from(cell("Mur 15"))->get_attribute_numbers_list(),
              QStringList({"207", "141", "349", "346", "345", "347", "202", "267"}));
    // One step of two records: the group's, then the rows'.
    ASSERT_EQ(document->history().undo_count(), 1);
    // The history holds one entry that wraps several steps; the cast gives access to them.
    const auto *command = dynamic_cast<const ActionCommand *>(document->history().undo_newest());
    ASSERT_NE(command, nullptr);
    ASSERT_EQ(command->steps().size(), 2u);
    EXPECT_TRUE(command->steps().front()->action_name.contains("Groupe Layer"));
    // Undoing that single entry takes back both steps, which leaves the two rows of the start.
    ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
    EXPECT_EQ(CatalogItem::from(cell("Mur 15"))->get_attribute_numbers_list(),
              QStringList({"207", "202"}));

    select({"Béton"});
    // A folder does not take attribute 202, so nothing is added and the call returns false.
    EXPECT_FALSE(document->attribute_rows().attribute_add_list({"202"}));
}

TEST_F(AddingTest, LinksAreCheckedForLoopsAtEachDestination)
{
    // Mur 20 links to Dalle: a link to Mur 20 would close a loop in Dalle, not in Mur 15.
    select({"Mur 15", "Dalle"});
    // The call succeeds as soon as one destination takes the link; the refused one is left as it
    // was.
    EXPECT_TRUE(document->elements().links_add({{"Mur 20", "voile"}}));
    // Two attribute rows and the new link, which is therefore at index 2.
    EXPECT_EQ(cell("Mur 15")->rowCount(), 3);
    EXPECT_EQ(cell("Mur 15")->child(2)->text(), "Mur 20");
    EXPECT_EQ(cell("Dalle")->rowCount(), 2);
    EXPECT_EQ(catalog_names().link_list.count("Mur 20"), 1);
    EXPECT_TRUE(catalog_names().material_with_link_list.contains("MUR 15"));
    EXPECT_EQ(document->history().undo_count(), 1);

    // Several links go to one row: they stand in the reverse order of the list.
    select({"Brique 10"});
    // "Absent" names no material and is passed over, without keeping the other two links from
    // being added.
    EXPECT_TRUE(document->elements().links_add({{"Dalle", ""}, {"DALLE BA", ""}, {"Absent", ""}}));
    const QStandardItem *brique = cell("Brique 10");
    ASSERT_EQ(brique->rowCount(), 3);
    EXPECT_EQ(brique->child(1)->text(), "DALLE BA");
    EXPECT_EQ(brique->child(2)->text(), "Dalle");
    // Dalle is now used twice: by the link of Mur 20 and by the new one of Brique 10.
    EXPECT_EQ(
        static_cast<Material *>(document->get_qs_by_material_name("Dalle"))->used_by_links_count(),
        2);
}

// The models file cannot be read: the new model is not written over the user's models with the
// built-in ones alone; the user is told which file and why, once.
TEST_F(AddingTest, AModelIsNotSavedOverADamagedModelsFile)
{
    add_layer("Mur 15");
    CatalogItem::from(cell("Mur 15"))->appendRow(attribute_row("120", "1"));
    select({"Mur 15"});
    const QString path = settings_file_path(model_config_file);
    // The comma after the last model makes this invalid JSON, so the file cannot be read although
    // its model looks whole.
    const QByteArray damaged = R"({"Murs": {"type": "Material", "attributes": ["110"]},})";
    {
        // The inner scope closes the file, so the text is on disk before the save reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
    }
    // Earlier questions are dropped, so the count below covers this save alone.
    questions.clear();
    // An empty name means that no model was saved.
    EXPECT_EQ(document->elements().attribute_model_save(), QString());
    EXPECT_EQ(read(path), damaged);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().message.contains(path))
        << questions.first().message.toStdString();
    EXPECT_TRUE(questions.first().message.contains("laissé tel quel"));

    // Nor when it cannot be backed up: told once too.
    const QByteArray models = R"({"Murs": {"type": "Material", "attributes": ["110"]}})";
    const QString backup = QFileInfo(path).path() + "/Backup";
    ASSERT_TRUE(QDir(backup).removeRecursively());
    // The models file becomes readable again, while an empty file takes the place of the Backup
    // folder. Reading then succeeds and only the backup can fail, since no path can lead through a
    // plain file.
    for (const auto &[file_path, content] :
         {std::pair{path, models}, std::pair{backup, QByteArray()}}) {
        QFile file(file_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    questions.clear();
    EXPECT_EQ(document->elements().attribute_model_save(), QString());
    // The save stops when the backup fails, so the models file keeps its content.
    EXPECT_EQ(read(path), models);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().message.contains(backup))
        << questions.first().message.toStdString();
    EXPECT_TRUE(questions.first().message.contains("Un élément du chemin n'est pas un dossier."));
}

TEST_F(AddingTest, ModelSavedWithGroupsReducedToTheirFirstMember)
{
    add_layer("Mur 15");
    CatalogItem::from(cell("Mur 15"))->appendRow(attribute_row("120", "1"));
    select({"Mur 15"});
    EXPECT_EQ(document->elements().attribute_model_save(), "Mur 15");
    // Read back from the settings file, so this checks what was really stored.
    const nlohmann::ordered_json config = settings_read(model_config_file);
    ASSERT_TRUE(config.contains("Mur 15"));
    const nlohmann::ordered_json &model = config.at("Mur 15");
    EXPECT_EQ(model.at("type"), "Material");
    EXPECT_EQ(model.at("icon"), "material.png");
    // The rows of the layer group are reduced to 141, while 207, 202 and 120 are kept as they are.
    // The order is that of the rows in the tree.
    EXPECT_EQ(model.at("attributes"), nlohmann::ordered_json::array({"207", "141", "202", "120"}));
    // Saved again: a free name.
    EXPECT_EQ(document->elements().attribute_model_save(), "Mur 16");
    select({"Béton"});
    // The selection is now a folder, for which no model is saved, so the name comes back empty.
    EXPECT_EQ(document->elements().attribute_model_save(), QString());
}
