#include "openedfiles.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs inside a QApplication on the offscreen platform, so widget tests need
// no display, and with a stand-in for the desktop's opener, so that no test opens a file in a
// program of the computer.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's write journal of a test that lays out no home of its own: not the user's.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    const OpenedFiles desktop;
    return RUN_ALL_TESTS();
}
