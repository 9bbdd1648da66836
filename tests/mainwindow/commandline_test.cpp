/*
 * Checks how a list of typed words becomes a CommandLine: the menu modes with their version and
 * silence, the switches of normal mode, and the catalog path. The tests go through one helper that
 * puts a program path in front of the words and takes the edition as French unless told otherwise.
 * Tables hold the cases on words alone, and each row is parsed afresh, so rows don't depend on one
 * another. Only the catalog test needs files on disk, because a path counts only when it exists.
 */
#include "mainwindow/commandline.h"

#include "support/testenvironment.h"

#include <gtest/gtest.h>

using Mode = CommandLine::Mode;

namespace {

const QString program = QStringLiteral("/opt/quillory/quillory");

CommandLine read(QStringList arguments, bool french_version = true)
{
    // The list is taken by value, so the program path goes into a copy: the table row, and the
    // failure label made from it, keep only the words under test.
    arguments.prepend(program);
    return read_command_line(arguments, french_version);
}

} // namespace

TEST(CommandLine, MenuModes)
{
    struct Case
    {
        QStringList arguments;
        Mode mode;
        QString version;
        bool silent;
    };
    // "#" is the version expected when no number was accepted. Order matters after the mode:
    // "2024" before "silent" ends the reading, so silent stays false, while "silent" before "2024"
    // is still seen.
    const Case cases[] = {
        {{}, Mode::normal, "#", false},
        {{"create_menu"}, Mode::create_menu, "#", false},
        {{"delete_menu"}, Mode::delete_menu, "#", false},
        // Only as written, in lower case.
        {{"CREATE_MENU"}, Mode::normal, "#", false},
        {{"Delete_Menu"}, Mode::normal, "#", false},
        // Removal wins.
        {{"create_menu", "delete_menu"}, Mode::delete_menu, "#", false},
        {{"delete_menu", "create_menu"}, Mode::delete_menu, "#", false},
        // The first whole number other than -1 is the version; the examination stops there.
        {{"create_menu", "2024", "silent"}, Mode::create_menu, "2024", false},
        {{"create_menu", "silent", "2024"}, Mode::create_menu, "2024", true},
        {{"create_menu", "SILENT", "2025", "2024"}, Mode::create_menu, "2025", true},
        {{"create_menu", "-1"}, Mode::create_menu, "#", false},
        {{"create_menu", "-1", "2026"}, Mode::create_menu, "2026", false},
        {{"create_menu", "02024"}, Mode::create_menu, "2024", false},
        {{"create_menu", "2024.5", "x", "silent"}, Mode::create_menu, "#", true},
    };
    for (const Case &entry : cases) {
        const CommandLine line = read(entry.arguments);
        const std::string label = entry.arguments.join(' ').toStdString();
        EXPECT_EQ(line.mode, entry.mode) << label;
        EXPECT_EQ(line.version, entry.version) << label;
        EXPECT_EQ(line.silent, entry.silent) << label;
    }
}

TEST(CommandLine, MenuWordsAreOrdinaryWordsOutsideTheFrenchEdition)
{
    // With the French flag off, "create_menu" no longer selects a menu mode, so the reading goes
    // on as in normal mode and "debug" takes effect.
    const CommandLine line = read({"create_menu", "debug"}, false);
    EXPECT_EQ(line.mode, Mode::normal);
    EXPECT_TRUE(line.debug);
}

TEST(CommandLine, NormalModeSwitchesInAnyCase)
{
    struct Case
    {
        QStringList arguments;
        bool debug;
        bool no_update;
        bool demo;
    };
    // Unknown words and numbers are passed over without changing the mode, and a switch must match
    // as a whole word: "debugging" leaves debug off.
    const Case cases[] = {
        {{}, false, false, false},
        {{"debug"}, true, false, false},
        {{"Debug", "NO_UPDATE"}, true, true, false},
        {{"demo", "unknown", "42"}, false, false, true},
        {{"silent", "debugging"}, false, false, false},
    };
    for (const Case &entry : cases) {
        const CommandLine line = read(entry.arguments);
        const std::string label = entry.arguments.join(' ').toStdString();
        EXPECT_EQ(line.mode, Mode::normal) << label;
        EXPECT_EQ(line.debug, entry.debug) << label;
        EXPECT_EQ(line.no_update, entry.no_update) << label;
        EXPECT_EQ(line.demo, entry.demo) << label;
    }
}

TEST(CommandLine, CatalogPathTakenAsTypedWhenItExists)
{
    TestEnvironment environment;
    const QString first = environment.write_file("Cat/Maison.xml", "<x/>");
    const QString second = environment.write_file("Cat/Ecole.XML", "<x/>");
    const QString missing = environment.root() + "/Cat/Absent.xml";

    // The key is accepted in capitals too, while the path keeps its own case, here the ".XML"
    // ending.
    EXPECT_EQ(read({"CATALOG=" + second}).catalog_path, second);
    EXPECT_EQ(read({"catalog=" + missing}).catalog_path, "");
    EXPECT_EQ(read({"catalog="}).catalog_path, "");
    // The last valid one counts; a missing one after it is ignored.
    EXPECT_EQ(read({"catalog=" + first, "Catalog=" + second}).catalog_path, second);
    EXPECT_EQ(read({"catalog=" + first, "catalog=" + missing}).catalog_path, first);
    // A folder counts as existing.
    EXPECT_EQ(read({"catalog=" + environment.root() + "/Cat"}).catalog_path,
              environment.root() + "/Cat");
    // In menu mode the catalog is not read.
    EXPECT_EQ(read({"create_menu", "catalog=" + first}).catalog_path, "");
}
