// The search-and-replace window's search and "Remplacer tout" over a catalog of 10,000
// materials (the generator of the catalog benchmark, with the sample host), in the open
// catalog's tree shown by the main tree view (laid out, never shown):
// - the exact search of one attribute value that every material holds (attribute 349, "0":
//   10,000 results), and of one component title ("Couche 2": 10,000 results);
// - "Remplacer tout" of those results: 10,000 values, then 10,000 titles, each value read
//   again before it is written.
// Each replacement is undone (by the opposite replacement) outside the timed part, so every
// iteration starts from the same tree.

#include "search/replaceaction.h"
#include "search/replaceresults.h"
#include "search/replacesearch.h"

#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"

#include "support/testenvironment.h"

#include "benchcatalog.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int catalog_size = 10000;

struct Bench
{
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    std::unique_ptr<CatalogModel> model;
    std::unique_ptr<Hierarchy> view;
};

Bench &bench()
{
    static Bench state;
    return state;
}

void prepare()
{
    Bench &b = bench();
    b.environment.install_sample();
    b.environment.load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    attribut_default_obj.set_current(QStringLiteral("83"));
    b.datas = std::make_unique<TarveloDatas>(true);
    b.datas->version_tarvelo_current = QStringLiteral("2025");
    if (b.datas->load_all_paths())
        b.datas->catalog_user_path = b.datas->tarvelo_paths->std_path;
    b.datas->tarvelo_loading();
    QStringList folders;
    QStringList selected;
    b.model = build_catalog(catalog_size, host_values(b.datas.get()), folders, selected);
    b.view = std::make_unique<Hierarchy>();
    b.view->resize(900, 700);
    b.view->setModel(b.model.get());
    b.view->expandAll();
}

ReplaceCriteria value_criteria(const QString &value)
{
    return {value, QStringLiteral("349"), attribut_default_obj.current, false};
}

ReplaceCriteria title_criteria(const QString &value)
{
    return {value, attribut_default_obj.current, attribut_default_obj.current, true};
}

void BM_Search(benchmark::State &state, bool titles)
{
    const ReplaceCriteria criteria =
        titles ? title_criteria(QStringLiteral("Couche 2")) : value_criteria(QStringLiteral("0"));
    ReplaceResults results;
    for (auto _ : state) {
        results.set_results(bench().model.get(),
                            ReplaceSearch::search(bench().model->root(), criteria));
        benchmark::DoNotOptimize(results.size());
    }
    state.counters["results"] = results.size();
}

// One replace-all, timed, then the opposite one, untimed.
int replace_all(const ReplaceCriteria &criteria, const QString &by, bool timed,
                benchmark::State *state)
{
    ReplaceResults results;
    CatalogModel *model = bench().model.get();
    results.set_results(model, ReplaceSearch::search(model->root(), criteria));
    QElapsedTimer timer;
    timer.start();
    const ReplaceReport report =
        ReplaceAction(criteria, by).run(results, results.guids(), model->root());
    if (timed && state != nullptr)
        state->SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    return report.ok_list.size();
}

void BM_ReplaceAll(benchmark::State &state, bool titles)
{
    const QString before = titles ? QStringLiteral("Couche 2") : QStringLiteral("0");
    const QString after = titles ? QStringLiteral("Couche B") : QStringLiteral("1");
    const auto criteria = [titles](const QString &value) {
        return titles ? title_criteria(value) : value_criteria(value);
    };
    int replaced = 0;
    for (auto _ : state) {
        replaced = replace_all(criteria(before), after, true, &state);
        replace_all(criteria(after), before, false, nullptr);
    }
    state.counters["replaced"] = replaced;
}

BENCHMARK_CAPTURE(BM_Search, attribute_value, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, component_title, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceAll, attribute_value, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceAll, component_title, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepare();
    std::fprintf(stderr, "catalog: %d materials, %d top-level folders\n", catalog_size,
                 bench().model->rowCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
