// The catalog file's read and write against libxml2's own speed. A catalog of 10,000 materials,
// each with 20 attribute rows and 3 components of 20 attribute rows, plus one link in every
// tenth material, is generated once with the definitions of the sample host; then, in the same
// run: the bare parse of that file (xmlReadFile) and its bare formatted save, our read of the
// file into a new tree (through the row factory) and our write of that tree into the catalog
// and its display file. Each figure comes with the peak resident memory of the process during
// its own run and the heap its result held.

#include "document/catalogload.h"
#include "document/catalogsaver.h"

#include "host/tarvelodatas.h"

#include "tree/attribute.h"
#include "tree/catalogmodel.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/link.h"
#include "tree/material.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"

#include "support/testenvironment.h"

#include "benchmemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int material_count = 10000;
constexpr int materials_per_folder = 100;
constexpr int component_count = 3;
constexpr int link_every = 10;

// The 20 attribute rows of every element, as numbers of the sample host with values in the
// form the tree holds them (the index cell of a choice list first).
struct BenchAttribute
{
    const char *number;
    const char *value;
    const char *index;
};

const BenchAttribute bench_attributes[] = {
    {"110", "95", "-1"},
    {"120", "m²", "1"},
    {"202", "m²", "1"},
    {"209", "Maçonnerie", "3"},
    {"118", "3", "-1"},
    {"111", "", "-1"},
    {"252", "5", "5"},
    {"336", "", "-1"},
    {"141", "STANDARD", "0"},
    {"349", "0", "-1"},
    {"346", "0.35", "3"},
    {"345", "01", "1"},
    {"347", "7", "7"},
    {"220", "2.50", "-1"},
    {"221", "0.20", "-1"},
    {"267", "@220@*@221@", "-1"},
    {"335", "Brique rouge", "-1"},
    {"300", "Enduit taloché", "-1"},
    {"506", "12.50", "-1"},
    {"310", "Maçonnerie en briques de terre cuite, joints au mortier bâtard, %1", "-1"},
};

void add_attributes(CatalogItem *element, int seed)
{
    element->appendRow({new Attribute(QStringLiteral("Description %1").arg(seed)),
                        new Info(QStringLiteral("-1")), new Info(QStringLiteral("207"))});
    for (const BenchAttribute &attribute : bench_attributes) {
        const QString value = QString::fromUtf8(attribute.value);
        element->appendRow(
            {new Attribute(value.contains(QLatin1String("%1")) ? value.arg(seed) : value),
             new Info(QString::fromLatin1(attribute.index)),
             new Info(QString::fromLatin1(attribute.number))});
    }
}

CatalogRow element_row(CatalogItem *element)
{
    return {element, new Info(QString(), element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

std::unique_ptr<CatalogModel> build_catalog()
{
    auto model = std::make_unique<CatalogModel>();
    CatalogItem *folder = nullptr;
    for (int material = 0; material < material_count; ++material) {
        if (material % materials_per_folder == 0) {
            const CatalogRow row = element_row(
                new Folder(QStringLiteral("Dossier %1").arg(material / materials_per_folder)));
            model->appendRow(row);
            folder = CatalogItem::from(row.first());
        }
        const CatalogRow row =
            element_row(new Material(QStringLiteral("Ouvrage %1").arg(material)));
        CatalogItem *element = CatalogItem::from(row.first());
        add_attributes(element, material);
        for (int component = 0; component < component_count; ++component) {
            const CatalogRow component_row =
                element_row(new Component(QStringLiteral("Composant %1").arg(component)));
            add_attributes(CatalogItem::from(component_row.first()), material);
            element->appendRow(component_row);
        }
        if (material % link_every == 0)
            element->appendRow(
                element_row(new Link(QStringLiteral("Ouvrage %1").arg(material + 1))));
        folder->appendRow(row);
    }
    return model;
}

// The sample host installed in a folder of its own, with the definitions of its version 2025.
struct BenchHost
{
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    QString catalog;
    // The tree of one reading of the catalog, written by the write benchmark (read when that
    // one starts, so that the read benchmark runs without it).
    std::unique_ptr<CatalogModel> model;
};

BenchHost &host()
{
    static BenchHost bench;
    return bench;
}

std::unique_ptr<CatalogModel> read_catalog(const QString &path)
{
    std::unique_ptr<CatalogModel> model;
    CatalogLoad reader(host().datas.get(), path, QStringLiteral("Bench"));
    QObject::connect(&reader, &ConvertTemplate::loading_completed,
                     [&model](QStandardItemModel *read, const QStringList &, const QStringList &,
                              const QString &) {
                         read->setParent(nullptr);
                         model.reset(static_cast<CatalogModel *>(read));
                     });
    reader.run();
    return model;
}

void prepare()
{
    BenchHost &bench = host();
    const QString root = bench.environment.root();
    bench.environment.install_sample();
    bench.environment.load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    app_text.translate();

    bench.datas = std::make_unique<TarveloDatas>(true);
    bench.datas->version_tarvelo_current = QStringLiteral("2025");
    if (bench.datas->load_all_paths()) {
        bench.datas->catalog_user_path = bench.datas->tarvelo_paths->std_path;
        bench.datas->user_attributes_xml_path = bench.datas->tarvelo_paths->std_xml_path;
    }
    bench.datas->tarvelo_loading();

    QDir().mkpath(root + QStringLiteral("/catalogs/QLY_settings"));
    bench.catalog = root + QStringLiteral("/catalogs/Bench.xml");
    {
        const std::unique_ptr<CatalogModel> built = build_catalog();
        CatalogSaver(built.get(), {}, {}, bench.datas.get(), bench.catalog,
                     root + QStringLiteral("/catalogs/QLY_settings/Bench_display.ini"));
    }
}

void report(benchmark::State &state, double held_mib)
{
    state.counters["peak_MiB"] = peak_resident_mib();
    state.counters["held_MiB"] = held_mib;
    state.counters["file_MiB"] = double(QFile(host().catalog).size()) / (1024.0 * 1024.0);
}

// Times `make` on each iteration and reports the heap its result held. Freeing the result is
// no part of the figure: the tree view keeps the tree it is given, and a bare parse is
// measured alike.
template <typename Make> void measure_holding(benchmark::State &state, const Make &make)
{
    reset_peak();
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heap_in_use_mib();
        state.ResumeTiming();
        auto result = make();
        state.PauseTiming();
        held = heap_in_use_mib() - before;
        result.reset();
        state.ResumeTiming();
    }
    report(state, held);
}

void BM_BareParse(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(host().catalog);
    measure_holding(state, [&path] {
        return std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)>(
            xmlReadFile(path.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS),
            xmlFreeDoc);
    });
}

void BM_BareFormattedSave(benchmark::State &state)
{
    const QByteArray source = QFile::encodeName(host().catalog);
    const QByteArray target =
        QFile::encodeName(host().environment.root() + QStringLiteral("/bare.xml"));
    xmlDocPtr document =
        xmlReadFile(source.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    reset_peak();
    for (auto _ : state)
        benchmark::DoNotOptimize(xmlSaveFormatFileEnc(target.constData(), document, "UTF-8", 1));
    xmlFreeDoc(document);
    report(state, 0);
}

void BM_CatalogRead(benchmark::State &state)
{
    measure_holding(state, [] { return read_catalog(host().catalog); });
}

void BM_CatalogWrite(benchmark::State &state)
{
    const QString folder = host().environment.root() + QStringLiteral("/written");
    QDir().mkpath(folder + QStringLiteral("/QLY_settings"));
    const QString catalog = folder + QStringLiteral("/Bench.xml");
    const QString display = folder + QStringLiteral("/QLY_settings/Bench_display.ini");
    if (!host().model)
        host().model = read_catalog(host().catalog);
    reset_peak();
    double held = 0;
    for (auto _ : state) {
        // No earlier file: the backup copies are no part of the figure.
        state.PauseTiming();
        QFile::remove(catalog);
        QFile::remove(display);
        const double before = heap_in_use_mib();
        state.ResumeTiming();
        CatalogSaver saver(host().model.get(), {}, {}, host().datas.get(), catalog, display);
        state.PauseTiming();
        held = heap_in_use_mib() - before;
        benchmark::DoNotOptimize(saver.result());
        state.ResumeTiming();
    }
    report(state, held);
}

// The machines that run this are shared: each figure is run three times over, and the fastest
// run is the one to compare.
double fastest(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

void repeated(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(3)
        ->ComputeStatistics("min", fastest);
}

BENCHMARK(BM_BareParse)->Apply(repeated);
BENCHMARK(BM_BareFormattedSave)->Apply(repeated);
BENCHMARK(BM_CatalogRead)->Apply(repeated);
BENCHMARK(BM_CatalogWrite)->Apply(repeated);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
