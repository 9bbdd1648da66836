// The check before an open and the catalog reader on a catalog file and its display file. The
// input is the catalog, then, after the first zero byte, the display file (none without a zero
// byte).

#include "fuzzworld.h"

#include "document/catalogfilecheck.h"
#include "document/catalogload.h"

#include "foundation/catalogsidefiles.h"

#include <QFile>
#include <QStandardItemModel>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzWorld &world = FuzzWorld::get();
    TarveloDatas &datas = world.datas();
    static const QString catalog =
        world.environment().root() + QStringLiteral("/catalogs/Fuzz.xml");
    static const QString display = get_catalog_setting_display_file(catalog);

    const QByteArray input = fuzz_bytes(data, size);
    const int split = input.indexOf('\0');
    FuzzWorld::write(catalog, split < 0 ? input : input.left(split));
    if (split < 0)
        QFile::remove(display);
    else
        FuzzWorld::write(display, input.mid(split + 1));

    // The check an open makes first, with its verdict and its report of what is not kept.
    catalog_file_verdict(catalog);
    std::unique_ptr<QStandardItemModel> model;
    CatalogLoad reader(&datas, catalog, QStringLiteral("Fuzz"));
    QObject::connect(&reader, &ConvertTemplate::loading_completed,
                     [&model](QStandardItemModel *read, const QStringList &, const QStringList &,
                              const QString &) {
                         read->setParent(nullptr);
                         model.reset(read);
                     });
    reader.run();
    FuzzWorld::settle();
    return 0;
}
