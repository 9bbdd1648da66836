// The registry stand-in on any file: the reads of the host's install keys, the version search
// of the host data and the drive table. A damaged file must stay as it is.

#include "fuzzworld.h"

#include "host/tarvelodatas.h"

#include "foundation/registrytools.h"

#include "platform/hostpath.h"
#include "platform/registrystore.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzWorld &world = FuzzWorld::get();
    static const QString path = world.environment().root() + QStringLiteral("/fuzz-registry.json");
    world.environment().set_variable("QUILLORY_REGISTRY", path);
    const QByteArray input = fuzz_bytes(data, size);
    FuzzWorld::write(path, input);

    const RegistryTools root(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\VELDRAMONT"));
    (void)root.get_keys(false);
    (void)root.get_keys(true);
    (void)RegistryTools(HKEY_LOCAL_MACHINE,
                        QStringLiteral("SOFTWARE\\VELDRAMONT\\Tarvelo\\2025.0\\InstallRoot"),
                        QStringLiteral("ProgramPath"), REG_SZ)
        .get_key_value(QString());
    (void)RegistryStore::drives();
    (void)HostPath::to_native(QStringLiteral("C:\\ProgramData\\Veldramont"));
    {
        const TarveloDatas versions(true);
        (void)versions.versions_list;
    }
    // A write goes through only on a sound file; a damaged one is never rewritten.
    QString error;
    const bool written = RegistryStore::set_value(
        QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("Software\\Fuzz"), QStringLiteral("n"),
        1, RegistryStore::RegDword, true, &error);
    if (!written && FuzzWorld::read(path) != input)
        std::abort();
    return 0;
}
