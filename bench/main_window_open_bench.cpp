// The open as the user meets it: the main window started with a catalog as the program's
// argument, up to the first paint of its tree, and Ctrl+O of the same catalog in a running
// window, against the bare parse of the same file in the same run.
//
// The catalogs are the realistic one of 10,000 materials (BENCH_OPEN_MATERIALS) of the benchmarks
// (benchcatalog.h: 200 folders of 50 materials of 20 attribute rows and 3 components of 20
// attribute rows, varied values, a link in every tenth material, every folder open and one material
// selected) and one of 10 materials built alike, on the sample host, offscreen.
//
// Figures, in the same run:
// - parse: xmlReadFile and xmlFreeDoc of the big file, as `xmllint --noout` parses it, and
//   `xmllint --noout` itself as a process when it is installed (xmllint), whose processor time
//   is that of the child process;
// - start/10000, start/10: the main window built with `catalog=<file>` (host definitions,
//   windows, the open), then its event loop up to the first paint of the main tree showing the
//   catalog's rows; by then the title names the catalog. The start of 10 materials is the fixed
//   cost of a start, which the summary takes off the big one's; `hold_s`, the longest time the
//   window went without a paint of a busy window from the open's first one to the tree's paint;
// - ctrl_o: in a window started with the 10-material catalog, Ctrl+O, and the big catalog
//   chosen in the picker: from the choice to the first paint of the new tree; ctrl_o/over_big:
//   the same in a window that shows the big catalog already, whose tree the open replaces;
//   with `hold_s`, the longest time the open held the window without the busy window painted,
//   and the memory the open catalog keeps once the reading's tables are let go
//   (`settled_MiB`, resident; `heap_MiB`, heap in use), against the window before the open;
// - document: the document's open of the big catalog in that window, up to the tree laid out
//   but not painted (the figure of catalog_file_bench).
//
// Each figure is measured five times (BENCH_RUNS sets another number), and comes with the
// processor time of the process during its own run (`cpu_s`, which for Ctrl+O holds the
// picker's own work), its peak resident memory (`peak_MiB`) and that peak less the resident
// memory when the run began (`added_MiB`). With CATALOG_BENCH_COPY set to a
// path, the big catalog is copied there. With BENCH_PERF_CTL (benchprofile.h), perf samples
// the Ctrl+O step alone ("ctrl_o"). Under a varying load,
// --benchmark_enable_random_interleaving=true mixes the runs of the figures compared.

#include "catalogs/mainbar.h"
#include "document/ui/catalogdatas.h"
#include "foundation/ui/browser.h"
#include "foundation/ui/splash.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "platform/systemmemory.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include "benchfigures.h"
#include "benchholds.h"
#include "benchprofile.h"
#include "benchsample.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// BENCH_OPEN_MATERIALS sets another size (100000).
const int big_catalog = [] {
    bool given = false;
    const int wanted = qEnvironmentVariableIntValue("BENCH_OPEN_MATERIALS", &given);
    return given && wanted > 0 ? wanted : 10000;
}();
constexpr int small_catalog = 10;

// Each figure is measured five times; BENCH_RUNS sets another number (one run of the biggest
// catalogs under a shared machine's lock).
void measured_runs(benchmark::internal::Benchmark *benchmark)
{
    bool given = false;
    const int wanted = qEnvironmentVariableIntValue("BENCH_RUNS", &given);
    measured_five_times(benchmark);
    if (given && wanted > 0)
        benchmark->Repetitions(wanted);
}

struct Catalogs
{
    BenchSample sample;
    QString big;
    QString small;
    double big_file_mib = 0;
};

Catalogs &catalogs()
{
    static Catalogs files;
    return files;
}

// The first paint of a main tree that shows the rows of a catalog in a window whose title names
// that catalog, watched over the whole application from `start()`; the tree shown until then
// (`former`) does not count.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QString &path, const CatalogModel *former = nullptr)
        : m_path(path), m_former(former)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaint() override { QCoreApplication::instance()->removeEventFilter(this); }

    void start() { m_timer.start(); }
    // Runs the event loop up to the paint (two minutes at most); the seconds from start().
    double wait()
    {
        if (m_painted < 0) {
            QEventLoop loop;
            m_loop = &loop;
            QTimer::singleShot(120000, &loop, &QEventLoop::quit);
            loop.exec();
            m_loop = nullptr;
        }
        if (m_painted < 0)
            std::fprintf(stderr, "no paint of the tree for %s\n", qPrintable(m_path));
        return m_painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_painted >= 0)
            return false;
        const auto *view = qobject_cast<Hierarchy *>(watched->parent());
        if (view && watched == view->viewport() && view->cat_model() &&
            view->cat_model() != m_former && view->cat_model()->rowCount() > 0 &&
            view->window()->windowTitle().contains(m_path)) {
            m_painted = double(m_timer.nsecsElapsed()) / 1e9;
            if (m_loop)
                m_loop->quit();
        }
        return false;
    }

private:
    QString m_path;
    const CatalogModel *m_former;
    QElapsedTimer m_timer;
    double m_painted = -1;
    QEventLoop *m_loop = nullptr;
};

// The window of the last run, freed before the next one and outside its figure.
std::unique_ptr<Mainwindow> window;

void window_close()
{
    window.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The longest time the window went without a paint of a busy window, from the first paint of
// one to the end: the start's open, without the building of the windows before it (which shows
// none).
class BusyPaintGaps : public QObject
{
public:
    BusyPaintGaps() { QCoreApplication::instance()->installEventFilter(this); }
    ~BusyPaintGaps() override { QCoreApplication::instance()->removeEventFilter(this); }
    BusyPaintGaps(const BusyPaintGaps &) = delete;
    BusyPaintGaps &operator=(const BusyPaintGaps &) = delete;

    // The longest gap, in seconds, up to now.
    double stop()
    {
        note();
        return m_longest;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<Splash *>(watched) != nullptr)
            note();
        return false;
    }

private:
    void note()
    {
        if (!m_clock.isValid()) {
            m_clock.start();
            return;
        }
        m_longest = std::max(m_longest, double(m_clock.restart()) / 1e3);
    }

    QElapsedTimer m_clock;
    double m_longest = 0;
};

// The longest hold of the last start's open (BusyPaintGaps).
double start_hold = 0;

// The program's start with `catalog=<path>`, up to the first paint of the tree; seconds.
double start(const QString &path)
{
    FirstPaint paint(path);
    BusyPaintGaps holds;
    paint.start();
    window = std::make_unique<Mainwindow>(false, true, path);
    const double seconds = paint.wait();
    start_hold = holds.stop();
    return seconds;
}

void BM_BareParse(benchmark::State &state)
{
    const QString path = catalogs().big;
    measure(state, "parse", [&path] { bare_parse(path); });
}

// The processor time of the ended child processes so far (user and system), in seconds.
double children_cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The memory an open catalog keeps, from the window before the open to the window showing
// it, the reading's tables let go: resident and heap in use, MiB.
struct Settled
{
    double resident = 0;
    double heap = 0;
};

Settled settled_figures;

void BM_Xmllint(benchmark::State &state)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (program.isEmpty()) {
        state.SkipWithError("xmllint is not installed");
        return;
    }
    const QString path = catalogs().big;
    // The work is the child's: its processor time, not this process's. The summary takes the
    // fastest over the repetitions, each a call of its own.
    static double fastest_cpu = 0;
    double cpu = 0;
    measure(state, "xmllint", [&program, &path, &cpu] {
        const double cpu_before = children_cpu_seconds();
        QProcess xmllint;
        xmllint.start(program, {QStringLiteral("--noout"), path});
        xmllint.waitForFinished(-1);
        cpu = children_cpu_seconds() - cpu_before;
    });
    if (fastest_cpu == 0 || cpu < fastest_cpu)
        fastest_cpu = cpu;
    state.counters["cpu_s"] = cpu;
    bench_figures()["xmllint"].cpu_seconds = fastest_cpu;
}

void BM_Start(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = count == big_catalog ? catalogs().big : catalogs().small;
    window_close();
    double longest_hold = 0;
    measure(
        state, "start/" + std::to_string(count),
        [&path, &longest_hold] {
            const double seconds = start(path);
            longest_hold = std::max(longest_hold, start_hold);
            return seconds;
        },
        window_close);
    // The longest time the start's open held the window without a paint of its busy window.
    state.counters["hold_s"] = longest_hold;
    state.counters["rows_shown"] = window->ui->hierarchy->model()->rowCount();
    window_close();
}

// Ctrl+O of the big catalog in a window showing the small one (0) or the big one itself (1).
void BM_CtrlO(benchmark::State &state)
{
    const QString path = catalogs().big;
    const bool over_big = state.range(0) == 1;
    QElapsedTimer chosen;
    Browser::set_responder([&path, &chosen](QFileDialog &dialog) {
        dialog.selectFile(path);
        chosen.start();
        return true;
    });
    std::unique_ptr<FirstPaint> paint;
    std::unique_ptr<HoldWatch> holds;
    double longest_hold = 0;
    Settled settled;
    measure(
        state, over_big ? "ctrl_o/over_big" : "ctrl_o",
        [&] {
            const double resident_before = resident_mib();
            const double heap_before = heap_in_use_mib();
            holds->start();
            double seconds = 0;
            {
                const ProfiledSpan profiled("ctrl_o");
                QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
                seconds = paint->wait();
            }
            longest_hold = std::max(longest_hold, holds->stop());
            // What the reading let go beside the window's thread, and the former tree once the
            // new one was painted.
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            settled.resident = std::max(settled.resident, resident_mib() - resident_before);
            settled.heap = std::max(settled.heap, heap_in_use_mib() - heap_before);
            // From the choice in the picker: the shortcut's button clicks a moment later.
            return seconds < 0 ? seconds : double(chosen.nsecsElapsed()) / 1e9;
        },
        [&] {
            window_close();
            start(over_big ? path : catalogs().small);
            QApplication::setActiveWindow(window.get());
            QTest::qWaitForWindowActive(window.get());
            paint = std::make_unique<FirstPaint>(path, window->ui->hierarchy->cat_model());
            holds = std::make_unique<HoldWatch>(window->catalog->loading());
            paint->start();
        });
    // The longest time the open held the window without a paint of the busy window.
    state.counters["hold_s"] = longest_hold;
    state.counters["settled_MiB"] = settled.resident;
    state.counters["heap_MiB"] = settled.heap;
    if (!over_big) {
        settled_figures.resident = std::max(settled_figures.resident, settled.resident);
        settled_figures.heap = std::max(settled_figures.heap, settled.heap);
    }
    Browser::set_responder(nullptr);
    holds.reset();
    paint.reset();
    window_close();
}

void BM_DocumentOpen(benchmark::State &state)
{
    const QString path = catalogs().big;
    measure(
        state, "document",
        [&path] {
            window->catalog->catalog_load_start(path);
            window->ui->hierarchy->doItemsLayout();
        },
        [] {
            window_close();
            start(catalogs().small);
        });
    window_close();
}

BENCHMARK(BM_BareParse)->Apply(measured_runs);
BENCHMARK(BM_Xmllint)->Apply(measured_runs);
BENCHMARK(BM_Start)->Arg(small_catalog)->Apply(measured_runs);
BENCHMARK(BM_Start)->Arg(big_catalog)->Apply(measured_runs);
BENCHMARK(BM_CtrlO)->Arg(0)->Apply(measured_runs);
BENCHMARK(BM_CtrlO)->Arg(1)->Apply(measured_runs);
BENCHMARK(BM_DocumentOpen)->Apply(measured_runs);

void summary()
{
    const Figures *parse = bench_figure("parse");
    const Figures *xmllint = bench_figure("xmllint");
    const Figures *big = bench_figure("start/" + std::to_string(big_catalog));
    const Figures *small = bench_figure("start/" + std::to_string(small_catalog));
    const Figures *ctrl_o = bench_figure("ctrl_o");
    const Figures *ctrl_o_over_big = bench_figure("ctrl_o/over_big");
    const Figures *document = bench_figure("document");
    std::printf("\nCatalog of %d materials, %.1f MiB (fastest runs)\n", big_catalog,
                catalogs().big_file_mib);
    // Wall time and processor time against the bare parse's, and wall time against xmllint's.
    const auto ratio = [parse, xmllint](const char *label, double seconds, double cpu_seconds) {
        std::printf("  %-36s %6.2f s / parse %5.2f s = %5.2f; processor %5.2f s / %5.2f s = %5.2f",
                    label, seconds, parse->seconds, seconds / parse->seconds, cpu_seconds,
                    parse->cpu_seconds, cpu_seconds / parse->cpu_seconds);
        if (xmllint && xmllint->seconds > 0)
            std::printf("; / xmllint %5.2f s = %5.2f", xmllint->seconds,
                        seconds / xmllint->seconds);
        if (xmllint && xmllint->cpu_seconds > 0)
            std::printf(", processor / xmllint's %5.2f s = %5.2f", xmllint->cpu_seconds,
                        cpu_seconds / xmllint->cpu_seconds);
        std::printf(" (target <= 1.5)\n");
    };
    if (!parse)
        return;
    if (big && small) {
        std::printf("  start of %d materials: %.2f s, of %d: %.2f s\n", big_catalog, big->seconds,
                    small_catalog, small->seconds);
        ratio("start, less a 10-material start:", big->seconds - small->seconds,
              big->cpu_seconds - small->cpu_seconds);
    }
    if (ctrl_o)
        ratio("Ctrl+O, choice to painted tree:", ctrl_o->seconds, ctrl_o->cpu_seconds);
    if (ctrl_o_over_big)
        ratio("Ctrl+O over the big catalog shown:", ctrl_o_over_big->seconds,
              ctrl_o_over_big->cpu_seconds);
    if (document)
        ratio("document open (reader):", document->seconds, document->cpu_seconds);
    const auto memory = [parse](const char *label, const Figures &figures) {
        std::printf("  %-34s %6.0f MiB / parse %6.0f MiB added = %5.2f, peaks %6.0f / %6.0f MiB "
                    "= %5.2f (target <= 1.5)\n",
                    label, figures.added, parse->added, figures.added / parse->added, figures.peak,
                    parse->peak, figures.peak / parse->peak);
    };
    if (big)
        memory("memory of the start:", *big);
    if (ctrl_o)
        memory("memory of Ctrl+O:", *ctrl_o);
    if (ctrl_o_over_big)
        memory("memory of Ctrl+O over the big one:", *ctrl_o_over_big);
    // Per material: the catalog's rows as the open keeps them, and the open's peak.
    const double mib = 1024.0 * 1024.0;
    if (ctrl_o && settled_figures.resident > 0)
        std::printf("  per material: %.0f bytes kept open (resident; heap %.0f), peak of the open "
                    "%.0f bytes; file %.0f bytes\n",
                    settled_figures.resident * mib / big_catalog,
                    settled_figures.heap * mib / big_catalog, ctrl_o->added * mib / big_catalog,
                    catalogs().big_file_mib * mib / big_catalog);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program starts.
    merge_freed_blocks_at_once();
    QApplication application(argc, argv);
    Catalogs &files = catalogs();
    files.big = files.sample.write_catalog(big_catalog);
    files.small = files.sample.write_catalog(small_catalog);
    files.big_file_mib = double(QFile(files.big).size()) / (1024.0 * 1024.0);
    // A copy of the big catalog to try other tools on, or the program itself.
    const QString copy = qEnvironmentVariable("CATALOG_BENCH_COPY");
    if (!copy.isEmpty()) {
        QFile::remove(copy);
        QFile::copy(files.big, copy);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary();
    window_close();
    return 0;
}
