// Catalogs full of links: a chain of materials, each linking the one before, whose last two
// also link each other, so that the walk from every link runs the whole chain before it meets
// their loop. The link-loop search alone on a tree of 5,000 and 30,000 links, and the read of a
// catalog file of 5,000 such links through the catalog reader (sample host, as the catalog file
// benchmark).

#include "document/catalogload.h"
#include "document/catalogsaver.h"
#include "document/linkloops.h"

#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/link.h"
#include "tree/material.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"

#include "support/sampledatas.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The three cells are raw pointers that nothing here deletes, so the row must be appended to a
// tree to have an owner.
CatalogRow element_row(CatalogItem *element)
{
    return {element, new Info(QString(), element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

// The two lists run in step: entry i of both describes the same link, its target in one and the
// material that holds it in the other.
struct Chain
{
    std::unique_ptr<CatalogModel> model = std::make_unique<CatalogModel>();
    QStringList link_list;
    // Names are in upper case here, while the targets in link_list keep their case.
    QStringList material_with_link_list;
};

// A count of 5 gives 1 to 0, 2 to 1, 3 to 2, 3 to 4 and 4 to 3: five links, as many as materials,
// with the loop between 3 and 4. From a count of 2 up, the argument is thus also the number of
// links.
Chain build_chain(int count)
{
    Chain chain;
    const CatalogRow folder_row = element_row(new Folder(QStringLiteral("Chaîne")));
    chain.model->appendRow(folder_row);
    CatalogItem *folder = CatalogItem::from(folder_row.first());
    for (int index = 0; index < count; ++index) {
        const QString name = QStringLiteral("Ouvrage %1").arg(index);
        const CatalogRow row = element_row(new Material(name));
        CatalogItem *material = CatalogItem::from(row.first());
        QStringList targets;
        if (index > 0)
            targets.append(QStringLiteral("Ouvrage %1").arg(index - 1));
        if (index == count - 2)
            targets.append(QStringLiteral("Ouvrage %1").arg(count - 1));
        for (const QString &target : targets) {
            material->appendRow(element_row(new Link(target)));
            chain.link_list.append(target);
            // Added once per link, so the material before the last, which has two targets, appears
            // twice.
            chain.material_with_link_list.append(name.toUpper());
        }
        folder->appendRow(row);
    }
    return chain;
}

void BM_LinkLoopSearch(benchmark::State &state)
{
    // Built before the timed loop, so the figure leaves out the making of the tree.
    const Chain chain = build_chain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new search object on each pass, so no pass can reuse what an earlier one found; its
        // construction is part of the time.
        LinkLoops loops(chain.model->root(), chain.link_list, chain.material_with_link_list);
        benchmark::DoNotOptimize(loops.link_verification());
    }
}

// Members are destroyed in reverse order, so datas goes while the environment still exists.
struct BenchHost
{
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    QString catalog;
};

BenchHost &host()
{
    static BenchHost bench;
    return bench;
}

void prepare()
{
    BenchHost &bench = host();
    const QString root = bench.environment.root();
    bench.environment.install_sample();
    bench.environment.load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    app_text.translate();
    bench.datas = sample_std_datas();
    // Creates both levels at once, for the catalog and for the display settings below it.
    QDir().mkpath(root + QStringLiteral("/catalogs/QLY_settings"));
    bench.catalog = root + QStringLiteral("/catalogs/Chain.xml");
    // This tree is freed on return; the benchmark works from the saved file alone.
    const Chain chain = build_chain(5000);
    CatalogSaver saver(chain.model.get(), {}, {}, bench.datas.get(), bench.catalog,
                       root + QStringLiteral("/catalogs/QLY_settings/Chain_display.ini"));
    CatalogSaver::tell(saver.save());
}

void BM_CatalogReadOf5000Links(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<QStandardItemModel> model;
        CatalogLoad reader(host().datas.get(), host().catalog, QStringLiteral("Bench"));
        // Connected before run(), which is called directly on this thread and not started
        // elsewhere.
        QObject::connect(&reader, &ConvertTemplate::loading_completed,
                         [&](QStandardItemModel *read, const QStringList &, const QStringList &,
                             const QString &) {
                             // Detached from any parent, so that the unique_ptr is the model's one
                             // owner.
                             read->setParent(nullptr);
                             model.reset(read);
                         });
        reader.run();
        // Overwritten on each pass: the figure shown is that of the last read.
        state.counters["errors"] = reader.errors().size();
    }
}

// Six times the links: a linear search takes about 6 times as long, a quadratic one about 36.
BENCHMARK(BM_LinkLoopSearch)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogReadOf5000Links)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Runs ahead of the benchmarks, which read the saved catalog and the host's data, and stays
    // outside their times.
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
