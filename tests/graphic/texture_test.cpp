/*
 * Checks how texture files are turned into stored values and back, first on the path class alone
 * and then through the editor of attribute 335. A chosen path becomes relative to a design folder
 * when it lies in one, and is otherwise kept in full; resolving goes the other way and looks for
 * an existing file. The editor tests use a catalog with one element, whose cell, undo history and
 * warnings are compared after a path is set. The last tests cover the lists of used textures and
 * the bound on picture size.
 */
#include "../attributes/panelfixture.h"

#include "foundation/attributetables.h"
#include "foundation/ui/messagedialog.h"
#include "graphic/attribute335.h"
#include "graphic/graphiceditors.h"
#include "graphic/texturepaths.h"
#include "graphic/widgetapercu.h"
#include "ui_attribute335.h"

#include <QLineEdit>

namespace {

// The value is two characters long, so a stored path has a doubled backslash between its parts.
const QString bs = "\\\\"; // a stored backslash

class TextureTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        define_usual();
        define("335", "Texture", code_attr_str);
        project = environment.make_folder("Projet") + "/";
        // One texture lies in the project's design folder and one outside it, for the relative and
        // the full form of a stored path.
        environment.write_file("Projet/design/Bois/Chene.surf", "x");
        environment.write_file("Ailleurs/Pin.surf", "x");
        // Set before the editor is opened, since the design folder of the project is found from
        // it.
        tarvelo->catalog_user_path = project;
        register_graphic_editors(loader->factory());
        auto *model = new CatalogModel();
        model->appendRow(folder_row("Ouvrages"));
        model->item(0)->appendRow(with_attributes(material_row("Mur"), {{"335", ""}}));
        show(model);
        panel->show();
        // Answers Ok for message dialogs, so a test does not wait for a user, and keeps their
        // texts for comparison.
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            warnings << dialog.message_text();
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        // The responder captures this fixture, so it is removed before the fixture goes away and a
        // later test cannot call into it.
        MessageDialog::set_responder(nullptr);
        PanelFixture::TearDown();
    }

    Attribute335 *open()
    {
        select({"Mur"});
        for (int row = 0; row < panel->count(); ++row) {
            if (auto *editor = qobject_cast<Attribute335 *>(panel->itemWidget(panel->item(row))))
                return editor;
        }
        return nullptr;
    }

    // Reads the first attribute row of Mur, which is 335 as long as SetUp gives the element no
    // other row ahead of it.
    QString stored() { return cell_named(view->cat_model(), "Mur")->child(0)->text(); }

    QString project;
    // Texts of the dialogs answered so far, in the order they came up.
    QStringList warnings;
};

} // namespace

TEST(TexturePathsTable, Conversion)
{
    // The project's design folder comes first, the standard one second.
    const TexturePaths paths("/p/Cat/design/", "/h/Std/Design/");
    // Either folder is cut off whatever its case. A path in neither, such as /x/Pin.surf, keeps
    // all its parts and has its separators converted, the leading one included.
    const struct
    {
        QString chosen;
        QString stored;
    } cases[] = {
        {"/p/Cat/design/Bois/Chene.surf", "Bois" + bs + "Chene.surf"},
        {"/P/CAT/DESIGN/Bois/Chene.surf", "Bois" + bs + "Chene.surf"},
        {"/h/Std/Design/Pierre.surf", "Pierre.surf"},
        {"/h/Std/design/Pierre.surf", "Pierre.surf"},
        {"/x/Pin.surf", bs + "x" + bs + "Pin.surf"},
        {"Bois/Chene.surf", "Bois" + bs + "Chene.surf"},
        {"", ""},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.chosen.toStdString());
        EXPECT_EQ(paths.convert(example.chosen), example.stored);
        // A stored value must pass through unchanged, otherwise its backslashes would double again
        // each time it is set.
        EXPECT_EQ(paths.convert(example.stored), example.stored) << "converting twice";
    }
}

TEST(TexturePathsTable, Resolution)
{
    TestEnvironment environment;
    const QString root = environment.root();
    environment.write_file("Cat/design/Bois/Chene.surf", "x");
    environment.write_file("Std/Design/Pierre.surf", "x");
    // The same relative path exists in both folders, which shows that the project's file wins.
    environment.write_file("Std/Design/Bois/Chene.surf", "x");
    // This file exists, yet its value resolves to nothing because of the capital extension.
    environment.write_file("Std/Design/Upper.SURF", "x");
    const TexturePaths paths(root + "/Cat/design/", root + "/Std/Design/");
    const struct
    {
        QString value;
        QString file;
    } cases[] = {
        {"Bois" + bs + "Chene.surf", root + "/Cat/design/Bois/Chene.surf"},
        {"Pierre.surf", root + "/Std/Design/Pierre.surf"},
        {TexturePaths(root + "/Cat/design/", "").convert(root + "/Std/Design/Pierre.surf"),
         root + "/Std/Design/Pierre.surf"},
        {"Upper.SURF", ""},
        {"Absent.surf", ""},
        {"", ""},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.value.toStdString());
        EXPECT_EQ(paths.resolve(example.value), example.file);
        // An empty value counts as valid although it resolves to no file; any other value is valid
        // when a file is found.
        EXPECT_EQ(paths.valid(example.value), example.value.isEmpty() || !example.file.isEmpty());
    }
    EXPECT_TRUE(picture_loading(root + "/Std/Design/Pierre.surf").isNull()) << "no TIFF picture";
}

// The file the texture and filling pickers open on: the value's name in the first Design folder
// that holds the value's folder, else in the project's.
TEST(TexturePathsTable, ProposedFile)
{
    TestEnvironment environment;
    const QString root = environment.root();
    // Folders are made without files in them, since the proposal depends on the folder and not on
    // the texture being there.
    environment.make_folder("Cat/design/Bois");
    environment.make_folder("Std/Design/Pierre");
    const TexturePaths paths(root + "/Cat/design/", root + "/Std/Design/");
    // Pierre exists in the standard folder alone, so its value opens there. Absent exists in
    // neither, so the folder part is dropped and Pin.surf is proposed directly in the project's
    // design folder.
    const struct
    {
        QString value;
        QString proposed;
    } cases[] = {
        {"", root + "/Cat/design/"},
        {"Chene.surf", root + "/Cat/design/Chene.surf"},
        {"Bois" + bs + "Chene.surf", root + "/Cat/design/Bois/Chene.surf"},
        {"Pierre" + bs + "Gres.surf", root + "/Std/Design/Pierre/Gres.surf"},
        {"Absent" + bs + "Pin.surf", root + "/Cat/design/Pin.surf"},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.value.toStdString());
        EXPECT_EQ(paths.proposed_file(example.value), example.proposed);
    }
}

TEST_F(TextureTest, AChosenFileIsStoredRelativeToItsDesignFolder)
{
    Attribute335 *texture = open();
    ASSERT_TRUE(texture);
    texture->surface_set_new_path(project + "design/Bois/Chene.surf");
    EXPECT_EQ(stored(), "Bois" + bs + "Chene.surf");
    EXPECT_TRUE(warnings.isEmpty());
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(document->history().undo_newest()->action_name, "[Mur] modification : 335");

    // A file elsewhere keeps its full path.
    const QString elsewhere = environment.root() + "/Ailleurs/Pin.surf";
    texture->surface_set_new_path(elsewhere);
    // With both folders empty, convert changes the separators and nothing else, which gives the
    // expected full form. The next line checks that local_path undoes it.
    EXPECT_EQ(stored(), TexturePaths("", "").convert(elsewhere));
    EXPECT_EQ(TexturePaths::local_path(stored()), elsewhere);
    EXPECT_FALSE(texture->ui->preview_bt->isHidden());
}

TEST_F(TextureTest, AMissingTextureWarnsAndIsStoredAllTheSame)
{
    Attribute335 *texture = open();
    // The name is stored as given, capitals included. The warning does not stop the change; the
    // orange style and the hidden preview button mark the value as not found.
    texture->surface_set_new_path("Absent.SURF");
    EXPECT_EQ(warnings, QStringList({"La texture choisie ne semble pas exister"}));
    EXPECT_EQ(stored(), "Absent.SURF");
    EXPECT_TRUE(texture->ui->preview_bt->isHidden());
    EXPECT_TRUE(texture->ui->value_attrib->styleSheet().contains("orange"));
}

TEST_F(TextureTest, AnUnchangedValueIsCountedButNotReported)
{
    Attribute335 *texture = open();
    // The cell is already empty, so no step is made, but the value still enters the host's list of
    // used textures once.
    texture->surface_set_new_path("");
    EXPECT_EQ(document->history().undo_count(), 0);
    EXPECT_EQ(tarvelo->surface_all_list.count(""), 1);
    // Entering and leaving the line does nothing.
    emit texture->ui->value_attrib->editingFinished();
    // Finishing the edit without a change must not count the value a second time.
    EXPECT_EQ(tarvelo->surface_all_list.count(""), 1);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST(TextureLists, MostUsedAndMostRecent)
{
    const QStringList values{"b.surf", "a.surf", "b.surf", "c.surf", "b.surf", "a.surf"};
    // Each name appears once. The result does not follow the counts: b.surf occurs three times and
    // a.surf twice, yet a.surf comes first.
    EXPECT_EQ(TexturePaths::most_used(values), QStringList({"a.surf", "b.surf", "c.surf"}));
    // Here c.surf is both first and last in the input and appears once, after a.surf.
    EXPECT_EQ(TexturePaths::most_recent({"c.surf", "a.surf", "c.surf"}),
              QStringList({"a.surf", "c.surf"}));
}

// A 64 KB texture, deflated, claimed 8200 x 8200 pixels: its preview took 350 MB, and the
// 400 KB one of 20000 x 20000 pixels 2 GB, for a picture shown at 150 x 150.
TEST(TexturePicture, PicturesClaimingMorePixelsThanTheBoundAreNotRead)
{
    // The macro has to expand to a string literal, because it is joined to the folder name at
    // compile time.
    const QString folder = QStringLiteral(QUILLORY_FIXTURES "/graphic/");
    // The small picture is the control: it proves that the folder and format are readable, so the
    // null result below comes from the claimed size.
    EXPECT_FALSE(picture_loading(folder + "plain-64-pixels.surf").isNull());
    EXPECT_TRUE(picture_loading(folder + "claims-8200-by-8200-pixels.surf").isNull());
}
