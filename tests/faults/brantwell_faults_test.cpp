// The menu installer (the brantwell program) under failing writes: the earlier menu file stays
// whole, the run tells the file and the reason, and its exit code says what happened (1 for a
// refused write, 2 for any other failure).
#include "faultplan.h"

#include "support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString entry_xml = QStringLiteral("Tarvelo - Brantwell.xml");
const QString entry_bat = QStringLiteral("Tarvelo - Brantwell.bat");

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The sample host (one version, 2025) with an earlier entry in its Menu folder, and the
// installer copied into a folder of its own.
class BrantwellFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString sample = environment.install_sample();
        menu = sample + "/C/Program Files/Tarvelo/2025/Menu/";
        environment.write_file("sample/C/Program Files/Tarvelo/2025/Menu/" + entry_xml,
                               "earlier entry");
        const QString folder = environment.make_folder("sample/C/Apps/Tarvelo - Brantwell");
        program = folder + "/brantwell";
        ASSERT_TRUE(QFile::copy(BRANTWELL_EXECUTABLE, program));
    }

    ChildRun run(const QString &rules)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("QT_QPA_PLATFORM", "offscreen");
        variables.insert("QUILLORY_SCRIPTED_ANSWERS", "1");
        return run_with_faults(program, {}, QString(rules).replace("{}", menu), variables);
    }

    QStringList menu_files() const
    {
        QStringList files = QDir(menu).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        files.removeAll(".gitkeep");
        return files;
    }

    TestEnvironment environment;
    QString menu;
    QString program;
};

} // namespace

// A menu file that cannot be written whole, flushed or closed is a failure (exit code 2) told
// with the file and the reason; the earlier menu file stays as it was.
TEST_F(BrantwellFaults, AMenuFileNotWrittenWholeIsAFailureWithItsReason)
{
    const struct
    {
        const char *name;
        const char *rules;
        const char *reason;
    } cases[] = {
        {"short write", "write \"{}.*Brantwell.xml.*\" after=10", "Le disque est plein."},
        {"flush", "sync \"{}.*Brantwell.xml.*\" errno=EIO",
         "Erreur de lecture ou d'écriture du support."},
        {"close", "close \"{}.*Brantwell.xml.*\" errno=EIO",
         "Erreur de lecture ou d'écriture du support."},
    };
    for (const auto &fault : cases) {
        SCOPED_TRACE(fault.name);
        QFile::remove(menu + entry_bat);
        // An unnamed temporary file, as Qt's save file makes, is met as well.
        const QString rules = QString(fault.rules) + "; " +
                              QString(fault.rules).replace(".*Brantwell.xml.*", "#tmpfile");
        const ChildRun result = run(rules);
        ASSERT_TRUE(result.finished && !result.killed) << result.output.toStdString();
        EXPECT_EQ(result.exit_code, 2) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(fault.reason)) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(entry_xml)) << result.output.toStdString();
        EXPECT_FALSE(result.output.contains("Ajout terminé")) << result.output.toStdString();
        EXPECT_EQ(read(menu + entry_xml), "earlier entry");
        // The batch file goes first and is written; the copy, when made, is the earlier menu
        // file; nothing else is left in the folder.
        QStringList files = menu_files();
        if (files.removeAll(entry_xml + ".bak") > 0)
            EXPECT_EQ(read(menu + entry_xml + ".bak"), "earlier entry");
        EXPECT_EQ(files, (QStringList{entry_bat, entry_xml}));
    }
}

// A Menu folder that refuses writes asks for an administrator (exit code 1), naming the file
// and the reason; nothing in the folder changes.
TEST_F(BrantwellFaults, AReadOnlyMenuFolderIsARefusal)
{
    const ChildRun result = run("dir \"{}*\" errno=EACCES");
    ASSERT_TRUE(result.finished && !result.killed) << result.output.toStdString();
    EXPECT_EQ(result.exit_code, 1) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains("Veuillez lancer ce programme en mode Administrateur."))
        << result.output.toStdString();
    EXPECT_TRUE(result.output.contains("L'accès est refusé.")) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(entry_bat)) << result.output.toStdString();
    EXPECT_EQ(menu_files(), QStringList{entry_xml});
    EXPECT_EQ(read(menu + entry_xml), "earlier entry");
}

// A menu file the user made read-only is told as such (exit code 2): running the program as an
// administrator could not help, and it is not asked for. The copy an earlier run made stays.
TEST_F(BrantwellFaults, AReadOnlyMenuFileIsToldAsSuch)
{
    environment.write_file("sample/C/Program Files/Tarvelo/2025/Menu/" + entry_xml + ".bak",
                           "older entry");
    ASSERT_TRUE(QFile::setPermissions(menu + entry_xml,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const ChildRun result = run(QString());
    ASSERT_TRUE(result.finished && !result.killed) << result.output.toStdString();
    EXPECT_EQ(result.exit_code, 2) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains("Le fichier est en lecture seule."))
        << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(entry_xml)) << result.output.toStdString();
    EXPECT_FALSE(result.output.contains("Administrateur")) << result.output.toStdString();
    EXPECT_EQ(read(menu + entry_xml), "earlier entry");
    EXPECT_EQ(read(menu + entry_xml + ".bak"), "older entry");
}
