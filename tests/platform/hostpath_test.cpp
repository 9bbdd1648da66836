/*
 * Checks the translation between drive-letter paths and native ones against a temporary tree whose
 * registry maps C: to drive_c. The fixture builds that tree before each test. Conversions to
 * native form then match components without regard to case and return the spelling found on disk.
 */
#include "platform/hostpath.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

class HostPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.write_registry(json{{"drives", {{"C:", "drive_c"}}}});
        environment.make_folder("drive_c/ProgramData/Veldramont/Tarvelo/2025/STD");
        environment.write_file("drive_c/ProgramData/Veldramont/Tarvelo/2025/STD/Objekt.000", "x");
    }
    TestEnvironment environment;
};

TEST_F(HostPathTest, DrivePathsMapThroughTheDriveTableIgnoringCase)
{
    const QString base = environment.root() + "/drive_c/ProgramData/Veldramont/Tarvelo/2025/";
    // Std matches the folder STD, and the trailing backslash comes back as a trailing slash.
    EXPECT_EQ(HostPath::to_native("C:\\ProgramData\\Veldramont\\Tarvelo\\2025\\Std\\"),
              base + "STD/");
    EXPECT_EQ(HostPath::to_native("c:\\programdata\\veldramont\\tarvelo\\2025\\std\\OBJEKT.000"),
              base + "STD/Objekt.000");
    // Missing components keep their spelling.
    EXPECT_EQ(HostPath::to_native("C:\\ProgramData\\new\\File.txt"),
              environment.root() + "/drive_c/ProgramData/new/File.txt");
    EXPECT_EQ(HostPath::to_native("C:\\"), environment.root() + "/drive_c/");
}

TEST_F(HostPathTest, UnmappedAndNativePaths)
{
    // D: is not in the drive table and a network share has no drive letter, so neither has a
    // native path and the result is empty.
    EXPECT_EQ(HostPath::to_native("D:\\Data"), QString());
    EXPECT_EQ(HostPath::to_native("\\\\SRV\\Data"), QString());
    EXPECT_EQ(HostPath::to_native("/usr/share/x"), "/usr/share/x");
    EXPECT_EQ(HostPath::to_native(""), QString());
}

TEST_F(HostPathTest, ChildLooksUpEachComponentAndToHostGoesBack)
{
    const QString data = environment.root() + "/drive_c/ProgramData/";
    // One relative path may mix both separators.
    EXPECT_EQ(HostPath::child(data, "veldramont\\TARVELO/2025/std/"),
              data + "Veldramont/Tarvelo/2025/STD/");
    EXPECT_EQ(HostPath::to_host(data + "Veldramont/Tarvelo/"),
              "C:\\ProgramData\\Veldramont\\Tarvelo\\");
    // A path under no mapped drive comes back as given.
    EXPECT_EQ(HostPath::to_host("/elsewhere/file"), "/elsewhere/file");
}
