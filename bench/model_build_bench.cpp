// Builds a catalog model the size of a big catalog (10,000 materials, each with 20 attribute
// rows and 3 components of 20 attribute rows) and reports the build time, the heap the model
// takes per row (a row is three cells) and the process's peak memory.

#include "benchmemory.h"

#include "tree/attribute.h"
#include "tree/catalogmodel.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/material.h"

#include "foundation/attributedefault.h"
#include "foundation/elementkinds.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int material_count = 10000;
constexpr int materials_per_folder = 100;
constexpr int attribute_count = 20;
constexpr int component_count = 3;

// The attribute numbers of a row, shared by every row as the reader's number texts would be.
const QStringList &numbers()
{
    static const QStringList list = [] {
        QStringList made;
        for (int number = 0; number < attribute_count; ++number)
            made.append(QString::number(200 + number));
        return made;
    }();
    return list;
}

void add_attributes(CatalogItem *element, int seed)
{
    static const QString no_index = QStringLiteral("-1");
    for (int attribute = 0; attribute < attribute_count; ++attribute) {
        // Every value is a text of its own, as read from a file.
        element->appendRow({new Attribute(QString::number(seed * attribute_count + attribute)),
                            new Info(no_index), new Info(numbers().at(attribute))});
    }
}

CatalogRow element_row(CatalogItem *element, const QString &description)
{
    return {element, new Info(description, element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

std::unique_ptr<CatalogModel> build_catalog()
{
    auto model = std::make_unique<CatalogModel>();
    model->set_catalog_name(QStringLiteral("Bench"));
    CatalogItem *folder = nullptr;
    for (int material = 0; material < material_count; ++material) {
        if (material % materials_per_folder == 0) {
            const CatalogRow row = element_row(
                new Folder(QStringLiteral("Dossier %1").arg(material / materials_per_folder)),
                QString());
            model->appendRow(row);
            folder = CatalogItem::from(row.first());
        }
        const CatalogRow row =
            element_row(new Material(QStringLiteral("Ouvrage %1").arg(material)), QString());
        CatalogItem *element = CatalogItem::from(row.first());
        add_attributes(element, material);
        for (int component = 0; component < component_count; ++component) {
            const CatalogRow component_row = element_row(
                new Component(QStringLiteral("Composant %1").arg(component)), QString());
            add_attributes(CatalogItem::from(component_row.first()), material);
            element->appendRow(component_row);
        }
        folder->appendRow(row);
    }
    return model;
}

void BM_CatalogModelBuild(benchmark::State &state)
{
    double rows = 0;
    double bytes_per_row = 0;
    for (auto _ : state) {
        const double before = heap_in_use();
        std::unique_ptr<CatalogModel> model = build_catalog();
        state.PauseTiming();
        const Statistics statistics = model->get_statistic();
        rows = statistics.folder_count + statistics.material_count + statistics.component_count +
               statistics.attribute_count;
        bytes_per_row = (heap_in_use() - before) / rows;
        model.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["bytes_per_row"] = bytes_per_row;
    state.counters["peak_MiB"] = peak_resident_mib();
}

BENCHMARK(BM_CatalogModelBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
