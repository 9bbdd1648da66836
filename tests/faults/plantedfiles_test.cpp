// Files anyone can leave in a folder the program writes to, shaped as the program's own: a
// commit record, a temporary file, a restore's temporary name, a name close to a backup copy's,
// the menu file's copy. A plain open, a Ctrl+S and the menu installer leave each of them, and
// every file they name, byte for byte; the log says what was left.
#include "faultplan.h"
#include "writercase.h"
#include "writers/sampleworld.h"

#include "document/ui/catalogdatas.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "platform/processidentity.h"
#include "support/killedwrites.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

// A commit record as earlier versions of the program wrote them beside their targets.
QByteArray record(const QString &temporary, const QString &target, const QString &former,
                  const QStringList &records = {})
{
    QStringList names;
    for (const QString &name : records)
        names.append('"' + name + '"');
    return QStringLiteral("{\"files\":[{\"temporary\":\"%1\",\"target\":\"%2\",\"former\":\"%3\"}],"
                          "\"records\":[%4]}")
        .arg(temporary, target, former, names.join(','))
        .toUtf8();
}

// The world a case plants its files in: the sample host with the user's catalog "Murs.xml" and
// copies of its earlier saves, and a file of the user's outside the catalog's folder.
struct Planting
{
    WriterWorld &world;
    QString catalogues;  // the catalog's folder, with a slash
    QString backup;      // its backup folder, with a slash
    QString menu;        // the host's menu folder, with a slash
    QString victim;      // a file of the user's the planted files name
    QString hex;         // 32 hexadecimal digits of the case's own
    QStringList planted; // every file the case planted or names, the one the log names first

    void plant(const QString &path, const QByteArray &bytes)
    {
        write_bytes(path, bytes);
        planted.append(path);
    }
};

struct HostileCase
{
    const char *name;
    std::function<void(Planting &)> plant;
    // The fault layer's rules for the file system the folder lies on ("{}" the world's folder).
    const char *file_system = "";
    // The planted file the log must name as left; none for a name the program never takes.
    bool logged = true;
};

const HostileCase catalog_cases[] = {
    {"a record naming an absolute path",
     [](Planting &at) {
         at.plant(at.catalogues + ".Murs.xml." + at.hex + ".commit", record("", "", at.victim));
     }},
    {"a record climbing out of its folder",
     [](Planting &at) {
         at.plant(at.catalogues + ".Murs.xml." + at.hex + ".commit",
                  record("", "", "../Victime.xml"));
     }},
    {"a record putting a file of its own over the user's",
     [](Planting &at) {
         const QString name = ".Murs.xml." + at.hex + ".commit";
         at.plant(at.catalogues + name, record("evil.txt", at.victim, "", {name}));
         at.plant(at.catalogues + "evil.txt", "evil");
     }},
    {"a record naming a file to remove",
     [](Planting &at) {
         at.plant(at.catalogues + ".Murs.xml." + at.hex + ".commit",
                  record("", "", "", {at.victim}));
     }},
    {"a record naming the catalog in the backup folder",
     [](Planting &at) {
         const QString name = ".Murs.xml." + at.hex + ".commit";
         at.plant(at.backup + name, record("autre.xml", "../Murs.xml", "", {name}));
         at.plant(at.backup + "autre.xml", "another catalog");
         at.planted.append(at.catalogues + "Murs.xml");
     }},
    {"another account's record",
     [](Planting &at) {
         const QString path = at.catalogues + ".Murs.xml." + at.hex + ".commit";
         at.plant(path, record("", "", at.victim));
         ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4242, 4242), 0);
     }},
    {"a temporary file of another program",
     [](Planting &at) { at.plant(at.catalogues + ".Murs.xml." + at.hex + ".tmp", "another's"); }},
    {"a temporary file with this computer's key on a file system without locks",
     [](Planting &at) {
         // A process of this computer that has ended, as the name tells it.
         const QString digits = QStringLiteral("%1%2%3%4")
                                    .arg(computer_key(), 8, 16, QLatin1Char('0'))
                                    .arg(0x7ffffff0, 8, 16, QLatin1Char('0'))
                                    .arg(1, 8, 16, QLatin1Char('0'))
                                    .arg(2, 8, 16, QLatin1Char('0'));
         at.plant(at.catalogues + ".Murs.xml." + digits + ".tmp", "forged");
     },
     "lock \"{}/**\" errno=ENOLCK fired=no"},
    {"a temporary file copied in with a catalog folder",
     [](Planting &at) {
         // The journal names the file where the program left it, not its copy.
         const QString archived = at.world.path("Archive/.Murs.xml." + at.hex + ".tmp");
         write_bytes(archived, "half");
         journal_killed_write(archived);
         at.plant(at.catalogues + ".Murs.xml." + at.hex + ".tmp", "half");
     }},
    {"a user's .bak equal to the catalog",
     [](Planting &at) {
         at.plant(at.backup + "Murs.xml.bak", read_bytes(at.catalogues + "Murs.xml"));
     }},
    {"a user's .bak beside a copy equal to the catalog",
     [](Planting &at) {
         write_bytes(at.backup + "Murs - 01.xml", read_bytes(at.catalogues + "Murs.xml"));
         at.plant(at.backup + "Murs - 01.xml.bak", "the user's notes");
     }},
    {"a user's .bak alone",
     [](Planting &at) {
         QFile::remove(at.backup + "Murs - 03.xml");
         at.plant(at.backup + "Murs - 03.xml.bak", "the user's notes");
     }},
    {"names that differ from the copies' only by case",
     [](Planting &at) {
         at.plant(at.backup + "murs - 07.xml", "the user's");
         at.plant(at.backup + "MURS.XML", "the user's too");
     },
     "", false},
};

class PlantedFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.root = environment.root();
        world.environment = &environment;
        sample_world::arrange(world);
        world.environment = nullptr;
        const QString backup = world.path(sample_world::catalogues + "Backup/");
        QDir().mkpath(backup);
        write_bytes(backup + "Murs.xml", "save 2");
        write_bytes(backup + "Murs - 01.xml", "save 1");
        write_bytes(world.path(sample_world::documents + "Victime.xml"), "the user's catalog");
        load_main_datas();
        logger.set_debug_file_path(world.path("quillory.log"));
        logger.init_logger(true);
    }
    void TearDown() override { logger.init_logger(false); }

    Planting planting(int number)
    {
        write_bytes(world.path(sample_world::documents + "Victime.xml"), "the user's catalog");
        return Planting{world,
                        world.path(sample_world::catalogues),
                        world.path(sample_world::catalogues + "Backup/"),
                        world.path("sample/C/Program Files/Tarvelo/2025/Menu/"),
                        world.path(sample_world::documents + "Victime.xml"),
                        QStringLiteral("%1").arg(0xabc00 + number, 32, 16, QLatin1Char('0')),
                        {}};
    }

    static QMap<QString, QByteArray> contents(const QStringList &paths)
    {
        QMap<QString, QByteArray> files;
        for (const QString &path : paths)
            files.insert(path, QFileInfo::exists(path) ? read_bytes(path) : "<missing>");
        return files;
    }

    // The catalog opened in the main window: `opened` holds as it was; then a description
    // changed and Ctrl+S pressed: `saved` holds as it was.
    void open_and_save(const QString &rules, const QMap<QString, QByteArray> &opened,
                       const QMap<QString, QByteArray> &saved, const QString &description)
    {
        WorldMessages messages(world, QMessageBox::Ok);
        FaultPlan plan(QString(rules).replace("{}", world.root));
        const QString catalog = world.path(sample_world::catalog);
        Mainwindow window(false, true, catalog);
        EXPECT_EQ(contents(opened.keys()), opened) << "after the open";
        ASSERT_FALSE(window.start_failed());
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        CatalogModel *model = window.ui->hierarchy->cat_model();
        model->setData(model->index(0, 1), description);
        window.catalog->mark_modified();
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(read_bytes(catalog).contains(description.toUtf8())) << "not saved";
        EXPECT_EQ(contents(saved.keys()), saved) << "after the save";
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    WriterWorld world;
};

} // namespace

TEST_F(PlantedFiles, AnOpenAndACtrlSLeaveWhatTheProgramDidNotWrite)
{
    int number = 0;
    for (const HostileCase &hostile : catalog_cases) {
        SCOPED_TRACE(hostile.name);
        Planting at = planting(++number);
        hostile.plant(at);
        if (::testing::Test::HasFatalFailure())
            return;
        at.planted.append(at.victim);
        // The catalog itself is the save's to write.
        const QString catalog = at.catalogues + "Murs.xml";
        QStringList kept = at.planted;
        kept.removeAll(catalog);
        open_and_save(hostile.file_system, contents(at.planted), contents(kept),
                      QStringLiteral("Murs porteurs %1").arg(number));
        const QString log = QString::fromUtf8(read_bytes(world.path("quillory.log")));
        if (hostile.logged)
            EXPECT_TRUE(log.contains(at.planted.first()))
                << at.planted.first().toStdString() << " not in the log:\n"
                << log.toStdString();
        for (const QString &path : qAsConst(kept)) {
            if (path != at.victim)
                QFile::remove(path);
        }
    }
}

// The menu installer run as a plug-in's set-up runs it (quiet): a record left in the Menu
// folder, and a copy of the menu file the installer never wrote, stay as they are.
TEST_F(PlantedFiles, TheMenuInstallerLeavesWhatItDidNotWrite)
{
    const QString program_folder = environment.make_folder("sample/C/Apps/Tarvelo - Brantwell");
    const QString program = program_folder + "/brantwell";
    ASSERT_TRUE(QFile::copy(BRANTWELL_EXECUTABLE, program));
    const QString entry = QStringLiteral("Tarvelo - Brantwell.xml");
    const struct
    {
        const char *name;
        bool earlier_entry;
        std::function<void(Planting &)> plant;
    } cases[] = {
        {"a record naming a file of the user's", true,
         [](Planting &at) {
             at.plant(at.menu + ".Tarvelo - Brantwell.xml." + at.hex + ".commit",
                      record("", "", at.victim));
         }},
        {"a record putting a file over the user's", true,
         [](Planting &at) {
             const QString name = ".Tarvelo - Brantwell.xml." + at.hex + ".commit";
             at.plant(at.menu + name, record("evil.txt", at.victim, "", {name}));
             at.plant(at.menu + "evil.txt", "evil");
         }},
        {"a user's copy with no menu file yet", false,
         [&entry](Planting &at) { at.plant(at.menu + entry + ".bak", "the user's"); }},
        {"a user's copy beside an earlier menu file", true,
         [&entry](Planting &at) { at.plant(at.menu + entry + ".bak", "the user's"); }},
    };
    int number = 0;
    for (const auto &hostile : cases) {
        SCOPED_TRACE(hostile.name);
        Planting at = planting(++number);
        QFile::remove(at.menu + entry);
        QFile::remove(at.menu + entry + ".bak");
        if (hostile.earlier_entry)
            write_bytes(at.menu + entry, "earlier entry");
        hostile.plant(at);
        at.planted.append(at.victim);
        const QMap<QString, QByteArray> before = contents(at.planted);
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("QT_QPA_PLATFORM", "offscreen");
        variables.insert("QUILLORY_SCRIPTED_ANSWERS", "1");
        const ChildRun run = run_with_faults(program, {"quiet"}, QString(), variables);
        EXPECT_EQ(run.exit_code, 0) << run.output.toStdString();
        EXPECT_EQ(contents(at.planted), before);
        EXPECT_TRUE(read_bytes(at.menu + entry).startsWith("\xff\xfe"))
            << "the menu file was not written";
        for (const QString &path : qAsConst(at.planted)) {
            if (path != at.victim)
                QFile::remove(path);
        }
    }
}

// What a killed run of the program left, as its journal names it, is still put back or removed
// at the next open: the journal proves it the program's own.
TEST_F(PlantedFiles, WhatAKilledRunLeftIsStillSettled)
{
    Planting at = planting(0);
    const QString temporary = at.catalogues + ".Murs.xml." + at.hex + ".tmp";
    write_bytes(temporary, "half");
    journal_killed_write(temporary);
    const QString catalog = at.catalogues + "Murs.xml";
    const QByteArray current = read_bytes(catalog);
    const QByteArray earlier = QByteArray(current).replace("Murs porteurs", "Murs anciens");
    // A restore cut short after the catalog took the copy's temporary name and the copy the
    // catalog's name.
    const QString copy = at.backup + "Murs - 01.xml";
    write_bytes(copy, earlier);
    ASSERT_TRUE(QFile::rename(catalog, copy + ".bak"));
    journal_killed_write(copy + ".bak", WriteJournal::FileRole::exchange);
    ASSERT_TRUE(QFile::rename(copy, catalog));
    {
        WorldMessages messages(world, QMessageBox::Ok);
        Mainwindow window(false, true, catalog);
        EXPECT_FALSE(window.start_failed());
        EXPECT_EQ(world.told, QStringList());
    }
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_FALSE(QFileInfo::exists(copy + ".bak"));
    EXPECT_EQ(read_bytes(copy), current);
    EXPECT_EQ(read_bytes(catalog), earlier);
}
