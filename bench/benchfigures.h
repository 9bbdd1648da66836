#pragma once

#include "benchmemory.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>

// The fastest time (s) and the memory figures of a measured step over its runs, for the
// summary a benchmark program prints after its table.
struct Figures
{
    double seconds = 0;
    // The processor time the process spent in the step (all its threads, user and system): less
    // sensitive than `seconds` to what else the machine runs.
    double cpu_seconds = 0;
    double peak = 0;  // peak resident memory of the process during the step, MiB
    double added = 0; // that peak less the resident memory when the step began, MiB
};

// The figures of every step measured so far, by name.
inline std::map<std::string, Figures> &bench_figures()
{
    static std::map<std::string, Figures> figures;
    return figures;
}

inline const Figures *bench_figure(const std::string &name)
{
    const auto found = bench_figures().find(name);
    return found != bench_figures().end() ? &found->second : nullptr;
}

// Keeps a run's figures under `name`: the fastest time, the highest memory.
inline void bench_keep(const std::string &name, const Figures &run)
{
    Figures &kept = bench_figures()[name];
    if (kept.seconds == 0 || run.seconds < kept.seconds)
        kept.seconds = run.seconds;
    if (kept.cpu_seconds == 0 || run.cpu_seconds < kept.cpu_seconds)
        kept.cpu_seconds = run.cpu_seconds;
    kept.peak = std::max(kept.peak, run.peak);
    kept.added = std::max(kept.added, run.added);
}

// A measured step: `setup` runs first, unmeasured; then the heap is trimmed and a new peak
// started, and `step` is timed. `step` returns its own time in seconds when it knows better
// than the whole call (a step that waits for an event), else a negative number.
template <typename Step, typename Setup = void (*)()>
void measure(
    benchmark::State &state, const std::string &name, const Step &step, const Setup &setup = [] {})
{
    Figures best;
    for (auto _ : state) {
        setup();
        trim_heap();
        reset_peak();
        const double before = resident_mib();
        const double cpu_before = process_cpu_seconds();
        QElapsedTimer timer;
        timer.start();
        double seconds = 0;
        if constexpr (std::is_same_v<decltype(step()), double>) {
            seconds = step();
            if (seconds < 0)
                seconds = double(timer.nsecsElapsed()) / 1e9;
        } else {
            step();
            seconds = double(timer.nsecsElapsed()) / 1e9;
        }
        const double cpu_seconds = process_cpu_seconds() - cpu_before;
        state.SetIterationTime(seconds);
        const double peak = peak_resident_mib();
        if (best.seconds == 0 || seconds < best.seconds)
            best.seconds = seconds;
        if (best.cpu_seconds == 0 || cpu_seconds < best.cpu_seconds)
            best.cpu_seconds = cpu_seconds;
        best.peak = std::max(best.peak, peak);
        best.added = std::max(best.added, peak - before);
    }
    state.counters["cpu_s"] = best.cpu_seconds;
    state.counters["peak_MiB"] = best.peak;
    state.counters["added_MiB"] = best.added;
    bench_keep(name, best);
}

// A benchmark of measured steps: in milliseconds, each run once per repetition, five times.
inline void measured_five_times(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);
}
