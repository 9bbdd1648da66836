/*
 * Checks how TarveloPaths works out the folders of one installed version from the registry, the
 * folder tree, netmanager.xml and data.cfg. The fixture builds a made-up host, and version()
 * writes its registry and constructs the object, so registry values have to be set before that
 * call, while folders and files may still change after it. Some tests run a single step, such as
 * get_etc_paths or get_all_data_path, and fill datas_path, workgroup or the country by hand. The
 * load_paths tests run the whole chain, where netmanager.xml supplies the data folder and the
 * workgroup flag.
 */
#include "host/tarvelopaths.h"
#include "hostbuilder.h"

#include "foundation/maindatas.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// GoogleTest builds a new fixture for every test, so host folders and registry values do not carry
// over. The variable tarvelo_docs lies outside the fixture, and tests that set it clear it
// themselves.
class TarveloPathsTest : public ::testing::Test
{
protected:
    // A registered version whose folders the test then completes piece by piece.
    TarveloPaths version(const QString &number, const QString &name = QString())
    {
        // Writes the registry as gathered so far; values the object should see must be on the host
        // by now.
        host.write_registry();
        // Without a separate name the number doubles as the name, so version("2025") is an
        // ordinary install and version("2025", "2025_verif") a verification one.
        TarveloPaths paths(number, name.isEmpty() ? number : name,
                           HostBuilder::version_key(number));
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this method returns one.
        EXPECT_FALSE(paths.bad_config);
        return paths;
    }

    // The subkey is joined to the version key as it stands, so it has to begin with a backslash,
    // as in "\\Settings".
    void set_hklm(const QString &version, const QString &subkey, const QString &name,
                  const QString &value)
    {
        host.set_value("HKEY_LOCAL_MACHINE", HostBuilder::version_key(version) + subkey,
                       name.toUtf8().constData(), value.toStdString());
    }

    // Declared before host, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    TestEnvironment environment;
    HostBuilder host{environment};
};

TEST_F(TarveloPathsTest, EtcFallsBackToProgramDataAndPrefersQuillory)
{
    host.add_program("2025", HostBuilder::version_key("2025"));
    host.make_folder("ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Catalogs");
    TarveloPaths paths = version("2025");

    ASSERT_TRUE(paths.get_etc_paths());
    EXPECT_EQ(paths.etc_path, host.etc("2025"));
    EXPECT_EQ(paths.etc_netmanager_path, host.etc("2025") + "netmanager.xml");
    EXPECT_EQ(paths.etc_xml_path, host.etc("2025") + "Xml/");
    EXPECT_EQ(paths.etc_cat_path, host.etc("2025") + "Xml/Catalogs/");

    // Catalogs still exists, so this shows preference and not just a fallback. The folder is found
    // despite its lower-case name, and the path keeps the spelling found on disk. The same object
    // is asked again, so the step must overwrite its earlier answer.
    host.make_folder("ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/quillory");
    ASSERT_TRUE(paths.get_etc_paths());
    EXPECT_EQ(paths.etc_cat_path, host.etc("2025") + "Xml/quillory/");
}

TEST_F(TarveloPathsTest, EtcWithoutCatalogFolderFails)
{
    host.add_program("99", HostBuilder::version_key("99"));
    host.make_folder("ProgramData/Veldramont/Tarvelo/99/Etc/Xml/Other");
    TarveloPaths paths = version("99");
    // Neither Quillory nor Catalogs exists here, only Other. A false result does not reset what
    // was found before the failure: etc_path stays filled, so callers have to check the result and
    // not the field.
    EXPECT_FALSE(paths.get_etc_paths());
    EXPECT_EQ(paths.etc_path, host.etc("99"));
    EXPECT_TRUE(paths.etc_netmanager_path.isEmpty()); // 99 has no netmanager file
    EXPECT_TRUE(paths.etc_cat_path.isEmpty());
}

TEST_F(TarveloPathsTest, StdCatalogFolderIsCreatedWhenMissing)
{
    struct Case
    {
        const char *version;
        const char *created;
    };
    // The folder that gets created depends on the version: ZUDErazizi for 2022, Quillory for 2024.
    for (const Case &test : {Case{"2022", "ZUDErazizi"}, Case{"2024", "Quillory"}}) {
        host.add_version(test.version);
        // The folder tree of add_version is cleared of Quillory first; otherwise an existing
        // folder would be found and nothing created.
        QDir(host.data_root(test.version) + "Std/Xml/Quillory").removeRecursively();
        TarveloPaths paths = version(test.version);
        // get_all_data_path starts from datas_path. As load_paths is not run here, the test has to
        // fill it.
        paths.datas_path = host.data_root(test.version);
        ASSERT_TRUE(paths.get_all_data_path()) << test.version;
        EXPECT_EQ(paths.std_cat_path, paths.std_xml_path + test.created + "/");
        // Looks on the disk as well, since a filled field alone would not prove that the folder
        // was made.
        EXPECT_TRUE(QFileInfo(paths.std_cat_path).isDir());
    }
}

TEST_F(TarveloPathsTest, StdSubfoldersAndMissingPrj)
{
    host.add_version("2025");
    host.make_folder("ProgramData/Veldramont/Tarvelo/2025/Data/Std/asw");
    host.write_file("ProgramData/Veldramont/Tarvelo/2025/Data/Std/Objekt.000");
    // With Prj gone the call has to report failure, yet the other folders are still looked up.
    QDir(host.data_root("2025") + "Prj").removeRecursively();
    TarveloPaths paths = version("2025");
    paths.datas_path = host.data_root("2025");

    // False because of Prj. The Std and Net fields checked below are filled all the same, so one
    // missing folder does not hide the rest.
    EXPECT_FALSE(paths.get_all_data_path());
    const QString std = host.data_root("2025") + "Std/";
    EXPECT_EQ(paths.std_path, std);
    EXPECT_EQ(paths.std_asw_path, std + "asw/");
    EXPECT_EQ(paths.std_obj000, std + "Objekt.000");
    // Being absent leaves this field empty without failing the step: in the path dump test
    // get_all_data_path succeeds with the asw, Objekt.000 and design fields all empty.
    EXPECT_TRUE(paths.std_design_path.isEmpty());
    EXPECT_EQ(paths.std_xml_path, std + "Xml/");
    EXPECT_EQ(paths.net_folder_path, host.data_root("2025") + "Net/");
    EXPECT_TRUE(paths.prj_path.isEmpty());
}

TEST_F(TarveloPathsTest, CustomisedPathsOnlyInAWorkgroup)
{
    // Makes the install a workgroup one on disk, but load_paths is not called, so the object's own
    // flag stays false until the test sets it.
    host.add_version("2025", true);
    host.make_folder("Shared/Std/Xml/Catalogs");
    host.make_folder("Shared/Prj");
    host.make_folder("Shared/Users/Usr");
    // PRJ is stored for the machine, STD and USR for the user, so both registry branches have to
    // be consulted.
    set_hklm("2025", "\\InstallRoot\\CustomizedPaths", "PRJ", "C:\\Shared\\Prj");
    host.set_value("HKEY_CURRENT_USER",
                   HostBuilder::version_key("2025") + "\\InstallRoot\\CustomizedPaths", "STD",
                   "C:\\Shared\\Std");
    host.set_value("HKEY_CURRENT_USER",
                   HostBuilder::version_key("2025") + "\\InstallRoot\\CustomizedPaths", "USR",
                   "C:\\Shared\\Users\\Usr\\LOCAL");
    TarveloPaths paths = version("2025");
    paths.datas_path = host.data_root("2025");

    // Outside a workgroup the customised paths are never read.
    ASSERT_TRUE(paths.get_all_data_path());
    EXPECT_EQ(paths.std_path, host.data_root("2025") + "Std/");
    EXPECT_FALSE(paths.std_custom);
    EXPECT_FALSE(paths.get_usr_path());
    EXPECT_TRUE(paths.usr_path.isEmpty());

    // The same object is asked again with only the flag changed, so the new results must replace
    // the first ones.
    paths.workgroup = true;
    ASSERT_TRUE(paths.get_all_data_path());
    EXPECT_EQ(paths.std_path, host.c("Shared/Std/"));
    // The shared Std has Catalogs and no Quillory, so the same fallback applies as for Etc.
    EXPECT_EQ(paths.std_cat_path, host.c("Shared/Std/Xml/Catalogs/"));
    EXPECT_TRUE(paths.std_custom);
    EXPECT_EQ(paths.prj_path, host.c("Shared/Prj/"));
    EXPECT_TRUE(paths.prj_custom);
    // No NET value is customised, so the folder below the install's data stays in use and its flag
    // stays false.
    EXPECT_EQ(paths.net_folder_path, host.data_root("2025") + "Net/");
    EXPECT_FALSE(paths.net_custom);
    // "...\Usr\Local" stands for the Usr folder.
    EXPECT_TRUE(paths.get_usr_path());
    // From C:\Shared\Users\Usr\LOCAL the last part is dropped. The upper-case LOCAL shows that
    // letter case does not matter, and the trailing slash is added.
    EXPECT_EQ(paths.usr_path, host.c("Shared/Users/Usr/"));
    EXPECT_TRUE(paths.usr_custom);
}

TEST_F(TarveloPathsTest, MachineWideCustomisedStdWinsAndFallsBackToTheCountryFolder)
{
    host.add_version("2025", true);
    host.make_folder("Shared/Std/Xml/Quillory");
    host.make_folder("ProgramData/Veldramont/Tarvelo/2025/Data/Std.FRA/Xml/Quillory");
    // The machine value names a folder that does not exist, while the user value further down
    // names a good one. The machine value still decides: the search moves on to the country folder
    // and not to the user's.
    set_hklm("2025", "\\InstallRoot\\CustomizedPaths", "STD", "C:\\Missing\\Std");
    set_hklm("2025", "\\Settings", "Country", " fra");
    host.set_value("HKEY_CURRENT_USER",
                   HostBuilder::version_key("2025") + "\\InstallRoot\\CustomizedPaths", "STD",
                   "C:\\Shared\\Std");
    TarveloPaths paths = version("2025");
    paths.datas_path = host.data_root("2025");
    paths.workgroup = true;
    // Filled before get_std_path, which builds the folder name from it: " fra" becomes "FRA" and
    // then "Std.FRA".
    paths.tarvelo_country = paths.country_registry_content_get();
    ASSERT_EQ(paths.tarvelo_country, "FRA");

    ASSERT_TRUE(paths.get_std_path());
    EXPECT_EQ(paths.std_path, host.data_root("2025") + "Std.FRA/");
    // The flag tells whether a customised folder is in use, not whether one is configured.
    EXPECT_FALSE(paths.std_custom);
}

TEST_F(TarveloPathsTest, LanguageAndCountryValues)
{
    // Blanks are trimmed and letters raised before the lookup. A code that is not known, or an
    // empty one, gives an empty string, so the caller has to supply the default.
    EXPECT_EQ(TarveloPaths::country_check(" fra"), "FRA");
    EXPECT_EQ(TarveloPaths::country_check("Swi "), "SWI");
    EXPECT_EQ(TarveloPaths::country_check("XYZ"), "");
    EXPECT_EQ(TarveloPaths::country_check(""), "");

    struct Case
    {
        nlohmann::ordered_json value;
        const char *language;
    };
    // A known language keeps its stored spelling, "deu" or "ITA". The two-letter "de", a number
    // and an absent value end as "FRA".
    for (const Case &test : {Case{"deu", "deu"}, Case{"de", "FRA"}, Case{"ITA", "ITA"},
                             Case{123, "FRA"}, Case{nullptr, "FRA"}}) {
        // Clears the previous pass's value, otherwise the null case would still find "123".
        host.registry.erase("HKEY_CURRENT_USER");
        // A null case means that the value is absent from the registry, not that a null is stored.
        if (!test.value.is_null())
            host.set_value("HKEY_CURRENT_USER", HostBuilder::version_key("2025") + "\\Settings",
                           "Language", test.value);
        host.add_program("2025", HostBuilder::version_key("2025"));
        TarveloPaths paths = version("2025");
        paths.get_language();
        EXPECT_EQ(paths.tarvelo_language, test.language) << test.value.dump();
    }
}

TEST_F(TarveloPathsTest, UsrAndTmpDefaults)
{
    // Set before the constructor runs, since windows_user is already filled when the object is
    // first checked.
    environment.set_variable("USERPROFILE", "C:\\Users\\me");
    host.make_folder("Users/me/Documents/Veldramont/Tarvelo_2025_Verification/2025/Usr");
    host.make_folder("Users/me/AppData/Local/Veldramont/Tarvelo_2025_Verification/2025/Tmp");
    host.add_program("2025", HostBuilder::version_key("2025"));
    host.write_registry();
    // Stands for the user's documents folder; paths are appended to it directly, so it needs its
    // closing slash.
    tarvelo_docs = host.c("Users/me/Documents/");

    TarveloPaths ordinary("2025", "2025", HostBuilder::version_key("2025"));
    EXPECT_EQ(ordinary.windows_user, host.c("Users/me/"));
    // Only the verification Usr folder exists, and an ordinary install does not accept it.
    EXPECT_FALSE(ordinary.get_usr_path());
    // Both Tmp folders are tried for every install.
    EXPECT_TRUE(ordinary.get_tmp_path());
    EXPECT_EQ(ordinary.tmp_path,
              host.c("Users/me/AppData/Local/Veldramont/Tarvelo_2025_Verification/2025/Tmp/"));
    EXPECT_FALSE(ordinary.tmp_custom);

    // Same number, different name: "2025_verif" is what makes this a verification install, and so
    // its Usr folder is found.
    TarveloPaths verification("2025", "2025_verif", HostBuilder::version_key("2025"));
    EXPECT_TRUE(verification.get_usr_path());
    EXPECT_EQ(verification.usr_path,
              host.c("Users/me/Documents/Veldramont/Tarvelo_2025_Verification/2025/Usr/"));
    EXPECT_FALSE(verification.usr_custom);
    // Lives outside the fixture, so a later test would still see this folder if it were not
    // cleared.
    tarvelo_docs.clear();
}

TEST_F(TarveloPathsTest, PathDumpShowsTheFieldsAsStored)
{
    host.add_version("2025");
    TarveloPaths paths = version("2025", "2025_verif");
    paths.datas_path = host.data_root("2025");
    ASSERT_TRUE(paths.get_all_data_path());
    // Any text would do, as the dump prints the value unchanged and does not look for the folder.
    tarvelo_docs = "/docs/";

    // Opened after the lookups, so that the captured text holds the dump and nothing from earlier
    // steps.
    LogCapture log(environment);
    paths.print_config();
    const QString std = host.data_root("2025") + "Std/";
    // The Etc, Tmp and Usr steps were not run, so their fields print as nothing after the arrow
    // and their flags as False. The net_path line shows the Net folder below the data folder.
    // Labels, blank lines and order are all compared literally, so a change in print_config must
    // be made here too.
    const QString expected = "-------------------- Tarvelo Path --------------------\n"
                             "MyDocs ==> /docs/\n"
                             "tarvelo_version ==> 2025\n"
                             "tarvelo_version_name ==> 2025_verif\n"
                             "tarvelo_version_int ==> 2025\n"
                             "tarvelo_country ==> eng\n"
                             "\n"
                             "etc_path ==> \n"
                             "etc_netmanager_path ==> \n"
                             "etc_xml_path ==> \n"
                             "etc_cat_path ==> \n"
                             "workgroup ==> False\n"
                             "\n"
                             "prg_path ==> " +
                             host.c("Program Files/Tarvelo/2025/Program/") +
                             "\n"
                             "prg_name ==> Tarvelo_2025.exe\n"
                             "\n"
                             "datas_path ==> " +
                             host.data_root("2025") +
                             "\n"
                             "\n"
                             "std_path ==> " +
                             std +
                             "\n"
                             "std_xml_path ==> " +
                             std +
                             "Xml/\n"
                             "std_cat_path ==> " +
                             std +
                             "Xml/Quillory/\n"
                             "std_asw_path ==> \n"
                             "std_obj000 ==> \n"
                             "std_design_path ==> \n"
                             "std_custom ==> False\n"
                             "\n"
                             "prj_path ==> " +
                             host.data_root("2025") +
                             "Prj/\n"
                             "prj_custom ==> False\n"
                             "\n"
                             "net_path ==> " +
                             host.data_root("2025") +
                             "Net/\n"
                             "net_custom ==> False\n"
                             "\n"
                             "tmp_path ==> \n"
                             "tmp_custom ==> False\n"
                             "\n"
                             "usr_path ==> \n"
                             "usr_custom ==> False\n"
                             "\n"
                             "language ==> eng\n"
                             "country ==> eng\n"
                             "\n" +
                             QString(79, '=') + "\n";
    // The expected text already ends in a newline; the log holds one more after the message.
    EXPECT_EQ(log.text(), expected + "\n");
    tarvelo_docs.clear();
}

namespace {

// Encodes text the way data.cfg is stored: the mark FF FE, then every 16-bit unit with its low
// byte first. "S" becomes 53 00 and "é" becomes E9 00.
QByteArray utf16(const QString &text)
{
    QByteArray bytes("\xff\xfe");
    for (const QChar character : text) {
        bytes.append(char(character.unicode() & 0xff));
        bytes.append(char(character.unicode() >> 8));
    }
    return bytes;
}

} // namespace

TEST_F(TarveloPathsTest, WorkgroupInstallReadsTheServerFolder)
{
    host.add_version("2025", true);
    host.write_file(
        "ProgramData/Veldramont/Tarvelo/2025/Data/Net/data.cfg",
        utf16("# Serveur de données\r\n\r\nsolo\r\n  SRV \t \\Data  \r\nOTHER \\x\r\n"));
    TarveloPaths paths = version("2025");

    // Runs the whole chain. In data.cfg the comment, the blank line and the one-word line "solo"
    // are passed over, "SRV" and "\Data" are taken from the first line with two parts, and the
    // OTHER line after it is ignored.
    ASSERT_TRUE(paths.load_paths());
    EXPECT_TRUE(paths.loaded);
    EXPECT_FALSE(paths.bad_config);
    EXPECT_TRUE(paths.workgroup);
    EXPECT_EQ(paths.datas_path, host.data_root("2025"));
    EXPECT_EQ(paths.net_folder_path, host.data_root("2025") + "Net/");
    // Two backslashes, the server, then the folder. The closing backslash is added by load_paths;
    // get_data_cfg_path returns the path without it.
    EXPECT_EQ(paths.net_path, "\\\\SRV\\Data\\");
    EXPECT_EQ(paths.std_cat_path, host.data_root("2025") + "Std/Xml/Quillory/");
    EXPECT_EQ(paths.prj_path, host.data_root("2025") + "Prj/");
}

TEST_F(TarveloPathsTest, ServerFolderFromDataCfg)
{
    const QString net = host.make_folder("Net");
    EXPECT_EQ(TarveloPaths::get_data_cfg_path(net + "/"), ""); // no file
    // A file without a usable line gives the same empty answer as no file.
    host.write_file("Net/data.cfg", utf16("# only a comment\r\n"));
    EXPECT_EQ(TarveloPaths::get_data_cfg_path(net + "/"), "");
    host.write_file("Net/DATA.CFG", utf16("SRV \\Data\\Tarvelo"));
    // Removes the lower-case file, so the result below has to come from DATA.CFG, found whatever
    // the case of its name.
    QFile::remove(net + "/data.cfg");
    EXPECT_EQ(TarveloPaths::get_data_cfg_path(net + "/"), "\\\\SRV\\Data\\Tarvelo");
    // Without a byte-order mark the host's little-endian form is assumed.
    host.write_file("Net/DATA.CFG", utf16("a b").mid(2));
    // Dropping the first two bytes removes the mark. "a" and "b" are joined with nothing between
    // them, so the folder part has to bring its own backslash.
    EXPECT_EQ(TarveloPaths::get_data_cfg_path(net + "/"), "\\\\ab");
}

TEST_F(TarveloPathsTest, NetmanagerWithoutActiveMarksTheVersionBad)
{
    host.add_version("2025");
    host.write_file("ProgramData/Veldramont/Tarvelo/2025/Etc/netmanager.xml",
                    "<NetManager><Path>C:\\ProgramData\\Veldramont\\Tarvelo\\2025\\Data</Path>"
                    "</NetManager>");
    TarveloPaths paths = version("2025");
    // Without an Active entry the load stops, but the Etc step has already run, which is why
    // etc_cat_path is filled below.
    EXPECT_FALSE(paths.load_paths());
    EXPECT_TRUE(paths.bad_config);
    EXPECT_FALSE(paths.loaded);
    EXPECT_EQ(paths.etc_cat_path, host.etc("2025") + "Xml/Quillory/");

    // A later call starts again from the beginning; the mark stays.
    host.write_file("ProgramData/Veldramont/Tarvelo/2025/Etc/netmanager.xml",
                    "<NetManager><Path>C:\\ProgramData\\Veldramont\\Tarvelo\\2025\\Data</Path>"
                    "<Active>0</Active></NetManager>");
    EXPECT_TRUE(paths.load_paths());
    EXPECT_TRUE(paths.loaded);
    // bad_config records that a load once failed and is not reset by a good one; loaded tells how
    // the latest call went.
    EXPECT_TRUE(paths.bad_config);
    // Active 0 means no workgroup.
    EXPECT_FALSE(paths.workgroup);
}

TEST_F(TarveloPathsTest, UnreadableOrMisleadingNetmanagerFails)
{
    host.add_version("2025");
    // Three ways to fail: a path to a folder that does not exist, no path at all, and XML that
    // breaks off.
    for (const char *content :
         {"<NetManager><Path>C:\\Nowhere</Path><Active>0</Active></NetManager>",
          "<NetManager><Active>0</Active></NetManager>", "<NetManager><Path>"}) {
        host.write_file("ProgramData/Veldramont/Tarvelo/2025/Etc/netmanager.xml", content);
        // Built anew on every pass, since bad_config would otherwise carry over and trip the check
        // inside version().
        TarveloPaths paths = version("2025");
        EXPECT_FALSE(paths.load_paths()) << content;
        EXPECT_TRUE(paths.datas_path.isEmpty());
    }
}

TEST_F(TarveloPathsTest, PathDumpWithTheLogFileMatchesTheObject)
{
    host.add_version("2025");
    // A country that country_check does not know, so the object should keep "eng" and the dump
    // should show the same.
    host.set_value("HKEY_LOCAL_MACHINE", HostBuilder::version_key("2025") + "\\Settings", "Country",
                   "XYZ");
    TarveloPaths paths = version("2025");
    // Opened before load_paths, which writes the dump itself.
    LogCapture log(environment);
    ASSERT_TRUE(paths.load_paths());
    EXPECT_EQ(paths.tarvelo_country, "eng");
    // The leading newline ties the match to the start of a line, so the label cannot match inside
    // a longer one.
    EXPECT_TRUE(log.text().contains("\nstd_path ==> " + paths.std_path + "\n"));
    EXPECT_TRUE(log.text().contains("\nstd_cat_path ==> " + paths.std_cat_path + "\n"));
    EXPECT_TRUE(log.text().contains("\ncountry ==> eng\n"));
}
