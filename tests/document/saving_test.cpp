/*
 * Checks what a save asks, writes and backs up, and what it leaves alone when it is declined or
 * fails. show_rows puts a catalog holding "Ancien" on the disk and shows a tree holding "Murs", so
 * a look at the file tells whether a save took place. The tests queue the user's answers, then
 * call catalog_save_action, which saves, or catalog_save_ask, which asks first and returns whether
 * the caller may go on. A save that succeeds clears the modified flag; one that is declined or
 * fails keeps it.
 */
#include "documenttest.h"

#include "../tree/treerows.h"
#include "foundation/ui/splash.h"
#include "support/filesizelimit.h"
#include "support/recordedmessages.h"
#include "tree/catalogmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <sys/stat.h>

namespace {

// The test owns the model and gives the document a bare pointer, so the model has to live as long
// as the document shows it.
class SavingTest : public DocumentTest
{
protected:
    // The document shows a model of one folder for the catalog Cat/Walls.xml, as after an open.
    void show_rows()
    {
        catalog = write_catalog("Cat/Walls.xml", catalog_content("Ancien"));
        // The paths must name the catalog the rows belong to: a save is refused when they differ,
        // as the last test shows.
        ASSERT_TRUE(document->files().catalog_define_paths(catalog));
        model = std::make_unique<CatalogModel>();
        model->appendRow(folder_row("Murs"));
        document->catalog_load_end(model.get());
    }
    // Gives an empty list when the backup folder does not exist yet.
    QStringList backups() const
    {
        return QDir(environment.root() + "/Cat/Backup").entryList(QDir::Files, QDir::Name);
    }
    std::unique_ptr<CatalogModel> model;
    QString catalog;
};

} // namespace

TEST_F(SavingTest, NothingToAskWithoutRowsOrChanges)
{
    // The flag alone asks nothing: without a model, or with one that has no rows, there is nothing
    // to save and the caller may go on.
    document->mark_modified();
    EXPECT_TRUE(document->modified());
    EXPECT_TRUE(document->files().catalog_save_ask());
    model = std::make_unique<CatalogModel>();
    document->catalog_load_end(model.get());
    document->mark_modified();
    EXPECT_TRUE(document->files().catalog_save_ask());
    EXPECT_TRUE(questions.isEmpty());

    show_rows();
    // The end of a load clears the flag that was set for the former model.
    EXPECT_FALSE(document->modified());
    EXPECT_TRUE(document->files().catalog_save_ask());
    EXPECT_TRUE(questions.isEmpty());
}

// A save keeps the catalog's permissions as they were; a catalog the user made read-only is
// not replaced, and the user learns why.
TEST_F(SavingTest, TheCatalogKeepsItsPermissionsAndAReadOnlyOneIsNotReplaced)
{
    show_rows();
    const QByteArray name = QFile::encodeName(catalog);
    // Gives 0 when the file cannot be examined, which equals none of the modes expected below.
    const auto mode = [&name] {
        struct stat info;
        return ::stat(name.constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(0);
    };
    // With a usual umask a new file would not be writable by everyone, so finding 0666 again shows
    // that the mode was carried over.
    ASSERT_EQ(::chmod(name.constData(), 0666), 0);
    ASSERT_TRUE(document->files().catalog_save_action());
    EXPECT_EQ(mode(), mode_t(0666));
    const QByteArray saved = read(catalog);
    EXPECT_NE(saved, catalog_content("Ancien"));

    ASSERT_EQ(::chmod(name.constData(), 0444), 0);
    // Marked again because the save above cleared the flag, and the refused one has to leave it
    // set.
    document->mark_modified();
    RecordedMessages told;
    EXPECT_FALSE(document->files().catalog_save_action());
    EXPECT_EQ(read(catalog), saved);
    EXPECT_EQ(mode(), mode_t(0444));
    EXPECT_TRUE(document->modified());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).message, "Le fichier " + catalog +
                                      " n'a pas pu être écrit : Le fichier est en lecture seule.");
}

TEST_F(SavingTest, SaveQuestionAnswers)
{
    show_rows();
    QSignalSpy search_end(document.get(), &CatalogDatas::formula_error_search_end_signal);

    document->mark_modified();
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(document->files().catalog_save_ask());
    EXPECT_TRUE(document->modified());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Voulez-vous sauvegarder votre travail ?");
    EXPECT_EQ(questions.at(0).buttons, (QStringList{"Ok", "Non", "Annuler"}));
    EXPECT_EQ(search_end.size(), 0);

    // "Non" lets the command go on; the edits stay marked until a catalog replaces them.
    answers = {QMessageBox::No};
    EXPECT_TRUE(document->files().catalog_save_ask());
    EXPECT_TRUE(document->modified());
    // The count was 0 after "Annuler", so this one signal comes from the answer that lets the
    // command go on.
    EXPECT_EQ(search_end.size(), 1);
}

TEST_F(SavingTest, SaveWritesBothFilesAndClearsTheFlag)
{
    show_rows();
    QSignalSpy titles(document.get(), &CatalogDatas::title_signal);
    document->mark_modified();
    ASSERT_TRUE(document->files().catalog_save_action());
    EXPECT_FALSE(document->modified());
    EXPECT_TRUE(read(catalog).contains("<Node name=\"Murs\""));
    EXPECT_TRUE(read(document->files().catalog_setting_display_file).contains("Murs"));
    // The first copy has no number, and it holds the catalog as it was before the save.
    EXPECT_EQ(backups(), QStringList{"Walls.xml"});
    EXPECT_EQ(read(environment.root() + "/Cat/Backup/Walls.xml"), catalog_content("Ancien"));
    EXPECT_EQ(titles.size(), 1);
    EXPECT_FALSE(document->loading()->isVisible());
    EXPECT_EQ(document->loading()->title(), "Enregistrement du catalogue ...");
    EXPECT_TRUE(questions.isEmpty());

    // The save question's Ok saves.
    document->mark_modified();
    // A second folder tells this save from the first, which already wrote "Murs".
    model->appendRow(folder_row("Toits"));
    answers = {QMessageBox::Ok};
    EXPECT_TRUE(document->files().catalog_save_ask());
    EXPECT_FALSE(document->modified());
    EXPECT_TRUE(read(catalog).contains("<Node name=\"Toits\""));
}

// Each save of a changed catalog keeps a copy of the one it replaces, up to 26 copies.
TEST_F(SavingTest, ManySavesKeepTwentySixCopies)
{
    show_rows();
    // One save more than the number of copies kept. Each gives the folder a new name, so each
    // replaces a different content; the flag is not set, as catalog_save_action does not need it.
    for (int save = 0; save < 27; ++save) {
        model->item(0)->setText(QStringLiteral("Murs %1").arg(save));
        ASSERT_TRUE(document->files().catalog_save_action());
    }
    QStringList expected{"Walls.xml"};
    // The number is padded to two digits: 7 gives "Walls - 07.xml". With the plain name, 1 to 25
    // make 26 copies.
    for (int number = 1; number <= 25; ++number)
        expected.append(QStringLiteral("Walls - %1.xml").arg(number, 2, 10, QLatin1Char('0')));
    QStringList found = backups();
    // Both lists are sorted the same way, as the folder's own order need not put the plain name
    // where a string sort does.
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected);
    // The display file exists from the first save on.
    EXPECT_EQ(QDir(environment.root() + "/Cat/QLY_settings/Backup")
                  .entryList({"Walls_display*"}, QDir::Files)
                  .size(),
              26);
}

TEST_F(SavingTest, AnotherHolderIsAskedFirst)
{
    show_rows();
    // The lock file beside the catalog names another computer and user as its holder.
    environment.write_file("Cat/QLY_settings/Walls.lck", "[\"PC-12 -- paul\"]");
    document->mark_modified();
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(document->files().catalog_save_action());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message,
              "Attention, ce catalogue est déjà utilisé par un autre Quillory Editor");
    EXPECT_EQ(questions.at(0).buttons, (QStringList{"Enregistrer", "Annuler"}));
    EXPECT_TRUE(document->modified());
    EXPECT_EQ(read(catalog), catalog_content("Ancien"));
    // The question comes before the backup: declining leaves no copy behind.
    EXPECT_TRUE(backups().isEmpty());

    // Declined inside the save question: the caller stops and the edits stay.
    answers = {QMessageBox::Ok, QMessageBox::Cancel};
    EXPECT_FALSE(document->files().catalog_save_ask());
    EXPECT_TRUE(document->modified());
    EXPECT_EQ(read(catalog), catalog_content("Ancien"));

    // The lock file is still there, so the question returns; accepting it saves in spite of the
    // other holder.
    answers = {QMessageBox::Ok};
    EXPECT_TRUE(document->files().catalog_save_action());
    EXPECT_FALSE(document->modified());
    EXPECT_TRUE(read(catalog).contains("<Node name=\"Murs\""));
}

TEST_F(SavingTest, FailedWriteKeepsTheFlagAndTheFiles)
{
    show_rows();
    document->mark_modified();
    answers = {QMessageBox::Ok};
    // The results are kept in variables so that they are checked once the limit is lifted.
    bool saved = true;
    bool may_go_on = true;
    {
        // Room for the backup copy, not for the new catalog.
        FileSizeLimit limit(catalog_content("Ancien").size() + 1);
        saved = document->files().catalog_save_action();
        // "Ok" to the question leads to the same failed write, so the caller is told to stop.
        may_go_on = document->files().catalog_save_ask();
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(may_go_on);
    EXPECT_TRUE(document->modified());
    EXPECT_EQ(read(catalog), catalog_content("Ancien"));
    // The display file is not written when the catalog could not be.
    EXPECT_FALSE(QFileInfo::exists(document->files().catalog_setting_display_file));
}

// The reader drops an element without a code with all it holds: such an element is never
// written, the catalog stays modified and its file as it was; once named, it is written and
// read back.
TEST_F(SavingTest, AnElementWithoutANameIsNeverWrittenAndOnceNamedIsReadBack)
{
    show_rows();
    // The material has no name but holds an attribute and a named component, which would be lost
    // with it at the next reading.
    model->item(0)->appendRow(with_children(with_attributes(material_row(""), {{"207", "Mur"}}),
                                            {component_row("Coffrage")}));
    document->mark_modified();
    {
        RecordedMessages told;
        EXPECT_FALSE(document->files().catalog_save_action());
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.at(0).message.startsWith("Un élément sans nom"))
            << told.at(0).message.toStdString();
    }
    EXPECT_TRUE(document->modified());
    EXPECT_EQ(read(catalog), catalog_content("Ancien"));

    // The name is the only change, so it alone makes the difference between the refusal and the
    // save.
    model->item(0)->child(0)->setText("Mur nommé");
    ASSERT_TRUE(document->files().catalog_save_action());
    // Opening the catalog gives the document a new model, so the rows searched below come from the
    // file and not from the test's tree.
    document->catalog_load_start(catalog);
    QStringList read_back;
    for (const QStandardItem *found :
         document->catalog_model()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive)) {
        // The search also finds the folder and any other row, so only the two kinds added above
        // are kept.
        if (CatalogItem::is_kind(found, ItemKind::material) ||
            CatalogItem::is_kind(found, ItemKind::component))
            read_back.append(found->text());
    }
    EXPECT_EQ(read_back, QStringList({"Mur nommé", "Coffrage"}));
}

TEST_F(SavingTest, RowsOfAnotherCatalogAreNeverWritten)
{
    show_rows();
    // The paths moved on to another catalog while the tree still shows this one.
    const QString other = write_catalog("Other/Roofs.xml", catalog_content("Toits"));
    // Changes the paths without loading anything: a save would now put the rows of Walls.xml into
    // Roofs.xml.
    ASSERT_TRUE(document->files().catalog_define_paths(other));
    document->mark_modified();
    EXPECT_FALSE(document->files().catalog_save_action());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Une erreur est survenue.");
    // The other catalog is untouched, and the flag stays because the rows were saved nowhere.
    EXPECT_EQ(read(other), catalog_content("Toits"));
    EXPECT_TRUE(document->modified());
}
