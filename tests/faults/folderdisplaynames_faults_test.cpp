// "Personnaliser dossiers Quillory" and "Réinitialiser dossiers Quillory" under failing file
// operations: the two "desktop.ini" of a version change together or not at all, and a failure
// is told once, with the file and the reason, never as a success.
#include "faultplan.h"

#include "host/tarvelodatas.h"
#include "support/languageguard.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QByteArray earlier = "[.ShellClassInfo]\r\n"
                           "    LocalizedResourceName=Quillory 2025\r\n"
                           "    IconResource=quillory.exe,0";

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Works on a sample installation whose two folders each hold the same earlier "desktop.ini"; index
// 0 is the ETC folder and index 1 the STD one throughout. The language is fixed to French because
// the tests compare the wording of the messages.
class FolderNameFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString version =
            environment.install_sample() + "/C/ProgramData/Veldramont/Tarvelo/2025/";
        folders = QStringList{version + "Etc/Xml/Quillory", version + "Data/Std/Xml/Quillory"};
        for (const QString &folder : folders)
            environment.write_file(
                QDir(environment.root()).relativeFilePath(folder) + "/desktop.ini", earlier);
        environment.load_main_datas();
    }
    QString ini(int index) const { return folders.at(index) + "/desktop.ini"; }
    // What is in the folder besides the catalogs.
    QStringList others(int index) const
    {
        // Hidden entries are asked for because a leftover whose name starts with a dot would
        // otherwise be missed. The filter keeps any name containing "desktop", so such a leftover
        // shows up beside the file itself.
        return QDir(folders.at(index))
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)
            .filter(QStringLiteral("desktop"));
    }

    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    QStringList folders;
};

} // namespace

TEST_F(FolderNameFaults, AFailedWriteLeavesBothFilesAsTheyWereAndIsToldOnce)
{
    const struct
    {
        const char *step;
        QString rules;
        QString reason;
    } cases[] = {
        {"a write cut short in the ETC folder", "write \"" + folders.at(0) + "/*\" after=10",
         "Le disque est plein."},
        {"a write cut short in the STD folder", "write \"" + folders.at(1) + "/*\" after=10",
         "Le disque est plein."},
        // The ETC file is already in place when the STD one cannot take its place.
        {"the second file refused its place", "rename \"" + folders.at(1) + "/*\" errno=EIO",
         "Erreur de lecture ou d'écriture du support."},
    };
    // Each case starts from the files the one before left, which must still be the earlier ones.
    // The messages are recorded afresh, so the count of one below belongs to a single case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        TarveloDatas datas(true);
        RecordedMessages messages;
        {
            // The plan ends with this block, so the files are read back without any rule in force.
            FaultPlan plan(c.rules);
            EXPECT_FALSE(datas.tarvelo_customize_folder_name_apply());
            EXPECT_GE(plan.fired(), 1);
        }
        EXPECT_EQ(read(ini(0)), earlier);
        EXPECT_EQ(read(ini(1)), earlier);
        EXPECT_EQ(others(0), QStringList{"desktop.ini"});
        EXPECT_EQ(others(1), QStringList{"desktop.ini"});
        // Must be an ASSERT, since the next line reads the first message.
        ASSERT_EQ(messages.size(), 1);
        const QString told = messages.at(0).message;
        EXPECT_TRUE(told.contains("desktop.ini")) << told.toStdString();
        EXPECT_TRUE(told.contains(c.reason)) << told.toStdString();
        // These words belong to the announcement of a success, which must not appear in a
        // failure's message.
        EXPECT_FALSE(told.contains("bien été")) << told.toStdString();
    }

    // Without a fault both change.
    TarveloDatas datas(true);
    // The same files, after three refused attempts, must still accept the change.
    RecordedMessages messages;
    EXPECT_TRUE(datas.tarvelo_customize_folder_name_apply());
    EXPECT_TRUE(read(ini(0)).contains("Quillory 2025 - ETC"));
    EXPECT_TRUE(read(ini(1)).contains("Quillory 2025 - STD"));
    EXPECT_EQ(others(0), QStringList{"desktop.ini"});
}

TEST_F(FolderNameFaults, AFileThatCannotBeRemovedIsToldWithItsReason)
{
    TarveloDatas datas(true);
    RecordedMessages messages;
    {
        // The rule names one exact file, so the removal in the STD folder meets no fault.
        FaultPlan plan("unlink \"" + ini(0) + "\" errno=EACCES");
        EXPECT_FALSE(datas.tarvelo_customize_folder_name_remove());
        EXPECT_GE(plan.fired(), 1);
    }
    EXPECT_EQ(read(ini(0)), earlier);
    // Unlike the change of names, a removal is not all or nothing: the ETC file stays with its
    // content while the STD one is gone, and the call still returns false.
    EXPECT_FALSE(QFileInfo::exists(ini(1)));
    ASSERT_EQ(messages.size(), 1);
    const QString told = messages.at(0).message;
    // The whole path is expected here, because both files have the same name and only the folder
    // tells which one stayed.
    EXPECT_TRUE(told.contains(ini(0))) << told.toStdString();
    EXPECT_TRUE(told.contains("L'accès est refusé.")) << told.toStdString();
    EXPECT_FALSE(told.contains("bien été")) << told.toStdString();
}
