/*
 * Opens catalogs through CatalogDatas and checks what each open leaves behind in the document, on
 * disk and among the questions put to the user. A successful open gives back the lock of the
 * previous catalog, takes the new one and resets the history and the modified mark. A refused open
 * must leave the previous catalog, its lock and the history as they were, so those tests open a
 * good catalog first and compare with it after each refusal. The recorded questions pile up during
 * a test, and are cleared wherever the next check counts them afresh.
 */
#include "documenttest.h"

#include "document/cataloglock.h"
#include "foundation/readlimits.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "support/recordedmessages.h"
#include "tree/catalogmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

class OpeningTest : public DocumentTest
{
protected:
    // Spells the path out by hand, so a change of place or extension in the program fails here.
    // The name goes without its extension: lock_of("Cat", "Walls") is Cat/QLY_settings/Walls.lck
    // under the test root.
    QString lock_of(const QString &relative_folder, const QString &name) const
    {
        return environment.root() + "/" + relative_folder + "/QLY_settings/" + name + ".lck";
    }
    // Keeps the messages in the order asked and drops their details. Comparing the whole list
    // therefore also checks how many questions there were.
    QStringList messages() const
    {
        QStringList texts;
        for (const Question &question : questions)
            texts.append(question.message);
        return texts;
    }
};

} // namespace

TEST_F(OpeningTest, FirstOpenMakesTheSideFolderAndTakesTheLock)
{
    const QString catalog = write_catalog("Cat/Walls.xml");
    // Without this check, a folder left by the fixture could pass for one made by the open.
    ASSERT_FALSE(QFileInfo::exists(environment.root() + "/Cat/QLY_settings"));
    document->catalog_load_start(catalog);
    EXPECT_EQ(document->files().catalog_path, catalog);
    // The lock is a JSON array with one string per holder, compared as exact text: a second entry
    // or another layout would fail.
    EXPECT_EQ(read(lock_of("Cat", "Walls")), "[\n  \"PC-07 -- marie\"\n]");
    EXPECT_TRUE(QFileInfo(environment.root() + "/Cat/QLY_settings/Walls_path.ini").isFile());
    EXPECT_EQ(datas->version_tarvelo_current, "2026");
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(OpeningTest, TheNextOpenReleasesThePreviousLock)
{
    const QString first = write_catalog("Cat/Walls.xml");
    const QString second = write_catalog("Other/Roofs.xml");
    document->catalog_load_start(first);
    document->catalog_load_start(second);
    // The entry given back was the last one in the lock, so the file itself goes, not just its
    // content.
    EXPECT_FALSE(QFileInfo::exists(lock_of("Cat", "Walls")));
    EXPECT_EQ(read(lock_of("Other", "Roofs")), "[\n  \"PC-07 -- marie\"\n]");

    // Reopening the same catalog gives the entry back and takes it again.
    document->catalog_load_start(second);
    // An entry taken again without being given back first would show here as a second line of the
    // array.
    EXPECT_EQ(read(lock_of("Other", "Roofs")), "[\n  \"PC-07 -- marie\"\n]");

    // Another's entry only warns.
    environment.write_file("Cat/QLY_settings/Walls.lck", "[\"PC-12 -- paul\"]");
    document->catalog_load_start(first);
    // The questions were not cleared since the start, so this single message also proves that the
    // three opens before it asked nothing.
    EXPECT_EQ(messages(),
              QStringList{"Attention, ce catalogue est déjà utilisé par un autre Quillory Editor"});
    EXPECT_EQ(document->files().catalog_path, first);
    // The other holder's entry stays, in front, and ours is added after it. Overwriting the file
    // would make the other session lose its lock.
    EXPECT_EQ(read(lock_of("Cat", "Walls")), "[\n  \"PC-12 -- paul\",\n  \"PC-07 -- marie\"\n]");
}

TEST_F(OpeningTest, ACatalogThatCannotBeOpenedChangesNothing)
{
    const QString open = write_catalog("Cat/Walls.xml");
    document->catalog_load_start(open);
    // Gives the history something to lose: a successful open would empty it, so the count of 1 at
    // the end shows that no refused open got as far as the reset.
    document->history().record_store(std::make_unique<ActionInfo>("icon"), true);
    ASSERT_EQ(document->history().undo_count(), 1);
    const QString version = datas->version_tarvelo_current;

    // Four ways to fail: XML that breaks off, sound XML with another root, a file of blank space,
    // and no file at all.
    const QString broken = write_catalog("Bad/Broken.xml", "<TarveloCatalog><Node name='a'>");
    const QString foreign = write_catalog("Bad/Foreign.xml", "<Other/>");
    const QString empty = write_catalog("Bad/Empty.xml", " ");
    const QString missing = environment.root() + "/Bad/Missing.xml";
    // Created after the good open, so it counts the refused ones alone.
    QSignalSpy closing(document.get(), &CatalogDatas::catalog_switch_signal);
    for (const QString &path : {broken, foreign, empty, missing}) {
        questions.clear();
        document->catalog_load_start(path);
        ASSERT_EQ(questions.size(), 1) << path.toStdString();
        EXPECT_EQ(questions.at(0).message, "Le catalogue ne peut pas être ouvert.");
        // Just the start is compared, since the reason after the path differs with the kind of
        // failure.
        EXPECT_TRUE(questions.at(0).details.startsWith(path + " : "));
        EXPECT_EQ(document->files().catalog_path, open);
        EXPECT_EQ(document->files().catalog_name, "Walls");
        // The old lock must still be held: giving it back before the new file has proved readable
        // would leave the open catalog without one.
        EXPECT_EQ(read(lock_of("Cat", "Walls")), "[\n  \"PC-07 -- marie\"\n]");
    }
    EXPECT_FALSE(QFileInfo::exists(environment.root() + "/Bad/QLY_settings"));
    EXPECT_TRUE(closing.isEmpty());
    EXPECT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(datas->version_tarvelo_current, version);

    // A database to convert must exist.
    questions.clear();
    document->catalog_load_start(environment.root() + "/Cat/New.xml", "ZORV",
                                 environment.root() + "/missing.mdb");
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(document->files().catalog_path, open);
}

// The open that asks for a catalog: a file that is none changes nothing (the user is told when
// asked, as any refused open tells it); one that is opens, and one that is but still cannot be
// opened is refused as any open.
TEST_F(OpeningTest, OpenOnlyWhatIsACatalog)
{
    const QString open = write_catalog("Cat/Walls.xml");
    document->catalog_load_start(open);
    RecordedMessages told;
    // This file has the right root but no Node, the next one a Node under another root. The pair
    // shows that neither is enough by itself.
    const QString no_node =
        write_catalog("Bad/NoNode.xml", "<TarveloCatalog><PositionDef/></TarveloCatalog>");
    const QString foreign = write_catalog("Bad/Foreign.xml", "<Other><Node/></Other>");
    const QString broken = write_catalog("Bad/Broken.xml", "<TarveloCatalog><Node name='a'>");
    const QString missing = environment.root() + "/Bad/Missing.xml";
    QSignalSpy closing(document.get(), &CatalogDatas::catalog_switch_signal);
    // The flag decides whether a refusal is told, not whether it happens: the same four files
    // return false both times, with no question in the first round and one per file in the second.
    for (const bool message : {false, true}) {
        for (const QString &path : {no_node, foreign, broken, missing}) {
            questions.clear();
            EXPECT_FALSE(document->catalog_load_if_correct(path, message)) << path.toStdString();
            ASSERT_EQ(questions.size(), message ? 1 : 0) << path.toStdString();
            if (message) {
                EXPECT_EQ(questions.at(0).message, "Le catalogue ne peut pas être ouvert.");
                EXPECT_TRUE(questions.at(0).details.startsWith(path + " : "));
            }
            EXPECT_EQ(document->files().catalog_path, open);
            EXPECT_TRUE(document->catalog_shown());
        }
    }
    questions.clear();
    document->catalog_load_if_correct(no_node, true);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).details, no_node + " : Le fichier semble être vide, désolé");
    questions.clear();
    // The refusals belong among the questions; nothing may reach the user by this other way too.
    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(closing.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(environment.root() + "/Bad/QLY_settings"));

    // A catalog without a Node under its root still opens when no kind test is asked.
    document->catalog_load_start(no_node);
    EXPECT_EQ(document->files().catalog_path, no_node);

    const QString other = write_catalog("Other/Roofs.xml");
    EXPECT_TRUE(document->catalog_load_if_correct(other, true));
    EXPECT_EQ(document->files().catalog_path, other);
    EXPECT_TRUE(document->catalog_shown());
    ASSERT_TRUE(document->catalog_model());
    EXPECT_GT(document->catalog_model()->rowCount(), 0);
}

TEST_F(OpeningTest, CatalogTooLargeIsRefusedWithItsSizeBeforeItIsRead)
{
    const QString open = write_catalog("Cat/Walls.xml");
    document->catalog_load_start(open);
    // A catalog of 2 GB was read whole, 5.7 GB at its peak, then called malformed.
    const QString big = write_catalog("Big/Huge.xml");
    QFile file(big);
    // The qint64 matters: 2 << 30 is 2147483648, one more than a 32-bit int can hold.
    ASSERT_TRUE(file.resize(qint64(2) << 30)); // sparse: nothing of it is written to disk
    questions.clear();
    document->catalog_load_start(big);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Le catalogue ne peut pas être ouvert.");
    // 2147483648 bytes divided by 1048576 give the 2048 Mo announced. The exact text matters,
    // because the zero bytes after the XML could also get the file refused as malformed, with
    // another reason.
    EXPECT_EQ(questions.at(0).details,
              big + " : Le fichier est trop volumineux : 2048 Mo, quand le programme en lit au "
                    "plus 1024 Mo.");
    EXPECT_EQ(document->files().catalog_path, open);
}

TEST_F(OpeningTest, HostWithoutStdFolderRefusesTheOpen)
{
    // The folder goes before both objects are built again, so nothing they read from the host
    // dates from before the removal.
    QDir(host.data_root("2026") + "Std").removeRecursively();
    datas = std::make_unique<TarveloDatas>(true);
    document = std::make_unique<CatalogDatas>(datas.get());
    // Kept below a folder named 2025, the first catalog belongs to 2025, which is complete.
    const QString open = write_catalog("Cat/2025/Walls.xml");
    document->catalog_load_start(open);
    ASSERT_EQ(document->files().catalog_path, open);
    // No year in this path, so it falls to 2026, as in the first test, and that version no longer
    // has its Std folder.
    const QString other = write_catalog("Other/Roofs.xml");
    questions.clear();
    document->catalog_load_start(other);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Le catalogue ne peut pas être ouvert.");
    EXPECT_EQ(document->files().catalog_path, open);
    // The refused open must not leave the version switched to 2026 while the catalog still shown
    // belongs to 2025.
    EXPECT_EQ(datas->version_tarvelo_current, "2025");
    EXPECT_TRUE(QFileInfo::exists(lock_of("Cat/2025", "Walls")));
    EXPECT_FALSE(QFileInfo::exists(lock_of("Other", "Roofs")));
}

TEST_F(OpeningTest, NameWarnings)
{
    // An empty warning means that no question is expected. The cases sit on both sides of each
    // rule: 28 characters warn and 27 do not; "Test" warns whatever its capital, while "tests"
    // does not, so the whole name is compared.
    const struct
    {
        QString name;
        QString warning;
    } cases[] = {
        {"Test", "Il est déconseillé d'utiliser 'test' comme nom de catalogue.\n"
                 "Tarvelo ne voudra pas l'afficher."},
        {QString(28, 'a'), "Le nom de catalogue ne doit pas dépassé 27 caractères \n"
                           "(actuellement : 28.\nTarvelo ne voudra pas l'afficher."},
        {QString(27, 'a'), QString()},
        {"tests", QString()},
    };
    for (const auto &c : cases) {
        questions.clear();
        const QString catalog = write_catalog("Names/" + c.name + ".xml");
        document->catalog_load_start(catalog);
        // A warning does not stop the open.
        EXPECT_EQ(document->files().catalog_path, catalog);
        EXPECT_EQ(messages(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning})
            << c.name.toStdString();
    }
}

TEST_F(OpeningTest, EveryOpenResetsTheCatalogState)
{
    const QString catalog = write_catalog("Cat/Walls.xml");
    QStringList order;
    // Makes a slot that notes a signal's name. The name is captured by value because the parameter
    // is gone by the time the signal comes; the slot takes no arguments, so it fits signals
    // whatever they carry.
    const auto record = [&order](const char *name) {
        return [&order, name] { order.append(name); };
    };
    QObject::connect(document.get(), &CatalogDatas::catalog_switch_signal, record("switch"));
    QObject::connect(document.get(), &CatalogDatas::status_signal, record("status"));
    // One record on each side, undo with true and redo with false, so that both counts have
    // something to drop to 0.
    document->history().record_store(std::make_unique<ActionInfo>("icon"), true);
    document->history().record_store(std::make_unique<ActionInfo>("icon"), false);

    document->catalog_load_start(catalog);
    // Compares the first two signals alone, as others may follow during the load.
    EXPECT_EQ(order.mid(0, 2), (QStringList{"switch", "status"}));
    EXPECT_EQ(document->history().undo_count(), 0);
    EXPECT_EQ(document->history().redo_count(), 0);
    EXPECT_FALSE(document->modified());
}

TEST_F(OpeningTest, EndOfAnOpen)
{
    const QString first = write_catalog("Cat/Walls.xml");
    const QString second = write_catalog("Cat/Roofs.xml");
    QSignalSpy lists(document.get(), &CatalogDatas::open_list_signal);
    QSignalSpy titles(document.get(), &CatalogDatas::title_signal);
    QSignalSpy undo(&document->history(), &CatalogHistory::undo_enabled_signal);
    CatalogModel model;
    for (const QString &path : {first, second, first}) {
        // The last step of an open is called by hand here, with nothing loaded, so the paths it
        // stores have to be defined first.
        ASSERT_TRUE(document->files().catalog_define_paths(path));
        // The record and the mark are set again in each round; otherwise the later rounds would
        // find the state already reset and prove nothing.
        document->history().record_store(std::make_unique<ActionInfo>("icon"), true);
        document->mark_modified();
        document->catalog_load_end(&model);
        EXPECT_EQ(json_text(*settings_get(app_setting_file, "path_catalog")), path);
        EXPECT_FALSE(document->modified());
        EXPECT_EQ(document->history().undo_count(), 0);
        EXPECT_EQ(document->catalog_model(), &model);
    }
    // A catalog already listed keeps its place.
    EXPECT_EQ(settings_list(cat_list_file), (QStringList{first, second}));
    // The list is announced at each end, even the third, which adds nothing to it.
    ASSERT_EQ(lists.size(), 3);
    EXPECT_EQ(lists.last().at(0).toStringList(), (QStringList{first, second}));
    EXPECT_EQ(titles.size(), 3);
    ASSERT_EQ(undo.size(), 3);
    EXPECT_FALSE(undo.last().at(0).toBool());
}

// A hand-written catalog that holds what the editor does not keep opens with its tree, and the
// user is told once, before any save; the file stays as it was until the user saves it.
TEST_F(OpeningTest, ContentTheEditorDoesNotKeepIsToldOnceAtOpen)
{
    const QByteArray content = "<?xml version='1.0' encoding='UTF-8'?>\n"
                               "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                               "  <Node name=\"Murs\">\n"
                               "    <!-- à revoir -->\n"
                               "    <Group name=\"M\" auteur=\"moi\"><GroupDef>"
                               "<Attribute id=\"83\" value=\"M\"/></GroupDef></Group>\n"
                               "  </Node>\n"
                               "</TarveloCatalog>\n";
    const QString kept = write_catalog("Cat/Walls.xml");
    const QString path = write_catalog("Cat/Hand.xml", content);
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "the open that asks for a catalog" : "the open");
        // Moves away from the file first, so that the second round is a real change of catalog
        // too; the questions are cleared after it, not before.
        document->catalog_load_start(kept);
        questions.clear();
        if (asked)
            EXPECT_TRUE(document->catalog_load_if_correct(path, false));
        else
            document->catalog_load_start(path);
        EXPECT_EQ(document->files().catalog_path, path);
        ASSERT_TRUE(document->catalog_model());
        // The single row is the Node "Murs": what is not kept does not cost the tree its content.
        EXPECT_EQ(document->catalog_model()->rowCount(), 1);
        // The test host lacks the material's attribute, which the open asks about too.
        ASSERT_EQ(messages().filter("Ce catalogue"),
                  QStringList{"Ce catalogue contient des données que l'éditeur ne conserve pas : "
                              "commentaires, attributs XML inconnus (la première à la ligne 4). "
                              "Elles seront perdues au premier enregistrement ; d'ici là, le "
                              "fichier reste tel quel."});
        // Compared byte for byte, so an open that wrote the file back, even just laid out
        // differently, would fail.
        EXPECT_EQ(read(path), content);
    }
    // A catalog the editor keeps whole is opened without a word.
    questions.clear();
    document->catalog_load_start(kept);
    EXPECT_TRUE(questions.isEmpty());
}
