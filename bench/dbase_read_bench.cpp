// Reading a dBase table through our layer against bare shapelib calls, in the same run. The
// table (100,000 records of 12 fields: 8 texts with accented windows-1252 letters, 2 whole and
// 2 decimal numbers, one record in fifty deleted) is generated once with shapelib. Both reads
// visit every field of every record that is not deleted: shapelib with its natural calls
// (strings, integers, doubles), ours with DbfTable::value(), which also decodes the code page
// and gives QString and number values.

#include "conversion/dbftable.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <shapefil.h>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

constexpr int record_count = 100000;
constexpr int text_fields = 8;
constexpr int field_count = 12;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QByteArray table_path()
{
    static const QByteArray path = [] {
        const QByteArray file = QFile::encodeName(folder().filePath(QStringLiteral("BIG.DBF")));
        DBFHandle handle = DBFCreateEx(file.constData(), "LDID/87");
        for (int field = 0; field < text_fields; ++field)
            DBFAddNativeFieldType(
                handle, QByteArray("TEXT" + QByteArray::number(field)).constData(), 'C', 40, 0);
        DBFAddNativeFieldType(handle, "COUNT", 'N', 8, 0);
        DBFAddNativeFieldType(handle, "SORT", 'N', 6, 0);
        DBFAddNativeFieldType(handle, "PRICE", 'N', 12, 2);
        DBFAddNativeFieldType(handle, "WEIGHT", 'N', 10, 3);
        for (int record = 0; record < record_count; ++record) {
            for (int field = 0; field < text_fields; ++field) {
                char text[48];
                std::snprintf(text, sizeof text, "B\xE9ton arm\xE9 %d-%d", record, field);
                DBFWriteStringAttribute(handle, record, field, text);
            }
            DBFWriteIntegerAttribute(handle, record, 8, record);
            DBFWriteIntegerAttribute(handle, record, 9, record % 1000);
            DBFWriteDoubleAttribute(handle, record, 10, record * 0.25);
            DBFWriteDoubleAttribute(handle, record, 11, record * 0.125);
            if (record % 50 == 7)
                DBFMarkRecordDeleted(handle, record, 1);
        }
        DBFClose(handle);
        return file;
    }();
    return path;
}

void bare_shapelib(benchmark::State &state)
{
    const QByteArray path = table_path();
    for (auto _ : state) {
        DBFHandle handle = DBFOpen(path.constData(), "rb");
        size_t characters = 0;
        double sum = 0;
        const int records = DBFGetRecordCount(handle);
        for (int record = 0; record < records; ++record) {
            if (DBFIsRecordDeleted(handle, record))
                continue;
            for (int field = 0; field < text_fields; ++field) {
                const char *text = DBFReadStringAttribute(handle, record, field);
                characters += std::strlen(text);
            }
            sum += DBFReadIntegerAttribute(handle, record, 8);
            sum += DBFReadIntegerAttribute(handle, record, 9);
            sum += DBFReadDoubleAttribute(handle, record, 10);
            sum += DBFReadDoubleAttribute(handle, record, 11);
        }
        DBFClose(handle);
        benchmark::DoNotOptimize(characters);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * record_count);
}

void our_layer(benchmark::State &state)
{
    const QString path = QFile::decodeName(table_path());
    for (auto _ : state) {
        DbfTable table;
        table.open(path);
        qsizetype characters = 0;
        double sum = 0;
        const int records = table.record_count();
        for (int record = 0; record < records; ++record) {
            if (!table.read_record(record) || table.is_deleted())
                continue;
            for (int field = 0; field < text_fields; ++field)
                characters += table.value(field).toString().size();
            for (int field = text_fields; field < field_count; ++field)
                sum += table.value(field).toDouble();
        }
        benchmark::DoNotOptimize(characters);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * record_count);
}

BENCHMARK(bare_shapelib)->Unit(benchmark::kMillisecond);
BENCHMARK(our_layer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // shapelib reads numbers with atof: keep the C convention for its decimal point.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
