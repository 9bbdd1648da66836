// The search bar of the main window over a catalog of 10,000 materials (100 folders of 100),
// 840,200 rows: each material has 41 attribute rows (its title first) and 2 components of 20
// attribute rows. A search is what OK in the filter popup runs (filtering, expanding every row
// shown, selecting a hit, the layout); its clearing restores the filters, the expansion saved
// before and the selection. Run on the sample host in the tests' throw-away environment.

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/searchbar.h"
#include "search/searchfilterwidget.h"

#include "foundation/attributedefault.h"
#include "foundation/ui/messagedialog.h"
#include "support/testenvironment.h"
#include "tree/attribute.h"
#include "tree/catalogmodel.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/material.h"
#include "tree/view/hierarchy.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times the main window's search and the clearing of a search separately, on one large catalog.
// All benchmarks share a single BigWindow, created by window() on first use and released by main
// before the application object goes. search_bench and clear_bench run the same pair, search then
// clear, and differ in which half runs with the clock paused. Each pair ends cleared, so the next
// iteration or benchmark starts from an unfiltered tree.
constexpr int folder_count = 100;
constexpr int materials_per_folder = 100;
constexpr int material_attributes = 41;
constexpr int component_count = 2;
constexpr int component_attributes = 20;

CatalogRow element_row(CatalogItem *element)
{
    return {element, new Info(QString(), element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

// Adds count rows in all: the first repeats the element's title under the default attribute, and
// the loop from 1 adds the rest. A count of 41 gives numbers 1001 to 1040, a count of 20 gives
// 1001 to 1019.
void add_attributes(CatalogItem *element, int count, int seed)
{
    element->appendRow({new Attribute(element->text()), new Info(QStringLiteral("-1")),
                        new Info(attribut_default_obj.current)});
    for (int attribute = 1; attribute < count; ++attribute)
        element->appendRow({new Attribute(QStringLiteral("Valeur %1-%2").arg(seed).arg(attribute)),
                            new Info(QStringLiteral("-1")),
                            new Info(QString::number(1000 + attribute))});
}

// Returns a model without an owner, for loading_model to receive, and writes the row total through
// rows, which must not be null. Each folder adds 2 rows and each material 84 (1 + 41 + 2 * 21), so
// 100 * 2 + 10,000 * 84 = 840,200.
CatalogModel *build_catalog(int *rows)
{
    auto *model = new CatalogModel;
    *rows = 0;
    for (int folder_number = 0; folder_number < folder_count; ++folder_number) {
        const CatalogRow folder =
            element_row(new Folder(QStringLiteral("Dossier %1").arg(folder_number)));
        CatalogItem::from(folder.first())
            ->appendRow({new Attribute(QString()), new Info(QStringLiteral("-1")),
                         new Info(QStringLiteral("207"))});
        *rows += 2;
        for (int material_number = 0; material_number < materials_per_folder; ++material_number) {
            const int seed = folder_number * materials_per_folder + material_number;
            const CatalogRow material =
                element_row(new Material(QStringLiteral("Ouvrage %1").arg(seed)));
            add_attributes(CatalogItem::from(material.first()), material_attributes, seed);
            *rows += 1 + material_attributes;
            for (int component = 0; component < component_count; ++component) {
                const CatalogRow row =
                    element_row(new Component(QStringLiteral("Composant %1").arg(component)));
                add_attributes(CatalogItem::from(row.first()), component_attributes, seed);
                CatalogItem::from(material.first())->appendRow(row);
                *rows += 1 + component_attributes;
            }
            CatalogItem::from(folder.first())->appendRow(material);
        }
        // Folders are attached once complete, so the model reports 100 insertions instead of one
        // for each row inside them.
        model->appendRow(folder);
    }
    return model;
}

// environment is declared first and so destroyed last, after the window that was created in it.
struct BigWindow
{
    BigWindow()
    {
        environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        main->resize(1600, 1000);
        Hierarchy *view = main->ui->hierarchy;
        view->loading_model(build_catalog(&rows), {}, {}, QStringLiteral("Bench"));
        // Lets the events posted by loading run now, so they do not fall into the first timed
        // search.
        QApplication::processEvents();
    }

    // A tree view postpones its layout after changes, and indexAt forces the pending one to run
    // before it answers. That brings the layout's cost into the measurement; the index itself is
    // of no interest.
    void layout() { benchmark::DoNotOptimize(main->ui->hierarchy->indexAt(QPoint(5, 5))); }

    // What Enter in the line and OK in the popup run.
    void search(const QString &text)
    {
        // The text goes into the line first, as neither handler called after it takes the text as
        // an argument.
        main->ui->search_line->setText(text);
        main->search_bar->search_filter_enter_pressed();
        main->search_bar->search_filter_widget->search_ok_clicked();
        layout();
    }

    void clear()
    {
        main->search_bar->search_clear();
        layout();
    }

    TestEnvironment environment;
    std::unique_ptr<Mainwindow> main;
    int rows = 0;
};

// The window goes before the application at the end of main: a window outliving it crashes.
std::unique_ptr<BigWindow> &window_held()
{
    static std::unique_ptr<BigWindow> big;
    return big;
}

// Creating the window on demand puts it after QApplication and builds the large catalog once for
// the whole run.
BigWindow &window()
{
    std::unique_ptr<BigWindow> &big = window_held();
    if (!big)
        big = std::make_unique<BigWindow>();
    return *big;
}

void search_bench(benchmark::State &state, const QString &text)
{
    // Fetched before the loop, so building the window on first use is not timed.
    BigWindow &big = window();
    for (auto _ : state) {
        big.search(text);
        state.PauseTiming();
        // Counts the top-level rows of the view's model while the filter is still on; clear would
        // restore the full list.
        const int shown = big.main->ui->hierarchy->model()->rowCount();
        big.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["catalog_rows"] = big.rows;
}

void clear_bench(benchmark::State &state, const QString &text)
{
    BigWindow &big = window();
    for (auto _ : state) {
        // The search that prepares each clearing runs with the clock stopped.
        state.PauseTiming();
        big.search(text);
        state.ResumeTiming();
        big.clear();
    }
    state.counters["catalog_rows"] = big.rows;
}

// One material found; 111 materials found ("Ouvrage 12", "Ouvrage 120" ... "Ouvrage 1299").
BENCHMARK_CAPTURE(search_bench, one_hit, QStringLiteral("Ouvrage 4242"))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(clear_bench, one_hit, QStringLiteral("Ouvrage 4242"))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
// The 111 hits are 1 + 10 + 100 materials (12, 120 to 129, 1200 to 1299) and sit in three folders:
// 0, 1 and 12.
BENCHMARK_CAPTURE(search_bench, many_hits, QStringLiteral("Ouvrage 12"))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(clear_bench, many_hits, QStringLiteral("Ouvrage 12"))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Any message dialog gets Ok at once; waiting for a click would stall the run.
    MessageDialog::set_responder([](MessageDialog &) { return QMessageBox::Ok; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Does nothing if the filter selected no benchmark and the window was never built.
    window_held().reset();
    return 0;
}
