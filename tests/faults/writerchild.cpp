// Runs one writer of the table in a process of its own, so that the table test can kill it at
// a chosen file operation:  fault_writer <writer name>, in the world named by the variables the
// test gives it (QUILLORY_WRITER_ROOT beside HOME, QUILLORY_REGISTRY and USERPROFILE), under
// the fault layer's rules of QUILLORY_WRITER_FAULTS from the user's own step on. Prints
// what the user was told; exits 0 when the action succeeded, 1 when it failed, 2 when there is
// no such writer or its rules cannot be set.
#include "writercase.h"

#include "foundation/apptext.h"
#include "foundation/maindatas.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const WriterCase *writer = argc > 1 ? writer_case(QString::fromUtf8(argv[1])) : nullptr;
    if (!writer) {
        std::fprintf(stderr, "no such writer\n");
        return 2;
    }
    WriterWorld world;
    world.root = qEnvironmentVariable("QUILLORY_WRITER_ROOT");
    app_text.set_language(QStringLiteral("FR"));
    load_main_datas();
    WorldMessages messages(world, writer->answer, true);
    // The rules of the run act from the user's own step on, as in the test program. A run
    // whose rules cannot be set would write unhindered and test nothing: it stops there.
    const QByteArray rules = qgetenv("QUILLORY_WRITER_FAULTS");
    world.opened = [rules, done = false]() mutable {
        if (done)
            return;
        done = true;
        using Configure = int (*)(const char *);
        const auto configure =
            reinterpret_cast<Configure>(dlsym(RTLD_DEFAULT, "faultfs_configure"));
        const char *refused = nullptr;
        if (!configure)
            refused = "the fault layer is not loaded";
        else if (configure(rules.constData()) == 0)
            refused = "a rule of the fault layer was not understood";
        if (!refused)
            return;
        std::fprintf(stderr, "%s: %s\n", refused, rules.constData());
        std::fflush(stderr);
        // In the middle of the action: nothing more of it may run.
        std::_Exit(2);
    };
    if (!writer->opens_first)
        world.opened();
    return writer->act(world) ? 0 : 1;
}
