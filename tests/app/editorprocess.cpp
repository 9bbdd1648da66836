/*
 * Starts the real editor as a child process whose temporary folder, runtime folder and language
 * come from the test, and gathers what it prints. The output is kept in one growing text, so that
 * a wait or a check can look again at what an earlier one has read. At destruction the process
 * ends first; its segment and semaphore are then taken down through the same temporary folder.
 */
#include "editorprocess.h"

#include "support/testenvironment.h"

#include "foundation/maindatas.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QSharedMemory>
#include <QSystemSemaphore>

void drop_guard_leftovers(const QString &temporary_folder)
{
    // TMPDIR decides which key files the two objects below stand for, so it is switched only while
    // they live. A null value means it was not set before, which is not the same as empty.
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

EditorProcess::EditorProcess(TestEnvironment &environment, const QStringList &arguments)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    variables.insert("QUILLORY_SCRIPTED_ANSWERS", "1");
    m_temporary_folder = environment.make_folder("tmp");
    variables.insert("TMPDIR", m_temporary_folder);
    // Qt's runtime folder elsewhere, so that the guard's key file is the first file the editor
    // makes in its temporary folder.
    const QString runtime = environment.make_folder("runtime");
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    variables.insert("XDG_RUNTIME_DIR", runtime);
    variables.insert("LC_ALL", "fr_FR.UTF-8");
    program.setProcessEnvironment(variables);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QUILLORY_EXECUTABLE, arguments);
}

EditorProcess::~EditorProcess()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        // While the editor is still attached, a detach from here would not remove the segment.
        program.waitForFinished();
    }
    drop_guard_leftovers(m_temporary_folder);
}

bool EditorProcess::wait_for_output(const QString &text, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The output is read before the state is looked at, so a text written just before the end
    // still counts. Short waits let the loop notice the time limit.
    while (!output().contains(text)) {
        if (program.state() == QProcess::NotRunning || timer.elapsed() > milliseconds)
            return false;
        program.waitForReadyRead(200);
    }
    return true;
}

bool EditorProcess::wait_for_end(int milliseconds)
{
    if (program.waitForFinished(milliseconds))
        return true;
    program.kill();
    program.waitForFinished();
    return false;
}

QString EditorProcess::output()
{
    // readAll takes the bytes out of the process, so they are added to those already read.
    m_output += QString::fromUtf8(program.readAll());
    return m_output;
}
