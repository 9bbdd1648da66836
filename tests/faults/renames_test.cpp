// The renames that put files in place are renames of the file system or fail: refused (here
// with EXDEV, as across two file systems), none copies the file into the target in place.
#include "faultplan.h"

#include "foundation/catalogsidefiles.h"
#include "foundation/logger.h"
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

// Names come back sorted and with hidden files included, so an exact comparison also catches a
// stray temporary file.
QStringList files_in(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(RefusedRenames, ALegacySideFileKeepsItsNameAndIsNotCopied)
{
    TestEnvironment environment;
    const QString folder = environment.make_folder("catalogs");
    environment.write_file("catalogs/QLY_settings/affichage_Neu.ini", "display");
    environment.write_file("catalogs/QLY_settings/affichage_Neu.bak", "old display");

    FaultPlan plan(QStringLiteral("rename \"%1/QLY_settings/*\" errno=EXDEV").arg(folder));
    // The new name is returned even though the rename was refused and no file stands under it.
    const QString display = get_catalog_setting_display_file(folder + "/Neu.xml");
    // Unchanged files prove nothing unless a rename was really tried, hence the check that the
    // rule fired.
    EXPECT_GE(plan.fired(), 1);
    EXPECT_EQ(display, folder + "/QLY_settings/Neu_display.ini");
    // A copy made in place of the rename would show here as a third file, Neu_display.ini.
    EXPECT_EQ(files_in(folder + "/QLY_settings"),
              (QStringList{"affichage_Neu.bak", "affichage_Neu.ini"}));
    EXPECT_EQ(read(folder + "/QLY_settings/affichage_Neu.ini"), "display");
}

TEST(RefusedRenames, TheLogRotationCopiesNothing)
{
    TestEnvironment environment;
    const QString folder = environment.make_folder("user");
    environment.write_file("user/log.txt", "last run");
    environment.write_file("user/Backup/log.txt", "run before");
    Logger log;
    log.set_debug_file_path(folder + "/log.txt");

    FaultPlan plan(QStringLiteral("rename \"%1/**\" errno=EXDEV").arg(folder));
    // With its rotation refused, the logger reports failure and leaves the last run's log
    // unemptied, as the final check shows.
    EXPECT_FALSE(log.init_logger(true));
    EXPECT_GE(plan.fired(), 1);
    // The earlier backup must be the single entry: neither a numbered copy nor a temporary file
    // may join it.
    EXPECT_EQ(files_in(folder + "/Backup"), QStringList{"log.txt"});
    EXPECT_EQ(read(folder + "/Backup/log.txt"), "run before");
    EXPECT_EQ(read(folder + "/log.txt"), "last run");
}
