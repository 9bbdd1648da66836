// The XML database readers on any bytes. The first byte chooses the reader (its value modulo
// the number of readers); the rest is the file.

#include "fuzzreader.h"
#include "fuzzworld.h"

#include "conversion/convertextern.h"
#include "conversion/convertfavorite.h"
#include "conversion/convertpendrixxml.h"
#include "conversion/convertteamsystemxml.h"
#include "conversion/convertxpwe.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    TarveloDatas *datas = &FuzzWorld::get().datas();
    static const QString xml = fuzz_input_path(QStringLiteral("Fuzz.xml"));
    // The favourite reader names its folder after the extension.
    static const QString favorite = fuzz_input_path(QStringLiteral("Fuzz.wafanfx"));
    static const QString xpwe = fuzz_input_path(QStringLiteral("Fuzz.xpwe"));
    const int choice = data[0] % 5;
    const QString &path = choice == 3 ? favorite : choice == 4 ? xpwe : xml;
    FuzzWorld::write(path, fuzz_bytes(data + 1, size - 1));

    const QString title = QStringLiteral("Fuzz");
    std::unique_ptr<ConvertTemplate> reader;
    switch (choice) {
    case 0:
        reader = std::make_unique<ConvertPendrixXml>(datas, path, title);
        break;
    case 1:
        reader = std::make_unique<ConvertTeamSystemXml>(datas, path, title);
        break;
    case 2:
        reader = std::make_unique<ConvertExtern>(datas, path, title);
        break;
    case 3:
        reader = std::make_unique<ConvertFavorite>(datas, path, title);
        break;
    default:
        reader = std::make_unique<ConvertXpwe>(datas, path, title);
        break;
    }
    fuzz_run_reader(*reader);
    return 0;
}
