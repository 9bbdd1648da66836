#include "foundation/menuentryfiles.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using json = nlohmann::ordered_json;

const QString entry_xml = QStringLiteral("Tarvelo - Brantwell.xml");
const QString entry_bat = QStringLiteral("Tarvelo - Brantwell.bat");
const QString final_message = QStringLiteral("brantwell -- scripted answer -- Ajout terminé ! -- "
                                             "Ajout dans le menu Plugin est terminé !");
const QString refusal_message =
    QStringLiteral("brantwell -- scripted answer -- Erreur !  -- "
                   "Veuillez lancer ce programme en mode Administrateur.");

QByteArray read_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList files_in(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The sample host with versions 2021 and 2022 added beside its 2025 (whose program folder is
// named "Program"; the added ones use "Prg", 2022 below a folder named with "&"), and the
// installer copied into a folder whose name holds blanks and "&".
class BrantwellStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sample = environment.install_sample();
        QFile registry_file(sample + "/registry.json");
        ASSERT_TRUE(registry_file.open(QIODevice::ReadOnly));
        json registry = json::parse(registry_file.readAll().toStdString());
        registry_file.close();
        for (const char *version : {"2021", "2022"}) {
            const std::string key =
                std::string("SOFTWARE\\VELDRAMONT\\Tarvelo\\") + version + ".0\\InstallRoot";
            registry["HKEY_LOCAL_MACHINE"][key]["ProgramDrive"] = "C:";
            registry["HKEY_LOCAL_MACHINE"][key]["ProgramPath"] =
                "\\" + host_folder(version).replace('/', '\\').toStdString() + "\\Prg";
            QDir().mkpath(menu(version));
            QDir().mkpath(sample + "/C/" + host_folder(version) + "/Prg");
        }
        ASSERT_TRUE(registry_file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        registry_file.write(QByteArray::fromStdString(registry.dump(2)));
        registry_file.close();

        program_folder = sample + "/C/Programmes R&D/Tarvelo - Brantwell";
        QDir().mkpath(program_folder);
        ASSERT_TRUE(QFile::copy(BRANTWELL_EXECUTABLE, program_folder + "/brantwell"));
    }

    static QString host_folder(const QString &version)
    {
        return QStringLiteral("Program Files/Tarvelo%1/%2")
            .arg(version == "2022" ? " R&D" : "", version);
    }
    QString menu(const char *version) const
    {
        return sample + "/C/" + host_folder(version) + "/Menu/";
    }

    // Runs the installer to its end. `scripted` answers its messages in the output;
    // `unprivileged` runs it as a user without rights on read-only folders (the tests may run
    // as root, for whom such a folder is writable).
    bool run(const QStringList &arguments = {}, bool scripted = true, bool unprivileged = false)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        if (scripted) {
            variables.insert("QT_QPA_PLATFORM", "offscreen");
            variables.insert("QUILLORY_SCRIPTED_ANSWERS", "1");
        } else {
            for (const char *name :
                 {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QUILLORY_SCRIPTED_ANSWERS"})
                variables.remove(name);
            if (!platform.isEmpty())
                variables.insert("QT_QPA_PLATFORM", platform);
        }
        process.setProcessEnvironment(variables);
        QString program = program_folder + "/brantwell";
        QStringList all = arguments;
        if (unprivileged && geteuid() == 0) {
            all = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} +
                  arguments;
            program = QStandardPaths::findExecutable("setpriv");
        }
        process.start(program, all);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        output = QString::fromUtf8(process.readAllStandardOutput());
        errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit;
    }

    TestEnvironment environment;
    QString platform; // Qt's platform of an unscripted run; none when empty
    QString sample;
    QString program_folder;
    QProcess process;
    QString output;
    QString errors;
};

} // namespace

TEST_F(BrantwellStart, WritesTheEntryIntoEveryVersionFrom2022)
{
    ASSERT_TRUE(run()) << "the program did not end";
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString() << errors.toStdString();

    for (const char *version : {"2022", "2025"}) {
        EXPECT_EQ(files_in(menu(version)), (QStringList{entry_bat, entry_xml})) << version;
        const QString batch =
            "C:\\" + host_folder(version).replace('/', '\\') + "\\Menu\\Tarvelo - Brantwell.bat";
        EXPECT_EQ(read_bytes(menu(version) + entry_xml),
                  menu_xml_content("Tarvelo - Brantwell", batch));
        // The whole path within quotes: neither the blanks nor the "&" break the line.
        EXPECT_EQ(read_bytes(menu(version) + entry_bat),
                  "start \"\" \"C:\\Programmes R&D\\Tarvelo - Brantwell\\"
                  "Tarvelo - Brantwell.exe\" & exit");
    }
    // The "&" of a menu value is escaped in the XML.
    const QString xml =
        QTextCodec::codecForName("UTF-16")->toUnicode(read_bytes(menu("2022") + entry_xml));
    EXPECT_TRUE(xml.contains("Param   =\"C:\\Program Files\\Tarvelo R&amp;D\\2022\\Menu\\"))
        << xml.toStdString();
    EXPECT_TRUE(files_in(menu("2021")).isEmpty()) << "2021 is too old";
    EXPECT_TRUE(
        files_in(sample + "/C/Program Files/Tarvelo/2025/Program").filter("Brantwell").isEmpty());
    EXPECT_TRUE(output.contains(final_message)) << output.toStdString();
}

TEST_F(BrantwellStart, AnArgumentSilencesTheFinalMessageAndTheEarlierFileIsKept)
{
    QFile::copy(QStringLiteral(QUILLORY_SAMPLE) + "/registry.json", menu("2025") + entry_xml);
    const QByteArray earlier = read_bytes(menu("2025") + entry_xml);
    ASSERT_TRUE(run({""}));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(output.contains("scripted answer")) << output.toStdString();
    EXPECT_EQ(read_bytes(menu("2025") + entry_xml + ".bak"), earlier);
    EXPECT_TRUE(read_bytes(menu("2025") + entry_xml).startsWith("\xFF\xFE"));
}

// Run from a console without a display, the program writes the entries and prints its
// message instead of waiting on a message box.
TEST_F(BrantwellStart, WithoutADisplayTheMessageGoesToTheErrorOutput)
{
    ASSERT_TRUE(run({}, false)) << "the program did not end";
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(files_in(menu("2025")), (QStringList{entry_bat, entry_xml}));
    EXPECT_TRUE(errors.contains("Ajout dans le menu Plugin est terminé !")) << errors.toStdString();
}

// Qt's offscreen and minimal platforms show nothing: a message box there would wait for an
// answer nobody can give (an installer running the program as a service would hang). Qt also
// takes a list of platforms to try in turn: the one it starts on is what counts.
TEST_F(BrantwellStart, OnAPlatformWithoutDisplayTheMessageGoesToTheErrorOutput)
{
    for (const char *name : {"offscreen", "minimal", "offscreen:fontengine=freetype",
                             "offscreen;xcb", "xcb;offscreen"}) {
        SCOPED_TRACE(name);
        platform = name;
        ASSERT_TRUE(run({}, false)) << "the program did not end";
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(errors.contains("Ajout dans le menu Plugin est terminé !"))
            << errors.toStdString();
    }
}

// A Menu folder the user may not write into: the run stops with the refusal and a non-zero
// exit code; the earlier menu file stays whole and the later version is not touched.
TEST_F(BrantwellStart, AReadOnlyMenuFolderIsRefusedAndTheEarlierFileStays)
{
    if (geteuid() == 0 && QStandardPaths::findExecutable("setpriv").isEmpty())
        GTEST_SKIP() << "running as root without setpriv";
    QFile::setPermissions(environment.root(), QFile::permissions(environment.root()) |
                                                  QFileDevice::ExeOther | QFileDevice::ReadOther);
    for (const char *version : {"2022", "2025"})
        QFile::setPermissions(menu(version), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QByteArray earlier = "earlier entry";
    QFile earlier_file(menu("2022") + entry_xml);
    ASSERT_TRUE(earlier_file.open(QIODevice::WriteOnly));
    earlier_file.write(earlier);
    earlier_file.close();
    QFile::setPermissions(menu("2022"), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther);

    ASSERT_TRUE(run({}, true, true)) << "the program did not end";
    QFile::setPermissions(menu("2022"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_EQ(process.exitCode(), 1) << output.toStdString() << errors.toStdString();
    EXPECT_TRUE(output.contains(refusal_message)) << output.toStdString();
    EXPECT_FALSE(output.contains(final_message));
    EXPECT_EQ(files_in(menu("2022")), QStringList{entry_xml}) << "no temporary file is left";
    EXPECT_EQ(read_bytes(menu("2022") + entry_xml), earlier);
    EXPECT_TRUE(files_in(menu("2025")).isEmpty());
}
