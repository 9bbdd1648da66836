/*
 * Checks how the catalog folders of each host version get a display name and lose it again. The
 * fixture builds a fake host with versions 2024 and 2025, and TarveloDatas then works on those
 * folders. Each test compares the returned flag with the user message caught by RecordedMessages
 * and, where it matters, with the desktop.ini files on disk. The last test runs without the
 * fixture to cover a host that has no version.
 */
#include "host/tarvelodatas.h"
#include "hostbuilder.h"
#include "support/recordedmessages.h"

#include "foundation/icons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

class FolderNamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.add_version("2024");
        host.add_version("2025");
        // Versions added to the builder stay in memory until this call, so it has to come last.
        host.write_registry();
    }
    QString etc_cat(const QString &version) const { return host.etc(version) + "Xml/Quillory/"; }
    QString std_cat(const QString &version) const
    {
        return host.data_root(version) + "Std/Xml/Quillory/";
    }
    // A file that can't be opened reads as empty, so a missing desktop.ini fails the content check
    // instead of stopping the test.
    QByteArray read(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before host because members are built in order and the builder takes this
    // environment in its initializer.
    TestEnvironment environment;
    HostBuilder host{environment};
};

TEST_F(FolderNamesTest, EveryCatalogFolderOfEveryVersionIsNamed)
{
    TarveloDatas datas(true);
    RecordedMessages capture;
    for (int run = 0; run < 2; ++run) {
        capture.clear();
        ASSERT_TRUE(datas.tarvelo_customize_folder_name_apply());
        // The second run first takes the names away (without a message of its own).
        ASSERT_EQ(capture.size(), 1);
        const UserMessage &message = capture.at(0);
        EXPECT_EQ(message.message, "Les dossiers Quillory ont bien été personnalisés.");
        EXPECT_EQ(message.icon, valid_icon);
        EXPECT_TRUE(message.details_display);
        // Details list ETC before STD for each version, and dashes close a version whose two
        // folders were both named. With a single folder there are no dashes, as
        // MissingFoldersArePassedOver shows.
        EXPECT_EQ(message.details.toStringList(),
                  (QStringList{etc_cat("2024") + " -> Quillory 2024 - ETC",
                               std_cat("2024") + " -> Quillory 2024 - STD", "-----------",
                               etc_cat("2025") + " -> Quillory 2025 - ETC",
                               std_cat("2025") + " -> Quillory 2025 - STD", "-----------"}));
        EXPECT_TRUE(read(std_cat("2025") + "desktop.ini")
                        .contains("\r\n    LocalizedResourceName=Quillory 2025 - STD\r\n"));
    }

    capture.clear();
    ASSERT_TRUE(datas.tarvelo_customize_folder_name_remove());
    ASSERT_EQ(capture.size(), 1);
    EXPECT_EQ(capture.at(0).message, "Les dossiers Quillory ont bien été réinitialisés.");
    // Removal writes its lines the other way round, name first and path second. It adds no dashes,
    // so two versions with two folders each give exactly 4 lines.
    EXPECT_EQ(capture.at(0).details.toStringList().first(), "Quillory - ETC -> " + etc_cat("2024"));
    EXPECT_EQ(capture.at(0).details.toStringList().size(), 4);
    EXPECT_FALSE(QFileInfo::exists(etc_cat("2024") + "desktop.ini"));

    // Nothing left to remove.
    capture.clear();
    EXPECT_FALSE(datas.tarvelo_customize_folder_name_remove());
    ASSERT_EQ(capture.size(), 1);
    EXPECT_EQ(capture.at(0).message, "Aucun dossier Quillory n'a été réinitialisé.");
    EXPECT_EQ(capture.at(0).icon, error_icon);
    capture.clear();
    // With false the failure is told by the return value alone and no message is shown.
    EXPECT_FALSE(datas.tarvelo_customize_folder_name_remove(false));
    EXPECT_TRUE(capture.isEmpty());
}

TEST_F(FolderNamesTest, MissingFoldersArePassedOver)
{
    TarveloDatas datas(true);
    // Paths are loaded while the folders still exist; the deletions below then leave loaded paths
    // that point to nothing.
    for (const auto &[name, paths] : datas.version_datas)
        ASSERT_TRUE(paths->load_paths()) << name.toStdString();
    QDir(etc_cat("2024")).removeRecursively();
    QDir(std_cat("2025")).removeRecursively();
    QDir(etc_cat("2025")).removeRecursively();

    RecordedMessages capture;
    ASSERT_TRUE(datas.tarvelo_customize_folder_name_apply());
    ASSERT_EQ(capture.size(), 1);
    // Only the STD folder of 2024 survives the three deletions. One named folder is enough for a
    // true result, and 2025 adds no line at all.
    EXPECT_EQ(capture.at(0).details.toStringList(),
              QStringList{std_cat("2024") + " -> Quillory 2024 - STD"});
    EXPECT_FALSE(QFileInfo::exists(etc_cat("2024"))); // never created
}

TEST(FolderNames, NothingToNameWithoutVersions)
{
    TestEnvironment environment;
    TarveloDatas datas(true);
    RecordedMessages capture;
    // Without versions both calls return false silently, unlike a removal that finds versions but
    // no names, which shows an error message.
    EXPECT_FALSE(datas.tarvelo_customize_folder_name_apply());
    EXPECT_FALSE(datas.tarvelo_customize_folder_name_remove());
    EXPECT_TRUE(capture.isEmpty());
}
