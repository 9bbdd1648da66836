// The dBase layer and the Zorv readers on any bytes. The first byte chooses the reader (0: the
// Zorv materials, 1: the Zorv components, 2: the bare table walked record by record, modulo 3);
// the next two give the main table's length n (little endian); the next n bytes are the main
// table vwfuzz.dbf, the rest its price table prfuzz.dbf (none when empty).

#include "fuzzreader.h"
#include "fuzzworld.h"

#include "conversion/convertzorvcomposants.h"
#include "conversion/convertzorvmaterial.h"
#include "conversion/dbftable.h"

#include <QFile>

namespace {

void walk(const QString &path, DbfTable::Decoding decoding)
{
    DbfTable table;
    if (!table.open(path, decoding))
        return;
    const int fields = table.fields().size();
    for (int record = 0; record < table.record_count(); ++record) {
        // As the readers do: a header may claim far more records than the file holds.
        if (!table.read_record(record))
            break;
        (void)table.is_deleted();
        for (int field = 0; field < fields; ++field) {
            (void)table.value(field);
            (void)table.text(field);
        }
    }
    (void)table.field_index(QStringLiteral("VWTYP"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    TarveloDatas *datas = &FuzzWorld::get().datas();
    static const QString main_table = fuzz_input_path(QStringLiteral("vwfuzz.dbf"));
    static const QString price_table = fuzz_input_path(QStringLiteral("prfuzz.dbf"));
    const QByteArray input = fuzz_bytes(data + 3, size - 3);
    const int length = data[1] | (data[2] << 8);
    FuzzWorld::write(main_table, input.left(length));
    const QByteArray prices = input.mid(length);
    if (prices.isEmpty())
        QFile::remove(price_table);
    else
        FuzzWorld::write(price_table, prices);

    const QString title = QStringLiteral("Fuzz");
    switch (data[0] % 3) {
    case 0: {
        ConvertZorvMaterial reader(datas, main_table, title);
        fuzz_run_reader(reader);
        break;
    }
    case 1: {
        ConvertZorvComposants reader(datas, main_table, title);
        fuzz_run_reader(reader);
        break;
    }
    default:
        walk(main_table, DbfTable::Decoding::lenient);
        walk(main_table, DbfTable::Decoding::strict);
        break;
    }
    return 0;
}
