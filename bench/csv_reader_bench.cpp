// The CSV reader against a bare line-by-line read of the same file. A price list of 100 MB
// (code, short text, unit, price and a long text of about 300 characters with accented
// letters, separated by ";", the texts quoted as spreadsheets write them) is generated once;
// then, in the same run: the bare read (QFile::readLine over every line), the reader's own
// stream of records (lines decoded and split, quotes read, no tree) and the whole reading
// into a catalog tree through the row factory, with the definitions of the sample host. Each
// figure comes with the peak resident memory of the process during its run, which the summary
// compares with the file's size.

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

constexpr qint64 file_size = 100 * 1024 * 1024;

struct BenchHost
{
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    QString file;
    qint64 lines = 0;
    double file_mib = 0;
    // The fastest freeing of the tree the reader built, in seconds.
    double freeing = 0;
};

BenchHost &host()
{
    static BenchHost bench;
    return bench;
}

void write_price_list(const QString &path)
{
    QFile file(path);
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
    while (written < file_size) {
        QByteArray row = "ART-" + QByteArray::number(line).rightJustified(7, '0') +
                         ";\"Bloc béton creux " + QByteArray::number(line % 40) +
                         " cm\";m²;" + QByteArray::number(line % 900) + "," +
                         QByteArray::number(line % 100) + ";\"" +
                         QByteArray(long_text).replace("\"", "\"\"") +
                         QByteArray::number(line) + "\"\r\n";
        written += file.write(row);
        ++line;
    }
    host().lines = line;
    host().file_mib = double(written) / (1024.0 * 1024.0);
}

void prepare()
{
    BenchHost &bench = host();
    bench.environment.install_sample();
    bench.environment.load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    app_text.translate();
    bench.datas = sample_std_datas();
    bench.file = bench.environment.root() + QStringLiteral("/Tarif.csv");
    write_price_list(bench.file);
}

void BM_BareLineRead(benchmark::State &state)
{
    measure(state, "bare", [] {
        QFile file(host().file);
        file.open(QIODevice::ReadOnly);
        qint64 bytes = 0;
        while (!file.atEnd())
            bytes += file.readLine().size();
        benchmark::DoNotOptimize(bytes);
    });
}

void BM_RecordStream(benchmark::State &state)
{
    measure(state, "records", [] {
        QFile file(host().file);
        file.open(QIODevice::ReadOnly);
        TextLines lines(&file);
        DelimitedRecords records(lines, QLatin1Char(';'));
        QStringList fields;
        qint64 count = 0;
        while (records.next(&fields))
            count += fields.size();
        benchmark::DoNotOptimize(count);
    });
}

void BM_ReaderIntoTree(benchmark::State &state)
{
    int errors = 0;
    int elements = 0;
    double freeing = 0;
    measure(state, "reader", [&errors, &elements, &freeing] {
        std::unique_ptr<CatalogModel> model;
        ConvertCSV reader(host().datas.get(), host().file, QStringLiteral("Tarif"));
        QObject::connect(&reader, &ConvertTemplate::loading_completed,
                         [&model](QStandardItemModel *read, const QStringList &,
                                  const QStringList &, const QString &) {
                             read->setParent(nullptr);
                             model.reset(static_cast<CatalogModel *>(read));
                         });
        reader.run();
        errors = reader.errors().size();
        elements = model && model->root()->rowCount() > 0 ? model->root()->child(0)->rowCount()
                                                          : 0;
        // Freeing the tree is part of the run; its share is told apart.
        QElapsedTimer timer;
        timer.start();
        model.reset();
        freeing = double(timer.nsecsElapsed()) / 1e9;
        host().freeing = host().freeing == 0 ? freeing : std::min(host().freeing, freeing);
    });
    state.counters["errors"] = errors;
    state.counters["freeing_s"] = freeing;
    state.counters["folder_rows"] = elements;
}

BENCHMARK(BM_BareLineRead)->Apply(measured_five_times);
BENCHMARK(BM_RecordStream)->Apply(measured_five_times);
BENCHMARK(BM_ReaderIntoTree)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

void summary()
{
    const Figures *bare = bench_figure("bare");
    const Figures *records = bench_figure("records");
    const Figures *reader = bench_figure("reader");
    std::printf("\nPrice list of %lld lines, %.1f MiB (fastest runs)\n",
                static_cast<long long>(host().lines), host().file_mib);
    if (bare && records)
        std::printf("  records / bare line read:  %6.2f s / %6.2f s = %5.2f (target <= 3), "
                    "added memory %6.0f MiB = %4.2f x the file (target <= 4)\n",
                    records->seconds, bare->seconds, records->seconds / bare->seconds,
                    records->added, records->added / host().file_mib);
    if (bare && reader)
        std::printf("  reader / bare line read:   %6.2f s / %6.2f s = %5.2f (target <= 3), "
                    "added memory %6.0f MiB = %4.2f x the file (target <= 4)\n",
                    reader->seconds, bare->seconds, reader->seconds / bare->seconds,
                    reader->added, reader->added / host().file_mib);
    if (reader && host().lines > 0)
        std::printf("  reader: of which freeing the tree %.2f s; %.1f us and %.0f bytes a line\n",
                    host().freeing, reader->seconds * 1e6 / double(host().lines),
                    reader->added * 1024.0 * 1024.0 / double(host().lines));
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
