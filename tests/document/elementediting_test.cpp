// Deleting, copying, cutting and pasting elements of the open catalog, with the name
// registries checked after each operation.

#include "editingfixture.h"

#include "foundation/translationfiles.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"
#include "tree/material.h"
#include "tree/nameindex.h"

#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QTranslator>

namespace {

// The sample catalog with the paste's questions answered from lists the tests fill.
class ElementEditingTest : public SampleCatalogTest
{
protected:
    // Each dialog takes its answers in order from its own list. An empty list answers Cancel, so a
    // question the test did not expect changes nothing instead of waiting for a user.
    void SetUp() override
    {
        SampleCatalogTest::SetUp();
        MessageLocation::set_responder([this](MessageLocation &) {
            ++location_questions;
            return location_answers.isEmpty() ? QMessageBox::Cancel : location_answers.takeFirst();
        });
        MessageChildren::set_responder([this](MessageChildren &dialog) {
            // The message is copied while the dialog is being answered, so the tests can compare
            // it afterwards.
            children_messages.append(dialog.findChild<QLabel *>("message")->text());
            return children_answers.isEmpty() ? QMessageBox::Cancel : children_answers.takeFirst();
        });
        MessageExisting::set_responder([this](MessageExisting &dialog) {
            existing_messages.append(dialog.findChild<QLabel *>("message")->text());
            existing_counters.append(dialog.findChild<QCheckBox *>("chk_all")->text());
            return existing_answers.isEmpty() ? QMessageBox::Cancel : existing_answers.takeFirst();
        });
    }

    // Also runs inside the base SetUp, before the responders are set. Tests that open several
    // samples rely on the cleared messages to count the questions of each one anew.
    void open_sample() override
    {
        SampleCatalogTest::open_sample();
        existing_messages.clear();
    }

    void TearDown() override
    {
        // The responders capture this fixture, so they are removed before it goes away.
        MessageLocation::set_responder(nullptr);
        MessageChildren::set_responder(nullptr);
        MessageExisting::set_responder(nullptr);
        SampleCatalogTest::TearDown();
    }

    // The names of the rows of a folder, in their order.
    QStringList names_in(const QString &folder) const
    {
        // Attribute rows are included: a folder's description row appears in the list with its own
        // text.
        QStringList names;
        const QStandardItem *cells = cell(folder);
        for (int row = 0; row < cells->rowCount(); ++row)
            names.append(cells->child(row)->text());
        return names;
    }

    // A folder "Lot" of 24 materials M1 … M24 added to the catalog, its odd materials chosen
    // (one row in two) and the others left.
    struct LongFolder
    {
        QStringList all;
        QStringList chosen;
        QStringList left;
    };
    // No two chosen materials are neighbours, so each one is a separate run of rows. That is what
    // the tests on the number of row changes need. The folder has no description row: M1 is at row
    // 0.
    LongFolder add_long_folder()
    {
        CatalogRow lot = folder_row(QStringLiteral("Lot"));
        LongFolder folder;
        for (int n = 1; n <= 24; ++n) {
            folder.all.append(QStringLiteral("M%1").arg(n));
            value_of(lot)->appendRow(material_row(folder.all.last()));
            (n % 2 == 1 ? folder.chosen : folder.left).append(folder.all.last());
        }
        EXPECT_TRUE(model->appendRow(lot));
        // One call on the folder registers the materials below it, once they are in the model.
        MaterialRegistry(model->root()).material_add(value_of(lot));
        return folder;
    }

    // The count the material itself holds for its appearance, to be compared with the entries of
    // link_list. The name must be that of a material in the catalog, since the result is cast and
    // read at once.
    int link_look(const QString &material) const
    {
        return static_cast<Material *>(document->get_qs_by_material_name(material))
            ->used_by_links_count();
    }

    QList<QMessageBox::StandardButton> location_answers;
    QList<QMessageBox::StandardButton> children_answers;
    QList<QMessageBox::StandardButton> existing_answers;
    int location_questions = 0;
    QStringList children_messages;
    QStringList existing_messages;
    QStringList existing_counters;
};

// Takes a copy, so the registry passed in keeps its own order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

TEST_F(ElementEditingTest, RegistriesAfterLoad)
{
    EXPECT_EQ(sorted(catalog_names().material_list),
              QStringList({"Brique 10", "DALLE BA", "Dalle", "Mur 15", "Mur 20"}));
    EXPECT_EQ(catalog_names().link_list, QStringList({"Dalle"}));
    // This list holds the names in upper case, unlike the two above. Here "Mur 20" is the material
    // that contains the link, and "Dalle" the one it names.
    EXPECT_EQ(catalog_names().material_with_link_list, QStringList({"MUR 20"}));
}

TEST_F(ElementEditingTest, LinkTargetIsDeletableOnlyOnceItsLinkIsGone)
{
    // "Dalles" is refused because it holds "Dalle", which "Mur 20" links to. "Béton" may go
    // although it holds "Mur 20": a link leading out of an element does not keep it.
    struct Case
    {
        const char *name;
        bool deletable;
    } cases[] = {{"Dalle", false}, {"Dalles", false},  {"DALLE BA", true},
                 {"Béton", true},  {"Coffrage", true}, {"Vide", true}};
    for (const Case &c : cases)
        EXPECT_EQ(document->registry().material_is_deletable(cell(c.name)), c.deletable) << c.name;

    const MaterialRegistry registry = document->registry();
    EXPECT_FALSE(registry.material_delete(cell("Dalle")));
    // Row 4 comes after three attribute rows and the component "Coffrage".
    QStandardItem *link = cell_named(model, "Mur 20")->child(4);
    ASSERT_TRUE(CatalogItem::is_kind(link, ItemKind::link));
    // Taking the link out of the registries lowers the count of "Dalle" at once, so the same call
    // that failed above now succeeds for it.
    EXPECT_TRUE(registry.material_delete(link));
    EXPECT_TRUE(catalog_names().link_list.isEmpty());
    EXPECT_EQ(link_look("Dalle"), 0);
    EXPECT_TRUE(registry.material_delete(cell("Dalle")));
    EXPECT_FALSE(catalog_names().material_list.contains("Dalle"));
    // The upper-case list is kept beside the list of names as written, and the two have to change
    // together.
    EXPECT_FALSE(catalog_names().material_upper_list.contains("DALLE"));
}

TEST_F(ElementEditingTest, RenameFollowsLinksOfTheExactName)
{
    QStandardItem *mur15 = cell("Mur 15");
    CatalogItem::from(mur15)->appendRow(link_row("dalle"));
    // appendRow leaves the registries alone, so the test enters the new link itself.
    catalog_names().link_list.append("dalle");
    // "Dalle" and "dalle" differ in case: the link of "Mur 20" takes the new name, the one in "Mur
    // 15" stays. In link_list the new name stands where the old one stood.
    EXPECT_TRUE(document->registry().material_code_renamed("Dalle", "Dalle ext"));
    EXPECT_EQ(cell("Mur 20")->child(4)->text(), "Dalle ext");
    EXPECT_EQ(mur15->child(2)->text(), "dalle");
    EXPECT_EQ(catalog_names().link_list, QStringList({"Dalle ext", "dalle"}));
    EXPECT_TRUE(catalog_names().material_list.contains("Dalle ext"));
    EXPECT_TRUE(catalog_names().material_upper_list.contains("DALLE EXT"));
    EXPECT_FALSE(catalog_names().material_upper_list.contains("DALLE"));
}

TEST_F(ElementEditingTest, RestoringAMaterialWithLinksRegistersThemAgain)
{
    QStandardItem *mur20 = cell("Mur 20");
    QStandardItem *folder = mur20->parent();
    // This takes the material and its link out of the registries but leaves the row in the model:
    // the row is removed separately below.
    ASSERT_TRUE(document->registry().material_delete(mur20));
    EXPECT_TRUE(catalog_names().link_list.isEmpty());
    EXPECT_FALSE(catalog_names().material_with_link_list.contains("MUR 20"));
    EXPECT_EQ(link_look("Dalle"), 0);
    // takeRow hands the cells over without deleting them, so the same material can be put back.
    const CatalogRow cells = folder->takeRow(mur20->row());
    // Row 1 is the place it had, right after the description row.
    ASSERT_TRUE(CatalogItem::from(folder)->insertRow(1, cells));
    // Registering the material also registers the link inside it, which brings the count of
    // "Dalle" back to 1.
    EXPECT_TRUE(document->registry().material_add(cells.first()));
    EXPECT_EQ(catalog_names().link_list, QStringList({"Dalle"}));
    EXPECT_TRUE(catalog_names().material_list.contains("Mur 20"));
    EXPECT_TRUE(catalog_names().material_upper_list.contains("MUR 20"));
    EXPECT_EQ(link_look("Dalle"), 1);
}

TEST_F(ElementEditingTest, LoopGuardAndLinkPreview)
{
    // Mur 15 links to Mur 20, which links to Dalle: nothing of the chain may be linked into Dalle.
    CatalogItem::from(cell("Mur 15"))->appendRow(link_row("Mur 20"));
    // The link is entered by hand, since appending its row does not do it.
    catalog_names().link_list.append("Mur 20");
    QSet<QString> forbidden;
    // The search climbs from "Dalle" to those that link to it: "Mur 20" first, then "Mur 15"
    // through "Mur 20". The name asked about is forbidden too, as a link to itself would be a
    // loop.
    EXPECT_TRUE(document->registry().link_get_forbidden_list("Dalle", forbidden));
    EXPECT_EQ(forbidden, QSet<QString>({"Dalle", "Mur 20", "Mur 15"}));
    QSet<QString> missing;
    // A name the catalog does not hold is reported by the return value.
    EXPECT_FALSE(document->registry().link_get_forbidden_list("Absent", missing));

    // Dalle links back to Mur 20: the preview of Mur 20 marks the loop's second visit.
    CatalogItem::from(cell("Dalle"))->appendRow(link_row("Mur 20"));
    QStandardItem preview;
    QSet<QString> visited;
    // The preview shows components and follows links, and leaves attribute rows out: the five rows
    // of "Mur 20" give two.
    EXPECT_TRUE(document->registry().link_get_structure("Mur 20", &preview, visited));
    // The set of visited names is empty again once the walk is over.
    EXPECT_TRUE(visited.isEmpty());
    ASSERT_EQ(preview.rowCount(), 2); // Coffrage, Dalle
    EXPECT_EQ(preview.child(0)->text(), "Coffrage");
    QStandardItem *dalle = preview.child(1);
    EXPECT_EQ(dalle->text(), "Dalle");
    ASSERT_EQ(dalle->rowCount(), 1);
    QStandardItem *again = dalle->child(0);
    EXPECT_EQ(again->text(), "Mur 20");
    // The loop goes from "Mur 20" to "Dalle" and back. The second "Mur 20" is still shown, and its
    // tooltip says that the loop was found there.
    EXPECT_EQ(again->toolTip(), "Liens : Boucle détéctée");
    EXPECT_TRUE(dalle->toolTip().isEmpty());
}

TEST_F(ElementEditingTest, AttributeNumbersFoldGroupsAndSort)
{
    QStandardItem *mur15 = cell("Mur 15");
    // 346 and 232 belong to groups: in the lists below they appear as 141 and 231, while 9 and
    // 1000 stand for themselves.
    for (const char *number : {"346", "232", "1000", "9"})
        CatalogItem::from(mur15)->appendRow(attribute_row(number, "x"));
    // The first argument chooses between numeric order (0) and text order (1), the second between
    // rising (0) and falling (1). In text order "1000" comes before "141", and "9" comes last.
    EXPECT_EQ(document->get_attributes_list(0, 0),
              QStringList({"9", "141", "202", "231", "267", "1000"}));
    EXPECT_EQ(document->get_attributes_list(0, 1),
              QStringList({"1000", "267", "231", "202", "141", "9"}));
    EXPECT_EQ(document->get_attributes_list(1, 0),
              QStringList({"1000", "141", "202", "231", "267", "9"}));
}

TEST_F(ElementEditingTest, ClipboardsByKind)
{
    // A kind without a clipboard gives a null pointer, not an empty clipboard.
    EXPECT_EQ(document->clipboards().get_clipboard("Info").first, nullptr);
    select({"Mur 15"});
    document->elements().catalog_copy_action();
    // Copying folders fills the folder clipboard and makes it the current one; the material copied
    // before stays in its own.
    select({"Béton", "Brique"});
    document->elements().catalog_copy_action();
    EXPECT_EQ(document->clipboards().clipboard_material.keys(), QStringList({"Mur 15"}));
    EXPECT_EQ(document->clipboards().clipboard_folder.keys(),
              QStringList({"Béton - b", "Brique - b"}));
    EXPECT_EQ(document->clipboards().clipboard_current, "Folder");
    // A new copy replaces the entries of its own kind alone: the two folders are still there
    // afterwards.
    select({"Brique 10"});
    document->elements().catalog_copy_action();
    EXPECT_EQ(document->clipboards().clipboard_material.keys(), QStringList({"Brique 10"}));
    EXPECT_EQ(document->clipboards().clipboard_folder.len_datas(), 2);
}

// An element whose code would be empty in the file (only characters XML cannot hold; it came
// by a drop) is left out of a paste that would copy it, and the paste says so: the next open
// would drop it with everything it holds.
TEST_F(ElementEditingTest, APasteLeavesOutTheElementsWithoutACode)
{
    cell("Coffrage")->setText(QStringLiteral("\x01\x02"));
    // "Mur 20" is the parent of the component that has just lost its readable code, so the copy is
    // asked for one level above it.
    select({"Mur 20"});
    document->elements().catalog_copy_action();
    select({"Brique 10"});
    children_answers = {QMessageBox::Yes};
    // Messages from before are dropped, so the count at the end covers this paste alone.
    questions.clear();
    document->elements().catalog_paste(document->clipboards().clipboard_current);
    const QStandardItem *copy = cell("Mur 21");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->rowCount(), 4); // three attribute rows and the link
    for (int row = 0; row < copy->rowCount(); ++row)
        EXPECT_FALSE(CatalogItem::is_kind(copy->child(row), ItemKind::component));
    QStringList told;
    // The message is looked for among all those the paste showed, and it must be there exactly
    // once.
    for (const Question &question : qAsConst(questions)) {
        if (question.message.contains("sans code"))
            told.append(question.details);
    }
    EXPECT_EQ(told.size(), 1);
}

TEST_F(ElementEditingTest, CopiedMaterialGetsAFreeNameAndItsLinkCounts)
{
    select({"Mur 20"});
    document->elements().catalog_copy_action();
    // Kept from before the paste, to show that the copy has an identifier of its own.
    const QString original = guid_named(model, "Mur 20");
    // Into another folder: no namesake there, still a new name.
    select({"Brique 10"});
    // "Mur 20" holds a component, so the paste asks whether to take the children along.
    children_answers = {QMessageBox::Yes};
    document->elements().catalog_paste(document->clipboards().clipboard_current);
    // A trailing number is raised: the copy of Mur 20 is Mur 21.
    QStandardItem *copy = cell("Mur 21");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent()->text(), "Brique");
    // Row 2 comes after the description row and the selected "Brique 10".
    EXPECT_EQ(copy->row(), 2);
    EXPECT_NE(CatalogItem::from(copy)->guid(), original);
    EXPECT_EQ(copy->rowCount(), 5); // three attribute rows, Coffrage and the link
    // Every cell of the copy, its link's included, has a guid of its own.
    const QStringList guids = guids_below(model->root());
    // A guid used twice would make the set smaller than the list.
    EXPECT_EQ(QSet<QString>(guids.cbegin(), guids.cend()).size(), guids.size());
    // link_list has one entry for each link, not for each name: the original's link and the copy's
    // both count.
    EXPECT_EQ(catalog_names().link_list, QStringList({"Dalle", "Dalle"}));
    EXPECT_EQ(link_look("Dalle"), 2);
    EXPECT_TRUE(catalog_names().material_upper_list.contains("MUR 21"));
    EXPECT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(selected_names(*view), QStringList({"Mur 21"}));
    // Pasting a copy leaves it in the clipboard, ready to be pasted again.
    EXPECT_EQ(document->clipboards().clipboard_material.len_datas(), 1);
}

TEST_F(ElementEditingTest, NamesakeAnswers)
{
    // No keeps both: the copy of "Mur 15" becomes "Mur 16" and goes after the selected "Mur 20".
    // Save puts the copy in the place of its namesake. Cancel pastes nothing and leaves the
    // selection where it was.
    struct Case
    {
        QMessageBox::StandardButton answer;
        QStringList names;
        // The rows selected after the paste.
        QStringList selected;
    } cases[] = {
        {QMessageBox::No, {"Mur 20", "Mur 16", "Mur 15"}, {"Mur 16"}},
        {QMessageBox::Save, {"Mur 20", "Mur 15"}, {"Mur 15"}},
        {QMessageBox::Cancel, {"Mur 20", "Mur 15"}, {"Mur 20"}},
    };
    for (const Case &c : cases) {
        // Each answer needs an unchanged catalog and an empty list of messages, and this call
        // gives both.
        open_sample();
        select({"Mur 15"});
        const QString old_guid = guid_named(model, "Mur 15");
        document->elements().catalog_copy_action();
        select({"Mur 20"});
        existing_answers = {c.answer};
        document->elements().catalog_paste(material_code);
        QStringList names;
        const QStandardItem *beton = cell("Béton");
        for (int row = 0; row < beton->rowCount(); ++row) {
            // The folder's description row is skipped.
            if (CatalogItem::is_element(beton->child(row)))
                names.append(beton->child(row)->text());
        }
        EXPECT_EQ(names, c.names) << c.answer;
        EXPECT_EQ(selected_names(*view), c.selected) << c.answer;
        ASSERT_EQ(existing_messages.size(), 1);
        EXPECT_TRUE(existing_messages.first().contains("« Mur 15 » existe déjà !"));
        // The name is the same after a replacement, so the new guid is what shows that the old row
        // is gone.
        if (c.answer == QMessageBox::Save) {
            EXPECT_NE(guid_named(model, "Mur 15"), old_guid);
        }
        // Replacing must not leave the name registered twice, nor remove it altogether.
        EXPECT_EQ(catalog_names().material_list.count("Mur 15"), 1);
    }
}

TEST_F(ElementEditingTest, CutAndPasteMovesKeepingIdentifiers)
{
    const QString guid = guid_named(model, "Mur 15");
    select({"Mur 15"});
    // The argument true makes this a cut. The row stays in the catalog until it is pasted.
    document->elements().catalog_copy_action(true);
    select({"Brique 10"});
    document->elements().catalog_paste(document->clipboards().clipboard_current);
    QStandardItem *moved = cell("Mur 15");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->parent()->text(), "Brique");
    // A cut moves the element itself, so its guid stays the same, while a copy gets a new one.
    EXPECT_EQ(CatalogItem::from(moved)->guid(), guid);
    EXPECT_EQ(cell("Béton")->rowCount(), 2); // 207 and Mur 20
    EXPECT_EQ(catalog_names().material_list.count("Mur 15"), 1);
    // The cut entry is spent by this paste. The cut also filled the copy clipboard, which the
    // second paste below draws on.
    EXPECT_EQ(document->clipboards().clipboard_material_cut.len_datas(), 0);
    // Taking the row out and putting it in count as a single step of the history.
    EXPECT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(selected_names(*view), QStringList({"Mur 15"}));

    // A second paste inserts a copy with a new name and identifiers, beside its namesake.
    existing_answers = {QMessageBox::No};
    document->elements().catalog_paste(material_code);
    ASSERT_NE(cell("Mur 16"), nullptr);
    EXPECT_NE(guid_named(model, "Mur 16"), guid);
}

TEST_F(ElementEditingTest, CutIntoItselfIsRefused)
{
    select({"Murs"});
    document->elements().catalog_copy_action(true);
    select({"Brique"}); // a folder of folders? no: Brique holds materials, so beside it in Murs
    // The paste would put "Murs" beside "Brique", which means inside "Murs" itself.
    document->elements().catalog_paste(folder_code);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().message.contains("lui-même"));
    // The refusal leaves the tree as it was: three top rows, with "Murs" still first and complete.
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->item(0)->text(), "Murs");
    EXPECT_EQ(cell("Murs")->rowCount(), 3);
}

TEST_F(ElementEditingTest, RefusedCutLinkStaysInPlace)
{
    // A link carries the name of its material, so a search for "Dalle" could not tell the two
    // apart. It is reached by its row and selected by its guid.
    QStandardItem *link = cell_named(model, "Mur 20")->child(4);
    view->selectionModel()->clear();
    ASSERT_TRUE(view->tree_select_list({CatalogItem::from(link)->guid()}, false, false));
    document->elements().catalog_copy_action(true);
    // Into Dalle itself: a link from Dalle to Dalle closes a loop.
    select({"Dalle"});
    document->elements().catalog_paste(link_code);
    EXPECT_EQ(cell("Mur 20")->rowCount(), 5);
    EXPECT_EQ(cell("Dalle")->rowCount(), 2);
    EXPECT_EQ(catalog_names().link_list, QStringList({"Dalle"}));
    // The cut entry is dropped although nothing was moved, and a refused paste leaves no step in
    // the history.
    EXPECT_EQ(document->clipboards().clipboard_link_cut.len_datas(), 0);
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(ElementEditingTest, LinkPasteChecks)
{
    CatalogItem::from(cell("DALLE BA"))->appendRow(link_row("Mur 15"));
    catalog_names().link_list.append("Mur 15");
    // Row 1 comes after the single attribute row of "DALLE BA".
    QStandardItem *link = cell("DALLE BA")->child(1);
    view->selectionModel()->clear();
    ASSERT_TRUE(view->tree_select_list({CatalogItem::from(link)->guid()}, false, false));
    document->elements().catalog_copy_action();
    // A link to "Mur 15" cannot go into "Mur 15" itself. The other two close no loop: neither can
    // be reached from "Mur 15".
    struct Case
    {
        const char *destination;
        bool accepted;
    } cases[] = {{"Mur 15", false}, {"Mur 20", true}, {"Dalle", true}};
    for (const Case &c : cases) {
        const int before = cell(c.destination)->rowCount();
        select({c.destination});
        document->elements().catalog_paste(link_code);
        EXPECT_EQ(cell(c.destination)->rowCount(), before + (c.accepted ? 1 : 0)) << c.destination;
    }
    // The original link and the two accepted ones; the refused paste adds nothing to the list or
    // to the count.
    EXPECT_EQ(catalog_names().link_list.count("Mur 15"), 3);
    EXPECT_EQ(link_look("Mur 15"), 3);
}

TEST_F(ElementEditingTest, PasteAtThreeSelectedMaterialsOrdersTheCopies)
{
    // The cell's text and the registry are changed separately: setting the text alone would leave
    // the old name registered.
    cell("Mur 15")->setText("Mur");
    document->registry().material_code_renamed("Mur 15", "Mur");
    select({"Mur"});
    document->elements().catalog_copy_action();
    // The material is renamed after the copy, which frees "Mur". The first of the three copies can
    // therefore keep that name.
    document->registry().material_code_renamed("Mur", "Autre");
    cell("Mur")->setText("Autre");
    model->appendRow(with_children(with_attributes(folder_row("Lot"), {{"207", ""}}),
                                   {with_attributes(material_row("A"), {{"207", ""}}),
                                    with_attributes(material_row("B"), {{"207", ""}}),
                                    with_attributes(material_row("C"), {{"207", ""}})}));
    // The names are given out of order on purpose. The copies still follow "A", the first of the
    // three in the tree, as one block.
    select({"C", "A", "B"});
    document->elements().catalog_paste(material_code);
    QStringList names;
    const QStandardItem *lot = cell("Lot");
    for (int row = 1; row < lot->rowCount(); ++row)
        names.append(lot->child(row)->text());
    // "Mur" has no trailing number to raise, so the further copies get " - 1" and " - 2".
    EXPECT_EQ(names, QStringList({"A", "Mur", "Mur - 1", "Mur - 2", "B", "C"}));
    EXPECT_EQ(sorted(selected_names(*view)), QStringList({"Mur", "Mur - 1", "Mur - 2"}));
    EXPECT_EQ(document->history().undo_count(), 1);
    // No material of the folder is called "Mur", so the question about a namesake is not asked.
    EXPECT_TRUE(existing_messages.isEmpty());
}

namespace {

// What a copy carries of each cell below its row, row after row.
QStringList carried(const QStandardItem *element, int depth = 0)
{
    QStringList lines;
    for (int row = 0; row < element->rowCount(); ++row) {
        for (int column = 0; column < element->columnCount(); ++column) {
            const CatalogItem *cell = CatalogItem::from(element->child(row, column));
            // A missing cell gets a line of its own, so that a copy lacking it does not compare
            // equal.
            if (cell == nullptr) {
                lines.append(QStringLiteral("%1 none").arg(depth));
                continue;
            }
            lines.append(
                QStringLiteral("%1 %2 %3 [%4] %5 %6 %7")
                    .arg(depth)
                    .arg(cell->kind_code(), cell->text(), cell->data(formule_ok_role).toString())
                    .arg(cell->data(attribute_unknown_role).isValid())
                    .arg(cell->data(room_index_form_role).toBool())
                    .arg(cell->tooltips()));
        }
        // The children of a row hang below its value column.
        lines += carried(element->child(row, col_cat_value), depth + 1);
    }
    return lines;
}

} // namespace

// Pasted onto several materials, a copied row makes one copy for each: the first one built row
// by row, the others from a pattern of it, unless the row's branch holds a link. They are alike
// but for their names, each free, and their identifiers, each new; the links of each copy count.
TEST_F(ElementEditingTest, CopiesOfARowOnSeveralTargetsAreAlikeButForTheirNames)
{
    CatalogRow source = with_attributes(material_row("Modèle 7", "Voile"), {{"207", "Voile"},
                                                                            {"83", "code"},
                                                                            {"202", "m2"},
                                                                            {"202", "m3"},
                                                                            {"267", "@1@*"},
                                                                            {"349", "L"}});
    // Rows 4 and 5 are 267 and 349. The marks set on them are data roles, not texts: they show
    // whether a copy carries the state of a cell too. The component is added afterwards, so these
    // row numbers still hold.
    value_of(source)->child(4, col_cat_value)->setData(QStringLiteral("Erreur"), formule_ok_role);
    value_of(source)->child(5, col_cat_value)->setData(true, room_index_form_role);
    with_children(source, {with_attributes(component_row("Coffrage", "c"), {{"202", "m2"}})});
    model->appendRow(with_children(with_attributes(folder_row("Source"), {{"207", ""}}), {source}));
    model->appendRow(with_children(with_attributes(folder_row("Lot"), {{"207", ""}}),
                                   {with_attributes(material_row("A"), {{"207", ""}}),
                                    with_attributes(material_row("B"), {{"207", ""}}),
                                    with_attributes(material_row("C"), {{"207", ""}})}));
    // Registering the folders makes "Modèle 7" a taken name, so its copies start at "Modèle 8".
    for (const char *folder : {"Source", "Lot"})
        document->registry().material_add(cell(folder));
    select({"Modèle 7", "Mur 20"});
    document->elements().catalog_copy_action();
    select({"A", "B", "C"});
    // One answer for each copied material, since both hold a component.
    children_answers = {QMessageBox::Yes, QMessageBox::Yes};
    document->elements().catalog_paste(material_code);

    const QStandardItem *lot = cell("Lot");
    QMap<QString, QList<int>> copies;
    for (int row = 0; row < lot->rowCount(); ++row) {
        const QString name = lot->child(row)->text();
        // The first word names the group: "Modèle 8" goes under "Modèle". The targets "A", "B" and
        // "C" are passed over.
        if (name.startsWith("Modèle") || name.startsWith("Mur"))
            copies[name.section(' ', 0, 0)].append(row);
    }
    ASSERT_EQ(copies.size(), 2);
    // The lists are in text order, which puts "Modèle 10" before "Modèle 8".
    const QMap<QString, QStringList> names = {{"Modèle", {"Modèle 10", "Modèle 8", "Modèle 9"}},
                                              {"Mur", {"Mur 21", "Mur 22", "Mur 23"}}};
    for (auto group = copies.cbegin(); group != copies.cend(); ++group) {
        QStringList found;
        for (int row : group.value())
            found.append(lot->child(row)->text());
        ASSERT_EQ(sorted(found), names.value(group.key()));
        const int first = group.value().first();
        const QStringList shape = carried(lot->child(first));
        EXPECT_FALSE(shape.isEmpty());
        for (int row : group.value()) {
            EXPECT_EQ(carried(lot->child(row)), shape) << lot->child(row)->text().toStdString();
            // Column 0 holds the name, which must differ, so the comparison starts at column 1.
            for (int column = 1; column < col_cat_count; ++column)
                EXPECT_EQ(lot->child(row, column)->text(), lot->child(first, column)->text());
        }
    }
    // Modèle 7 without its code row and its second 202, with its component and its row.
    EXPECT_EQ(lot->child(copies.value("Modèle").first())->rowCount(), 5);
    // Three attribute rows, the component and the link: "Mur 20" loses none of its rows.
    EXPECT_EQ(lot->child(copies.value("Mur").first())->rowCount(), 5);
    QStringList guids = guids_below(lot);
    EXPECT_EQ(QSet<QString>(guids.cbegin(), guids.cend()).size(), guids.size());
    // The link of the original and those of its three copies.
    EXPECT_EQ(catalog_names().link_list.count("Dalle"), 4);
    EXPECT_EQ(link_look("Dalle"), 4);
    for (const QStringList &group : names)
        for (const QString &name : group)
            EXPECT_TRUE(catalog_names().material_upper_list.contains(name.toUpper()))
                << name.toStdString();
}

TEST_F(ElementEditingTest, FolderPasteAsksWhereOnlyOnEmptyFolders)
{
    select({"Béton"});
    document->elements().catalog_copy_action();
    // No to the children question copies the folder with its own attribute rows alone.
    children_answers = {QMessageBox::No};
    select({"Vide"});
    // Yes puts the copy inside the empty folder. The question is needed there, because an empty
    // folder does not show whether it is meant for folders or for materials.
    location_answers = {QMessageBox::Yes};
    document->elements().catalog_paste(folder_code);
    EXPECT_EQ(location_questions, 1);
    ASSERT_EQ(cell("Vide")->rowCount(), 2);
    EXPECT_EQ(cell("Vide")->child(1)->text(), "Béton");
    EXPECT_EQ(cell("Vide")->child(1)->rowCount(), 1); // without its children: its 207 row

    children_answers = {QMessageBox::Yes};
    select({"Dalles"});
    // "Dalles" holds materials, so a folder can only go beside it: the count of location questions
    // stays at 1, and the copy becomes the third top row.
    document->elements().catalog_paste(folder_code);
    EXPECT_EQ(location_questions, 1);
    EXPECT_EQ(model->item(2)->text(), "Béton");
    // The copied folder keeps its name, but the materials in it must have free ones: its "Mur 20"
    // becomes "Mur 21".
    EXPECT_TRUE(cell_named(model, "Mur 21") != nullptr);
    EXPECT_TRUE(children_messages.last().contains("contient des enfants"));
}

// The children question is one sentence of the interface language, which places the name and
// writes its quotes: "Brique" holds one child, "Béton" two.
TEST_F(ElementEditingTest, TheChildrenQuestionIsOneSentenceOfTheInterfaceLanguage)
{
    // The French and German quotes and the non-breaking spaces are part of the expected text, so
    // the whole sentence is compared.
    const struct
    {
        const char *language;
        const char *one;
        const char *several;
    } languages[] = {
        {"FR",
         "«\u00a0<b>Brique</b>\u00a0» contient 1 enfant. Voulez-vous l'ajouter également\u00a0?",
         "«\u00a0<b>Béton</b>\u00a0» contient des enfants. Voulez-vous les ajouter "
         "également\u00a0?"},
        {"EN", "\"<b>Brique</b>\" contains 1 child. Do you want to add it too?",
         "\"<b>Béton</b>\" contains children. Do you want to add them too?"},
        {"DE", "„<b>Brique</b>“ enthält 1 Unterelement. Möchten Sie es ebenfalls hinzufügen?",
         "„<b>Béton</b>“ enthält Unterelemente. Möchten Sie sie ebenfalls hinzufügen?"},
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.language);
        QTranslator translator;
        // French is the language of the texts in the code and needs no translator.
        if (QString::fromLatin1(language.language) != "FR") {
            ASSERT_TRUE(load_translation(translator, QString::fromLatin1(language.language)));
            QCoreApplication::installTranslator(&translator);
        }
        children_messages.clear();
        for (const char *folder : {"Brique", "Béton"}) {
            select({QString::fromUtf8(folder)});
            document->elements().catalog_copy_action();
            select({"Vide"});
            // Both lists are assigned anew on each turn, so an answer that was not used cannot
            // serve the next question.
            location_answers = {QMessageBox::Yes};
            children_answers = {QMessageBox::No};
            document->elements().catalog_paste(folder_code);
        }
        // Removed before the comparison, so the next language does not find this one still
        // installed.
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(children_messages, (QStringList{QString::fromUtf8(language.one),
                                                  QString::fromUtf8(language.several)}));
    }
}

TEST_F(ElementEditingTest, DeleteRecordsEachRowAndKeepsLinkTargets)
{
    select({"Dalle", "DALLE BA"});
    // This answers the confirmation. The notice that follows finds the list empty and gets the
    // default Ok.
    answers = {QMessageBox::Ok};
    document->elements().catalog_delete();
    // The first dialog asks for confirmation, the second reports what was kept. "Dalle" stays
    // because "Mur 20" links to it, and "DALLE BA" is deleted all the same.
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.at(0).message, "Voulez-vous vraiment supprimer ces éléments ?");
    EXPECT_EQ(questions.at(1).message,
              "Un élément n'a pas été supprimé, il est encore utilisé en tant que lien.");
    EXPECT_TRUE(questions.at(1).details.contains("Dalle"));
    EXPECT_NE(cell("Dalle"), nullptr);
    EXPECT_EQ(cell("DALLE BA"), nullptr);
    EXPECT_FALSE(catalog_names().material_list.contains("DALLE BA"));
    EXPECT_EQ(document->history().undo_count(), 1);

    // No to the confirmation leaves the element in place.
    answers = {QMessageBox::No};
    select({"Mur 15"});
    document->elements().catalog_delete();
    EXPECT_NE(cell("Mur 15"), nullptr);
}

// The registries of a delete of several elements follow each element judged after the ones
// before it (from the last to the first), and its undo and redo give them back as they were.
TEST_F(ElementEditingTest, ADeleteOfSeveralElementsKeepsTheRegistriesTrueThroughItsReplays)
{
    // Takes a snapshot of four registries. They are sorted because an undo may register the names
    // in another order than the first load did.
    const auto registries = [this] {
        return QList<QStringList>{
            sorted(catalog_names().material_list), sorted(catalog_names().material_upper_list),
            sorted(catalog_names().link_list), sorted(catalog_names().material_with_link_list)};
    };
    const QList<QStringList> before = registries();
    // "Dalle" is judged first, while "Mur 20" still links to it: it stays.
    select({"Mur 20", "Mur 15", "Dalle", "DALLE BA"});
    answers = {QMessageBox::Ok, QMessageBox::Ok};
    document->elements().catalog_delete();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions.at(1).details.contains("Dalle"));
    EXPECT_EQ(cell("Mur 20"), nullptr);
    EXPECT_EQ(cell("Mur 15"), nullptr);
    EXPECT_EQ(cell("DALLE BA"), nullptr);
    ASSERT_NE(cell("Dalle"), nullptr);
    const QList<QStringList> after = registries();
    // With "Mur 20" its link is gone too, so both link lists are empty although "Dalle" itself was
    // kept.
    EXPECT_EQ(after, (QList<QStringList>{{"Brique 10", "Dalle"}, {"BRIQUE 10", "DALLE"}, {}, {}}));
    EXPECT_EQ(link_look("Dalle"), 0);
    EXPECT_EQ(document->history().undo_count(), 1);

    // The flag is true for an undo and false for a redo, and goes with the entry of the matching
    // list.
    document->history().history_pressed(document->history().undo_newest(), true);
    EXPECT_EQ(registries(), before);
    EXPECT_EQ(link_look("Dalle"), 1);
    // After the folder's description row.
    const QStandardItem *concrete = cell("Béton");
    ASSERT_EQ(concrete->rowCount(), 3);
    EXPECT_EQ(concrete->child(1)->text(), "Mur 20");
    EXPECT_EQ(concrete->child(2)->text(), "Mur 15");
    // The model's index of names must agree with its rows after rows were put back, and again
    // after the redo below.
    EXPECT_TRUE(model->name_index().mismatches().isEmpty());

    document->history().history_pressed(document->history().redo_newest(), false);
    EXPECT_EQ(registries(), after);
    // Just the description row is left, as after the delete itself.
    EXPECT_EQ(cell("Béton")->rowCount(), 1);
    EXPECT_EQ(link_look("Dalle"), 0);
    EXPECT_TRUE(model->name_index().mismatches().isEmpty());
}

// Materials selected here and there in a long folder leave it as one change of the folder, not
// one per material, and the delete's undo and redo give the same folder as one by one.
TEST_F(ElementEditingTest, ADeleteHereAndThereInALongFolderTakesItsRowsAtOnce)
{
    const auto [all, chosen, left] = add_long_folder();
    const auto names_in_lot = [this] { return names_in(QStringLiteral("Lot")); };
    select(chosen);
    // The spy is made after the selection and before the delete, so it counts the signals of the
    // delete alone.
    QSignalSpy removed(view->model(), &QAbstractItemModel::rowsRemoved);
    answers = {QMessageBox::Ok};
    document->elements().catalog_delete();
    EXPECT_EQ(names_in_lot(), left);
    // Twelve rows with others between them leave under a single signal. One removal for each
    // material would give twelve.
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(document->history().undo_count(), 1);
    // "M3" was chosen and "M4" was not: one check for each side of the split.
    EXPECT_FALSE(catalog_names().material_list.contains(QStringLiteral("M3")));
    EXPECT_TRUE(catalog_names().material_list.contains(QStringLiteral("M4")));

    document->history().history_pressed(document->history().undo_newest(), true);
    EXPECT_EQ(names_in_lot(), all);
    EXPECT_TRUE(catalog_names().material_list.contains(QStringLiteral("M3")));
    document->history().history_pressed(document->history().redo_newest(), false);
    EXPECT_EQ(names_in_lot(), left);
    EXPECT_FALSE(catalog_names().material_list.contains(QStringLiteral("M3")));
    EXPECT_TRUE(model->name_index().mismatches().isEmpty())
        << model->name_index().mismatches().join("; ").toStdString();
}

// The undo of a paste of materials cut here and there in a long folder puts them back at their
// rows in one change of the folder, not one per material; its redo moves them again alike.
TEST_F(ElementEditingTest, TheUndoOfAPasteOfACutHereAndThereMovesItsRowsAtOnce)
{
    const auto [all, chosen, left] = add_long_folder();
    // The target folder before the paste, to be compared after each undo.
    const QStringList brick = names_in(QStringLiteral("Brique"));
    select(chosen);
    document->elements().catalog_copy_action(true);
    select({"Brique 10"});
    document->elements().catalog_paste(document->clipboards().clipboard_current);
    ASSERT_EQ(names_in(QStringLiteral("Lot")), left);
    const QStringList pasted = names_in(QStringLiteral("Brique"));
    // The twelve cut materials are now in "Brique", beside what was there.
    ASSERT_EQ(pasted.size(), brick.size() + chosen.size());
    ASSERT_EQ(document->history().undo_count(), 1);

    // Made after the paste, so the counts cover the undo alone, and after the clearing below the
    // redo alone.
    QSignalSpy removed(view->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(view->model(), &QAbstractItemModel::rowsInserted);
    document->history().history_pressed(document->history().undo_newest(), true);
    EXPECT_EQ(names_in(QStringLiteral("Lot")), all);
    EXPECT_EQ(names_in(QStringLiteral("Brique")), brick);
    EXPECT_LE(removed.count(), 2);
    // The twelve rows return to their places between the others in one insertion. Putting them
    // back one by one would give twelve.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(sorted(selected_names(*view)), sorted(chosen));

    removed.clear();
    inserted.clear();
    document->history().history_pressed(document->history().redo_newest(), false);
    EXPECT_EQ(names_in(QStringLiteral("Lot")), left);
    EXPECT_EQ(names_in(QStringLiteral("Brique")), pasted);
    // The redo goes the other way, so the bounds change places: one removal from the long folder,
    // up to two insertions.
    EXPECT_LE(removed.count(), 1);
    EXPECT_LE(inserted.count(), 2);
    EXPECT_TRUE(model->name_index().mismatches().isEmpty())
        << model->name_index().mismatches().join("; ").toStdString();

    // A second undo shows that the redo left the history entry in a state that can be replayed
    // again.
    document->history().history_pressed(document->history().undo_newest(), true);
    EXPECT_EQ(names_in(QStringLiteral("Lot")), all);
    EXPECT_EQ(names_in(QStringLiteral("Brique")), brick);
}

TEST_F(ElementEditingTest, OpeningDropsCutEntriesAndKeepsCopies)
{
    select({"Mur 15"});
    document->elements().catalog_copy_action(true);
    // The second catalog is loaded the same way as the first, in the view and then in the
    // document.
    auto *other = sample_catalog();
    view->loading_model(other, {}, {}, "Autre");
    document->catalog_load_end(other);
    // A cut entry stands for a row to be moved out of the catalog that has just been replaced. The
    // copy that the cut also made does not depend on it and stays.
    EXPECT_EQ(document->clipboards().clipboard_material_cut.len_datas(), 0);
    EXPECT_EQ(document->clipboards().clipboard_material.len_datas(), 1);
}

TEST_F(ElementEditingTest, MaterialsMoveIntoANewFolder)
{
    QStandardItem *beton = cell("Béton");
    beton->appendRow(with_attributes(material_row("B1", "premier"), {{"207", "premier"}}));
    beton->appendRow(with_attributes(material_row("a2"), {{"207", ""}}));
    // The two cells are passed in the reverse of their tree order. The new folder takes its name
    // and description from "B1", the upper one, and "Mur 20" and "Mur 15" move into it as well
    // although they were not passed.
    EXPECT_TRUE(document->elements().material_to_new_folder_action({cell("a2"), cell("B1")}));
    // The description row of "Béton" and the new folder.
    ASSERT_EQ(beton->rowCount(), 2);
    QStandardItem *folder = beton->child(1);
    EXPECT_EQ(folder->text(), "B1");
    QStringList names;
    for (int row = 0; row < folder->rowCount(); ++row)
        names.append(folder->child(row)->text());
    // The first text is the description row of the new folder. The materials follow in the order
    // they had in the tree.
    EXPECT_EQ(names, QStringList({"premier", "Mur 20", "Mur 15", "B1", "a2"}));
    EXPECT_EQ(document->history().undo_count(), 1);
}

TEST_F(ElementEditingTest, PasteOfAChoiceTakesOneEntryOrTheWholeClipboard)
{
    // A material named like the kind's word: its entry is pasted alone.
    cell("Brique 10")->setText("Ouvrage");
    // The registry is told of the new name too, or the paste would not see "Ouvrage" as taken.
    document->registry().material_code_renamed("Brique 10", "Ouvrage");
    select({"Mur 15", "Ouvrage"});
    document->elements().catalog_copy_action();
    ASSERT_EQ(document->clipboards().clipboard_material.keys(), QStringList({"Ouvrage", "Mur 15"}));
    select({"Dalle"});
    // Just the entry of that name is pasted, although the clipboard holds two. The name is taken
    // and has no trailing number, so the copy is "Ouvrage - 1".
    EXPECT_TRUE(document->elements().hierarchy_paste_action("Ouvrage", material_code));
    QStringList names;
    const QStandardItem *dalles = cell("Dalles");
    for (int row = 1; row < dalles->rowCount(); ++row)
        names.append(dalles->child(row)->text());
    EXPECT_EQ(names, QStringList({"Dalle", "Ouvrage - 1", "DALLE BA"}));

    select({"Dalle"});
    // With the last argument true the same name stands for the whole clipboard: two more rows,
    // from four to six.
    EXPECT_TRUE(document->elements().hierarchy_paste_action("Ouvrage", material_code, "0", true));
    EXPECT_EQ(dalles->rowCount(), 6);
    // A name the clipboard does not hold is refused, and the current kind stays as it was.
    EXPECT_FALSE(document->elements().hierarchy_paste_action("Absent", material_code));
    EXPECT_EQ(document->clipboards().clipboard_current, material_code);
}

// "Remplacer" on a namesake that a link names cannot take it out: the copy goes beside it, and
// the user is told why, once.
TEST_F(ElementEditingTest, ReplacingALinkedNamesakeSaysWhyTheCopyGoesBeside)
{
    select({"Dalle"});
    document->elements().catalog_copy_action();
    select({"DALLE BA"});
    // Save is the answer for replacing. "Dalle" is named by the link in "Mur 20", so it stays, and
    // the copy goes after the selected "DALLE BA" as "Dalle - 1".
    existing_answers = {QMessageBox::Save};
    document->elements().catalog_paste(material_code);
    QStringList names;
    const QStandardItem *slabs = cell("Dalles");
    for (int row = 0; row < slabs->rowCount(); ++row) {
        if (CatalogItem::is_element(slabs->child(row)))
            names.append(slabs->child(row)->text());
    }
    EXPECT_EQ(names, QStringList({"Dalle", "DALLE BA", "Dalle - 1"}));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().message.contains("lien"))
        << questions.first().message.toStdString();
    EXPECT_TRUE(questions.first().details.contains("Dalle"))
        << questions.first().details.toStdString();
}

// A link copied before its material was renamed pastes a link to the material under its new
// name; one whose material the catalog cannot find any more is not pasted, and the user is told.
TEST_F(ElementEditingTest, ALinkCopiedBeforeItsMaterialWasRenamedFollowsIt)
{
    QStandardItem *mur20 = cell("Mur 20");
    // The link is the last row of "Mur 20".
    QStandardItem *link = mur20->child(mur20->rowCount() - 1);
    ASSERT_TRUE(CatalogItem::is_kind(link, ItemKind::link));
    view->selectionModel()->clear();
    ASSERT_TRUE(view->tree_select_list({CatalogItem::from(link)->guid()}, false, false));
    document->elements().catalog_copy_action();
    ASSERT_TRUE(document->registry().material_code_renamed("Dalle", "Dalle pleine"));
    // The rename updated the registries and the links. The material's own cell still has the old
    // text and is set here.
    cell("Dalle")->setText("Dalle pleine");
    QStandardItem *mur15 = cell("Mur 15");
    const int rows = mur15->rowCount();
    select({"Mur 15"});
    document->elements().catalog_paste(link_code);
    ASSERT_EQ(mur15->rowCount(), rows + 1);
    EXPECT_EQ(mur15->child(rows)->text(), "Dalle pleine");
    // The link in "Mur 20", which followed the rename, and the pasted one.
    EXPECT_EQ(catalog_names().link_list.count("Dalle pleine"), 2);
    EXPECT_TRUE(questions.isEmpty());

    // The material gone with every link to it: nothing to paste, and said.
    document->history().history_pressed(document->history().undo_newest(), true);
    select({"Mur 20"});
    answers = {QMessageBox::Ok};
    // "Mur 20" goes first: its link would otherwise keep "Dalle pleine" from being deleted.
    document->elements().catalog_delete();
    select({"Dalle pleine"});
    document->elements().catalog_delete();
    ASSERT_EQ(cell("Dalle pleine"), nullptr);
    // The confirmations of the two deletes are dropped, so that the notice of the paste is the one
    // message left.
    questions.clear();
    select({"Mur 15"});
    document->elements().catalog_paste(link_code);
    EXPECT_EQ(mur15->rowCount(), rows);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().details.contains("Dalle"))
        << questions.first().details.toStdString();
}

// A pasted link goes where the program writes links elsewhere: after the material's components.
TEST_F(ElementEditingTest, APastedLinkGoesAfterTheComponents)
{
    QStandardItem *mur20 = cell("Mur 20");
    QStandardItem *link = mur20->child(mur20->rowCount() - 1);
    view->selectionModel()->clear();
    ASSERT_TRUE(view->tree_select_list({CatalogItem::from(link)->guid()}, false, false));
    document->elements().catalog_copy_action();
    QStandardItem *mur15 = cell("Mur 15");
    // The components are added after the copy, so the link has to find its place below rows that
    // were not there before.
    CatalogItem::from(mur15)->appendRow(component_row("Bloc"));
    CatalogItem::from(mur15)->appendRow(component_row("Joint"));
    select({"Mur 15"});
    document->elements().catalog_paste(link_code);
    QStringList elements;
    for (int row = 0; row < mur15->rowCount(); ++row) {
        if (CatalogItem::is_element(mur15->child(row)))
            elements.append(mur15->child(row)->text());
    }
    // The link takes the name of its material, "Dalle", and comes after both components.
    EXPECT_EQ(elements, QStringList({"Bloc", "Joint", "Dalle"}));
}
