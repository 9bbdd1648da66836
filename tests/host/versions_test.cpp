/*
 * Lays out a registry and program folders for each case, builds a TarveloDatas and checks which
 * versions it found, under which names, in what order and with which default catalog. The search
 * runs in the constructor, so files, registry, language and log capture have to be in place before
 * the object exists. Registry values set on the builder reach the disk only with write_registry,
 * which therefore comes last in the preparation.
 */
#include "host/tarvelodatas.h"
#include "hostbuilder.h"
#include "support/languageguard.h"
#include "support/recordedmessages.h"

#include "foundation/apptext.h"
#include "foundation/icons.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fstream>

using json = nlohmann::ordered_json;

namespace {

// A registry fixture, with executables for the versions it names in its one program folder.
void install_fixture(HostBuilder &host, const char *name,
                     std::initializer_list<const char *> versions)
{
    // The parsed fixture replaces the builder's whole registry, so keys set before this call are
    // lost.
    std::ifstream in(QStringLiteral(QUILLORY_FIXTURES "/host/%1").arg(name).toStdString());
    host.registry = json::parse(in);
    for (const char *version : versions)
        host.write_file(QStringLiteral("Prg/Tarvelo_%1.exe").arg(version));
    host.write_registry();
}

} // namespace

TEST(HostVersions, DisplayNamesAndTheirOrder)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    install_fixture(host, "registry_naming.json", {"2021", "2024", "2025", "99"});

    // The argument true makes the search silent: problems go to the log and no message is shown.
    const TarveloDatas datas(true);
    EXPECT_TRUE(datas.versions_found());
    // Discovery order: the subkeys of "Tarvelo", then "Tarvelo Second", then
    // "Tarvelo Verification"; 2021 is passed over.
    EXPECT_EQ(datas.version_datas.names(),
              (QStringList{"2024", "2025", "99", "2024 (0)", "2025_verif"}));
    // The list is in falling text order, not by number: "99" leads because '9' is above '2', and
    // "2024 (0)" stands before "2024" because the longer text is the greater one.
    EXPECT_EQ(datas.versions_list, (QStringList{"99", "2025_verif", "2025", "2024 (0)", "2024"}));

    // Two installs share version 2024, so the second gets a counter in its display name. Only the
    // name is changed: version text and number stay 2024, and the paths point to the second
    // install's own keys.
    const TarveloPaths *second = datas.version_datas.value("2024 (0)");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->tarvelo_version, "2024");
    EXPECT_EQ(second->tarvelo_version_int, 2024);
    EXPECT_EQ(second->registry_path, "SOFTWARE\\VELDRAMONT\\Tarvelo Second\\2024.0");
    EXPECT_EQ(second->installroot_path,
              "SOFTWARE\\VELDRAMONT\\Tarvelo Second\\2024.0\\InstallRoot");
    EXPECT_EQ(second->prg_path, host.c("Prg/"));
    EXPECT_EQ(second->prg_name, "Tarvelo_2024.exe");
    EXPECT_EQ(datas.version_datas.value("2025_verif")->tarvelo_version, "2025");
    EXPECT_EQ(datas.version_datas.value("99")->tarvelo_version_int, 99);
}

TEST(HostVersions, WalkStopsAtAVersionKeyAndSkipsBrokenInstalls)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    install_fixture(host, "registry_early_return.json", {"2024", "2025", "2026", "2029"});
    // The capture has to start before the constructor runs, as the line checked at the end is
    // logged during the walk.
    LogCapture log(environment);

    const TarveloDatas datas(true);
    // "Early\2024.1" ends its key's walk; "2026.0" has its "Addons" walked (the first
    // version number of a path names it) but not its "Later"; the broken "2029.0" lets the walk
    // go on with its next subkey.
    EXPECT_EQ(datas.version_datas.names(), (QStringList{"2026", "2026 (0)", "2029"}));
    EXPECT_EQ(datas.versions_list, (QStringList{"2029", "2026 (0)", "2026"}));
    EXPECT_EQ(datas.version_datas.value("2026")->registry_path,
              "SOFTWARE\\VELDRAMONT\\Tarvelo\\2026.0\\Addons\\Extra.0");
    EXPECT_EQ(datas.version_datas.value("2029")->registry_path,
              "SOFTWARE\\VELDRAMONT\\Tarvelo\\2029.0\\Later.0");
    // The failed install is logged but takes no name: the subkey after it gets the plain "2029",
    // not "2029 (0)".
    EXPECT_TRUE(log.text().contains(
        "tarvelo_manage -- TarveloDatas -- get_all_registry_path -- tarvelo_paths.bad_config"));
}

TEST(HostVersions, TenCountedNamesAtMost)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    host.write_file("Prg/Tarvelo_2024.exe");
    for (int install = 0; install < 12; ++install) {
        // The number is padded to two digits, so Install00 to Install11 keep their numeric order
        // when sorted as text.
        const QString root = QStringLiteral("SOFTWARE\\VELDRAMONT\\Install%1\\2024.0\\InstallRoot")
                                 .arg(install, 2, 10, QLatin1Char('0'));
        // Drive, path and name together lead to the one executable written above. The twelve
        // installs share it, which leaves the naming as the only thing that can refuse one.
        host.set_value("HKEY_LOCAL_MACHINE", root, "ProgramDrive", "C:");
        host.set_value("HKEY_LOCAL_MACHINE", root, "ProgramPath", "\\Prg");
        host.set_value("HKEY_LOCAL_MACHINE", root, "ProgramName", "Tarvelo_2024.exe");
    }
    host.write_registry();
    LogCapture log(environment);

    const TarveloDatas datas(true);
    // The plain "2024" and the counters (0) to (9) make 11 names. The twelfth install finds no
    // free name and is dropped with a single log line.
    ASSERT_EQ(datas.versions_list.size(), 11);
    EXPECT_EQ(datas.version_datas.names().first(), "2024");
    EXPECT_EQ(datas.version_datas.names().last(), "2024 (9)");
    EXPECT_EQ(log.text().count(
                  "TarveloDatas -- registry_version_extractor -- match new name version error"),
              1);
}

TEST(HostVersions, VerificationNamesAreCountedApart)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    // With only the 2025 executable present, the names "2025" and "2025_verif" are already taken
    // when the extractor is called below.
    install_fixture(host, "registry_naming.json", {"2025"});
    TarveloDatas datas(true);

    // The extractor names against the versions found so far.
    EXPECT_EQ(datas.registry_version_extractor("SOFTWARE\\X\\Verification\\2025.0"),
              qMakePair(QString("2025"), QString("2025_verif (0)")));
    EXPECT_EQ(datas.registry_version_extractor("SOFTWARE\\X\\2025.0"),
              qMakePair(QString("2025"), QString("2025 (0)")));
    // A version not found so far keeps its plain name. The pair holds the version first and the
    // display name second.
    EXPECT_EQ(datas.registry_version_extractor("SOFTWARE\\X\\2026.0"),
              qMakePair(QString("2026"), QString("2026")));
    // A version that is passed over and a path without a version number give the same answer, a
    // pair of empty texts.
    EXPECT_EQ(datas.registry_version_extractor("SOFTWARE\\X\\2021.0"),
              qMakePair(QString(), QString()));
    EXPECT_EQ(datas.registry_version_extractor("SOFTWARE\\X\\Current"),
              qMakePair(QString(), QString()));
}

TEST(HostVersions, ExecutableFoundInProgramFilesWhenTheRegistryNamesNoFolder)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    host.write_file("Program Files/Tarvelo/2025/Program/Tarvelo_2025.exe");
    host.write_file("Program Files/Tarvelo/2026/a/Tarvelo_2026.exe");
    host.write_file("Program Files/Tarvelo/2026/b/Tarvelo_2026.exe");
    // Neither key is complete: 2025 has a program name without a folder, 2026 a path that does not
    // exist. Both therefore depend on the search below Program Files.
    host.set_value("HKEY_LOCAL_MACHINE", HostBuilder::version_key("2025") + "\\InstallRoot",
                   "ProgramName", "Other.exe");
    host.set_value("HKEY_LOCAL_MACHINE", HostBuilder::version_key("2026") + "\\InstallRoot",
                   "ProgramPath", "\\Nowhere");
    host.write_registry();

    const TarveloDatas datas(true);
    // Two candidates for 2026: no program folder, no version.
    ASSERT_EQ(datas.versions_list, QStringList{"2025"});
    // The single match supplies both folder and file name, so the registry's "Other.exe" does not
    // appear in the result.
    const TarveloPaths *paths = datas.version_datas.value("2025");
    EXPECT_EQ(paths->prg_path, host.c("Program Files/Tarvelo/2025/Program/"));
    EXPECT_EQ(paths->prg_name, "Tarvelo_2025.exe");
}

TEST(HostVersions, NoVersionIsShownAndReportedToTheCaller)
{
    TestEnvironment environment;
    LogCapture log(environment);
    RecordedMessages capture;
    // Built without the argument, the search is not silent and shows its message, which the
    // recorder takes in.
    const TarveloDatas datas;
    EXPECT_FALSE(datas.versions_found());
    EXPECT_TRUE(datas.versions_list.isEmpty());
    EXPECT_TRUE(datas.catlog_default_file_path.isEmpty());
    EXPECT_TRUE(log.text().contains(
        "recherche_donnees_tarvelo -- Aucune version d'Tarvelo trouvée - liste versions vide"));
    // This has to be an assertion that stops the test, because the lines below read the first
    // message.
    ASSERT_EQ(capture.size(), 1);
    EXPECT_EQ(capture.at(0).message, "Aucune version d'Tarvelo n'a pu être trouvée.");
    EXPECT_EQ(capture.at(0).icon, error_icon);
}

TEST(HostVersions, NoVersionIsOnlyLoggedWhenSilent)
{
    TestEnvironment environment;
    LogCapture log(environment);
    RecordedMessages capture;
    const TarveloDatas datas(true);
    EXPECT_FALSE(datas.versions_found());
    // The same sentence as in the message box goes to the log instead, and the caller still learns
    // of the failure through versions_found.
    EXPECT_TRUE(capture.isEmpty());
    EXPECT_TRUE(log.text().contains("tarvelo_manage -- TarveloDatas -- chargement_versions -- "
                                    "Aucune version d'Tarvelo n'a pu être trouvée."));
}

TEST(HostVersions, DefaultCatalogOfTheVersionFoundLast)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    host.add_version("2024");
    host.add_version("2025");
    // 2024 has a usable catalog as well, so a result from the 2025 folder shows which version
    // decides.
    host.write_file("ProgramData/Veldramont/Tarvelo/2024/Etc/Xml/Quillory/Tarvelo.xml");
    host.write_file("ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/Nolbe.xml");
    host.write_file("ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/tarvelo.xml");
    host.write_registry();

    {
        // The catalog is chosen while TarveloDatas is built, so each language needs its own block
        // with a new object. The guard comes first for the same reason.
        LanguageGuard language("EN");
        const TarveloDatas datas(true);
        // Tarvelo_EN.xml is missing: the plain catalog, found without regard to case.
        EXPECT_EQ(datas.catlog_default_file_path, host.etc("2025") + "Xml/Quillory/tarvelo.xml");
    }
    {
        LanguageGuard language("FR");
        const TarveloDatas datas(true);
        // In French, Nolbe.xml is preferred although tarvelo.xml lies beside it.
        EXPECT_EQ(datas.catlog_default_file_path, host.etc("2025") + "Xml/Quillory/Nolbe.xml");
    }
    // Written only now, after the English and French checks. For German the file with the language
    // suffix exists and goes before the plain catalog.
    host.write_file("ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/Tarvelo_DE.xml");
    {
        LanguageGuard language("DE");
        const TarveloDatas datas(true);
        EXPECT_EQ(datas.catlog_default_file_path, host.etc("2025") + "Xml/Quillory/Tarvelo_DE.xml");
    }
}

TEST(HostVersions, Version99GivesTheDefaultCatalogOnlyAlone)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    host.add_version("99");
    host.write_file("ProgramData/Veldramont/Tarvelo/99/Etc/Xml/Quillory/Tarvelo.xml");
    host.write_registry();
    {
        const TarveloDatas datas(true);
        // 99 has no netmanager file, so its folders fail after Etc: that is enough here.
        EXPECT_TRUE(datas.version_datas.value("99")->bad_config);
        EXPECT_EQ(datas.catlog_default_file_path, host.etc("99") + "Xml/Quillory/Tarvelo.xml");
    }

    // No catalog is written for 2025. Once another version is found, 99 no longer lends its own,
    // so the path stays empty even though the file for 99 is still there.
    host.add_version("2025");
    host.write_registry();
    const TarveloDatas datas(true);
    EXPECT_EQ(datas.versions_list, (QStringList{"99", "2025"}));
    EXPECT_TRUE(datas.catlog_default_file_path.isEmpty());
}

TEST(HostVersions, RegistryFileCutInTheMiddleIsLoggedAndLeftAsItIs)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    host.add_version("2025");
    host.write_registry();
    QFile file(environment.registry_file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Without its last 40 bytes the JSON text is no longer closed, so parsing fails at the end of
    // the input.
    const QByteArray cut = file.readAll().chopped(40);
    // Closed here so that the file can be rewritten and the same object opened again for the final
    // comparison.
    file.close();
    environment.write_file("registry.json", cut);
    LogCapture log(environment);

    const TarveloDatas datas(true);
    EXPECT_FALSE(datas.versions_found());
    EXPECT_TRUE(datas.versions_list.isEmpty());
    const QString text = log.text();
    EXPECT_TRUE(text.contains("main_datas -- RegistryTools -- get_folder_exists -- error : "
                              "registry file " +
                              QDir::toNativeSeparators(environment.registry_file())))
        << text.toStdString();
    // The parser's own words are part of the log line, next to the file path.
    EXPECT_TRUE(text.contains("parse error")) << text.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The damaged file keeps its exact bytes: a failed read must not lead to a new registry being
    // written over it.
    EXPECT_EQ(file.readAll(), cut);
}

TEST(HostVersions, KeyPathWithAnEmptyPartEndsTheWalk)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    host.add_version("2025");
    // Unescaped, this path has two backslashes in a row and so one empty part before "x". The next
    // one has three in a row, two empty parts before "2024.0".
    host.registry["HKEY_LOCAL_MACHINE"]["SOFTWARE\\VELDRAMONT\\\\x"] = json::object();
    host.registry["HKEY_LOCAL_MACHINE"]["SOFTWARE\\VELDRAMONT\\Tarvelo\\\\\\2024.0"] =
        json::object();
    host.write_registry();

    const TarveloDatas datas(true);
    // The 2024.0 behind the empty parts is not reported, while the regular 2025 key is still
    // found.
    EXPECT_EQ(datas.versions_list, QStringList{"2025"});
}
