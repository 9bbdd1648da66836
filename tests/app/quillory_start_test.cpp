#include "editorprocess.h"

#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

// A plain start keeps the terminal for the messages alone; a debug start shows the log there.
TEST(QuilloryStart, TheLogReachesTheTerminalOnlyInADebugStart)
{
    TestEnvironment environment; // an empty registry: the start ends at its first message
    const QString answer = "main -- scripted answer -- Aucune version";
    EditorProcess plain(environment, {});
    ASSERT_TRUE(plain.wait_for_end()) << "the program did not end";
    EXPECT_TRUE(plain.output().contains(answer)) << plain.output().toStdString();
    EXPECT_FALSE(plain.output().contains("application start")) << plain.output().toStdString();
    EXPECT_FALSE(plain.output().contains("read_excel_functions_files"))
        << plain.output().toStdString();

    EditorProcess debug(environment, {"DEBUG"});
    ASSERT_TRUE(debug.wait_for_end()) << "the program did not end";
    EXPECT_TRUE(debug.output().contains(answer)) << debug.output().toStdString();
    EXPECT_TRUE(debug.output().contains("quillory -- main -- application start"))
        << debug.output().toStdString();
}

// Without any installed host version the editor tells the user and fails.
TEST(QuilloryStart, NoHostVersionEndsWithExitCode1)
{
    TestEnvironment environment; // an empty registry
    EditorProcess editor(environment, {});
    ASSERT_TRUE(editor.wait_for_end()) << "the program did not end";
    EXPECT_EQ(editor.program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.program.exitCode(), 1);
    EXPECT_TRUE(editor.output().contains(
        "main -- scripted answer -- Aucune version d'Tarvelo n'a pu être trouvée."))
        << editor.output().toStdString();
}

// One editor at a time: a second start is refused while the first runs, and a start after the
// first was killed (its shared memory left behind) succeeds.
TEST(QuilloryStart, SecondInstanceIsRefusedUntilTheFirstIsGone)
{
    TestEnvironment environment;
    environment.install_sample();

    auto first = std::make_unique<EditorProcess>(environment);
    ASSERT_TRUE(first->wait_for_output(window_built)) << first->output().toStdString();

    EditorProcess second(environment);
    ASSERT_TRUE(second.wait_for_end()) << "the second start did not end:\n"
                                       << second.output().toStdString();
    EXPECT_EQ(second.program.exitCode(), 1);
    EXPECT_TRUE(second.output().contains("main -- scripted answer -- Application déjà ouverte, "
                                         "impossible d'ouvrir plusieurs instances."))
        << second.output().toStdString();
    EXPECT_FALSE(second.output().contains(window_built));

    first->program.kill();
    first->program.waitForFinished();
    first.reset();

    EditorProcess third(environment);
    EXPECT_TRUE(third.wait_for_output(window_built)) << third.output().toStdString();
}

// The plug-in menu mode as administrator writes the entry of every ordinary version and ends.
TEST(QuilloryStart, CreateMenuSilentWritesTheEntryAndEndsWithCode0)
{
    TestEnvironment environment;
    const QString sample = environment.install_sample();
    EditorProcess editor(environment, {"create_menu", "silent"});
    ASSERT_TRUE(editor.wait_for_end()) << "the program did not end";
    EXPECT_EQ(editor.program.exitCode(), 0);
    const QString menu = sample + "/C/Program Files/Tarvelo/2025/Menu/";
    EXPECT_TRUE(QFile::exists(menu + "Tarvelo - Quillory.xml")) << editor.output().toStdString();
    EXPECT_TRUE(QFile::exists(menu + "Tarvelo - Quillory.bat"));
    EXPECT_FALSE(editor.output().contains("scripted answer")) << "a silent run shows nothing";
}

// On the sample host the editor opens the host's default catalog and shows its folders.
TEST(QuilloryStart, TheDefaultCatalogIsShownAtStart)
{
    TestEnvironment environment;
    const QString sample = environment.install_sample();
    EditorProcess editor(environment);
    ASSERT_TRUE(editor.wait_for_output(window_built)) << editor.output().toStdString();
    const QString catalog =
        sample + "/C/ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/Tarvelo.xml";
    const QRegularExpression opened("Mainwindow -- first catalog -- " +
                                    QRegularExpression::escape(catalog) + " -- (\\d+) rows");
    const QRegularExpressionMatch match = opened.match(editor.output());
    ASSERT_TRUE(match.hasMatch()) << editor.output().toStdString();
    EXPECT_GT(match.captured(1).toInt(), 0);
}
