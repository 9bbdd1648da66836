// The kind detection and the zip unpacking on any bytes. The first byte chooses the file's
// extension (modulo the table below); the rest is the file. The kind is detected as the
// library does when a file is dropped on it; an archive (.ara, .zip, .xlsx) is also listed,
// read entry by entry and unpacked into a folder emptied after each input.

#include "fuzzreader.h"
#include "fuzzworld.h"

#include "conversion/araunpacking.h"
#include "conversion/bddtypedetection.h"
#include "conversion/ziparchive.h"

#include "foundation/maindatas.h"

#include <QDir>
#include <QFile>

#include <array>

namespace {

constexpr std::array<const char *, 10> extensions = {"ara", "zip", "xlsx", "xml",  "dbf",
                                                     "csv", "KAT", "mxdb", "xpwe", "sgsfnfx"};

void unpack(const QString &path, const QString &folder)
{
    ZipArchive archive;
    if (!archive.open(path))
        return;
    for (const QString &name : archive.entry_names()) {
        (void)ZipArchive::safe_relative_path(name);
        (void)archive.read(name);
    }
    if (archive.is_safe())
        (void)archive.extract_all(folder + QStringLiteral("/zip"));
    archive.close();
    QDir().mkpath(folder + QStringLiteral("/ara"));
    (void)unpack_ara_file(path, folder + QStringLiteral("/ara"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzWorld &world = FuzzWorld::get();
    (void)world.datas();
    const QString extension = QLatin1String(extensions[data[0] % extensions.size()]);
    const QString path = fuzz_input_path(QStringLiteral("Fuzz.") + extension);
    static const QString folder = fuzz_input_path(QStringLiteral("unpacked"));
    FuzzWorld::write(path, fuzz_bytes(data + 1, size - 1));

    // The .ara detection unpacks into the export folder, where an earlier input's unpacking
    // would be reused: start each input afresh.
    QDir(app_export_path + QStringLiteral("/Fuzz")).removeRecursively();
    QDir(app_export_path + QStringLiteral("/Fuzz_bak")).removeRecursively();
    BddTypeDetection detection;
    (void)detection.search_bdd_type(path);

    if (extension == QLatin1String("ara") || extension == QLatin1String("zip") ||
        extension == QLatin1String("xlsx"))
        unpack(path, folder);
    QDir(folder).removeRecursively();
    QFile::remove(path);
    return 0;
}
