#include "support/testenvironment.h"

#include <QProcess>

#include <gtest/gtest.h>

// Without any installed host version the editor tells the user and fails.
TEST(QuilloryStart, NoHostVersionEndsWithExitCode1)
{
    TestEnvironment environment; // an empty registry
    QProcess program;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    variables.insert("QUILLORY_SCRIPTED_ANSWERS", "1");
    program.setProcessEnvironment(variables);
    program.start(QUILLORY_EXECUTABLE, QStringList());
    ASSERT_TRUE(program.waitForStarted());
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program did not end";
    }
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(
        output.contains("main -- scripted answer -- Aucune version d'Tarvelo n'a pu être trouvée."))
        << output.toStdString();
}
