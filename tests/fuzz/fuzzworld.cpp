/*
 * Builds one process-wide world on first use: the Qt application, then the environment with its
 * sample, then the language. The host data comes later, on the first call to datas(), and is
 * shared by every caller after that. The static helpers flush Qt's posted events and replace or
 * read whole files.
 */
#include "fuzzworld.h"

#include "host/tarvelodatas.h"

#include "foundation/apptext.h"

#include "support/testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

FuzzWorld &FuzzWorld::get()
{
    static FuzzWorld *world = new FuzzWorld; // lives as long as the process
    return *world;
}

FuzzWorld::FuzzWorld()
{
    // The platform is read when QApplication is constructed, so it has to be set before then; a
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QUILLORY_FUZZ_LOG")) {
        const int null_device = ::open("/dev/null", O_WRONLY);
        if (null_device >= 0) {
            ::dup2(null_device, STDOUT_FILENO);
            ::close(null_device);
        }
    }
    // QApplication keeps a reference to argc and uses argv for its whole life, so these are static
    // rather than locals.
    static int argc = 1;
    static char name[] = "quillory_fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);

    // The world lives until the process ends; its folder goes with it.
    m_environment = new TestEnvironment;
    // The exit handler's lambda captures nothing, so it needs a static. Being initialised before
    // atexit is called, the string is destroyed only after the handler has run.
    static const QString root = m_environment->root();
    std::atexit([] { QDir(root).removeRecursively(); });
    m_sample = m_environment->install_sample();
    m_environment->load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    app_text.translate();
}

QString FuzzWorld::version_folder() const
{
    return m_sample + QStringLiteral("/C/ProgramData/Veldramont/Tarvelo/2025/");
}

TarveloDatas &FuzzWorld::datas()
{
    if (!m_datas) {
        m_datas = new TarveloDatas(true);
        m_datas->version_tarvelo_current = QStringLiteral("2025");
        // The user paths are taken from tarvelo_paths only when the paths loaded;
        // tarvelo_loading() runs either way.
        if (m_datas->load_all_paths()) {
            m_datas->catalog_user_path = m_datas->tarvelo_paths->std_path;
            m_datas->user_attributes_xml_path = m_datas->tarvelo_paths->std_xml_path;
        }
        m_datas->tarvelo_loading();
    }
    return *m_datas;
}

void FuzzWorld::settle()
{
    QCoreApplication::sendPostedEvents();
    // Deferred deletions need their own call: outside an event loop, the general call above does
    // not deliver them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool FuzzWorld::write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write also counts as failure, not just a file that will not open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

QByteArray FuzzWorld::read(const QString &path)
{
    // An unreadable file and an empty one both give an empty array, so callers cannot tell them
    // apart.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
