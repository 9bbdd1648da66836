// Runs one writer of the table in a process of its own, so that the table test can kill it at
// a chosen file operation:  fault_writer <writer name>, in the world named by the variables the
// test gives it (QUILLORY_WRITER_ROOT beside HOME, QUILLORY_REGISTRY and USERPROFILE). Prints
// what the user was told; exits 0 when the action succeeded, 1 when it failed, 2 when there is
// no such writer.
#include "writercase.h"

#include "foundation/apptext.h"
#include "foundation/maindatas.h"

#include <QApplication>

#include <cstdio>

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
    return writer->act(world) ? 0 : 1;
}
