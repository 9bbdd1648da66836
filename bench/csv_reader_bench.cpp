// The CSV reader against a bare line-by-line read of the same file, for two price lists of
// 100 MB (QUILLORY_CSV_BENCH_MB sets another size): long rows (code, short text, unit, price and
// a long text of about 300 characters with accented letters, separated by ";", the texts quoted
// as spreadsheets write them) and short rows of about 40 characters with the same five columns.
// Each is generated once; then, in the same run: the bare read (QFile::readLine over every
// line), the reader's own stream of records (lines decoded and split, quotes read, no tree) and
// the reading into compact rows as a library tab has it, and the whole reading into a catalog
// tree through the row factory, with the definitions of the sample host. Each figure comes with the
// peak resident memory of the process during its run, which the summary compares with the file's
// size, beside the memory the reader expected the tree to take before reading it.

#include "conversion/compactrows.h"
#include "conversion/convertcsv.h"
#include "conversion/delimitedrecords.h"
#include "conversion/textlines.h"

#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include "foundation/apptext.h"

#include "support/sampledatas.h"
#include "support/testenvironment.h"

#include "benchfigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

enum Rows
{
    long_rows = 0,
    short_rows = 1
};
const char *const row_names[] = {"long", "short"};

qint64 file_size()
{
    const int megabytes = qEnvironmentVariableIntValue("QUILLORY_CSV_BENCH_MB");
    return qint64(megabytes > 0 ? megabytes : 100) * 1024 * 1024;
}

struct PriceList
{
    QString file;
    qint64 lines = 0;
    double file_mib = 0;
    // The fastest freeing of the tree the reader built, in seconds.
    double freeing = 0;
    // The memory the reader expected the tree to take, in MiB.
    double estimate_mib = 0;
    // The memory it expected the compact rows to take, in MiB.
    double compact_estimate_mib = 0;
};

struct BenchHost
{
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    PriceList lists[2];
};

BenchHost &host()
{
    static BenchHost bench;
    return bench;
}

void write_price_list(PriceList &list, Rows rows)
{
    QFile file(list.file);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Counted rather than asked of the file, which would flush at every row.
    qint64 written = file.write("83;207;202;203;208\r\n");
    const QByteArray long_text =
        QStringLiteral("Maçonnerie en blocs de béton creux, montés au mortier bâtard, joints "
                       "réglés au fer, chaînages verticaux aux angles, compris coupes, arases, "
                       "réservations et nettoyage du chantier ; l'ouvrage est réceptionné après "
                       "contrôle de l'aplomb et de la planéité, \"tolérance\" 5 mm, ")
            .toUtf8();
    qint64 line = 0;
    const qint64 size = file_size();
    while (written < size) {
        QByteArray row;
        if (rows == long_rows)
            row = "ART-" + QByteArray::number(line).rightJustified(7, '0') +
                  ";\"Bloc béton creux " + QByteArray::number(line % 40) + " cm\";m²;" +
                  QByteArray::number(line % 900) + "," + QByteArray::number(line % 100) + ";\"" +
                  QByteArray(long_text).replace("\"", "\"\"") + QByteArray::number(line) + "\"\r\n";
        else
            // "ART-0000001;Bloc creux 1;u;123,45;Court" and the line end: about 40 characters.
            row = "ART-" + QByteArray::number(line).rightJustified(7, '0') + ";Bloc creux " +
                  QByteArray::number(line % 40) + ";u;" + QByteArray::number(line % 900) + "," +
                  QByteArray::number(line % 100) + ";Court\r\n";
        written += file.write(row);
        ++line;
    }
    list.lines = line;
    list.file_mib = double(written) / (1024.0 * 1024.0);
}

void prepare()
{
    BenchHost &bench = host();
    bench.environment.install_sample();
    bench.environment.load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    app_text.translate();
    bench.datas = sample_std_datas();
    for (const Rows rows : {long_rows, short_rows}) {
        PriceList &list = bench.lists[rows];
        list.file = bench.environment.root() +
                    QStringLiteral("/Tarif-%1.csv").arg(QLatin1String(row_names[rows]));
        write_price_list(list, rows);
    }
}

std::string step_name(const char *step, int rows)
{
    return std::string(step) + "/" + row_names[rows];
}

void BM_BareLineRead(benchmark::State &state)
{
    const QString path = host().lists[state.range(0)].file;
    measure(state, step_name("bare", int(state.range(0))), [&path] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        qint64 bytes = 0;
        while (!file.atEnd())
            bytes += file.readLine().size();
        benchmark::DoNotOptimize(bytes);
    });
}

void BM_RecordStream(benchmark::State &state)
{
    const QString path = host().lists[state.range(0)].file;
    measure(state, step_name("records", int(state.range(0))), [&path] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        TextLines lines(&file);
        DelimitedRecords records(lines, QLatin1Char(';'));
        DelimitedRecords::Fields fields;
        qint64 count = 0;
        while (records.next(&fields))
            count += fields.size();
        benchmark::DoNotOptimize(count);
    });
}

void BM_ReaderIntoTree(benchmark::State &state)
{
    PriceList &list = host().lists[state.range(0)];
    int errors = 0;
    int elements = 0;
    double freeing = 0;
    measure(state, step_name("reader", int(state.range(0))), [&list, &errors, &elements, &freeing] {
        std::unique_ptr<CatalogModel> model;
        ConvertCSV reader(host().datas.get(), list.file, QStringLiteral("Tarif"));
        QObject::connect(&reader, &ConvertTemplate::loading_completed,
                         [&model](QStandardItemModel *read, const QStringList &,
                                  const QStringList &, const QString &) {
                             read->setParent(nullptr);
                             model.reset(static_cast<CatalogModel *>(read));
                         });
        reader.run();
        errors = reader.errors().size();
        list.estimate_mib = double(reader.estimated_memory()) / (1024.0 * 1024.0);
        elements = model && model->root()->rowCount() > 0 ? model->root()->child(0)->rowCount() : 0;
        // Freeing the tree is part of the run; its share is told apart.
        QElapsedTimer timer;
        timer.start();
        model.reset();
        freeing = double(timer.nsecsElapsed()) / 1e9;
        list.freeing = list.freeing == 0 ? freeing : std::min(list.freeing, freeing);
    });
    state.counters["errors"] = errors;
    state.counters["freeing_s"] = freeing;
    state.counters["folder_rows"] = elements;
}

// The reading as a library tab has it: the rows kept compact, no tree.
void BM_ReaderIntoCompactRows(benchmark::State &state)
{
    PriceList &list = host().lists[state.range(0)];
    int errors = 0;
    double rows_mib = 0;
    measure(state, step_name("compact", int(state.range(0))), [&list, &errors, &rows_mib] {
        ConvertCSV reader(host().datas.get(), list.file, QStringLiteral("Tarif"));
        reader.set_rows_kept_compact(true);
        reader.run();
        errors = reader.errors().size();
        list.compact_estimate_mib = double(reader.estimated_memory()) / (1024.0 * 1024.0);
        const std::unique_ptr<CompactRows> rows = reader.take_rows();
        rows_mib = double(rows->memory_use()) / (1024.0 * 1024.0);
    });
    state.counters["errors"] = errors;
    state.counters["rows_MiB"] = rows_mib;
}

BENCHMARK(BM_BareLineRead)->Arg(long_rows)->Arg(short_rows)->Apply(measured_five_times);
BENCHMARK(BM_RecordStream)->Arg(long_rows)->Arg(short_rows)->Apply(measured_five_times);
BENCHMARK(BM_ReaderIntoCompactRows)->Arg(long_rows)->Arg(short_rows)->Apply(measured_five_times);
BENCHMARK(BM_ReaderIntoTree)
    ->Arg(long_rows)
    ->Arg(short_rows)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

void summary()
{
    for (const int rows : {long_rows, short_rows}) {
        const PriceList &list = host().lists[rows];
        const Figures *bare = bench_figure(step_name("bare", rows));
        const Figures *records = bench_figure(step_name("records", rows));
        const Figures *reader = bench_figure(step_name("reader", rows));
        std::printf("\nPrice list of %s rows: %lld lines, %.1f MiB, %.0f bytes a line (fastest "
                    "runs)\n",
                    row_names[rows], static_cast<long long>(list.lines), list.file_mib,
                    list.lines > 0 ? list.file_mib * 1024.0 * 1024.0 / double(list.lines) : 0.0);
        if (bare && records)
            std::printf("  records / bare line read:  %6.2f s / %6.2f s = %5.2f (target <= 3), "
                        "added memory %6.0f MiB = %5.2f x the file (target <= 4)\n",
                        records->seconds, bare->seconds, records->seconds / bare->seconds,
                        records->added, records->added / list.file_mib);
        const Figures *compact = bench_figure(step_name("compact", rows));
        if (bare && compact)
            std::printf("  compact rows / bare read:  %6.2f s / %6.2f s = %5.2f (target <= 4), "
                        "cpu %6.2f s / %6.2f s = %5.2f, added memory %6.0f MiB = %5.2f x the file "
                        "(target <= 4), expected before reading %.2f\n",
                        compact->seconds, bare->seconds, compact->seconds / bare->seconds,
                        compact->cpu_seconds, bare->cpu_seconds,
                        compact->cpu_seconds / bare->cpu_seconds, compact->added,
                        compact->added / list.file_mib, list.compact_estimate_mib / list.file_mib);
        if (bare && reader)
            std::printf("  reader / bare line read:   %6.2f s / %6.2f s = %5.2f (target <= 3), "
                        "added memory %6.0f MiB = %5.2f x the file (target <= 4)\n",
                        reader->seconds, bare->seconds, reader->seconds / bare->seconds,
                        reader->added, reader->added / list.file_mib);
        if (reader && list.lines > 0)
            std::printf("  reader: of which freeing the tree %.2f s; %.1f us and %.0f bytes a "
                        "line; memory per file byte %.1f, expected before reading %.1f\n",
                        list.freeing, reader->seconds * 1e6 / double(list.lines),
                        reader->added * 1024.0 * 1024.0 / double(list.lines),
                        reader->added / list.file_mib, list.estimate_mib / list.file_mib);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary();
    return 0;
}
