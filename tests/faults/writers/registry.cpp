// The registry stand-in of the platform layer: one file that holds the keys and values the
// host and the program read from the Windows registry.
#include "../writercase.h"

#include "foundation/registrytools.h"
#include "support/testenvironment.h"

namespace {

WriterCase registry_value()
{
    WriterCase writer;
    writer.name = QStringLiteral("registry value");
    writer.arrange = [](WriterWorld &world) { world.environment->install_sample(); };
    writer.act = [](WriterWorld &) {
        const RegistryTools value(HKEY_CURRENT_USER,
                                  QStringLiteral("Software\\Veldramont\\Quillory"),
                                  QStringLiteral("language"), REG_SZ);
        return value.create_key(QStringLiteral("FR"));
    };
    writer.targets = QStringList{QStringLiteral("sample/registry.json")};
    // No command of the program writes the registry: the routine answers its caller, which
    // logs the failure.
    writer.told = false;
    return writer;
}

const bool registered = register_writer(registry_value());

} // namespace
