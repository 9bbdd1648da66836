// The backup ring of a catalog as the user's Ctrl+S meets it: a save copies into the ring only
// what it is about to replace, once it knows it can write; on a network share that knows no
// rename flags and no links the ring still turns; a file of the user's in the backup folder is
// neither taken nor taken for a restore's leftover.
#include "faultfs.h"
#include "faultplan.h"
#include "writercase.h"
#include "writers/sampleworld.h"

#include "document/ui/catalogdatas.h"
#include "foundation/maindatas.h"
#include "foundation/ui/splash.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/languageguard.h"
#include "support/paintcall.h"
#include "support/testenvironment.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMap>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class CatalogRing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.root = environment.root();
        world.environment = &environment;
        sample_world::arrange(world);
        world.environment = nullptr;
        catalog = world.path(sample_world::catalog);
        backup = world.path(sample_world::catalogues + "Backup/");
        // The copies of five earlier saves.
        write_bytes(backup + "Murs.xml", "save 5");
        for (int number = 1; number <= 4; ++number)
            write_bytes(backup + QString("Murs - %1.xml").arg(number, 2, 10, QLatin1Char('0')),
                        "save " + QByteArray::number(5 - number));
        load_main_datas();
    }

    // The catalog opened in the main window; each round changes a description and presses
    // Ctrl+S, under these rules ("{}" the world's folder) from the first round on. What the
    // user was told.
    QStringList save_rounds(int rounds, const QString &rules)
    {
        world.told.clear();
        WorldMessages messages(world, QMessageBox::Ok);
        Mainwindow window(false, true, catalog);
        EXPECT_FALSE(window.start_failed());
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        FaultPlan plan(QString(rules).replace("{}", world.root));
        CatalogModel *model = window.ui->hierarchy->cat_model();
        for (int round = 1; round <= rounds; ++round) {
            model->setData(model->index(0, 1), QString("Murs porteurs %1").arg(round));
            window.catalog->mark_modified();
            QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        }
        return world.told;
    }

    // The backup folder's files and their contents.
    QMap<QString, QByteArray> ring() const
    {
        QMap<QString, QByteArray> files;
        for (const QString &name :
             QDir(backup).entryList(QDir::Files | QDir::Hidden | QDir::System))
            files.insert(name, read_bytes(backup + name));
        return files;
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    WriterWorld world;
    QString catalog;
    QString backup;
};

} // namespace

// 24 refused Ctrl+S, each told, leave the ring as it was: the user's real backups stay.
TEST_F(CatalogRing, RefusedSavesLeaveTheRingAsItWas)
{
    const struct
    {
        const char *name;
        bool read_only;
        QString rules;
        const char *reason;
    } cases[] = {
        {"a read-only catalog", true, QString(), "Le fichier est en lecture seule."},
        {"a full disk", false,
         QString("write \"{}/%1.Murs.xml.*.tmp\" after=10").arg(sample_world::catalogues),
         "Le disque est plein."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = read_bytes(catalog);
        const QMap<QString, QByteArray> copies = ring();
        if (c.read_only) {
            ASSERT_TRUE(QFile::setPermissions(catalog, QFile::ReadOwner | QFile::ReadGroup));
        }
        const QStringList told = save_rounds(24, c.rules);
        EXPECT_EQ(read_bytes(catalog), before);
        EXPECT_EQ(ring(), copies);
        ASSERT_EQ(told.size(), 24) << told.join("\n--\n").toStdString();
        EXPECT_TRUE(told.first().contains(c.reason)) << told.first().toStdString();
        EXPECT_TRUE(told.first().contains("Murs.xml")) << told.first().toStdString();
        ASSERT_TRUE(QFile::setPermissions(catalog, QFile::ReadOwner | QFile::WriteOwner));
    }
}

// On a network share without rename flags and links, each save keeps its copy: after five
// saves the ring holds the five earlier copies and five new ones.
TEST_F(CatalogRing, ANetworkShareKeepsEveryCopy)
{
    const QByteArray arranged = read_bytes(catalog);
    const QStringList told = save_rounds(
        5, "renameflags {}/** errno=EINVAL; link {}/** errno=EPERM; lock {}/** errno=ENOLCK");
    EXPECT_EQ(told, QStringList());
    const QMap<QString, QByteArray> copies = ring();
    EXPECT_EQ(copies.size(), 10) << copies.keys().join(", ").toStdString();
    for (int number = 5; number <= 9; ++number)
        EXPECT_EQ(copies.value(QString("Murs - %1.xml").arg(number, 2, 10, QLatin1Char('0'))),
                  "save " + QByteArray::number(10 - number))
            << number;
    EXPECT_EQ(copies.value("Murs - 04.xml"), arranged);
    EXPECT_TRUE(copies.value("Murs.xml").contains("Murs porteurs 4"));
    EXPECT_TRUE(read_bytes(catalog).contains("Murs porteurs 5"));
}

// A ring whose copies cannot take their numbers is told once, not at every save; the saves
// themselves go on.
TEST_F(CatalogRing, ARingThatCannotKeepItsCopiesIsToldOnce)
{
    const QStringList told = save_rounds(
        3, QString("rename \"{}/%1Backup/Murs - *\" errno=EACCES").arg(sample_world::catalogues));
    ASSERT_EQ(told.size(), 1) << told.join("\n--\n").toStdString();
    EXPECT_TRUE(told.first().contains("Backup")) << told.first().toStdString();
    EXPECT_TRUE(read_bytes(catalog).contains("Murs porteurs 3"));
}

// While a Ctrl+S waits on the file system (a slow disk, a network share), on the flush of the
// catalog or of its display file, on the copy of the former catalog into the ring or on the
// rename that puts the new one in place, the busy window is painted: the window is not frozen.
// The save then ends as it would have: the new catalog in place, the former one in the ring,
// nothing told.
TEST_F(CatalogRing, TheBusyWindowIsPaintedWhileTheSaveWaitsOnTheDisk)
{
    const QString catalogues = QString("{}/%1").arg(sample_world::catalogues);
    const struct
    {
        const char *name;
        QString rule;
    } cases[] = {
        {"the catalog's flush", QString("sync \"%1.Murs.xml.*.tmp\" action=hold").arg(catalogues)},
        {"the copy into the ring",
         QString("sync \"%1Backup/.Murs.xml.*.tmp\" action=hold").arg(catalogues)},
        {"the catalog put in place",
         QString("rename \"%1.Murs.xml.*.tmp\" action=hold").arg(catalogues)},
        {"the display file's flush",
         QString("sync \"%1QLY_settings/.Murs_display.ini.*.tmp\" action=hold").arg(catalogues)},
    };
    world.told.clear();
    WorldMessages messages(world, QMessageBox::Ok);
    Mainwindow window(false, true, catalog);
    ASSERT_FALSE(window.start_failed());
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    CatalogModel *model = window.ui->hierarchy->cat_model();
    Splash *busy_window = window.catalog->loading();
    // The busy window's paints while a call is held; each lets the held call go on.
    int paints_while_held = 0;
    const PaintCall paint_watch(busy_window, [&] {
        if (faultfs_held() > 0) {
            ++paints_while_held;
            faultfs_release();
        }
    });
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ++round;
        const QByteArray before = read_bytes(catalog);
        model->setData(model->index(0, 1), QString("Murs porteurs %1").arg(round));
        window.catalog->mark_modified();
        paints_while_held = 0;
        {
            FaultPlan plan(QString(c.rule).replace("{}", world.root));
            QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(plan.fired(), 1);
        }
        EXPECT_GE(paints_while_held, 1) << "painted while the call waited";
        EXPECT_FALSE(busy_window->isVisible());
        EXPECT_TRUE(read_bytes(catalog).contains(QString("Murs porteurs %1").arg(round).toUtf8()));
        EXPECT_EQ(read_bytes(backup + "Murs.xml"), before) << "the former catalog in the ring";
        EXPECT_FALSE(window.catalog->modified());
    }
    EXPECT_EQ(world.told, QStringList());
}

// A file of the user's named as a restore's temporary file, beside the copy it would belong to,
// is no restore cut short: the starts tell nothing of it, and it stays as it is.
TEST_F(CatalogRing, AUsersBakFileIsNoInterruptedRestore)
{
    write_bytes(backup + "Murs.xml.bak", "the user's");
    const QMap<QString, QByteArray> copies = ring();
    for (int start = 0; start < 2; ++start) {
        world.told.clear();
        WorldMessages messages(world, QMessageBox::Ok);
        Mainwindow window(false, true, catalog);
        EXPECT_EQ(window.catalog->files().catalog_path, catalog);
        EXPECT_EQ(world.told, QStringList());
    }
    EXPECT_EQ(ring(), copies);
}
