// The host definition loaders, each on a damaged copy of its sample file. The first byte picks
// the file (and so the loader), the rest of the input replaces the file's content; the file is
// put back afterwards so that each input stands alone.

#include "fuzzworld.h"

#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include <functional>
#include <iterator>

namespace {

// Pairs one file with the loading calls to run once its content has been replaced. Several files
// share a loader, so each can be damaged while its companions stay intact.
struct Definition
{
    const char *file; // below the sample's version folder
    std::function<void(TarveloDatas &)> load;
};

// Inputs select a row by position, so inserting, removing or reordering rows changes what saved
// inputs exercise. Even appending does, through the modulo: with these 16 rows byte 18 picks index
// 2, with 17 it would pick index 1.
const Definition definitions[] = {
    {"Etc/Xml/AttributeDefinitionCollection_Tarvelo_fr.xml",
     [](TarveloDatas &datas) { datas.tarvelo_attributes_loading(); }},
    {"Data/Std/Xml/AttributeDefinitionCollection_Bureau.xml",
     [](TarveloDatas &datas) { datas.tarvelo_attributes_loading(); }},
    {"Data/Std/Asw/attrib_300.asw",
     [](TarveloDatas &datas) {
         // This row runs two loaders, the asw one first, so the attributes are loaded again after
         // the damaged file has been read.
         datas.tarvelo_asw_all_loading();
         datas.tarvelo_attributes_loading();
     }},
    {"Etc/layerbas.dat", [](TarveloDatas &datas) { datas.tarvelo_layer_loading(); }},
    {"Data/Std/layerdef.dat", [](TarveloDatas &datas) { datas.tarvelo_layer_loading(); }},
    {"Etc/linethick.def", [](TarveloDatas &datas) { datas.tarvelo_pen_loading(); }},
    {"Etc/linetype.dat", [](TarveloDatas &datas) { datas.tarvelo_line_loading(); }},
    {"Etc/zt000.fra", [](TarveloDatas &datas) { datas.tarvelo_pattern_loading(); }},
    {"Etc/zt001.000", [](TarveloDatas &datas) { datas.tarvelo_pattern_loading(); }},
    {"Etc/zts000.fra", [](TarveloDatas &datas) { datas.tarvelo_haching_loading(); }},
    {"Etc/zts001.000", [](TarveloDatas &datas) { datas.tarvelo_haching_loading(); }},
    {"Etc/facestyle_fra.fra", [](TarveloDatas &datas) { datas.tarvelo_style_loading(); }},
    {"Etc/Xml/AttrSet/AttributeSetCollection_Pset_WallCommon.xml",
     [](TarveloDatas &datas) { datas.tarvelo_18358_loading(); }},
    {"Data/Std/objekt.000", [](TarveloDatas &datas) { datas.tarvelo_obj_names_loading(); }},
    {"Data/Std/Scripts/functions.py",
     [](TarveloDatas &datas) {
         // Both script rows rebuild the completion pattern after loading, so that step also runs
         // on whatever functions the damaged script produced.
         datas.formulas->tarvelo_python_functions_loading(datas.tarvelo_paths);
         datas.formulas->autocompletion_pattern_creation();
     }},
    {"Data/Std/vbs/quantites.vbs",
     [](TarveloDatas &datas) {
         datas.formulas->tarvelo_vbs_functions_loading(datas.tarvelo_paths);
         datas.formulas->autocompletion_pattern_creation();
     }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An empty input has no selector byte, and size - 1 below would wrap around to a huge length.
    if (size == 0)
        return 0;
    FuzzWorld &world = FuzzWorld::get();
    TarveloDatas &datas = world.datas();
    // The entry is held by reference, which is sound because the table lives for the whole
    // process. Byte 35 gives 35 % 16 = 3, the layerbas.dat row.
    const Definition &definition = definitions[data[0] % std::size(definitions)];
    const QString path = world.version_folder() + QString::fromLatin1(definition.file);
    // Each file's content is read once, before its first overwrite, and kept for the rest of the
    // process. Reading it after the write below would save the damaged bytes as the original.
    static QHash<QString, QByteArray> originals;
    if (!originals.contains(path))
        originals.insert(path, FuzzWorld::read(path));

    // A one-byte input leaves nothing after the selector, so the loader meets an empty file.
    FuzzWorld::write(path, fuzz_bytes(data + 1, size - 1));
    // The loader works on the same host data for every input, so it runs over tables that are
    // already filled, not on a fresh object.
    definition.load(datas);
    FuzzWorld::write(path, originals.value(path));
    return 0;
}
