/*
 * Checks the registry store kept in a JSON file: lookups, subkey lists, writes, the drive table,
 * and how absent or damaged files are treated. Tests set up a TestEnvironment, usually put a
 * registry file into it, and then call the RegistryStore functions, which find the file through
 * the QUILLORY_REGISTRY variable. Writes are confirmed by reading values back or by comparing the
 * file's bytes and permissions.
 */
#include "platform/registrystore.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using json = nlohmann::ordered_json;

namespace {

// Key paths are flat member names under their hive, so an ancestor such as SOFTWARE has no entry
// of its own and has to be derived from the longer names. The order here, Tarvelo before beta and
// 2025.0 before 2024.0, lets the subkey test tell a sorted list from file order.
json sample_registry()
{
    // The raw literal leaves the doubled backslashes to the JSON parser, which turns each pair
    // into one.
    return json::parse(R"({
        "drives": {"C:": "c"},
        "HKEY_LOCAL_MACHINE": {
            "SOFTWARE\\Veldramont\\Tarvelo\\2025.0\\InstallRoot": {"ProgramName": "Tarvelo_2025.exe", "Build": 12},
            "SOFTWARE\\Veldramont\\Tarvelo\\2024.0\\InstallRoot": {},
            "SOFTWARE\\Veldramont\\beta\\x": {}
        }
    })");
}

} // namespace

TEST(RegistryStore, MissingFileOrVariableMeansEveryKeyIsMissing)
{
    TestEnvironment environment;
    // With the variable unset there is no path to open; further down it names a file that does not
    // exist. Both must read as an empty registry.
    environment.unset_variable("QUILLORY_REGISTRY");
    EXPECT_FALSE(RegistryStore::key_exists("HKEY_LOCAL_MACHINE", "SOFTWARE"));
    EXPECT_FALSE(RegistryStore::value("HKEY_LOCAL_MACHINE", "SOFTWARE", "x").has_value());
    environment.set_variable("QUILLORY_REGISTRY", environment.root() + "/missing.json");
    EXPECT_TRUE(RegistryStore::subkeys("HKEY_LOCAL_MACHINE", "SOFTWARE").isEmpty());
}

TEST(RegistryStore, KeysAndValuesCompareWithoutCase)
{
    TestEnvironment environment;
    environment.write_registry(sample_registry());
    // Hive, key path and value name all differ in letter case from the file, yet the data comes
    // back with its stored spelling.
    const auto value = RegistryStore::value(
        "hkey_local_machine", "software\\VELDRAMONT\\tarvelo\\2025.0\\installroot", "programname");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->data.toString(), "Tarvelo_2025.exe");
    EXPECT_EQ(value->type, RegistryStore::RegSz);
    // The file states no types: a JSON string reads as RegSz and a JSON number as RegDword.
    const auto number = RegistryStore::value(
        "HKEY_LOCAL_MACHINE", "SOFTWARE\\Veldramont\\Tarvelo\\2025.0\\InstallRoot", "Build");
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(number->type, RegistryStore::RegDword);
    EXPECT_EQ(number->data.toInt(), 12);
    // Ancestors of listed keys exist too.
    EXPECT_TRUE(RegistryStore::key_exists("HKEY_LOCAL_MACHINE", "Software\\VELDRAMONT"));
    // Ancestors match by whole components, so Veldr, a mere prefix of Veldramont, is no key.
    EXPECT_FALSE(RegistryStore::key_exists("HKEY_LOCAL_MACHINE", "Software\\Veldr"));
}

TEST(RegistryStore, SubkeysAreOneLevelDownSortedWithoutCase)
{
    TestEnvironment environment;
    environment.write_registry(sample_registry());
    // Without case, beta sorts before Tarvelo; a plain character sort would put the capital T
    // first. Two listed keys pass through Tarvelo, which still appears once.
    EXPECT_EQ(RegistryStore::subkeys("HKEY_LOCAL_MACHINE", "SOFTWARE\\Veldramont"),
              (QStringList{"beta", "Tarvelo"}));
    EXPECT_EQ(RegistryStore::subkeys("HKEY_LOCAL_MACHINE", "SOFTWARE\\Veldramont\\Tarvelo"),
              (QStringList{"2024.0", "2025.0"}));
}

TEST(RegistryStore, WritesAreReadBackAndKeepTheFileValid)
{
    TestEnvironment environment;
    environment.write_registry(sample_registry());
    QString error;
    // The flag before the error argument allows a missing key to be created. With false the call
    // fails while Software\New is absent, with true it creates the key, and the third call can
    // pass false because the key then exists.
    EXPECT_FALSE(RegistryStore::set_value("HKEY_CURRENT_USER", "Software\\New", "a", "b",
                                          RegistryStore::RegSz, false, &error));
    EXPECT_TRUE(RegistryStore::set_value("HKEY_CURRENT_USER", "Software\\New", "a", "b",
                                         RegistryStore::RegSz, true, &error));
    // The lower-case path has to reach the key created just above, since count is read back below
    // under Software\New.
    EXPECT_TRUE(RegistryStore::set_value("HKEY_CURRENT_USER", "software\\new", "count", 7,
                                         RegistryStore::RegDword, false, &error));
    EXPECT_EQ(RegistryStore::value("HKEY_CURRENT_USER", "Software\\New", "A")->data.toString(),
              "b");
    EXPECT_EQ(RegistryStore::value("HKEY_CURRENT_USER", "Software\\New", "count")->data.toInt(), 7);
    EXPECT_TRUE(RegistryStore::remove_value("HKEY_CURRENT_USER", "Software\\New", "a", &error));
    EXPECT_FALSE(RegistryStore::value("HKEY_CURRENT_USER", "Software\\New", "a").has_value());
    // Values written elsewhere are kept.
    EXPECT_TRUE(RegistryStore::value(
        "HKEY_LOCAL_MACHINE", "SOFTWARE\\Veldramont\\Tarvelo\\2025.0\\InstallRoot", "Build"));
}

// A write keeps the file's permissions exactly; a file the user made read-only is not
// replaced.
TEST(RegistryStore, WritesKeepThePermissionsAndLeaveAReadOnlyFile)
{
    TestEnvironment environment;
    environment.write_registry(sample_registry());
    const QByteArray name = QFile::encodeName(environment.registry_file());
    // Keeps the permission bits and drops the file type. A failed stat gives 0, which equals
    // neither of the modes expected below.
    const auto mode = [&name] {
        struct stat info;
        return ::stat(name.constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(0);
    };
    // Under a common umask such as 022 a newly created file would get 0644, so a write that
    // replaces the file without carrying the mode over would show up as a difference from 0666.
    ASSERT_EQ(::chmod(name.constData(), 0666), 0);
    QString error;
    ASSERT_TRUE(RegistryStore::set_value("HKEY_CURRENT_USER", "Software\\New", "a", "b",
                                         RegistryStore::RegSz, true, &error))
        << error.toStdString();
    EXPECT_EQ(mode(), mode_t(0666));

    ASSERT_EQ(::chmod(name.constData(), 0444), 0);
    QFile file(environment.registry_file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The new data is c where b is stored, so a write that went through would also change the
    // bytes compared below.
    EXPECT_FALSE(RegistryStore::set_value("HKEY_CURRENT_USER", "Software\\New", "a", "c",
                                          RegistryStore::RegSz, true, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(mode(), mode_t(0444));
    // Hidden files are listed as well, so a temporary file left beside the registry by either
    // write would be seen.
    EXPECT_EQ(QFileInfo(environment.registry_file()).dir().entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(environment.registry_file()).fileName()});
}

TEST(RegistryStore, DrivesAreRelativeToTheRegistryFile)
{
    TestEnvironment environment;
    environment.write_registry(sample_registry());
    const auto drives = RegistryStore::drives();
    ASSERT_EQ(drives.size(), 1u);
    EXPECT_EQ(drives.front().first, "C:");
    // The table holds the relative path c, which is returned joined to the environment's root.
    EXPECT_EQ(drives.front().second, environment.root() + "/c");
}

TEST(RegistryStore, DamagedFileReadsAsEmptyWithItsReasonAndIsNeverRewritten)
{
    TestEnvironment environment;
    environment.write_registry(sample_registry());
    const QString path = environment.registry_file();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // Half of the text still opens the outer object but never closes it, so parsing is bound to
    // fail.
    const QByteArray cut = whole.left(whole.size() / 2);
    environment.write_file(QFileInfo(path).fileName(), cut);

    QString error;
    EXPECT_FALSE(RegistryStore::key_exists("HKEY_LOCAL_MACHINE", "SOFTWARE", &error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_TRUE(error.contains("parse error")) << error.toStdString();
    // Cleared before the next call so that a reason found afterwards must come from that call.
    error.clear();
    EXPECT_TRUE(RegistryStore::subkeys("HKEY_LOCAL_MACHINE", "SOFTWARE", &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(RegistryStore::set_value("HKEY_CURRENT_USER", "Software\\New", "a", "b",
                                          RegistryStore::RegSz, true, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(RegistryStore::remove_value("HKEY_LOCAL_MACHINE",
                                             "SOFTWARE\\Veldramont\\Tarvelo\\2025.0\\InstallRoot",
                                             "Build", &error));
    // The refused set_value and remove_value must leave the bytes alone: saving the empty registry
    // that readers see would discard what the damaged file still holds.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), cut);

    // A sound file clears the reason.
    environment.write_registry(sample_registry());
    // The test does not clear error beforehand; the successful call has to empty it.
    EXPECT_TRUE(RegistryStore::key_exists("HKEY_LOCAL_MACHINE", "SOFTWARE", &error));
    EXPECT_TRUE(error.isEmpty());
}

TEST(RegistryStore, AnEmptyPartOfAKeyPathIsNoSubkey)
{
    TestEnvironment environment;
    // Once decoded, the first key has two backslashes before x, which makes one empty part, and
    // the second has four between a and b, which makes three. The first therefore adds no subkey
    // to VELDRAMONT, and the second adds a but nothing below it.
    environment.write_registry(json::parse(R"({"HKEY_LOCAL_MACHINE": {
        "SOFTWARE\\VELDRAMONT\\\\x": {}, "SOFTWARE\\VELDRAMONT\\a\\\\\\\\b": {}}})"));
    EXPECT_EQ(RegistryStore::subkeys("HKEY_LOCAL_MACHINE", "SOFTWARE\\VELDRAMONT"),
              QStringList{"a"});
    EXPECT_TRUE(RegistryStore::subkeys("HKEY_LOCAL_MACHINE", "SOFTWARE\\VELDRAMONT\\a").isEmpty());
}

TEST(RegistryStore, DeeplyNestedFileIsADamagedOne)
{
    TestEnvironment environment;
    // The 10,000 nested arrays are balanced and well formed, so only a limit on depth can refuse
    // them. Code that recurses once per level could exhaust the stack on such a value.
    const QByteArray deep =
        "{\"HKEY_LOCAL_MACHINE\": {\"SOFTWARE\": {\"v\": " + QByteArray(10000, '[') +
        QByteArray(10000, ']') + "}}}";
    environment.write_file("registry.json", deep);
    QString error;
    EXPECT_FALSE(RegistryStore::value("HKEY_LOCAL_MACHINE", "SOFTWARE", "v", &error));
    EXPECT_TRUE(error.contains("nested")) << error.toStdString();
}
