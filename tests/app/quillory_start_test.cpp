#include "support/testenvironment.h"

#include "foundation/maindatas.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QSystemSemaphore>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

// A killed editor leaves its guard behind: the one-byte segment and the semaphore of its single
// instance key, system objects that outlive the test's temporary folder. Their system keys are
// made from the key files' inode numbers, so that leftovers of earlier runs end up under the
// key of a later editor in another folder, which then starts unguarded. The guard of the
// editor that used this temporary folder is taken down here, as the next start would do.
void drop_guard_leftovers(const QString &temporary_folder)
{
    const QByteArray kept = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary_folder.toLocal8Bit());
    {
        QSharedMemory segment(application_name);
        if (segment.attach())
            segment.detach(); // the last one to leave removes it
        // Created anew or taken over, the semaphore goes with its object.
        QSystemSemaphore semaphore(application_name, 1, QSystemSemaphore::Create);
    }
    if (kept.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", kept);
}

// The real editor, started in the test's environment. Every message it shows is answered in
// its log, and its shared memory key lives in the environment's own temporary folder, so that
// tests running side by side do not see each other's editor.
class Editor
{
public:
    // A debug start, so that the log lines the tests wait for reach the output.
    Editor(TestEnvironment &environment, const QStringList &arguments = {"no_update", "debug"})
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("QT_QPA_PLATFORM", "offscreen");
        variables.insert("QUILLORY_SCRIPTED_ANSWERS", "1");
        m_temporary_folder = environment.make_folder("tmp");
        variables.insert("TMPDIR", m_temporary_folder);
        // Qt's runtime folder elsewhere, so that the guard's key file is the first file the
        // editor makes in its temporary folder.
        const QString runtime = environment.make_folder("runtime");
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        variables.insert("XDG_RUNTIME_DIR", runtime);
        variables.insert("LC_ALL", "fr_FR.UTF-8");
        program.setProcessEnvironment(variables);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QUILLORY_EXECUTABLE, arguments);
    }
    ~Editor()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        drop_guard_leftovers(m_temporary_folder);
    }

    // Waits until the output holds the text; false when the program ended or the time ran out.
    bool wait_for_output(const QString &text, int milliseconds = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!output().contains(text)) {
            if (program.state() == QProcess::NotRunning || timer.elapsed() > milliseconds)
                return false;
            program.waitForReadyRead(200);
        }
        return true;
    }
    bool wait_for_end(int milliseconds = 60000)
    {
        if (program.waitForFinished(milliseconds))
            return true;
        program.kill();
        program.waitForFinished();
        return false;
    }
    QString output()
    {
        m_output += QString::fromUtf8(program.readAll());
        return m_output;
    }

    QProcess program;

private:
    QString m_temporary_folder;
    QString m_output;
};

const QString window_built = QStringLiteral("temps total d'execution");

} // namespace

// A plain start keeps the terminal for the messages alone; a debug start shows the log there.
TEST(QuilloryStart, TheLogReachesTheTerminalOnlyInADebugStart)
{
    TestEnvironment environment; // an empty registry: the start ends at its first message
    const QString answer = "main -- scripted answer -- Aucune version";
    Editor plain(environment, {});
    ASSERT_TRUE(plain.wait_for_end()) << "the program did not end";
    EXPECT_TRUE(plain.output().contains(answer)) << plain.output().toStdString();
    EXPECT_FALSE(plain.output().contains("application start")) << plain.output().toStdString();
    EXPECT_FALSE(plain.output().contains("read_excel_functions_files"))
        << plain.output().toStdString();

    Editor debug(environment, {"DEBUG"});
    ASSERT_TRUE(debug.wait_for_end()) << "the program did not end";
    EXPECT_TRUE(debug.output().contains(answer)) << debug.output().toStdString();
    EXPECT_TRUE(debug.output().contains("quillory -- main -- application start"))
        << debug.output().toStdString();
}

// Without any installed host version the editor tells the user and fails.
TEST(QuilloryStart, NoHostVersionEndsWithExitCode1)
{
    TestEnvironment environment; // an empty registry
    Editor editor(environment, {});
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

    auto first = std::make_unique<Editor>(environment);
    ASSERT_TRUE(first->wait_for_output(window_built)) << first->output().toStdString();

    Editor second(environment);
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

    Editor third(environment);
    EXPECT_TRUE(third.wait_for_output(window_built)) << third.output().toStdString();
}

// Segments left behind under the system key the editor's new key file gets (the key is made
// from the file's inode number, and a killed editor's segment outlives its file) do not leave
// the editor unguarded: a second start is still refused.
TEST(QuilloryStart, LeftoverSegmentsUnderTheNewKeyDoNotUnguardTheEditor)
{
    TestEnvironment environment;
    environment.install_sample();
    const QString temporary_folder = environment.make_folder("tmp");
    const QByteArray kept = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary_folder.toLocal8Bit());
    const QString key_file = QSharedMemory(application_name).nativeKey();
    qputenv("TMPDIR", kept);
    const auto system_key = [&key_file] {
        return ftok(QFile::encodeName(key_file).constData(), 'Q');
    };

    // The key file for a moment, to learn where the file system puts the next inodes; leftover
    // segments wait under the keys of the next 32 (the C library's key: the inode's low 16
    // bits, the device's low 8, the project letter).
    ASSERT_TRUE(QFile(key_file).open(QIODevice::WriteOnly));
    const key_t first_key = system_key();
    ASSERT_TRUE(QFile::remove(key_file));
    std::map<key_t, int> leftovers;
    for (int next = 0; next < 32; ++next) {
        const key_t key = (first_key & ~0xffff) | ((first_key + next) & 0xffff);
        const int id = shmget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
        if (id != -1)
            leftovers[key] = id;
    }
    const auto drop_leftovers = [&leftovers] {
        for (const auto &[key, id] : leftovers)
            shmctl(id, IPC_RMID, nullptr); // those the editor took back are gone already
    };

    auto first = std::make_unique<Editor>(environment);
    const bool built = first->wait_for_output(window_built);
    const bool under_a_leftover = leftovers.count(system_key()) != 0;
    if (!built || !under_a_leftover)
        drop_leftovers();
    ASSERT_TRUE(built) << first->output().toStdString();
    if (!under_a_leftover)
        GTEST_SKIP() << "the editor's key file got an inode far from the one freed";

    Editor second(environment);
    const bool ended = second.wait_for_end();
    drop_leftovers();
    ASSERT_TRUE(ended) << "the second start did not end:\n" << second.output().toStdString();
    EXPECT_EQ(second.program.exitCode(), 1);
}

// The plug-in menu mode as administrator writes the entry of every ordinary version and ends.
TEST(QuilloryStart, CreateMenuSilentWritesTheEntryAndEndsWithCode0)
{
    TestEnvironment environment;
    const QString sample = environment.install_sample();
    Editor editor(environment, {"create_menu", "silent"});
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
    Editor editor(environment);
    ASSERT_TRUE(editor.wait_for_output(window_built)) << editor.output().toStdString();
    const QString catalog =
        sample + "/C/ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/Tarvelo.xml";
    const QRegularExpression opened("Mainwindow -- first catalog -- " +
                                    QRegularExpression::escape(catalog) + " -- (\\d+) rows");
    const QRegularExpressionMatch match = opened.match(editor.output());
    ASSERT_TRUE(match.hasMatch()) << editor.output().toStdString();
    EXPECT_GT(match.captured(1).toInt(), 0);
}
