// The catalog file's open and save, as the program runs them, against libxml2's own speed.
//
// A catalog of 10,000 materials is generated once with the sample host: 200 folders of 50
// materials, each material with 20 attribute rows besides its description and 3 components of
// 20 attribute rows, and a link in every tenth material. The values are what real catalogs
// hold: descriptions, notes, article references and prices of their own per element, and, in
// attributes that have a choice list, thousands of distinct values (finishes, suppliers, units
// and layers the host does not define) beside values the lists hold. The file is written by
// our writer with its display file (every folder open, one material selected).
//
// Then, in the same run:
// - the bare parse of that file, as `xmllint --noout` does it (xmlReadFile and xmlFreeDoc), and
//   libxml2's formatted save of it;
// - our open: the document's open of the catalog (file check, path file, host definitions of
//   the sample, reader, display file) up to the tree installed in the main tree view and laid
//   out (the view is never shown), each time as in a program just started;
// - our save: the document's save of the open catalog and its display file;
// - our open of catalogs of 2,000 and 8,000 materials built alike: a linear read takes about
//   4 times as long for the second, a quadratic one about 16 times.
//
// Each figure comes with the peak resident memory of the process during its own run
// (`peak_MiB`) and that peak less the resident memory when the run began (`added_MiB`): the
// memory the step itself needed. A summary of the ratios follows the table. With
// CATALOG_BENCH_COPY set to a path, the big catalog is copied there.

#include "document/ui/catalogdatas.h"

#include "foundation/readlimits.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include "benchfigures.h"
#include "benchsample.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int big_catalog = 10000;
constexpr int small_catalog = 2000;
constexpr int medium_catalog = 8000;

// The sample host, a catalog document and its tree view.
struct BenchHost
{
    BenchSample sample;
    std::unique_ptr<CatalogDatas> document;
    std::unique_ptr<Hierarchy> view;
    // Catalog file by number of materials.
    std::map<int, QString> catalogs;
    double big_file_mib = 0;
};

BenchHost &host()
{
    static BenchHost bench;
    return bench;
}

void prepare()
{
    BenchHost &bench = host();
    for (const int count : {big_catalog, small_catalog, medium_catalog})
        bench.catalogs[count] = bench.sample.write_catalog(count);
    bench.big_file_mib = double(QFile(bench.catalogs.at(big_catalog)).size()) / (1024.0 * 1024.0);
    // A copy of the big catalog to try other tools on (xmllint --noout).
    const QString copy = qEnvironmentVariable("CATALOG_BENCH_COPY");
    if (!copy.isEmpty()) {
        QFile::remove(copy);
        QFile::copy(bench.catalogs.at(big_catalog), copy);
    }

    bench.document = std::make_unique<CatalogDatas>(bench.sample.datas.get());
    bench.view = std::make_unique<Hierarchy>();
    bench.view->resize(900, 700);
    bench.document->set_hierarchy(bench.view.get());
}

// Frees the catalog the view shows, as the next open would, outside any figure.
void drop_shown_catalog()
{
    BenchHost &bench = host();
    bench.view->loading_model(new CatalogModel, {}, {}, QString());
    // Deferred deletes, and what the last read left to free once the tree was shown.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Before an open: the state of a program just started, as with `catalog=<path>`. The shown
// catalog is freed, and so are the values an earlier reading added to the host's lists.
void fresh_start()
{
    drop_shown_catalog();
    host().sample.datas->tarvelo_loading();
}

void open_catalog(const QString &path)
{
    BenchHost &bench = host();
    bench.document->catalog_load_start(path);
    // What the window lays out when it shows the tree.
    bench.view->doItemsLayout();
}

void BM_BareParse(benchmark::State &state)
{
    const QString path = host().catalogs.at(big_catalog);
    measure(state, "parse", [&path] { bare_parse(path); });
}

void BM_BareFormattedSave(benchmark::State &state)
{
    const QByteArray source = QFile::encodeName(host().catalogs.at(big_catalog));
    const QByteArray target =
        QFile::encodeName(host().sample.environment.root() + QStringLiteral("/bare.xml"));
    xmlDocPtr document =
        xmlReadFile(source.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    measure(state, "save", [&] {
        benchmark::DoNotOptimize(xmlSaveFormatFileEnc(target.constData(), document, "UTF-8", 1));
    });
    xmlFreeDoc(document);
}

void BM_CatalogOpen(benchmark::State &state)
{
    const QString path = host().catalogs.at(int(state.range(0)));
    drop_shown_catalog();
    measure(
        state, "open/" + std::to_string(state.range(0)), [&path] { open_catalog(path); },
        fresh_start);
    state.counters["rows_shown"] = host().view->model()->rowCount();
    drop_shown_catalog();
}

void BM_CatalogSave(benchmark::State &state)
{
    BenchHost &bench = host();
    const QString path = bench.catalogs.at(big_catalog);
    drop_shown_catalog();
    open_catalog(path);
    // What the event loop does once the tree is shown.
    QCoreApplication::sendPostedEvents();
    measure(
        state, "written",
        [&bench] { benchmark::DoNotOptimize(bench.document->files().catalog_save_action()); },
        [&bench, &path] {
            // No earlier file: the backup copies are no part of the figure.
            QFile::remove(path);
            QFile::remove(bench.document->files().catalog_setting_display_file);
        });
    drop_shown_catalog();
}

BENCHMARK(BM_BareParse)->Apply(measured_five_times);
BENCHMARK(BM_BareFormattedSave)->Apply(measured_five_times);
BENCHMARK(BM_CatalogOpen)->Arg(big_catalog)->Apply(measured_five_times);
BENCHMARK(BM_CatalogSave)->Apply(measured_five_times);
BENCHMARK(BM_CatalogOpen)->Arg(small_catalog)->Apply(measured_five_times);
BENCHMARK(BM_CatalogOpen)->Arg(medium_catalog)->Apply(measured_five_times);

void summary()
{
    const Figures *parse = bench_figure("parse");
    const Figures *save = bench_figure("save");
    const Figures *open = bench_figure("open/" + std::to_string(big_catalog));
    const Figures *written = bench_figure("written");
    const Figures *small = bench_figure("open/" + std::to_string(small_catalog));
    const Figures *medium = bench_figure("open/" + std::to_string(medium_catalog));
    std::printf("\nCatalog of %d materials, %.1f MiB (fastest runs)\n", big_catalog,
                host().big_file_mib);
    if (parse && open)
        std::printf("  open / bare parse:            %6.2f s / %6.2f s = %5.2f (target <= 2)\n",
                    open->seconds, parse->seconds, open->seconds / parse->seconds);
    if (save && written)
        std::printf("  save / bare formatted save:   %6.2f s / %6.2f s = %5.2f (target <= 1.5)\n",
                    written->seconds, save->seconds, written->seconds / save->seconds);
    if (parse && open)
        std::printf("  open / bare parse, memory:    %6.0f MiB / %6.0f MiB added = %5.2f, "
                    "peaks %6.0f / %6.0f MiB = %5.2f (target <= 1.5)\n",
                    open->added, parse->added, open->added / parse->added, open->peak, parse->peak,
                    open->peak / parse->peak);
    if (open)
        std::printf("  open memory per file byte:    %6.0f MiB added / %6.1f MiB = %5.2f "
                    "(the open's bound counts %lld)\n",
                    open->added, host().big_file_mib, open->added / host().big_file_mib,
                    static_cast<long long>(catalog_memory_per_file_byte));
    if (small && medium)
        std::printf("  open of %d / %d materials:  %6.2f s / %6.2f s = %5.2f (linear ~4)\n",
                    medium_catalog, small_catalog, medium->seconds, small->seconds,
                    medium->seconds / small->seconds);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary();
    host().view.reset();
    host().document.reset();
    return 0;
}
