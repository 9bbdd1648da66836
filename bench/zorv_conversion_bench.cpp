// Converting a Zorv article database into a catalog model against the bare dBase read of the
// same files, in the same run. The database (100,000 records: a root, 1,000 folders of 99
// positions each, every position with unit, long text, trade, formula block and a price in
// the price table) is generated once with shapelib; the reader runs against the sample host's
// definitions in the tests' throw-away environment. The bare read visits every field of every
// record of both tables through shapelib. A third figure builds a tree of the converted one's
// shape and texts straight from its cells, without database or row factory: the floor that
// any reader into this tree model stands on.

#include "conversion/convertzorvmaterial.h"

#include "host/tarvelodatas.h"

#include "tree/attribute.h"
#include "tree/catalogmodel.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/link.h"
#include "tree/material.h"

#include "foundation/apptext.h"

#include "support/sampledatas.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <shapefil.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int folder_count = 1000;
constexpr int positions_per_folder = 99;

struct BenchHost
{
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    QByteArray main_table;
    QByteArray price_table;
};

BenchHost &host()
{
    static BenchHost bench;
    return bench;
}

void write_tables(const QByteArray &main_table, const QByteArray &price_table)
{
    DBFHandle main = DBFCreateEx(main_table.constData(), "LDID/87");
    const struct
    {
        const char *name;
        char type;
        int width;
    } fields[] = {{"VWTYP", 'C', 1},  {"VWCID", 'C', 12}, {"VWPID", 'C', 12},  {"VWSRT", 'N', 8},
                  {"VWPNR", 'C', 20}, {"VWCTX", 'C', 20}, {"VWKTX", 'C', 60},  {"VWLTX", 'C', 120},
                  {"VWGEW", 'C', 20}, {"VWDIM", 'C', 8},  {"VWATR", 'C', 120}, {"VWTPU", 'C', 10}};
    for (const auto &field : fields)
        DBFAddNativeFieldType(main, field.name, field.type, field.width, 0);
    DBFHandle prices = DBFCreateEx(price_table.constData(), "LDID/87");
    DBFAddNativeFieldType(prices, "PRIDPOS", 'C', 12, 0);
    DBFAddNativeFieldType(prices, "PREPB", 'N', 12, 2);

    int record = 0;
    int price = 0;
    const auto text = [&](int field, const QByteArray &value) {
        DBFWriteStringAttribute(main, record, field, value.constData());
    };
    text(0, "X");
    text(1, "ROOT");
    DBFWriteIntegerAttribute(main, record, 3, 0);
    text(6, "Racine");
    ++record;
    for (int folder = 0; folder < folder_count; ++folder) {
        const QByteArray folder_id = "F" + QByteArray::number(folder);
        text(0, "E");
        text(1, folder_id);
        text(2, "");
        DBFWriteIntegerAttribute(main, record, 3, folder);
        text(4, "D" + QByteArray::number(folder));
        text(6, "Ouvrage de ma\xE7onnerie " + QByteArray::number(folder));
        text(7, "");
        ++record;
        for (int position = 0; position < positions_per_folder; ++position) {
            const QByteArray id = folder_id + "P" + QByteArray::number(position);
            text(0, "P");
            text(1, id);
            text(2, folder_id);
            DBFWriteIntegerAttribute(main, record, 3, positions_per_folder - position);
            text(4, "POS-" + QByteArray::number(position));
            text(6, "Brique de terre cuite " + QByteArray::number(position % 20));
            text(7, "Ma\xE7onnerie en briques de terre cuite, joints au mortier " +
                        QByteArray::number(position % 7));
            text(8, "Ma\xE7onnerie");
            text(9, position % 2 ? "m\xB2" : "m3");
            text(10, "CAD.@267@:@220@*" + QByteArray::number(position % 5) + " CAD.@215@:1");
            ++record;
            DBFWriteStringAttribute(prices, price, 0, id.constData());
            DBFWriteDoubleAttribute(prices, price, 1, 10.0 + position % 13);
            ++price;
        }
    }
    DBFClose(main);
    DBFClose(prices);
}

void prepare()
{
    BenchHost &bench = host();
    bench.environment.install_sample();
    bench.environment.load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    app_text.translate();
    bench.datas = sample_std_datas();
    const QString folder = bench.environment.make_folder(QStringLiteral("zorv"));
    bench.main_table = QFile::encodeName(folder + QStringLiteral("/VW1.DBF"));
    bench.price_table = QFile::encodeName(folder + QStringLiteral("/pr1.dbf"));
    write_tables(bench.main_table, bench.price_table);
}

void bare_read(const QByteArray &path, size_t &characters)
{
    DBFHandle handle = DBFOpen(path.constData(), "rb");
    const int records = DBFGetRecordCount(handle);
    const int fields = DBFGetFieldCount(handle);
    for (int record = 0; record < records; ++record) {
        if (DBFIsRecordDeleted(handle, record))
            continue;
        for (int field = 0; field < fields; ++field)
            characters += std::strlen(DBFReadStringAttribute(handle, record, field));
    }
    DBFClose(handle);
}

void BM_BareDbaseRead(benchmark::State &state)
{
    for (auto _ : state) {
        size_t characters = 0;
        bare_read(host().price_table, characters);
        bare_read(host().main_table, characters);
        benchmark::DoNotOptimize(characters);
    }
}

// One conversion of the generated database into a new model.
std::unique_ptr<QStandardItemModel> converted()
{
    std::unique_ptr<QStandardItemModel> model;
    ConvertZorvMaterial reader(host().datas.get(), QFile::decodeName(host().main_table),
                               QStringLiteral("Bench"), true);
    QObject::connect(&reader, &ConvertTemplate::loading_completed,
                     [&model](QStandardItemModel *read) {
                         read->setParent(nullptr);
                         model.reset(read);
                     });
    reader.run();
    return model;
}

void BM_ZorvConversion(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<QStandardItemModel> model = converted();
        state.counters["rows"] = model ? model->rowCount() : 0;
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}

// A new bare cell of the same kind and text, as the readers' row factory makes them.
QStandardItem *bare_cell(const QStandardItem *source)
{
    const CatalogItem *cell = CatalogItem::from(source);
    const QString &text = cell->cell_text();
    switch (cell->kind()) {
    case ItemKind::folder:
        return new Folder(text);
    case ItemKind::material:
        return new Material(text);
    case ItemKind::component:
        return new Component(text);
    case ItemKind::link:
        return new Link(text);
    case ItemKind::attribute:
        return new Attribute(text);
    case ItemKind::info:
        break;
    }
    return new Info(text, cell->kind_code());
}

// A copy of each row under `source`, every cell a new bare one, built under its parent before
// the parent is placed, as the readers do.
void copy_rows(const QStandardItem *source, QStandardItem *destination, qint64 &cells)
{
    for (int row = 0; row < source->rowCount(); ++row) {
        CatalogRow copy;
        for (int column = 0; column < source->columnCount(); ++column)
            copy.append(bare_cell(source->child(row, column)));
        cells += copy.size();
        copy_rows(source->child(row, 0), copy.first(), cells);
        destination->appendRow(copy);
    }
}

void BM_SameTreeFromCells(benchmark::State &state)
{
    const std::unique_ptr<QStandardItemModel> shape = converted();
    qint64 cells = 0;
    for (auto _ : state) {
        auto model = std::make_unique<CatalogModel>();
        cells = 0;
        copy_rows(shape->invisibleRootItem(), model->invisibleRootItem(), cells);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = double(cells);
}

BENCHMARK(BM_BareDbaseRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZorvConversion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameTreeFromCells)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // shapelib reads numbers with atof: keep the C convention for its decimal point.
    std::setlocale(LC_NUMERIC, "C");
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
