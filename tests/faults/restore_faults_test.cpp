// The exchange of a catalog with its copy on file systems that cannot exchange two names in one
// step, and a start that cannot put back what a cut restore left.
#include "faultplan.h"
#include "writercase.h"

#include "document/fileswap.h"
#include "document/ui/catalogdatas.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "mainwindow/mainwindow.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

TEST(ExchangeFaults, NamesAreExchangedWhereTheFileSystemCannotInOneStep)
{
    const QString file_systems[] = {
        QStringLiteral("exchange {}/** errno=EINVAL"),
        // Nor links: the second names are copies.
        QStringLiteral("exchange {}/** errno=EOPNOTSUPP; link {}/** errno=EPERM"),
    };
    for (const QString &file_system : file_systems) {
        TestEnvironment environment;
        const QString live = environment.write_file("Cat/Walls.xml", "live");
        const QString copy = environment.write_file("Cat/Backup/Walls - 03.xml", "copy");
        FaultPlan plan(QString(file_system).replace("{}", environment.root()));
        EXPECT_EQ(swap_files(live, copy), "") << file_system.toStdString();
        EXPECT_GE(plan.fired(), 1) << file_system.toStdString();
        EXPECT_EQ(read_bytes(live), "copy");
        EXPECT_EQ(read_bytes(copy), "live");
        EXPECT_EQ(entries(environment.root() + "/Cat"), QStringList{"Walls.xml"});
        EXPECT_EQ(entries(environment.root() + "/Cat/Backup"), QStringList{"Walls - 03.xml"});
    }
}

// The catalog's content lies under the copy's name followed by ".bak" and cannot take its own
// name back: the start tells where it is, once, with the reason.
TEST(ExchangeFaults, AStartThatCannotPutACatalogBackTellsWhereItIs)
{
    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    environment.install_sample();
    const QByteArray former = "<?xml version='1.0' encoding='UTF-8'?>\n"
                              "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                              "  <Node name=\"Avant\"/>\n</TarveloCatalog>\n";
    const QString catalog = environment.root() + "/Catalogues/Maison.xml";
    const QString copy = environment.write_file("Catalogues/Backup/Maison - 02.xml", "restored");
    const QString leftover =
        environment.write_file("Catalogues/Backup/Maison - 02.xml.bak", former);
    environment.load_main_datas();
    ASSERT_TRUE(settings_save_value(app_setting_file, "path_catalog", catalog));

    WriterWorld world;
    WorldMessages messages(world, QMessageBox::Ok);
    FaultPlan plan(QStringLiteral("rename %1 errno=EACCES").arg(catalog));
    Mainwindow window(false, true, QString());
    EXPECT_GE(plan.fired(), 1);
    ASSERT_EQ(world.told.size(), 1) << world.told.join("\n--\n").toStdString();
    EXPECT_TRUE(world.told.first().contains(leftover)) << world.told.first().toStdString();
    EXPECT_TRUE(world.told.first().contains("L'accès est refusé."))
        << world.told.first().toStdString();
    EXPECT_EQ(read_bytes(leftover), former);
    EXPECT_EQ(read_bytes(copy), "restored");
    EXPECT_NE(window.catalog->files().catalog_path, catalog);
}
