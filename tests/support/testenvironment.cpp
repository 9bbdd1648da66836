/*
 * Points a test's environment variables at a temporary folder and puts the former values back at
 * the end. Changes made through set_variable() and unset_variable() first pass through remember(),
 * which keeps what the destructor needs. Files and folders are made by paths relative to root().
 */
#include "testenvironment.h"

#include "foundation/maindatas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TestEnvironment::TestEnvironment()
{
    make_folder(QStringLiteral("home"));
    set_variable("HOME", home());
    set_variable("XDG_CONFIG_HOME", root() + QStringLiteral("/home/.config"));
    set_variable("XDG_DATA_HOME", root() + QStringLiteral("/home/.local/share"));
    set_variable("XDG_STATE_HOME", root() + QStringLiteral("/home/.local/state"));
    unset_variable("USERPROFILE");
    set_variable("QUILLORY_REGISTRY", registry_file());
    write_registry(nlohmann::ordered_json::object());
}

TestEnvironment::~TestEnvironment()
{
    for (auto it = m_was_set.constBegin(); it != m_was_set.constEnd(); ++it) {
        // A variable that was not set is removed again, not left as an empty string, which
        // programs may treat differently.
        if (it.value())
            qputenv(it.key().constData(), m_saved.value(it.key()));
        else
            qunsetenv(it.key().constData());
    }
}

QString TestEnvironment::root() const
{
    return m_dir.path();
}

QString TestEnvironment::home() const
{
    return root() + QStringLiteral("/home");
}

QString TestEnvironment::registry_file() const
{
    return root() + QStringLiteral("/registry.json");
}

QString TestEnvironment::make_folder(const QString &relative)
{
    const QString path = QDir(root()).absoluteFilePath(relative);
    QDir().mkpath(path);
    return path;
}

QString TestEnvironment::write_file(const QString &relative, const QByteArray &content)
{
    const QString path = QDir(root()).absoluteFilePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

QString TestEnvironment::copy_folder(const QString &source, const QString &relative)
{
    const QString target = make_folder(relative);
    // Hidden is asked for because the iterator otherwise leaves out names that start with a dot.
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keeps the part below the source: for /a/s and /a/s/x/y it is /x/y, added to the target.
        // The source therefore has to come without a trailing separator.
        const QString copy = target + path.mid(source.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(copy);
        else
            QFile::copy(path, copy);
    }
    return target;
}

QString TestEnvironment::install_sample()
{
    const QString sample = copy_folder(QStringLiteral(QUILLORY_SAMPLE), QStringLiteral("sample"));
    // From here the variable names the copy's registry, while registry_file() and write_registry()
    // still use the one directly in root().
    set_variable("QUILLORY_REGISTRY", sample + QStringLiteral("/registry.json"));
    set_variable("USERPROFILE", QStringLiteral("C:\\Users\\demo"));
    return sample;
}

void TestEnvironment::write_registry(const nlohmann::ordered_json &document)
{
    const std::string text = document.dump(2);
    write_file(QStringLiteral("registry.json"), QByteArray::fromStdString(text));
}

QString TestEnvironment::make_host_documents()
{
    make_folder(QStringLiteral("home/Documents/Veldramont/Tarvelo"));
    return home() + QStringLiteral("/Documents/");
}

void TestEnvironment::remember(const char *name)
{
    const QByteArray key(name);
    // Only the first change is remembered: QUILLORY_REGISTRY is set by the constructor and again
    // by install_sample(), and the value from before the constructor must be the one restored.
    if (m_was_set.contains(key))
        return;
    m_was_set.insert(key, qEnvironmentVariableIsSet(name));
    m_saved.insert(key, qgetenv(name));
}

void TestEnvironment::set_variable(const char *name, const QString &value)
{
    remember(name);
    qputenv(name, value.toLocal8Bit());
}

void TestEnvironment::unset_variable(const char *name)
{
    remember(name);
    qunsetenv(name);
}

void TestEnvironment::load_main_datas()
{
    ::load_main_datas();
}
