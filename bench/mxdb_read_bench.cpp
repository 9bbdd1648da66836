// An MXDB price list of 100,000 articles (25,000 articles, each followed by three sub-articles,
// in 110 levels) is generated once; then, in the same run: a bare sqlite3 scan of the same
// tables with the reader's own queries (every row stepped, every column's type and value
// taken), and the reader's run that builds the catalog tree through the row factory. The
// figure to compare is the reader's time over the bare scan's. A third figure builds a tree of
// the same shape and texts straight from its cells, without database or row factory: the
// floor that any reader into this tree model stands on.

#include "conversion/convertmxdb.h"

#include "host/tarvelodatas.h"

#include "tree/attribute.h"
#include "tree/catalogmodel.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/material.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"

#include "support/sampledatas.h"
#include "support/testenvironment.h"

#include "benchmemory.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Times three ways of going through the same price list data and reports the peak memory of each.
// main calls prepare, which fills the shared BenchHost and writes the database file, before the
// registered benchmarks run. BM_BareSqliteScan and BM_ConvertMXDB both take the file's path from
// host(), while BM_BareCells reads no file but uses the default attribute that prepare sets.
// generate and cells_tree share the size constants and repeat the same formulas for units, prices
// and the spread over levels, so a change in one has to be made in the other for the figures to
// stay comparable.
constexpr int top_levels = 10;
constexpr int sub_levels = 10;
constexpr int article_count = 25000;
constexpr int sub_articles = 3;

// Members are destroyed in reverse order, so datas goes before the environment it was made in.
// Keep environment first.
struct BenchHost
{
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    QString database;
};

// Built on the first call, which prepare makes once the application object exists, and kept until
// after main returns.
BenchHost &host()
{
    static BenchHost bench;
    return bench;
}

// Writes both tables in one transaction. The path must not already hold them: sqlite3_exec stops
// at the first failing statement, so a failed CREATE means BEGIN never runs, the final COMMIT
// fails and the result is false.
bool generate(const QString &path)
{
    sqlite3 *database = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &database) != SQLITE_OK)
        return false;
    sqlite3_exec(database,
                 "CREATE TABLE FLivelliArt (ID_Uni INTEGER PRIMARY KEY, PUNTLIVART INTEGER, "
                 "CODLIVART TEXT, NOMELIVART1 TEXT);"
                 "CREATE TABLE FElencoPrezzi (ID INTEGER PRIMARY KEY, CODICEARTICOLO_NF TEXT, "
                 "PUNT_LIVELLOART INTEGER, PUNTARTPADRE INTEGER, DESCRIZIONE1 TEXT, UM1 TEXT, "
                 "PREZZO1 REAL);"
                 "BEGIN;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *level = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO FLivelliArt VALUES (?, ?, ?, ?)", -1, &level,
                       nullptr);
    // Level ids are given by hand, parents before children: the first top level is 1 with
    // sub-levels 2 to 11, the second is 12. Only sub-level ids go into leaves, so articles never
    // hang on a top level.
    int id = 0;
    std::vector<int> leaves;
    for (int top = 0; top < top_levels; ++top) {
        const int top_id = ++id;
        const QByteArray code = QByteArray::number(top).rightJustified(2, '0');
        sqlite3_bind_int(level, 1, top_id);
        sqlite3_bind_int(level, 2, 0);
        sqlite3_bind_text(level, 3, code.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(level, 4, "Capitolo", -1, SQLITE_STATIC);
        sqlite3_step(level);
        sqlite3_reset(level);
        for (int sub = 0; sub < sub_levels; ++sub) {
            const QByteArray sub_code = code + '.' + QByteArray::number(sub).rightJustified(2, '0');
            sqlite3_bind_int(level, 1, ++id);
            sqlite3_bind_int(level, 2, top_id);
            // SQLITE_TRANSIENT makes sqlite copy the text. The binding outlives sqlite3_reset,
            // whereas sub_code dies at the end of each turn; the literals can be bound as static.
            sqlite3_bind_text(level, 3, sub_code.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(level, 4, "Sottocapitolo", -1, SQLITE_STATIC);
            sqlite3_step(level);
            sqlite3_reset(level);
            leaves.push_back(id);
        }
    }
    sqlite3_finalize(level);

    const char *const units[] = {"m²", "m", "m³", "kg", "cad"};
    sqlite3_stmt *article = nullptr;
    sqlite3_prepare_v2(database,
                       "INSERT INTO FElencoPrezzi (CODICEARTICOLO_NF, PUNT_LIVELLOART, "
                       "PUNTARTPADRE, DESCRIZIONE1, UM1, PREZZO1) VALUES (?, ?, ?, ?, ?, ?)",
                       -1, &article, nullptr);
    // Mirrors the ID that sqlite assigns, as the INSERT leaves that column out and the table
    // starts empty: the first article is 1, its sub-articles 2 to 4, the next article 5. Every
    // insert must therefore be matched by one increment, or PUNTARTPADRE points at the wrong row.
    int row = 0;
    for (int number = 0; number < article_count; ++number) {
        const QByteArray code = "A." + QByteArray::number(number).rightJustified(6, '0');
        const QByteArray text = "Muratura in blocchi di calcestruzzo, articolo " + code;
        ++row;
        sqlite3_bind_text(article, 1, code.constData(), -1, SQLITE_TRANSIENT);
        // Multiplying before dividing spreads the articles evenly, 250 consecutive ones per leaf:
        // 249 * 100 / 25000 gives leaf 0, 250 gives leaf 1 and 24999 gives leaf 99.
        sqlite3_bind_int(article, 2, leaves[std::size_t(number) * leaves.size() / article_count]);
        sqlite3_bind_int(article, 3, 0);
        sqlite3_bind_text(article, 4, text.constData(), -1, SQLITE_TRANSIENT);
        // Parent articles have neither unit nor price; these NULLs reach the default branch of
        // scan.
        sqlite3_bind_null(article, 5);
        sqlite3_bind_null(article, 6);
        sqlite3_step(article);
        sqlite3_reset(article);
        const int parent = row;
        for (int sub = 0; sub < sub_articles; ++sub) {
            const QByteArray sub_code = code + '.' + QByteArray::number(sub);
            ++row;
            sqlite3_bind_text(article, 1, sub_code.constData(), -1, SQLITE_TRANSIENT);
            // A sub-article has level 0 and is placed through its parent's ID alone.
            sqlite3_bind_int(article, 2, 0);
            sqlite3_bind_int(article, 3, parent);
            sqlite3_bind_text(article, 4, "spessore 20 cm", -1, SQLITE_STATIC);
            sqlite3_bind_text(article, 5, units[(number + sub) % 5], -1, SQLITE_STATIC);
            // Article 1234 with sub 2 costs 10 + 234 / 8 + 2 = 41.25. Eighths are exact in binary,
            // so the stored value carries no rounding.
            sqlite3_bind_double(article, 6, 10.0 + (number % 1000) / 8.0 + sub);
            sqlite3_step(article);
            sqlite3_reset(article);
        }
    }
    sqlite3_finalize(article);
    const bool done = sqlite3_exec(database, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    return done;
}

// Has to run before any benchmark, since the benchmark bodies use its results without checking
// them.
void prepare()
{
    BenchHost &bench = host();
    bench.environment.install_sample();
    bench.environment.load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    app_text.translate();
    // cells_row puts this current value in the third cell of every element row.
    attribut_default_obj.set_current(QStringLiteral("83"));

    bench.datas = sample_std_datas();
    bench.database = bench.environment.root() + QStringLiteral("/prezzi.mxdb");
    if (!generate(bench.database))
        qFatal("the benchmark database cannot be made");
}

// Steps every row of the query and takes each column as the reader would.
qint64 scan(sqlite3 *database, const char *query, int columns)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(database, query, -1, &statement, nullptr);
    qint64 total = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            // The stored type picks the accessor, so sqlite converts nothing. Everything taken is
            // added to total, which gives each read a visible use.
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                total += sqlite3_column_int64(statement, column);
                break;
            case SQLITE_FLOAT:
                total += qint64(sqlite3_column_double(statement, column));
                break;
            case SQLITE_TEXT:
                // Adds the length and the first byte, so the text itself is fetched as well as its
                // size.
                total += sqlite3_column_bytes(statement, column) +
                         sqlite3_column_text(statement, column)[0];
                break;
            default:
                break;
            }
        }
    }
    sqlite3_finalize(statement);
    return total;
}

// Opening and closing the file fall inside the timed loop, and so does the sorting: neither ORDER
// BY column has an index in the generated tables.
void BM_BareSqliteScan(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(host().database);
    reset_peak();
    for (auto _ : state) {
        sqlite3 *database = nullptr;
        sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READONLY, nullptr);
        qint64 total = scan(database,
                            "SELECT PUNTLIVART, CODLIVART, NOMELIVART1, ID_Uni FROM FLivelliArt "
                            "ORDER BY CODLIVART",
                            4);
        total += scan(database,
                      "SELECT UM1, PREZZO1, DESCRIZIONE1, PUNTARTPADRE, PUNT_LIVELLOART, "
                      "CODICEARTICOLO_NF FROM FElencoPrezzi ORDER BY CODICEARTICOLO_NF",
                      6);
        sqlite3_close(database);
        benchmark::DoNotOptimize(total);
    }
    state.counters["peak_MiB"] = peak_resident_mib();
}

// Times the reader's construction, run and destruction; freeing the finished model is left out.
void BM_ConvertMXDB(benchmark::State &state)
{
    reset_peak();
    int rows = 0;
    for (auto _ : state) {
        // Declared outside the reader's block because the lambda below captures it by reference
        // and the tree has to outlive the reader.
        std::unique_ptr<CatalogModel> model;
        {
            ConvertMXDB reader(host().datas.get(), host().database, QStringLiteral("Prezzario"));
            QObject::connect(&reader, &ConvertTemplate::loading_completed,
                             [&model](QStandardItemModel *read, const QStringList &,
                                      const QStringList &, const QString &) {
                                 // Cutting the QObject parent leaves the unique_ptr as sole owner;
                                 // a parent would delete the model a second time.
                                 read->setParent(nullptr);
                                 model.reset(static_cast<CatalogModel *>(read));
                             });
            // Called directly, so the work is done on this thread. With no receiver object in the
            // connection, the lambda runs straight from the emit.
            reader.run();
        }
        state.PauseTiming();
        // Zero top folders in the report means that no model was delivered.
        rows = model ? model->rowCount() : 0;
        model.reset();
        state.ResumeTiming();
    }
    state.counters["top_folders"] = rows;
    state.counters["peak_MiB"] = peak_resident_mib();
}

// Gives the element its 207 row holding the description, then returns the element's own three
// cells. Nothing owns those cells until the caller appends the row to a parent.
CatalogRow cells_row(CatalogItem *element, const QString &description)
{
    element->appendRow({new Attribute(description), new Info(QStringLiteral("-1")),
                        new Info(QStringLiteral("207"))});
    return {element, new Info(description, element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

void attribute_add(CatalogItem *element, const QString &number, const QString &value)
{
    element->appendRow({new Attribute(value), new Info(QStringLiteral("-1")), new Info(number)});
}

// The reader's tree, same shape and texts, built from bare cells.
std::unique_ptr<CatalogModel> cells_tree()
{
    // Ends up with 425,220 rows: 110 folders and 25,000 materials of 2 rows each (their own and
    // the 207 row), and 75,000 components of 5 rows (their own, 207, 202, 203 and 267).
    auto model = std::make_unique<CatalogModel>();
    std::vector<CatalogItem *> leaves;
    for (int top = 0; top < top_levels; ++top) {
        const CatalogRow row =
            cells_row(new Folder(QString::number(top).rightJustified(2, QLatin1Char('0'))),
                      QStringLiteral("Capitolo"));
        model->appendRow(row);
        for (int sub = 0; sub < sub_levels; ++sub) {
            // The sub-folder's name extends its parent's without a dot: top 3, sub 7 gives "0307".
            const CatalogRow sub_row =
                cells_row(new Folder(row.first()->text() +
                                     QString::number(sub).rightJustified(2, QLatin1Char('0'))),
                          QStringLiteral("Sottocapitolo"));
            CatalogItem::from(row.first())->appendRow(sub_row);
            leaves.push_back(CatalogItem::from(sub_row.first()));
        }
    }
    const QString units[] = {QStringLiteral("m²"), QStringLiteral("m"), QStringLiteral("m³"),
                             QStringLiteral("kg"), QStringLiteral("cad")};
    for (int number = 0; number < article_count; ++number) {
        const QString code =
            QStringLiteral("A.") + QString::number(number).rightJustified(6, QLatin1Char('0'));
        const QString text =
            QStringLiteral("Muratura in blocchi di calcestruzzo, articolo ") + code;
        const CatalogRow material = cells_row(new Material(code), text);
        for (int sub = 0; sub < sub_articles; ++sub) {
            const CatalogRow component =
                cells_row(new Component(code + QLatin1Char('.') + QString::number(sub)),
                          text + QStringLiteral(" spessore 20 cm"));
            auto *element = CatalogItem::from(component.first());
            attribute_add(element, QStringLiteral("202"), units[(number + sub) % 5]);
            attribute_add(element, QStringLiteral("203"),
                          QString::number(10.0 + (number % 1000) / 8.0 + sub, 'f', 2));
            attribute_add(element, QStringLiteral("267"), QStringLiteral("@229@"));
            CatalogItem::from(material.first())->appendRow(component);
        }
        // The material joins the tree once its components are in place, so the model is told of
        // one insertion per material. leaves holds plain pointers to folders the model already
        // owns.
        leaves[std::size_t(number) * leaves.size() / article_count]->appendRow(material);
    }
    return model;
}

// Only building the tree is timed; its destruction happens while the clock is paused.
void BM_BareCells(benchmark::State &state)
{
    reset_peak();
    for (auto _ : state) {
        std::unique_ptr<CatalogModel> model = cells_tree();
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peak_resident_mib();
}

// The machines that run this are shared: each figure is run three times over, and the fastest
// run is the one to compare.
double fastest(const std::vector<double> &values)
{
    // The list must not be empty, as the end iterator would then be dereferenced; three
    // repetitions supply three values.
    return *std::min_element(values.begin(), values.end());
}

void repeated(benchmark::internal::Benchmark *benchmark)
{
    // Nine passes per benchmark, in three repetitions of three iterations. The fixed count keeps
    // the library from choosing its own, so all three benchmarks do equal work, and "min" is added
    // to the statistics reported.
    benchmark->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(3)
        ->ComputeStatistics("min", fastest);
}

// The macros only register the functions during static initialisation; the bodies run from
// RunSpecifiedBenchmarks in main.
BENCHMARK(BM_BareSqliteScan)->Apply(repeated);
BENCHMARK(BM_ConvertMXDB)->Apply(repeated);
BENCHMARK(BM_BareCells)->Apply(repeated);

} // namespace

// The database is generated whatever benchmark filter is given, because prepare comes before the
// command line is parsed.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
