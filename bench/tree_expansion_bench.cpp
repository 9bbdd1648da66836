// Batch expansion and collapse of a catalog tree view holding 10,000 materials (100 folders of
// 100, each material with 5 attribute rows and 2 components): opening every element by guid as
// a catalog load does, the expand and collapse menu entries, the expanded-guid list, and a
// search with its clearing. Each figure includes the view's layout of the rows it opened.

#include "tree/attribute.h"
#include "tree/catalogmodel.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/material.h"
#include "tree/view/hierarchy.h"
#include "tree/view/hierarchysearch.h"

#include "foundation/attributedefault.h"
#include "foundation/itemroles.h"
#include "foundation/ui/messagedialog.h"

#include <QApplication>
#include <QItemSelectionModel>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// These counts multiply: a material brings 1 + 5 + 2 × (1 + 5) = 18 rows, since components get
// attribute rows too, so the model holds 100 + 10,000 × 18 = 180,100 rows.
constexpr int folder_count = 100;
constexpr int materials_per_folder = 100;
constexpr int attribute_count = 5;
constexpr int component_count = 2;

// The cells come from new and have no owner until the row is appended to a parent item or to the
// model, which then deletes them.
CatalogRow element_row(CatalogItem *element)
{
    return {element, new Info(QString(), element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

// Texts run on from the seed: seed 307 gives 307 to 311 beside 200 to 204. Neighbouring materials
// therefore share some attribute texts.
void add_attributes(CatalogItem *element, int seed)
{
    for (int attribute = 0; attribute < attribute_count; ++attribute)
        element->appendRow({new Attribute(QString::number(seed + attribute)),
                            new Info(QStringLiteral("-1")),
                            new Info(QString::number(200 + attribute))});
}

// Fills the list with 10,100 guids, folders ahead of materials; component guids are left out. The
// caller receives a model without a parent.
CatalogModel *build_catalog(QStringList *element_guids)
{
    auto *model = new CatalogModel;
    for (int folder_number = 0; folder_number < folder_count; ++folder_number) {
        const CatalogRow folder =
            element_row(new Folder(QStringLiteral("Dossier %1").arg(folder_number)));
        for (int material_number = 0; material_number < materials_per_folder; ++material_number) {
            // Numbers materials across the whole catalog: folder 3, material 7 gives 307, so each
            // "Ouvrage" text occurs once.
            const int seed = folder_number * materials_per_folder + material_number;
            const CatalogRow material =
                element_row(new Material(QStringLiteral("Ouvrage %1").arg(seed)));
            add_attributes(CatalogItem::from(material.first()), seed);
            for (int component = 0; component < component_count; ++component) {
                const CatalogRow row =
                    element_row(new Component(QStringLiteral("Composant %1").arg(component)));
                add_attributes(CatalogItem::from(row.first()), seed);
                CatalogItem::from(material.first())->appendRow(row);
            }
            // A material gets its attributes and components before it joins the folder, and the
            // folder joins the model last. The model thus takes in one finished branch per folder
            // instead of signalling every row.
            CatalogItem::from(folder.first())->appendRow(material);
            element_guids->append(CatalogItem::from(material.first())->guid());
        }
        model->appendRow(folder);
        // Prepending keeps the folders in the first 100 places, last folder first, with the
        // materials behind them in creation order. BM_SearchAndClear cuts the folders out by that
        // position.
        element_guids->prepend(CatalogItem::from(folder.first())->guid());
    }
    return model;
}

// One view over the big catalog for all benchmarks.
struct BigTree
{
    BigTree()
    {
        view.resize(800, 1000);
        // The selectAll in expand_selection needs a mode that allows several rows.
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.loading_model(build_catalog(&guids), {}, {}, QStringLiteral("Bench"));
        view.show();
    }
    // The view lays out the rows it opened when it is next asked where a row is.
    void layout() { benchmark::DoNotOptimize(view.indexAt(QPoint(5, 5))); }

    Hierarchy view;
    // Must belong to the catalog the view currently shows, because the benchmarks pass these guids
    // to expand_list.
    QStringList guids;
};

// The tree goes before the application at the end of main: a widget outliving it crashes.
std::unique_ptr<BigTree> &tree_held()
{
    static std::unique_ptr<BigTree> big;
    return big;
}

// Built on first use, as a widget needs the QApplication that main creates. Callers fetch it ahead
// of their timed loop, so building the catalog stays out of the figures.
BigTree &tree()
{
    std::unique_ptr<BigTree> &big = tree_held();
    if (!big)
        big = std::make_unique<BigTree>();
    return *big;
}

void BM_ExpandList(benchmark::State &state)
{
    BigTree &big = tree();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, every pass after the first would find the rows already open.
        big.view.collapse_all();
        state.ResumeTiming();
        big.view.expand_list(big.guids);
        big.layout();
    }
    // The number of guids handed over, not a count of rows seen to open.
    state.counters["rows_expanded"] = big.guids.size();
}

void BM_LoadingWithExpansion(benchmark::State &state)
{
    BigTree &big = tree();
    for (auto _ : state) {
        state.PauseTiming();
        QStringList guids;
        CatalogModel *model = build_catalog(&guids);
        state.ResumeTiming();
        // The last guid is that of the last material in the last folder, "Ouvrage 9999".
        big.view.loading_model(model, guids, {guids.last()}, QStringLiteral("Bench"));
        big.layout();
        state.PauseTiming();
        // Later benchmarks share this view, so the list has to follow the catalog just loaded.
        // Deferred deletions are then delivered by hand, since main starts no event loop.
        big.guids = guids;
        // The former catalog goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The library stops the timer itself when the loop ends, so it must be running again by
        // then.
        state.ResumeTiming();
    }
}

void BM_ExpandAll(benchmark::State &state)
{
    BigTree &big = tree();
    for (auto _ : state) {
        state.PauseTiming();
        big.view.collapse_all();
        state.ResumeTiming();
        big.view.expand_all();
        big.layout();
    }
}

// "Sélection" of the expand menu over the rows that show once `shown` opened some.
void expand_selection(benchmark::State &state, void (*shown)(Hierarchy &view))
{
    BigTree &big = tree();
    big.view.collapse_all();
    shown(big.view);
    // Selected once for all passes, so the loop relies on the selection outlasting collapse_all.
    big.view.selectAll();
    for (auto _ : state) {
        state.PauseTiming();
        big.view.collapse_all();
        state.ResumeTiming();
        big.view.expand_all_sub_items_selected(true, QStringLiteral("Material"));
        big.layout();
    }
    // Read after the loop, so it shows what was still selected at the end.
    state.counters["rows_selected"] = big.view.selectionModel()->selectedRows().size();
    big.view.selectionModel()->clearSelection();
}

// Every folder selected.
void BM_ExpandSelectionMaterials(benchmark::State &state)
{
    expand_selection(state, [](Hierarchy &) {});
}

// Every folder and material selected.
void BM_ExpandSelectionOfEveryElement(benchmark::State &state)
{
    expand_selection(state, [](Hierarchy &view) { view.expand_all_folders(true); });
}

void BM_CollapseAllMaterials(benchmark::State &state)
{
    BigTree &big = tree();
    for (auto _ : state) {
        state.PauseTiming();
        big.view.expand_list(big.guids);
        // Laying out the opened rows while the timer is paused keeps that cost out of the collapse
        // figure.
        big.layout();
        state.ResumeTiming();
        big.view.collapse_all_materials(true);
        big.layout();
    }
}

void BM_ExpandedGuidList(benchmark::State &state)
{
    BigTree &big = tree();
    // Reading the list changes nothing the loop depends on, so one expansion serves all passes.
    big.view.expand_list(big.guids);
    for (auto _ : state)
        benchmark::DoNotOptimize(big.view.get_qm_model_expanded_list());
}

void BM_SearchAndClear(benchmark::State &state)
{
    BigTree &big = tree();
    big.view.collapse_all();
    // Only the folders are opened, leaving the materials closed.
    big.view.expand_list(big.guids.mid(0, folder_count));
    for (auto _ : state) {
        big.view.save_qm_model_expanded_list();
        // 111 material texts begin this way: 99, 990 to 999 and 9900 to 9999.
        big.view.search().search_text(QStringLiteral("Ouvrage 99"), 0, QString(),
                                      QStringLiteral("^(Folder|Material|Component|Link)$"));
        big.view.search_clear();
        big.layout();
    }
}

// Benchmarks run in this order on one shared tree; those after BM_LoadingWithExpansion work on the
// last catalog it loaded.
BENCHMARK(BM_ExpandList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingWithExpansion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandSelectionMaterials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandSelectionOfEveryElement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollapseAllMaterials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandedGuidList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAndClear)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform while QApplication is constructed, so the default must be set before;
    // a value already given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A search that finds nothing must not wait for an answer.
    MessageDialog::set_responder([](MessageDialog &) { return QMessageBox::Ok; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Does nothing if a filter on the command line left the tree unbuilt.
    tree_held().reset();
    return 0;
}
