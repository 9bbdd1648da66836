#pragma once

#include "support/testenvironment.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class TarveloDatas;

// What every fuzz target stands on: an application on the offscreen platform, a throw-away
// copy of the sample host made the installed host, and the host data of its version 2025
// loaded once. The log's console lines are silenced (they would cost more than the reading
// itself) unless QUILLORY_FUZZ_LOG is set.
class FuzzWorld
{
public:
    static FuzzWorld &get();

    TestEnvironment &environment() { return *m_environment; }
    // The sample host's copy (native path, no trailing separator).
    QString sample() const { return m_sample; }
    // The version folder "ProgramData/Veldramont/Tarvelo/2025/" of the sample's drive C:.
    QString version_folder() const;
    // The host data, built and loaded on first use.
    TarveloDatas &datas();

    // Delivers what was posted for later, as the program's event loop would: the release of a
    // reading's scratch and the deletions put off. Without it, each run's leftovers pile up
    // until the process runs out of memory.
    static void settle();

    // Writes a file, creating its folder; false when it cannot be written.
    static bool write(const QString &path, const QByteArray &content);
    static QByteArray read(const QString &path);

private:
    FuzzWorld();

    TestEnvironment *m_environment = nullptr;
    TarveloDatas *m_datas = nullptr;
    QString m_sample;
};

inline QByteArray fuzz_bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
}
