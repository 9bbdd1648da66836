#include "openedfiles.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The modifier keys held are the application's, taken from the last key event. QTest releases a
// modifier key with the modifier still in the event, as X11 does, so that after a key click
// with Ctrl or Shift the application takes it as held until its next key event, which may come
// in another test: each test starts with none held, as a keyboard at rest.
class ModifiersReleased : public ::testing::EmptyTestEventListener
{
    // Takes the key release: nothing else sees it.
    class Receiver : public QWidget
    {
    protected:
        void keyReleaseEvent(QKeyEvent *event) override { event->accept(); }
    };

    void OnTestStart(const ::testing::TestInfo &) override
    {
        if (QGuiApplication::keyboardModifiers() == Qt::NoModifier)
            return;
        Receiver receiver;
        QTest::keyRelease(&receiver, Qt::Key_Shift, Qt::NoModifier);
    }
};

} // namespace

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModifiersReleased);
    return RUN_ALL_TESTS();
}
