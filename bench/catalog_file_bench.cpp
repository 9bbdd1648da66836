// The catalog file's read and write against libxml2's own speed. A catalog of 10,000 materials,
// each with 20 attribute rows and 3 components of 20 attribute rows, plus one link in every
// tenth material, is generated once; then, in the same run: the bare parse of that file
// (xmlReadFile) and its bare formatted save, our write of the tree into the catalog and its
// display file, and our read of the file into a new tree. Each figure comes with the peak
// resident memory of its own run.

#include "document/catalogsaver.h"
#include "document/catalogtags.h"

#include "tree/attribute.h"
#include "tree/catalogmodel.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/link.h"
#include "tree/material.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <malloc.h>

#include <memory>

namespace {

constexpr int material_count = 10000;
constexpr int materials_per_folder = 100;
constexpr int component_count = 3;
constexpr int link_every = 10;

// The 20 attribute rows of every element: number, editor kind and a value pattern.
struct BenchAttribute
{
    const char *number;
    const QString &option;
    const char *value;
};

const BenchAttribute bench_attributes[] = {
    {"110", code_attr_float, "100"},
    {"120", code_attr_float, "1"},
    {"202", code_attr_combo_str_edit, "m2"},
    {"209", code_attr_str, "Gros oeuvre"},
    {"118", code_attr_combo_int, "1"},
    {"111", code_attr_combo_int, "12"},
    {"252", code_attr_combo_int, "5"},
    {"336", code_attr_str, "Brique"},
    {"141", code_attr_str, "Murs"},
    {"349", code_attr_int, "0"},
    {"346", code_attr_int, "25"},
    {"345", code_attr_int, "1"},
    {"347", code_attr_int, "7"},
    {"203", code_attr_float, "12.50"},
    {"208", code_attr_str, "Maçonnerie en briques de terre cuite, joints au mortier bâtard"},
    {"215", code_attr_str, "Unité"},
    {"220", code_attr_chk, "1"},
    {"267", code_attr_formula_float, "Longueur*Hauteur"},
    {"335", code_attr_str, "Brique rouge"},
    {"350", code_attr_str, "Note %1"},
};

const HostAttributeLookup &bench_host()
{
    static const QHash<QString, QString> options = [] {
        QHash<QString, QString> made{{QStringLiteral("83"), code_attr_str},
                                     {QStringLiteral("207"), code_attr_str}};
        for (const BenchAttribute &attribute : bench_attributes)
            made.insert(QLatin1String(attribute.number), attribute.option);
        return made;
    }();
    static const HostAttributeLookup lookup{[](const QString &number) -> std::optional<QString> {
                                                const auto found = options.constFind(number);
                                                if (found == options.constEnd())
                                                    return std::nullopt;
                                                return *found;
                                            },
                                            [](const QString &formula) { return formula; }};
    return lookup;
}

// A field of /proc/self/status in kB ("VmHWM": peak resident memory).
double status_kb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpression line(QLatin1String(field) + QStringLiteral(":\\s+(\\d+) kB"));
    return line.match(text).captured(1).toDouble();
}

// Starts a new peak of resident memory, so that each benchmark reports its own.
void reset_peak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Heap in use, in MiB.
double heap_mib()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void add_attributes(CatalogItem *element, int seed)
{
    element->appendRow({new Attribute(QStringLiteral("Description %1").arg(seed)),
                        new Info(QStringLiteral("-1")), new Info(QStringLiteral("207"))});
    for (const BenchAttribute &attribute : bench_attributes) {
        const QString value = QString::fromUtf8(attribute.value);
        const bool choice = attribute.option == code_attr_combo_int;
        element->appendRow(
            {new Attribute(value.contains(QLatin1String("%1")) ? value.arg(seed) : value),
             new Info(choice ? value : QStringLiteral("-1")),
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

struct BenchFiles
{
    QTemporaryDir folder;
    QString catalog;
    QString display;
    std::unique_ptr<CatalogModel> model;
};

BenchFiles &files()
{
    static BenchFiles bench;
    if (!bench.model) {
        bench.catalog = bench.folder.filePath(QStringLiteral("Bench.xml"));
        bench.display = bench.folder.filePath(QStringLiteral("Bench_display.ini"));
        bench.model = build_catalog();
        CatalogSaver(bench.model.get(), {}, {}, &bench_host(), bench.catalog, bench.display);
    }
    return bench;
}

// The peak of the whole process (the catalog's tree included) and the heap that the run's
// result held (a parsed document, the written documents, a read tree).
void report(benchmark::State &state, double held_mib)
{
    state.counters["peak_MiB"] = status_kb("VmHWM") / 1024.0;
    state.counters["held_MiB"] = held_mib;
    state.counters["file_MiB"] = double(QFile(files().catalog).size()) / (1024.0 * 1024.0);
}

void BM_BareParse(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(files().catalog);
    reset_peak();
    double held = 0;
    for (auto _ : state) {
        const double before = heap_mib();
        xmlDocPtr document =
            xmlReadFile(path.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        held = heap_mib() - before;
        benchmark::DoNotOptimize(document);
        xmlFreeDoc(document);
    }
    report(state, held);
}

void BM_BareFormattedSave(benchmark::State &state)
{
    const QByteArray source = QFile::encodeName(files().catalog);
    const QByteArray target =
        QFile::encodeName(files().folder.filePath(QStringLiteral("bare.xml")));
    xmlDocPtr document =
        xmlReadFile(source.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    reset_peak();
    for (auto _ : state)
        benchmark::DoNotOptimize(xmlSaveFormatFileEnc(target.constData(), document, "UTF-8", 1));
    xmlFreeDoc(document);
    report(state, 0);
}

void BM_CatalogWrite(benchmark::State &state)
{
    const QString catalog = files().folder.filePath(QStringLiteral("written/Bench.xml"));
    const QString display = files().folder.filePath(QStringLiteral("written/Bench_display.ini"));
    QDir().mkpath(files().folder.filePath(QStringLiteral("written")));
    reset_peak();
    double held = 0;
    for (auto _ : state) {
        // No earlier file: the backup copies are not part of the figure.
        state.PauseTiming();
        QFile::remove(catalog);
        QFile::remove(display);
        state.ResumeTiming();
        const double before = heap_mib();
        CatalogSaver saver(files().model.get(), {}, {}, &bench_host(), catalog, display);
        held = heap_mib() - before;
        benchmark::DoNotOptimize(saver.result());
    }
    report(state, held);
}

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareFormattedSave)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CatalogWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    files();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
