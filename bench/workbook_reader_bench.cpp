// The workbook reader's speed against the bare cell read of our xlsx reader. A workbook in the
// element-list layout of 100,000 rows (folders, materials with five attribute rows, two
// components each with three attribute rows, every cell a text as the Excel export writes it)
// is generated once; then, in the same run: the bare read of the workbook with every cell
// visited, and our read of it into a new catalog tree through the row factory, with the
// definitions of the sample host. Each figure comes with the peak resident memory of the
// process during its own run and the heap its result held.

#include "conversion/convertexcel.h"

#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include "foundation/apptext.h"
#include "foundation/xlsx/xlsxreader.h"

#include "support/sampledatas.h"
#include "support/testenvironment.h"

#include "benchmemory.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int row_count = 100000;
constexpr int materials_per_folder = 50;

struct BenchHost
{
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    QString workbook;
    int rows = 0;
};

BenchHost &host()
{
    static BenchHost bench;
    return bench;
}

class SheetWriter
{
public:
    explicit SheetWriter(lxw_worksheet *sheet) : m_sheet(sheet) {}

    void row(const QString &type, const QString &parent, const QString &number,
             const QString &value)
    {
        const QString cells[] = {type, parent, number, value};
        for (int column = 0; column < 4; ++column) {
            if (!cells[column].isEmpty())
                worksheet_write_string(m_sheet, m_row, column, cells[column].toUtf8().constData(),
                                       nullptr);
        }
        ++m_row;
    }
    int count() const { return int(m_row); }

private:
    lxw_worksheet *m_sheet;
    lxw_row_t m_row = 0;
};

void write_workbook(const QString &path)
{
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook *book = workbook_new_opt(name.constData(), &options);
    SheetWriter sheet(workbook_add_worksheet(book, "Catalogue"));
    sheet.row("Type", "Parent", "Attribute", "Value");
    const QString attribute = QStringLiteral("Attribute");
    QString folder;
    for (int material = 0; sheet.count() < row_count; ++material) {
        if (material % materials_per_folder == 0) {
            folder = QStringLiteral("Dossier %1").arg(material / materials_per_folder);
            sheet.row("Folder", QString(), QString(), folder);
            sheet.row(attribute, folder, "207", QStringLiteral("Lot ") + folder);
        }
        const QString code = QStringLiteral("OUV-%1").arg(material, 6, 10, QLatin1Char('0'));
        sheet.row("Material", folder, QString(), code);
        sheet.row(attribute, code, "207", QStringLiteral("Mur en briques %1").arg(material));
        sheet.row(attribute, code, "202", QString::fromUtf8("m²"));
        sheet.row(attribute, code, "209", "2");
        sheet.row(attribute, code, "506", QStringLiteral("%1.50").arg(material % 300));
        sheet.row(attribute, code, "310",
                  QStringLiteral("Maçonnerie en briques de terre cuite, joints au "
                                 "mortier bâtard, réf. %1")
                      .arg(material));
        for (int component = 0; component < 2; ++component) {
            const QString name = code + QStringLiteral("-C%1").arg(component);
            sheet.row("Component", code, QString(), name);
            sheet.row(attribute, name, "202", "m");
            sheet.row(attribute, name, "99", QStringLiteral("%1.25").arg(component));
            sheet.row(attribute, name, "267", "@220@*@221@");
        }
    }
    host().rows = sheet.count();
    workbook_close(book);
}

void prepare()
{
    BenchHost &bench = host();
    bench.environment.install_sample();
    bench.environment.load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    app_text.translate();

    bench.datas = sample_std_datas();

    bench.workbook = bench.environment.root() + QStringLiteral("/Catalogue.xlsx");
    write_workbook(bench.workbook);
}

void report(benchmark::State &state, double held_mib)
{
    state.counters["peak_MiB"] = peak_resident_mib();
    state.counters["held_MiB"] = held_mib;
    state.counters["rows"] = host().rows;
    state.counters["file_MiB"] = double(QFile(host().workbook).size()) / (1024.0 * 1024.0);
}

// Times `make` on each iteration and reports the heap its result held; freeing the result is
// no part of the figure.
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

void BM_BareCellRead(benchmark::State &state)
{
    measure_holding(state, [] {
        auto workbook =
            std::make_unique<std::optional<XlsxWorkbook>>(excel_load_workbook(host().workbook));
        qint64 filled = 0;
        if (*workbook) {
            for (const QVector<QVariant> &row : (*workbook)->active()->rows()) {
                for (const QVariant &cell : row)
                    filled += cell.isValid() ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(filled);
        return workbook;
    });
}

// Every row of the tree, attribute rows included.
int tree_rows(const QStandardItem *parent)
{
    int count = parent->rowCount();
    for (int row = 0; row < parent->rowCount(); ++row)
        count += tree_rows(parent->child(row));
    return count;
}

void BM_ElementListRead(benchmark::State &state)
{
    int rows = 0;
    int errors = 0;
    measure_holding(state, [&rows, &errors] {
        std::unique_ptr<CatalogModel> model;
        ConvertExcel reader(host().datas.get(), host().workbook, QStringLiteral("Bench"));
        QObject::connect(&reader, &ConvertTemplate::loading_completed,
                         [&model](QStandardItemModel *read, const QStringList &,
                                  const QStringList &, const QString &) {
                             read->setParent(nullptr);
                             model.reset(static_cast<CatalogModel *>(read));
                         });
        reader.run();
        rows = tree_rows(model->root());
        errors = reader.errors().size();
        return model;
    });
    state.counters["tree_rows"] = rows;
    state.counters["errors"] = errors;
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
        ->Iterations(2)
        ->Repetitions(3)
        ->ComputeStatistics("min", fastest);
}

BENCHMARK(BM_BareCellRead)->Apply(repeated);
BENCHMARK(BM_ElementListRead)->Apply(repeated);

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
