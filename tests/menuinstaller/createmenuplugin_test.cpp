/*
 * Checks the installer that adds a plugin menu entry, an XML file and a batch file, to the Menu
 * folder of each host version it finds in the registry. A test stages registry values and folders
 * through the host builder, calls run, then looks at the exit code, the files on disk and the
 * recorded messages. The staging has to come before run, which writes the registry first and then
 * starts the installer.
 */
#include "menuinstaller/createmenuplugin.h"

#include "foundation/menuentryfiles.h"
#include "host/hostbuilder.h"

#include <QDir>
#include <QFile>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

// The folder listings compared below are sorted by name, so the batch file comes first, then the
// XML file, then its ".bak" copy.
const QString entry_xml = QStringLiteral("Tarvelo - Brantwell.xml");
const QString entry_bat = QStringLiteral("Tarvelo - Brantwell.bat");

// An unreadable file gives a marker text instead of an empty array, so a comparison with real
// content fails and shows why.
QByteArray read_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Gives an empty list for a folder that does not exist as well as for an empty one, so a test that
// cares about the difference has to ask for the folder itself.
QStringList files_in(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// One call of the installer's message callback, kept so that the tests can count the calls and
// compare the texts.
struct Message
{
    QString title;
    QString text;
};

// Host versions given by their key name and program folder below drive C:, each with a Menu
// folder beside the program folder unless told otherwise.
class CreateMenuPluginTest : public ::testing::Test
{
protected:
    void add_version(const QString &key_name, const QString &program_folder, bool menu = true)
    {
        // The key is stored with the maker's name in capitals while look-ups below spell it
        // "Veldramont": registry key names are compared without regard to case.
        const QString root =
            QStringLiteral("SOFTWARE\\VELDRAMONT\\Tarvelo\\%1\\InstallRoot").arg(key_name);
        host.set_value("HKEY_LOCAL_MACHINE", root, "ProgramDrive", "C:");
        // The registry holds the path without its drive, with a leading backslash: "Program
        // Files/Tarvelo/2024/Prg" is stored as "\Program Files\Tarvelo\2024\Prg" and belongs to
        // the separate ProgramDrive value "C:".
        host.set_value("HKEY_LOCAL_MACHINE", root, "ProgramPath",
                       ("\\" + QString(program_folder).replace('/', '\\')).toStdString());
        host.make_folder(program_folder);
        if (menu)
            host.make_folder(QFileInfo(program_folder).path() + "/Menu");
    }

    int run(const QStringList &arguments = {},
            const QString &folder = QStringLiteral("C:\\Apps\\Tarvelo - Brantwell\\"))
    {
        // Written anew on each run, so changes a test makes to the staged values beforehand take
        // effect.
        host.write_registry();
        CreateMenuPlugin plugin(folder, arguments,
                                [this](const QString &title, const QString &text) {
                                    // Messages of successive runs pile up in the fixture; a test
                                    // that counts them per run has to clear the list in between.
                                    messages.push_back({title, text});
                                });
        return plugin.creation_menu();
    }

    // Ends with a slash, so the callers can append a file name directly.
    QString menu(const QString &version) const
    {
        return host.c(QStringLiteral("Program Files/Tarvelo/%1/Menu/").arg(version));
    }

    // Must stay declared before the host builder, which is constructed from it: members are
    // initialised in the order of their declaration.
    TestEnvironment environment;
    HostBuilder host{environment};
    std::vector<Message> messages;
};

} // namespace

TEST_F(CreateMenuPluginTest, VersionsNewerThan2021AreSelectedInRegistryOrder)
{
    // "99.0" and "Options" are not version names and drop out of the listing. 2026 is staged
    // before 2024 but is listed after it, and 2024.0 and 2024.1 both read as 2024.
    for (const char *name :
         {"2019.0", "2021.0", "2022.0", "2026.0", "2024.0", "2024.1", "99.0", "Options"})
        host.set_value("HKEY_LOCAL_MACHINE",
                       QStringLiteral("SOFTWARE\\VELDRAMONT\\Tarvelo\\%1\\Settings").arg(name),
                       "Country", "FRA");
    host.write_registry();
    EXPECT_EQ(CreateMenuPlugin::registre_lister_valeur_registre_hlm(CreateMenuPlugin::host_key),
              (QStringList{"2019", "2021", "2022", "2024", "2024", "2026"}));
    // The selection drops 2019 and 2021 and merges the two 2024 entries into one. Passing 2023 as
    // the limit removes 2022 as well.
    EXPECT_EQ(CreateMenuPlugin::registre_creation_liste_versions_tarvelo(),
              (QList<int>{2022, 2024, 2026}));
    EXPECT_EQ(CreateMenuPlugin::registre_creation_liste_versions_tarvelo(2023),
              (QList<int>{2024, 2026}));
    EXPECT_EQ(CreateMenuPlugin::registre_recherche_valeur_registre_hlm(
                  "SOFTWARE\\Veldramont\\Tarvelo\\2022.0\\Settings", "Country"),
              "FRA");
    // A missing value reads as an empty string, not as an error.
    EXPECT_EQ(CreateMenuPlugin::registre_recherche_valeur_registre_hlm(
                  "SOFTWARE\\Veldramont\\Tarvelo\\2022.0\\Settings", "Missing"),
              "");
}

TEST_F(CreateMenuPluginTest, EveryVersionGetsTheEntryInItsMenuFolder)
{
    // This version has a complete installation with a Menu folder, so finding that folder empty at
    // the end shows that the version limit kept the files out.
    add_version("2021.0", "Program Files/Tarvelo/2021/Prg");
    add_version("2022.0", "Program Files/Tarvelo/2022/Prg");
    add_version("2025.0", "Program Files/Tarvelo/2025/Program");
    // The Menu folder is found without regard to case, whatever the program folder's name.
    add_version("2026.0", "Program Files/Tarvelo/2026/prg", false);
    host.make_folder("Program Files/Tarvelo/2026/MENU");

    EXPECT_EQ(run(), CreateMenuPlugin::exit_done);

    // The empty quotes are the window title: start takes its first quoted argument as the title,
    // so without them the program path would be used as one. The expected line has no line break
    // at its end.
    const QByteArray batch_line =
        "start \"\" \"C:\\Apps\\Tarvelo - Brantwell\\Tarvelo - Brantwell.exe\" & exit";
    for (const char *version : {"2022", "2025"}) {
        EXPECT_EQ(files_in(menu(version)), (QStringList{entry_bat, entry_xml})) << version;
        // The XML entry points at the batch file of its own version, by its full Windows path.
        EXPECT_EQ(read_bytes(menu(version) + entry_xml),
                  menu_xml_content("Tarvelo - Brantwell",
                                   QStringLiteral("C:\\Program Files\\Tarvelo\\%1\\Menu\\"
                                                  "Tarvelo - Brantwell.bat")
                                       .arg(version)));
        EXPECT_EQ(read_bytes(menu(version) + entry_bat), batch_line);
    }
    const QString upper = host.c("Program Files/Tarvelo/2026/MENU/");
    EXPECT_EQ(files_in(upper), (QStringList{entry_bat, entry_xml}));
    // The file starts with a byte order mark, from which the codec takes the byte order. The path
    // inside must carry the folder name as it is on disk, "MENU", not the usual spelling.
    const QString upper_text =
        QTextCodec::codecForName("UTF-16")->toUnicode(read_bytes(upper + entry_xml));
    EXPECT_TRUE(upper_text.contains(
        "Param   =\"C:\\Program Files\\Tarvelo\\2026\\MENU\\Tarvelo - Brantwell.bat\">"))
        << upper_text.toStdString();
    EXPECT_TRUE(files_in(menu("2021")).isEmpty());
    EXPECT_TRUE(files_in(host.c("Program Files/Tarvelo/2022/Prg")).isEmpty());

    // The whole run ends with one message, however many versions were written.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Ajout terminé !");
    EXPECT_EQ(messages[0].text, "Ajout dans le menu Plugin est terminé !");
}

TEST_F(CreateMenuPluginTest, TheEarlierMenuFileBecomesTheCopy)
{
    add_version("2024.0", "Program Files/Tarvelo/2024/Prg");
    host.write_file("Program Files/Tarvelo/2024/Menu/" + entry_xml, "earlier entry");
    host.write_file("Program Files/Tarvelo/2024/Menu/" + entry_bat, "earlier batch");

    EXPECT_EQ(run({"silent"}), CreateMenuPlugin::exit_done);
    // Only the XML file gets a copy. The earlier batch file is replaced and leaves no ".bak"
    // behind.
    EXPECT_EQ(files_in(menu("2024")), (QStringList{entry_bat, entry_xml, entry_xml + ".bak"}));
    EXPECT_EQ(read_bytes(menu("2024") + entry_xml + ".bak"), "earlier entry");
    const QByteArray first = read_bytes(menu("2024") + entry_xml);
    // FF FE is the byte order mark of little-endian UTF-16.
    EXPECT_TRUE(first.startsWith("\xFF\xFE"));
    EXPECT_NE(read_bytes(menu("2024") + entry_bat), "earlier batch");

    // After two runs the copy holds the first run's file: the copy is the installer's own.
    EXPECT_EQ(run({""}), CreateMenuPlugin::exit_done);
    EXPECT_EQ(read_bytes(menu("2024") + entry_xml + ".bak"), first);

    // A copy the installer did not write is the user's: it stays, and the earlier menu file
    // is replaced without a copy.
    host.write_file("Program Files/Tarvelo/2024/Menu/" + entry_xml + ".bak", "the user's copy");
    EXPECT_EQ(run({""}), CreateMenuPlugin::exit_done);
    EXPECT_EQ(read_bytes(menu("2024") + entry_xml + ".bak"), "the user's copy");
    EXPECT_TRUE(read_bytes(menu("2024") + entry_xml).startsWith("\xFF\xFE"));
    EXPECT_TRUE(messages.empty()) << "any argument, an empty one too, silences the end";
}

TEST_F(CreateMenuPluginTest, AVersionWithoutProgramDriveIsSkipped)
{
    add_version("2023.0", "Program Files/Tarvelo/2023/Prg");
    // ProgramPath stays, so the version is still registered but its program folder cannot be put
    // together. That counts as a skip: the run still reports success and does not mention 2023.
    host.registry["HKEY_LOCAL_MACHINE"]["SOFTWARE\\VELDRAMONT\\Tarvelo\\2023.0\\InstallRoot"].erase(
        "ProgramDrive");
    add_version("2024.0", "Program Files/Tarvelo/2024/Prg");

    EXPECT_EQ(run(), CreateMenuPlugin::exit_done);
    EXPECT_TRUE(files_in(menu("2023")).isEmpty());
    EXPECT_EQ(files_in(menu("2024")), (QStringList{entry_bat, entry_xml}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Ajout dans le menu Plugin est terminé !");
}

TEST_F(CreateMenuPluginTest, NoVersionStillEndsWithTheFinalMessage)
{
    // With nothing staged there is no folder to write to, and this is not treated as a failure.
    EXPECT_EQ(run(), CreateMenuPlugin::exit_done);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Ajout dans le menu Plugin est terminé !");
}

// A version whose Menu folder is missing is left out and named; the others are written, and
// the run ends with a failure code even when silenced.
TEST_F(CreateMenuPluginTest, AMissingMenuFolderIsAFailureThatDoesNotStopTheOthers)
{
    add_version("2022.0", "Program Files/Tarvelo/2022/Prg", false);
    add_version("2024.0", "Program Files/Tarvelo/2024/Prg");
    // Here the drive is present and the path is missing, the reverse of the skipped version above.
    // The program folder then comes out as just "Q:", which is reported as a failure.
    host.set_value("HKEY_LOCAL_MACHINE", "SOFTWARE\\VELDRAMONT\\Tarvelo\\2025.0\\InstallRoot",
                   "ProgramDrive", "Q:");

    EXPECT_EQ(run({"silent"}), CreateMenuPlugin::exit_failed);
    EXPECT_FALSE(QDir(menu("2022")).exists()) << "no folder is made up";
    EXPECT_EQ(files_in(menu("2024")), (QStringList{entry_bat, entry_xml}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Erreur ! ");
    // The error text has a general first line followed by one line for each failed version, in the
    // form "2022 -> reason".
    EXPECT_TRUE(messages[0].text.startsWith(
        "Une erreur est survenue lors de l'ajout dans le menu Plugin.\n2022 -> Menu folder not "
        "found: C:\\Program Files\\Tarvelo\\2022\\Menu"))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains("\n2025 -> program folder not found: Q:"));
}

// A program path the batch line cannot hold (outside code page 850, a double quote) is refused
// before any version is touched.
TEST_F(CreateMenuPluginTest, AProgramPathTheBatchLineCannotHoldChangesNothing)
{
    add_version("2024.0", "Program Files/Tarvelo/2024/Prg");
    // The earlier entry acts as a witness: unchanged content, no ".bak" and no batch file together
    // show that the check came before any writing.
    host.write_file("Program Files/Tarvelo/2024/Menu/" + entry_xml, "earlier entry");
    for (const QString &folder : {QString("C:\\Προγράμματα\\"), QString("C:\\a\"b\\")}) {
        // Both folders run in the same fixture, so the first round's message has to go before the
        // second is counted.
        messages.clear();
        EXPECT_EQ(run({}, folder), CreateMenuPlugin::exit_failed) << folder.toStdString();
        EXPECT_EQ(files_in(menu("2024")), QStringList{entry_xml});
        EXPECT_EQ(read_bytes(menu("2024") + entry_xml), "earlier entry");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(folder)) << messages[0].text.toStdString();
    }
}

TEST_F(CreateMenuPluginTest, TheTargetProgramLiesInTheInstallersFolder)
{
    // Only the path is computed here, so neither arguments nor a message callback are needed.
    const auto target = [](const QString &folder) {
        return CreateMenuPlugin(folder, {}, {}).target_program();
    };
    EXPECT_EQ(target("C:\\Program Files (x86)\\Tarvelo - Brantwell"),
              "C:\\Program Files (x86)\\Tarvelo - Brantwell\\Tarvelo - Brantwell.exe");
    // A closing separator is not doubled. Where it is missing, it is added in the style of the
    // path: a backslash after a Windows folder, a slash after "/opt/brantwell".
    EXPECT_EQ(target("D:\\Apps\\"), "D:\\Apps\\Tarvelo - Brantwell.exe");
    EXPECT_EQ(target("/opt/brantwell"), "/opt/brantwell/Tarvelo - Brantwell.exe");
}
