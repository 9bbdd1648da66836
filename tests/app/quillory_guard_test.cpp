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

    auto first = std::make_unique<EditorProcess>(environment);
    const bool built = first->wait_for_output(window_built);
    const bool under_a_leftover = leftovers.count(system_key()) != 0;
    if (!built || !under_a_leftover)
        drop_leftovers();
    ASSERT_TRUE(built) << first->output().toStdString();
    if (!under_a_leftover)
        GTEST_SKIP() << "the editor's key file got an inode far from the one freed (key "
                     << std::hex << system_key() << ", leftovers from " << first_key << ")";

    EditorProcess second(environment);
    const bool ended = second.wait_for_end();
    drop_leftovers();
    ASSERT_TRUE(ended) << "the second start did not end:\n" << second.output().toStdString();
    EXPECT_EQ(second.program.exitCode(), 1);
}
