#include "editorprocess.h"

#include "support/testenvironment.h"

#include "foundation/maindatas.h"

#include <QFile>
#include <QSharedMemory>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <sys/ipc.h>
#include <sys/shm.h>

// Run alone (the tests' program runs serially): the key file must get one of the next inodes,
// which other tests making files at the same time would take.
// Segments left behind under the system key the editor's new key file gets (the key is made
// from the file's inode number, and a killed editor's segment outlives its file) do not leave
// the editor unguarded: a second start is still refused.
TEST(QuilloryGuard, LeftoverSegmentsUnderTheNewKeyDoNotUnguardTheEditor)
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

    // Files for a moment, to learn the inodes the next files in that folder get, and so their
    // keys; freed, the inodes go to the editor's key files, and leftover segments wait under
    // their keys.
    std::map<key_t, int> leftovers;
    QStringList probes;
    for (int next = 0; next < 32; ++next) {
        probes.append(temporary_folder + QStringLiteral("/probe-%1").arg(next));
        ASSERT_TRUE(QFile(probes.last()).open(QIODevice::WriteOnly));
    }
    for (const QString &probe : qAsConst(probes)) {
        const key_t key = ftok(QFile::encodeName(probe).constData(), 'Q');
        ASSERT_TRUE(QFile::remove(probe));
        const int id = shmget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
        if (id != -1)
            leftovers[key] = id;
    }
    const auto drop_leftovers = [&leftovers] {
        for (const auto &[key, id] : leftovers)
            shmctl(id, IPC_RMID, nullptr); // those the editor took back are gone already
    };

    auto first = std::make_unique<EditorProcess>(environment);
    const bool built = first->wait_for_output(window_built);
    const bool under_a_leftover = leftovers.count(system_key()) != 0;
    if (!built || !under_a_leftover)
        drop_leftovers();
    ASSERT_TRUE(built) << first->output().toStdString();
    if (!under_a_leftover)
        GTEST_SKIP() << "the editor's key file got another inode than those just freed";

    EditorProcess second(environment);
    const bool ended = second.wait_for_end();
    drop_leftovers();
    ASSERT_TRUE(ended) << "the second start did not end:\n" << second.output().toStdString();
    EXPECT_EQ(second.program.exitCode(), 1);
}
