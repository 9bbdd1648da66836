// Deleting, copying, cutting and pasting attribute rows, and the library synchronisation, with
// the undo records each makes.

#include "editingfixture.h"

#include "foundation/attributetables.h"
#include "foundation/ui/messagelocation.h"
#include "tree/history/actioncommand.h"
#include "tree/history/actioncutattribute.h"

using AttributeRowsTest = EditingTest;

// Four rows are selected and two deletions come out: the layer group goes as a whole from its 141
// row, 202 goes alone, and 207 and 83 leave neither a change nor a record.
TEST_F(AttributeRowsTest, DeletingGroupsAndSingleRowsRecordsOncePerDeletion)
{
    add_layer("Mur 20");
    select({"Mur 20"});
    panel_select({{"Layer", "141"}, {"Ligne", "202"}, {"Ligne", "207"}, {"Code", "83"}});
    EXPECT_TRUE(document->attribute_rows().attribute_delete());
    EXPECT_EQ(numbers(cell("Mur 20")), QStringList({"207", "267"}));
    // One undo step holding one record per deletion.
    ASSERT_EQ(document->history().undo_count(), 1);
    // The cast opens the grouped step so that its inner records can be read; it gives null if the
    // newest record is of another type, hence the assertion before the first use.
    const auto *command = dynamic_cast<const ActionCommand *>(document->history().undo_newest());
    ASSERT_NE(command, nullptr);
    // Asserted, because at(0) and at(1) below need both steps to exist.
    ASSERT_EQ(command->steps().size(), 2u);
    EXPECT_TRUE(command->steps().at(0)->action_name.contains("Groupe Layer"))
        << command->steps().at(0)->action_name.toStdString();
    EXPECT_TRUE(command->steps().at(1)->action_name.contains("202"))
        << command->steps().at(1)->action_name.toStdString();

    // A folder or several elements: nothing.
    select({"Béton"});
    EXPECT_FALSE(document->attribute_rows().attribute_delete());
}

TEST_F(AttributeRowsTest, DeleteUnknownRemovesOnlyFlaggedRows)
{
    // The pointer is used again after the deletion, which must take rows out of the element and
    // leave the element itself in place.
    QStandardItem *mur20 = cell("Mur 20");
    mur20->child(0)->setData("Unknown", attribute_unknown_role);          // 207
    mur20->child(2)->setData("Unknown", attribute_unknown_role);          // 267
    cell("Mur 15")->child(1)->setData("Unknown", attribute_unknown_role); // 202
    // One emission covers the whole tree, with no selection: three flagged rows in two elements
    // go, and together they make a single undo record.
    emit document->attribute_delete_unknown_signal();
    EXPECT_EQ(numbers(mur20), QStringList({"202"}));
    EXPECT_EQ(numbers(cell("Mur 15")), QStringList({"207"}));
    // Dalle carries no flag, so it shows that the numbers 207 and 202, deleted elsewhere, are not
    // what is matched.
    EXPECT_EQ(numbers(cell("Dalle")), QStringList({"207", "202"}));
    EXPECT_EQ(document->history().undo_count(), 1);
}

TEST_F(AttributeRowsTest, CopyKeysAndGroupCells)
{
    add_layer("Mur 20");
    select({"Mur 20"});
    panel_select({{"Layer", "141"}, {"Ligne", "202"}, {"Nom", "83"}});
    document->attribute_rows().attribute_copy();
    // A group is keyed by its title, a single row by number, name and value. The selected 83 row
    // gives no key, so three selected rows make two entries.
    EXPECT_EQ(document->clipboards().clipboard_attribute.keys(),
              QStringList({"Groupe Layer", "202 -- Nom 202 -- m2"}));
    // The group entry holds the cells of its five rows, three cells each (5 x 3 = 15), while a
    // single row holds just its three.
    EXPECT_EQ(document->clipboards().clipboard_attribute.datas().at(0).value.size(), 15);
    EXPECT_EQ(document->clipboards().clipboard_attribute.datas().at(1).value.size(), 3);
    EXPECT_EQ(document->clipboards().clipboard_current, "Attribute");
    // A plain copy must leave nothing pending as a cut, or the next paste would remove the source
    // rows.
    EXPECT_EQ(document->clipboards().clipboard_attribute_cut.len_datas(), 0);

    // A cut on a folder acts as a copy.
    select({"Béton"});
    panel_select({{"Ligne", "207"}});
    document->attribute_rows().attribute_cut();
    // One entry, not three: the new copy replaces the two entries of the copy above.
    EXPECT_EQ(document->clipboards().clipboard_attribute.len_datas(), 1);
    EXPECT_EQ(document->clipboards().clipboard_attribute_cut.len_datas(), 0);
}

TEST_F(AttributeRowsTest, PastedLayerGroupGoesInDisplayOrderWithOneRecord)
{
    add_layer("Mur 20");
    select({"Mur 20"});
    panel_select({{"Layer", "141"}});
    document->attribute_rows().attribute_copy();
    select({"Mur 15"});
    EXPECT_TRUE(document->attribute_rows().attribute_paste());
    // The group goes in after 207 and before 202, and its own rows follow the display order 141,
    // 349, 346, 345, 347, which is not numerical.
    EXPECT_EQ(numbers(cell("Mur 15")),
              QStringList({"207", "141", "349", "346", "345", "347", "202"}));
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_TRUE(document->history().undo_newest()->action_name.endsWith("Groupe Layer"))
        << document->history().undo_newest()->action_name.toStdString();
    // A null QString equals an empty one, so this asks for a real, non-empty identifier under the
    // name L141.
    EXPECT_NE(guid_named(model, "L141"), QString());
}

TEST_F(AttributeRowsTest, UpdateQuestionAcrossThreeElements)
{
    select({"Mur 20"});
    panel_select({{"Ligne", "202"}});
    document->attribute_rows().attribute_copy();
    struct Case
    {
        // Answers are given in the order the questions come, the first being for the question that
        // names the attribute and the later ones for the elements that already hold 202.
        QList<QMessageBox::StandardButton> answers;
        // Cancel on the second question gives up the paste, which then returns false, whereas No
        // skips one element and the paste still counts as done.
        bool pasted;
        // The expected text is that of Mur 15 alone. Between the first two cases only the third
        // answer changes, and Mur 15 keeps "m3": the third question is therefore the one about Mur
        // 15, although it is selected first.
        QString value;
    } cases[] = {
        // The copied "m2" lands as the next open shows it, in the interface language's unit.
        {{QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok}, true, "m²"},
        {{QMessageBox::Ok, QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok}, true, "m3"},
        {{QMessageBox::Ok, QMessageBox::Cancel}, false, "m3"},
    };
    for (const Case &c : cases) {
        // Row 1 is the 202 row. The first case leaves "m²" there, so each case must start again
        // from "m3" for a refused update to show.
        cell("Mur 15")->child(1)->setText("m3");
        select({"Mur 15", "Dalle", "Mur 20"});
        answers = c.answers;
        // Cleared for each case, so that first() and at(1) below read this paste's questions and
        // not those of the case before.
        questions.clear();
        EXPECT_EQ(document->attribute_rows().attribute_paste(), c.pasted);
        EXPECT_TRUE(questions.first().message.contains("l'attribut"));
        if (questions.size() > 1) {
            EXPECT_EQ(questions.at(1).message, "202 existe déjà, voulez-vous le mettre à jour ?");
        }
        EXPECT_EQ(value(cell("Mur 15"), "202"), c.value);
    }
}

TEST_F(AttributeRowsTest, DescriptionPasteReachesTheLinks)
{
    // Source and target get different descriptions, so that finding "Dalle pleine" later can only
    // come from the paste.
    CatalogItem::from(cell("Dalle"))->get_attribute_line_by_number("207").first()->setText("old");
    select({"Mur 15"});
    cell("Mur 15")->child(0)->setText("Dalle pleine");
    panel_select({{"Ligne", "207"}});
    document->attribute_rows().attribute_copy();
    select({"Dalle"});
    EXPECT_TRUE(document->attribute_rows().attribute_paste());
    const QStandardItem *dalle = cell("Dalle");
    EXPECT_EQ(value(dalle, "207"), "Dalle pleine");
    // The description lives twice for an element: in its 207 row, and in the description column
    // beside it under its parent. The paste must bring both up to date.
    EXPECT_EQ(dalle->parent()->child(dalle->row(), col_cat_desc)->text(), "Dalle pleine");
    const QStandardItem *mur20 = cell("Mur 20");
    // Row 4 of Mur 20 lies past its three attribute rows and is no target of the paste, yet its
    // description has to follow Dalle's.
    EXPECT_EQ(mur20->child(4, col_cat_desc)->text(), "Dalle pleine");

    // A folder takes a single 207 entry without a question.
    select({"Vide"});
    // Emptied so that isEmpty() below speaks of the folder's paste alone.
    questions.clear();
    EXPECT_TRUE(document->clipboards().attribute_paste_is_valid({cell("Vide")}));
    EXPECT_TRUE(document->attribute_rows().attribute_paste());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(value(cell("Vide"), "207"), "Dalle pleine");
}

// A folder holds no attribute but its description: whatever its texts hold, a copied row of
// another number is no paste for a folder, neither for the menus nor for the paste itself.
TEST_F(AttributeRowsTest, AFolderTakesTheDescriptionAloneByItsNumber)
{
    // The three refused values all hold the characters 207, as in the key "202 -- Nom 202 --
    // 207.50": a search for 207 in the key or the value would wrongly accept them. Only the fourth
    // row has 207 as its number.
    struct Case
    {
        const char *number;
        const char *value;
        bool pasted;
    } cases[] = {
        {"202", "207.50", false},
        {"267", "A2071", false},
        {"202", "207", false},
        {"207", "Murs en béton", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.number) + " = " + c.value);
        CatalogItem::from(cell("Mur 20"))
            ->get_attribute_line_by_number(c.number)
            .first()
            ->setText(c.value);
        select({"Mur 20"});
        panel_select({{"Ligne", c.number}});
        document->attribute_rows().attribute_copy();
        // With an empty clipboard the refusals below would hold for the wrong reason.
        ASSERT_EQ(document->clipboards().clipboard_attribute.len_datas(), 1);

        select({"Béton"});
        const QStringList before = numbers(cell("Béton"));
        const QString description = value(cell("Béton"), "207");
        // Taken anew for each case, as the history is shared by the whole loop: an accepted paste
        // adds one record to it, a refused one none.
        const int records = document->history().undo_count();
        // The check the menus use and the paste itself must give the same answer, case by case.
        EXPECT_EQ(document->clipboards().attribute_paste_is_valid({cell("Béton")}), c.pasted);
        EXPECT_EQ(document->attribute_rows().attribute_paste(), c.pasted);
        EXPECT_EQ(numbers(cell("Béton")), before);
        EXPECT_EQ(value(cell("Béton"), "207"), c.pasted ? QString(c.value) : description);
        EXPECT_EQ(document->history().undo_count(), records + (c.pasted ? 1 : 0));

        // Another clipboard's paste (a library's) meets the same rule.
        ClipboardDatas library(attribute_code);
        library.append(QStringLiteral("%1 -- Nom %1 -- %2").arg(c.number, c.value),
                       ClipboardValue::copies(attribute_row(c.number, "x")));
        EXPECT_EQ(document->attribute_rows().attribute_paste_action(&library), c.pasted);
        // Even when accepted, the description is written into the folder's existing 207 row: the
        // list of numbers stays the same.
        EXPECT_EQ(numbers(cell("Béton")), before);
    }
}

TEST_F(AttributeRowsTest, CutMovesTheRowWithItsIdentifier)
{
    select({"Mur 20"});
    // Read before the cut, while the row is still the third child of Mur 20; after the move it
    // must be found unchanged under Mur 15.
    const QString guid = CatalogItem::from(cell("Mur 20")->child(2))->guid(); // 267
    panel_select({{"Formule", "267"}});
    document->attribute_rows().attribute_cut();
    EXPECT_EQ(document->clipboards().clipboard_attribute_cut.len_datas(), 1);
    select({"Mur 15"});
    EXPECT_TRUE(document->attribute_rows().attribute_paste());
    EXPECT_EQ(numbers(cell("Mur 20")), QStringList({"207", "202"}));
    EXPECT_EQ(numbers(cell("Mur 15")), QStringList({"207", "202", "267"}));
    EXPECT_EQ(CatalogItem::from(cell("Mur 15")->child(2))->guid(), guid);
    // The removal from one element and the insertion in the other are one record of the cut kind,
    // so a single undo can cover both ends of the move.
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_NE(dynamic_cast<ActionCutAttribute *>(document->history().undo_newest()), nullptr);
    EXPECT_TRUE(document->history().undo_newest()->action_name.contains("Mur 20"));
    // The move uses up the cut; a cut left pending would let a second paste try to move a row that
    // has already gone.
    EXPECT_EQ(document->clipboards().clipboard_attribute_cut.len_datas(), 0);
}

TEST_F(AttributeRowsTest, CutPastedIntoSeveralBecomesACopyAndLibraryPastesNeverMove)
{
    select({"Mur 20"});
    panel_select({{"Formule", "267"}});
    document->attribute_rows().attribute_cut();
    select({"Mur 15", "Dalle"});
    answers = {QMessageBox::No};
    EXPECT_FALSE(document->attribute_rows().attribute_paste());
    // The paste is declined and returns false, yet the pending cut is gone: choosing two targets
    // is enough to turn it into a copy, since one row cannot move to two places.
    EXPECT_EQ(document->clipboards().clipboard_attribute_cut.len_datas(), 0);

    // A pending cut of the document stays aside when another clipboard is pasted.
    select({"Mur 20"});
    document->attribute_rows().attribute_cut();
    ClipboardDatas library(attribute_code);
    library.append("267 -- Nom 267 -- x", ClipboardValue::copies(attribute_row("267", "x")));
    select({"Mur 15"});
    EXPECT_TRUE(document->attribute_rows().attribute_paste_action(&library));
    // The library's 267 has the same number as the row waiting to be cut. Mur 20 still holding its
    // own shows that the removal did not run for the wrong clipboard.
    EXPECT_EQ(numbers(cell("Mur 20")), QStringList({"207", "202", "267"}));
    EXPECT_EQ(value(cell("Mur 15"), "267"), "x");
    // The cut stays pending for a later paste of the document's own clipboard.
    EXPECT_EQ(document->clipboards().clipboard_attribute_cut.len_datas(), 1);
}

TEST_F(AttributeRowsTest, CutPastedBackIntoItsElementKeepsTheRow)
{
    select({"Mur 20"});
    panel_select({{"Formule", "267"}});
    document->attribute_rows().attribute_cut();
    // Source and target are the same element here: taking out 267 by its number after the
    // insertion would lose both rows, so the final list must equal the first.
    EXPECT_TRUE(document->attribute_rows().attribute_paste());
    EXPECT_EQ(numbers(cell("Mur 20")), QStringList({"207", "202", "267"}));
}

TEST_F(AttributeRowsTest, GroupPastedOverALastMemberStillRecords)
{
    add_layer("Mur 20");
    select({"Mur 20"});
    panel_select({{"Layer", "141"}});
    document->attribute_rows().attribute_copy();
    // Mur 15 has only 347 of the group: the answer Ignorer keeps it, the others are added.
    CatalogItem::from(cell("Mur 15"))->insertRow(1, attribute_row("347", "mine"));
    select({"Mur 15"});
    answers = {QMessageBox::No};
    EXPECT_TRUE(document->attribute_rows().attribute_paste());
    EXPECT_EQ(value(cell("Mur 15"), "347"), "mine");
    EXPECT_EQ(value(cell("Mur 15"), "349"), "L349");
    // Refusing that last row must not drop the record of the four rows added before it.
    EXPECT_EQ(document->history().undo_count(), 1);
}

TEST_F(AttributeRowsTest, LibrarySynchronisationCountsByCodeAndKind)
{
    // A component named like a material is left alone when materials are synchronised.
    CatalogItem::from(cell("Mur 15"))
        ->appendRow(with_attributes(component_row("Dalle"), {{"207", ""}, {"202", "u"}}));
    // The cases run in order on one tree and build on each other: the first writes "m3", which is
    // why the same call then counts 0, and the fourth creates the 267 that the third did not find.
    struct Case
    {
        const char *code;
        const char *number;
        const char *value;
        const char *kind;
        bool creation;
        int count;
    } cases[] = {
        {"Dalle", "202", "m3", "Material", false, 1},
        {"Dalle", "202", "m3", "Material", false, 0}, // already that value
        {"Dalle", "267", "1", "Material", false, 0},  // missing, no creation
        {"Dalle", "267", "1", "Material", true, 1},
        {"Dalle", "202", "m3", "Component", false, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(document->attribute_rows().library_synchro(c.code, c.number, c.value, "-1",
                                                             c.kind, c.creation),
                  c.count)
            << c.number << " " << c.kind;
    EXPECT_EQ(value(cell("Dalle"), "202"), "m3");
    // Three entries for five calls: the ones that counted 1, and none for the two that changed
    // nothing.
    EXPECT_EQ(document->attribute_rows().library_synchro_list.size(), 3);
}

TEST_F(AttributeRowsTest, AnAttributeCutBecomesACopyAfterAnOpen)
{
    select({"Mur 20"});
    panel_select({{"Formule", "267"}});
    document->attribute_rows().attribute_cut();
    ASSERT_EQ(document->clipboards().clipboard_attribute_cut.len_datas(), 1);
    // The open replaces the tree that holds the row waiting to be cut. The cut is dropped, but the
    // copied entry stays and can be pasted into the new tree.
    open_sample();
    EXPECT_EQ(document->clipboards().clipboard_attribute_cut.len_datas(), 0);
    select({"Mur 15"});
    EXPECT_TRUE(document->attribute_rows().attribute_paste());
    EXPECT_EQ(value(cell("Mur 15"), "267"), "@1@*");
    // The source keeps its row after the paste, which shows that it was a copy and not a late
    // move.
    EXPECT_EQ(value(cell("Mur 20"), "267"), "@1@*");
}

// Values the host cannot hold that a paste brings are kept as they are, and the paste says so
// once, whatever the number of rows and elements.
TEST_F(AttributeRowsTest, APasteBringingValuesTheHostCannotHoldSaysSoOnce)
{
    // Registers a definition with the given type and bounds, so that each number has known limits
    // whatever the sample holds.
    const auto define = [this](const char *number, const QString &option, QVariant minimum,
                               QVariant maximum) {
        datas->attributes_dict.insert(
            number, std::make_shared<AttributeDatas>(
                        number, QStringLiteral("Nom ") + number, QString(), QString(), QString(),
                        option, QString(), QString(), false, false, nullptr, minimum, maximum,
                        std::nullopt, std::nullopt, QString()));
    };
    define("110", code_attr_int, 0.0, 100.0);
    define("220", code_attr_float, 0.0, 50.0);
    define("506", code_attr_int, 1, 9999); // the defaults: no bounds but the 32 bits
    // Has the same bounds as 506 but gets 12345678901234, far above the 32-bit maximum of
    // 2147483647, whereas the 200000 of 506 is above 9999 and still accepted.
    define("684", code_attr_int, 1, 9999);
    auto *mur15 = CatalogItem::from(cell("Mur 15"));
    for (const auto &[number, value] :
         {std::pair{"110", "500"}, std::pair{"220", "1000"}, std::pair{"506", "200000"},
          std::pair{"684", "12345678901234"}})
        mur15->insertRow(mur15->get_attribute_insertion_index(number),
                         attribute_row(number, value));
    // Gathers the details of each message about bounds, so the size of the list is the number of
    // times the user was told.
    const auto out_of_bounds = [this] {
        QStringList said;
        for (const Question &question : qAsConst(questions)) {
            if (question.message.contains("hors des limites"))
                said.append(question.details);
        }
        return said;
    };

    select({"Mur 15"});
    panel_select({{"Ligne", "110"}, {"Ligne", "220"}, {"Ligne", "506"}, {"Ligne", "684"}});
    document->attribute_rows().attribute_copy();
    select({"Mur 20", "Dalle"});
    ASSERT_TRUE(document->attribute_rows().attribute_paste());
    EXPECT_EQ(value(cell("Mur 20"), "110"), "500") << "kept as it is";
    EXPECT_EQ(value(cell("Dalle"), "684"), "12345678901234");
    QStringList said = out_of_bounds();
    // Four rows in two elements make eight pasted values, six of them out of bounds, and still one
    // message, which lists them in its details.
    ASSERT_EQ(said.size(), 1);
    for (const char *line : {"Mur 20 : 110 = 500", "Mur 20 : 220 = 1000",
                             "Mur 20 : 684 = 12345678901234", "Dalle : 110 = 500"})
        EXPECT_TRUE(said.first().contains(line)) << line << "\n" << said.first().toStdString();
    EXPECT_FALSE(said.first().contains("506")) << said.first().toStdString();

    // A pasted copy is named where the user must look: the copy, renamed, not its source.
    questions.clear();
    select({"Mur 15"});
    document->elements().catalog_copy_action();
    select({"Vide"});
    document->elements().catalog_paste(material_code);
    ASSERT_EQ(cell("Vide")->rowCount(), 2);
    const QStandardItem *copy = cell("Vide")->child(1);
    EXPECT_EQ(value(copy, "220"), "1000");
    // Were the copy to keep the name of its source, the checks on names below could not tell one
    // from the other.
    ASSERT_NE(copy->text(), "Mur 15");
    said = out_of_bounds();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().contains(copy->text() + " : 684 = 12345678901234"))
        << said.first().toStdString();
    EXPECT_FALSE(said.first().contains("Mur 15 :")) << said.first().toStdString();

    // Copies of a material bringing such values and of one bringing none, onto two targets:
    // each copy of the first is named, none of the second.
    questions.clear();
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
    // A failed ASSERT returns from the test at once; the destructor still removes the responder
    // then, so that it does not outlive this test.
    struct Reset
    {
        ~Reset() { MessageLocation::set_responder(nullptr); }
    } reset;
    const auto names_in = [this](const char *folder) {
        QStringList names;
        for (int row = 0; row < cell(folder)->rowCount(); ++row)
            names.append(cell(folder)->child(row)->text());
        return names;
    };
    // Taken before the paste, as the copies are recognised by being absent from it. It also holds
    // the copy already pasted into Vide above, which would otherwise be counted as new.
    const QStringList before = names_in("Vide") + names_in("Dalles");
    select({"Mur 15", "Brique 10"});
    document->elements().catalog_copy_action();
    select({"Vide", "Dalles"});
    document->elements().catalog_paste(material_code);
    // The copies, renamed: of Mur 15 and of Brique 10 in each folder.
    QStringList copies;
    int brick_copies = 0;
    for (const QString &name : names_in("Vide") + names_in("Dalles")) {
        if (before.contains(name))
            continue;
        if (name.startsWith("Mur"))
            copies.append(name);
        brick_copies += name.startsWith("Brique") ? 1 : 0;
    }
    ASSERT_EQ(copies.size(), 2);
    // Makes sure that copies of the brick exist, or its absence from the message would prove
    // nothing.
    ASSERT_EQ(brick_copies, 2);
    said = out_of_bounds();
    ASSERT_EQ(said.size(), 1);
    for (const QString &name : qAsConst(copies))
        EXPECT_TRUE(said.first().contains(name + " : 684 = 12345678901234"))
            << name.toStdString() << "\n"
            << said.first().toStdString();
    EXPECT_FALSE(said.first().contains("Brique")) << said.first().toStdString();
}
