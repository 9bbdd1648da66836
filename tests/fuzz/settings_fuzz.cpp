// The settings store on any group file: a map group, a list group and a save over it. A file
// that does not parse reads as the defaults and is kept until a save backs it up.

#include "fuzzworld.h"

#include "foundation/jsontools.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzWorld::get();
    const QByteArray input = fuzz_bytes(data, size);
    (void)json_parse(input);
    for (const QString &group : {structure_setting_file, cat_list_file}) {
        const QString path = settings_file_path(group);
        FuzzWorld::write(path, input);
        (void)settings_read(group);
        (void)settings_get(group, QStringLiteral("height"));
        (void)settings_list(group);
    }
    (void)settings_save_value(structure_setting_file, QStringLiteral("width"), 1000);
    (void)settings_list(cat_list_file, QStringLiteral("C:\\Catalogues\\Fuzz.xml"));
    // The backups of every run would pile up.
    QDir(app_settings_path + QStringLiteral("Backup")).removeRecursively();
    return 0;
}
