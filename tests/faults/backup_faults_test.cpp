#include "faultplan.h"

#include "foundation/backup.h"
#include "platform/shell.h"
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

class BackupFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = environment.write_file("catalogs/Maison.xml", "current");
        backup = environment.root() + "/catalogs/Backup/";
        environment.write_file("catalogs/Backup/Maison.xml", "copy 0");
        environment.write_file("catalogs/Backup/Maison - 01.xml", "copy 1");
    }
    QStringList backup_entries() const
    {
        return QDir(backup).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString rule(const QString &text) const
    {
        return QString(text).replace(QStringLiteral("{}"), environment.root());
    }

    TestEnvironment environment;
    RecordedMessages messages;
    QString file;
    QString backup;
};

} // namespace

// A copy refused by a full disk leaves the copies as they were: the newest is not renamed
// " - 01" with nothing in its place.
TEST_F(BackupFaults, ACopyRefusedByAFullDiskLeavesTheCopiesAsTheyWere)
{
    for (const bool cut : {false, true}) {
        const QString rules = cut ? QStringLiteral("rename {}/catalogs/Maison.xml errno=EXDEV")
                                  : QStringLiteral("write {}/catalogs/Backup/* after=3");
        FaultPlan plan(rule(rules));
        EXPECT_FALSE(make_backup(file, cut)) << cut;
        EXPECT_GE(plan.fired(), 1);
        EXPECT_EQ(backup_entries(), (QStringList{"Maison - 01.xml", "Maison.xml"})) << cut;
        EXPECT_EQ(read(backup + "Maison.xml"), "copy 0") << cut;
        EXPECT_EQ(read(backup + "Maison - 01.xml"), "copy 1") << cut;
        EXPECT_EQ(read(file), "current") << cut;
        // Told once, with the file and the reason.
        ASSERT_EQ(messages.size(), 1) << cut;
        const QString told = messages.at(0).message;
        EXPECT_TRUE(told.contains("Maison.xml")) << told.toStdString();
        EXPECT_TRUE(told.contains(cut ? "supports différents" : "Le disque est plein"))
            << told.toStdString();
        messages.clear();
    }
}

// A copy sent to the recycle bin whose information file cannot be written stays where it was,
// and no empty information file is left in the bin.
TEST_F(BackupFaults, TheRecycleBinRefusingItsInformationFileKeepsTheFile)
{
    const QString info = environment.home() + "/.local/share/Trash/info/";
    const QString path = environment.write_file("old.txt", "old");
    FaultPlan plan(QStringLiteral("write %1* after=5").arg(info));
    QString error;
    EXPECT_FALSE(Shell::move_to_trash(path, &error));
    EXPECT_GE(plan.fired(), 1);
    EXPECT_EQ(read(path), "old");
    EXPECT_EQ(QDir(info).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(error.isEmpty());
}

// The recycle bin of another file system is the one at its top folder; a file that none can
// take stays where it was, with nothing left in a bin.
TEST_F(BackupFaults, ARecycleBinOnAnotherFileSystemIsNeverCopiedInto)
{
    const QString path = environment.write_file("old.txt", "old");
    FaultPlan plan(rule("rename {}/old.txt errno=EXDEV"));
    QString error;
    EXPECT_FALSE(Shell::move_to_trash(path, &error));
    EXPECT_EQ(read(path), "old");
    EXPECT_EQ(
        QDir(environment.home() + "/.local/share/Trash/info").entryList(QDir::Files | QDir::Hidden),
        QStringList());
    EXPECT_EQ(QDir(environment.home() + "/.local/share/Trash/files")
                  .entryList(QDir::Files | QDir::Hidden),
              QStringList());
}
