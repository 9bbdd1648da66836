#pragma once

// Memory and processor figures of the running process for the benchmarks (Linux).

// Bytes of heap in use.
double heap_in_use();
// Heap in use, in MiB.
double heap_in_use_mib();
// The peak resident memory since the start or the last reset_peak(), in MiB.
double peak_resident_mib();
// The resident memory now, in MiB.
double resident_mib();
// Gives the heap's free pages back to the system, so that a later peak counts what the
// measured step itself needs.
void trim_heap();
// Starts a new peak of resident memory, so that each benchmark reports its own.
void reset_peak();
// The processor time of the process so far (all threads, user and system), in seconds.
double process_cpu_seconds();
