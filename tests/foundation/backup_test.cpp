#include "foundation/backup.h"
#include "foundation/logger.h"
#include "support/filesizelimit.h"
#include "support/languageguard.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString numbered(const QString &stem, int number, int width = 2)
{
    return QStringLiteral("%1 - %2.xml").arg(stem).arg(number, width, 10, QLatin1Char('0'));
}

} // namespace

class BackupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = environment.make_folder("catalogs");
        backup = folder + "/Backup/";
        file = environment.write_file("catalogs/Maison.xml", "current");
    }

    QStringList backup_entries() const { return QDir(backup).entryList(QDir::Files, QDir::Name); }
    QString trash_files() const { return environment.home() + "/.local/share/Trash/files/"; }

    TestEnvironment environment;
    QString folder;
    QString backup;
    QString file;
    RecordedMessages messages;
};

TEST_F(BackupTest, FirstBackupCreatesTheFolderAndSecondNumbersThePreviousCopy)
{
    ASSERT_TRUE(make_backup(file, false));
    EXPECT_EQ(backup_entries(), QStringList{"Maison.xml"});
    EXPECT_EQ(read(file), "current");

    environment.write_file("catalogs/Maison.xml", "newer");
    ASSERT_TRUE(make_backup(file, false));
    EXPECT_EQ(backup_entries(), (QStringList{"Maison - 01.xml", "Maison.xml"}));
    EXPECT_EQ(read(backup + "Maison - 01.xml"), "current");
    EXPECT_EQ(read(backup + "Maison.xml"), "newer");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BackupTest, CutMovesTheFileIntoTheBackupFolder)
{
    ASSERT_TRUE(make_backup(file));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(read(backup + "Maison.xml"), "current");
}

TEST_F(BackupTest, FullRotationSendsTheOldestToTheTrashAndKeepsTwentySix)
{
    environment.write_file("catalogs/Backup/Maison.xml", "copy 0");
    for (int number = 1; number <= 25; ++number)
        environment.write_file("catalogs/Backup/" + numbered("Maison", number),
                               "copy " + QByteArray::number(number));

    ASSERT_TRUE(make_backup(file, false));

    const QStringList entries = backup_entries();
    EXPECT_EQ(entries.size(), 26);
    EXPECT_EQ(read(backup + "Maison.xml"), "current");
    for (int number = 1; number <= 25; ++number)
        EXPECT_EQ(read(backup + numbered("Maison", number)),
                  "copy " + QByteArray::number(number - 1));
    EXPECT_EQ(read(trash_files() + numbered("Maison", 25)), "copy 25");
    EXPECT_TRUE(messages.isEmpty());
}

// Without a recycle bin the oldest copy of a full ring, one of the program's own, goes for
// good and the log says so: the ring still turns, and the newest copy is not overwritten.
TEST_F(BackupTest, FullRotationWithoutARecycleBinRemovesTheOldestForGood)
{
    // A file where the home bin would be: no bin can be made.
    environment.write_file("home/.local/share/Trash", "not a folder");
    environment.write_file("catalogs/Backup/Maison.xml", "copy 0");
    for (int number = 1; number <= 25; ++number)
        environment.write_file("catalogs/Backup/" + numbered("Maison", number),
                               "copy " + QByteArray::number(number));
    const QString log = environment.root() + "/log.txt";
    logger.set_debug_file_path(log);
    logger.init_logger(true);
    const bool made = make_backup(file, false, 25, false);
    logger.init_logger(false);
    logger.set_debug_file_path(QString());

    ASSERT_TRUE(made);
    EXPECT_EQ(backup_entries().size(), 26);
    EXPECT_EQ(read(backup + "Maison.xml"), "current");
    for (int number = 1; number <= 25; ++number)
        EXPECT_EQ(read(backup + numbered("Maison", number)),
                  "copy " + QByteArray::number(number - 1))
            << number;
    EXPECT_TRUE(read(log).contains((backup + numbered("Maison", 25)).toUtf8()))
        << read(log).toStdString();
}

// Without a recycle bin, only what the program names its copies (two digits) goes for good:
// a file the user put beside them under another number stays.
TEST_F(BackupTest, WithoutARecycleBinAFileNotNamedAsACopyStays)
{
    environment.write_file("home/.local/share/Trash", "not a folder");
    environment.write_file("catalogs/Backup/Maison.xml", "copy 0");
    for (int number = 1; number <= 25; ++number)
        environment.write_file("catalogs/Backup/" + numbered("Maison", number),
                               "copy " + QByteArray::number(number));
    environment.write_file("catalogs/Backup/Maison - 3.xml", "the user's");

    ASSERT_TRUE(make_backup(file, false, 25, false));
    EXPECT_EQ(read(backup + "Maison - 3.xml"), "the user's");
    EXPECT_EQ(read(backup + "Maison.xml"), "current");
    EXPECT_EQ(read(backup + numbered("Maison", 25)), "copy 24");
}

// The ring takes only the names it gives, numbered 01 to 25: files of the user's named like
// copies under other numbers stay as they are through as many saves as turn the whole ring,
// even where no recycle bin takes the oldest copies.
TEST_F(BackupTest, TheRingTakesOnlyTheNamesItGives)
{
    environment.write_file("home/.local/share/Trash", "not a folder");
    const QStringList users{"Maison - 3.xml", "Maison - 007.xml", "Maison - 00.xml",
                            "Maison - 26.xml", "Maison - 1234.xml"};
    for (const QString &name : users)
        environment.write_file("catalogs/Backup/" + name, "the user's " + name.toUtf8());
    for (int save = 1; save <= 27; ++save) {
        environment.write_file("catalogs/Maison.xml", "v" + QByteArray::number(save));
        ASSERT_TRUE(make_backup(file, false, 25, false)) << save;
    }
    for (const QString &name : users)
        EXPECT_EQ(read(backup + name), "the user's " + name.toUtf8()) << name.toStdString();
    EXPECT_EQ(read(backup + "Maison.xml"), "v27");
    EXPECT_EQ(read(backup + numbered("Maison", 1)), "v26");
    EXPECT_EQ(read(backup + numbered("Maison", 25)), "v2");
    EXPECT_EQ(backup_entries().size(), 26 + users.size());
}

// A file equal to the newest copy adds none, copied or moved: the ring keeps distinct copies.
TEST_F(BackupTest, AFileEqualToTheNewestCopyAddsNone)
{
    for (int round = 0; round < 3; ++round)
        ASSERT_TRUE(make_backup(file, false));
    EXPECT_EQ(backup_entries(), QStringList{"Maison.xml"});

    environment.write_file("catalogs/Maison.xml", "newer");
    ASSERT_TRUE(make_backup(file, false));
    ASSERT_TRUE(make_backup(file, false));
    EXPECT_EQ(backup_entries(), (QStringList{"Maison - 01.xml", "Maison.xml"}));

    ASSERT_TRUE(make_backup(file, true));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(backup_entries(), (QStringList{"Maison - 01.xml", "Maison.xml"}));
    EXPECT_EQ(read(backup + "Maison.xml"), "newer");
    EXPECT_EQ(read(backup + "Maison - 01.xml"), "current");
    EXPECT_TRUE(messages.isEmpty());
}

// A name holding "%1" is a name like any other.
TEST_F(BackupTest, ANameWithAPercentSignIsNumberedAsAnyOther)
{
    const QString percent = environment.write_file("catalogs/Taux 5%1.xml", "current");
    ASSERT_TRUE(make_backup(percent, false));
    environment.write_file("catalogs/Taux 5%1.xml", "newer");
    ASSERT_TRUE(make_backup(percent, false));
    EXPECT_EQ(backup_entries(), (QStringList{"Taux 5%1 - 01.xml", "Taux 5%1.xml"}));
    EXPECT_EQ(read(backup + "Taux 5%1 - 01.xml"), "current");
}

TEST_F(BackupTest, GapsAndMissingPlainCopyAreRenumberedByPlace)
{
    // Places 0 and 1 keep their numbers 01 and 02; the copy numbered 07 closes the gap as 03.
    environment.write_file("catalogs/Backup/" + numbered("Maison", 1), "one");
    environment.write_file("catalogs/Backup/" + numbered("Maison", 2), "two");
    environment.write_file("catalogs/Backup/" + numbered("Maison", 7), "seven");

    ASSERT_TRUE(make_backup(file, false));
    EXPECT_EQ(backup_entries(),
              (QStringList{"Maison - 01.xml", "Maison - 02.xml", "Maison - 03.xml", "Maison.xml"}));
    EXPECT_EQ(read(backup + numbered("Maison", 3)), "seven");
    EXPECT_EQ(read(backup + numbered("Maison", 2)), "two");
}

TEST_F(BackupTest, ForeignStemsAndOtherExtensionsAreLeftAlone)
{
    environment.write_file("catalogs/Backup/Maison.xml", "previous");
    environment.write_file("catalogs/Backup/Maison - copie.xml", "other catalog");
    environment.write_file("catalogs/Backup/Maison - 01.txt", "other extension");
    environment.write_file("catalogs/Backup/Maisons - 01.xml", "other stem");

    ASSERT_TRUE(make_backup(file, false));
    EXPECT_EQ(read(backup + "Maison - copie.xml"), "other catalog");
    EXPECT_EQ(read(backup + "Maison - 01.txt"), "other extension");
    EXPECT_EQ(read(backup + "Maisons - 01.xml"), "other stem");
    EXPECT_EQ(read(backup + "Maison - 01.xml"), "previous");
    EXPECT_EQ(read(backup + "Maison.xml"), "current");
}

// The ring takes its copies by the exact names it gives them: on a file system that tells
// case, names that differ only by case are the user's files and stay as they are.
TEST_F(BackupTest, NamesThatDifferOnlyByCaseAreNoCopies)
{
    environment.write_file("catalogs/Backup/MAISON.XML", "upper");
    environment.write_file("catalogs/Backup/maison - 01.xml", "lower");
    ASSERT_TRUE(make_backup(file, false));
    EXPECT_EQ(backup_entries(), (QStringList{"MAISON.XML", "Maison.xml", "maison - 01.xml"}));
    EXPECT_EQ(read(backup + "MAISON.XML"), "upper");
    EXPECT_EQ(read(backup + "maison - 01.xml"), "lower");
}

TEST_F(BackupTest, SettingsLimitOfFiveUsesOneDigitAndKeepsSix)
{
    const QString settings = environment.write_file("settings/app_setting.ini", "v0");
    for (int round = 1; round <= 8; ++round) {
        environment.write_file("settings/app_setting.ini", "v" + QByteArray::number(round));
        ASSERT_TRUE(make_backup(settings, false, 5));
    }
    const QStringList entries =
        QDir(environment.root() + "/settings/Backup").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(entries,
              (QStringList{"app_setting - 1.ini", "app_setting - 2.ini", "app_setting - 3.ini",
                           "app_setting - 4.ini", "app_setting - 5.ini", "app_setting.ini"}));
    EXPECT_EQ(read(environment.root() + "/settings/Backup/app_setting.ini"), "v8");
    EXPECT_EQ(read(environment.root() + "/settings/Backup/app_setting - 5.ini"), "v3");
}

TEST_F(BackupTest, MissingFileIsNoErrorAndCreatesNothing)
{
    EXPECT_TRUE(make_backup(folder + "/Absent.xml"));
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BackupTest, NoPathOrAFolderIsReported)
{
    EXPECT_FALSE(make_backup(QString()));
    EXPECT_FALSE(make_backup(environment.make_folder("catalogs/folder.xml")));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0).details.toString(), "make_backup -> not file_path.parts");
    EXPECT_EQ(messages.at(1).details.toString(), "make_backup -> not file_path.is_file()");
    EXPECT_FALSE(make_backup(QString(), true, 25, false));
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(BackupTest, BackupFolderThatCannotBeCreatedIsReported)
{
    environment.write_file("catalogs/Backup", "a file where the folder should be");
    EXPECT_FALSE(make_backup(file, false));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).message,
              QString("La création du dossier de sauvegarde %1 a échoué : Un élément du chemin "
                      "n'est pas un dossier.")
                  .arg(folder + "/Backup"));
    EXPECT_EQ(read(file), "current");
}

TEST_F(BackupTest, SaveWithBackupKeepsTheOldContentAndWritesTheNew)
{
    ASSERT_TRUE(save_with_backup(file, "new content"));
    EXPECT_EQ(read(file), "new content");
    EXPECT_EQ(read(backup + "Maison.xml"), "current");
    // No temporary file is left beside the file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Maison.xml"});
}

TEST_F(BackupTest, SaveWithBackupLeavesTheFileWhenTheBackupFails)
{
    environment.write_file("catalogs/Backup", "blocks the folder");
    EXPECT_FALSE(save_with_backup(file, "new content"));
    EXPECT_EQ(read(file), "current");
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(BackupTest, SaveWithBackupLeavesTheFileWhenTheWriteFails)
{
    // A file-size limit above the old content and below the new one fails the write only,
    // for every user.
    bool saved = true;
    {
        FileSizeLimit limit(8);
        saved = save_with_backup(file, "new content");
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(read(file), "current");
    // A refused save adds no copy to the ring.
    EXPECT_EQ(backup_entries(), QStringList());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Maison.xml"});
    EXPECT_EQ(messages.size(), 1);
}

// A file the user made read-only is refused with that reason, and the ring keeps its copies.
TEST_F(BackupTest, SaveWithBackupRefusesAReadOnlyFileWithoutACopy)
{
    LanguageGuard language("FR");
    environment.write_file("catalogs/Backup/Maison.xml", "copy 0");
    ASSERT_TRUE(
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    for (int save = 0; save < 3; ++save)
        EXPECT_FALSE(save_with_backup(file, "new content " + QByteArray::number(save)));
    EXPECT_EQ(read(file), "current");
    EXPECT_EQ(backup_entries(), QStringList{"Maison.xml"});
    EXPECT_EQ(read(backup + "Maison.xml"), "copy 0");
    ASSERT_EQ(messages.size(), 3);
    const std::string told = messages.at(0).message.toStdString();
    EXPECT_NE(told.find(file.toStdString()), std::string::npos) << told;
    EXPECT_NE(told.find("Le fichier est en lecture seule."), std::string::npos) << told;
}

// A file no recycle bin can take stays, and the reason is a sentence naming it.
TEST(GoToTrash, ARefusalIsToldInASentence)
{
    TestEnvironment environment;
    LanguageGuard language(QStringLiteral("FR"));
    environment.write_file("home/.local/share/Trash", "not a folder");
    const QString path = environment.write_file("gone.txt", "x");
    EXPECT_EQ(go_to_trash(path),
              "Le fichier " + path +
                  " n'a pas pu être mis à la corbeille : Un élément du chemin n'est pas un "
                  "dossier.");
    EXPECT_TRUE(QFile::exists(path));
}

TEST(GoToTrash, ReportsNoPathAndIgnoresMissingPaths)
{
    TestEnvironment environment;
    EXPECT_EQ(go_to_trash(QString()), "tools -- go_to_trash -- not path.parts");
    EXPECT_EQ(go_to_trash(environment.root() + "/absent.txt"), QString());
    const QString path = environment.write_file("gone.txt", "x");
    EXPECT_EQ(go_to_trash(path), QString());
    EXPECT_FALSE(QFile::exists(path));
}
