// The dBase layer and the Zorv readers on any bytes. The first byte chooses the reader (0: the
// Zorv materials, 1: the Zorv components, 2: the bare table walked record by record, modulo 3)
// and, from 3 to 5 (modulo 6), that the rest is a memo file rather than prices; the next two
// give the main table's length n (little endian); the next n bytes are the main table
// vwfuzz.dbf, the rest its price table prfuzz.dbf or its memo file (vwfuzz.dbt and .fpt), none
// when empty.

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
    static const QString memo = fuzz_input_path(QStringLiteral("vwfuzz.dbt"));
    static const QString foxpro_memo = fuzz_input_path(QStringLiteral("vwfuzz.fpt"));
    const QByteArray rest = input.mid(length);
    const bool memo_rest = data[0] % 6 >= 3;
    for (const QString &path : {price_table, memo, foxpro_memo})
        QFile::remove(path);
    if (!rest.isEmpty() && memo_rest) {
        FuzzWorld::write(memo, rest);
        FuzzWorld::write(foxpro_memo, rest);
    } else if (!rest.isEmpty()) {
        FuzzWorld::write(price_table, rest);
    }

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
