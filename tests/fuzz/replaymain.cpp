// Runs a fuzz target over files instead of under libFuzzer: every file named, and every file
// of every folder named (in name order), once. A fault ends the run through the sanitizers;
// the exit status is 0 when every input was read, 1 when an argument names nothing.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// Under the sanitizers, every input is held to the memory bound of the fuzz runs
// (scripts/fuzz): one allocation past it fails the replay instead of taking the machine's
// memory. ASAN_OPTIONS, when it names the option, still decides.
extern "C" const char *__asan_default_options()
{
    return "max_allocation_size_mb=2048";
}

int main(int argc, char *argv[])
{
    QStringList files;
    bool missing = false;
    for (int index = 1; index < argc; ++index) {
        const QString path = QFile::decodeName(argv[index]);
        const QFileInfo info(path);
        if (info.isFile()) {
            files.append(path);
        } else if (info.isDir()) {
            QStringList found;
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found.append(it.next());
            found.sort();
            files += found;
        } else {
            std::fprintf(stderr, "no such file or folder: %s\n", argv[index]);
            missing = true;
        }
    }
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "unreadable: %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray content = file.readAll();
        std::fprintf(stderr, "replaying %s (%d bytes)\n", qPrintable(path), int(content.size()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(content.constData()),
                               static_cast<std::size_t>(content.size()));
    }
    std::fprintf(stderr, "%d inputs replayed\n", int(files.size()));
    return missing || files.isEmpty() ? 1 : 0;
}
