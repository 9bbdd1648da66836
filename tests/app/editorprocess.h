#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

class TestEnvironment;

// The real editor, started in the test's environment. Every message it shows is answered in
// its log, and its single-instance key lives in the environment's own temporary folder.
class EditorProcess
{
public:
    // A debug start, so that the log lines the tests wait for reach the output.
    explicit EditorProcess(TestEnvironment &environment,
                           const QStringList &arguments = {"no_update", "debug"});
    // Kills the editor when it still runs and takes down the guard it leaves.
    ~EditorProcess();
    EditorProcess(const EditorProcess &) = delete;
    EditorProcess &operator=(const EditorProcess &) = delete;

    // Waits until the output holds the text; false when the program ended or the time ran out.
    bool wait_for_output(const QString &text, int milliseconds = 60000);
    // Waits for the end; kills the program and returns false when the time ran out.
    bool wait_for_end(int milliseconds = 60000);
    // Everything the program wrote so far.
    QString output();

    QProcess program;

private:
    QString m_temporary_folder;
    QString m_output;
};

// The log line that tells the main window is built.
inline const QString window_built = QStringLiteral("temps total d'execution");

// A killed editor leaves its guard behind: the one-byte segment and the semaphore of its
// single-instance key, system objects that outlive the test's temporary folder. Their system
// keys are made from the key files' inode numbers, so that leftovers of earlier runs end up
// under the key of a later editor in another folder. The guard of the editor that used this
// temporary folder is taken down here, as the next start would do.
void drop_guard_leftovers(const QString &temporary_folder);
