#include <benchmark/benchmark.h>

// The one main of tidewick_bench; every other file only registers benchmarks.
BENCHMARK_MAIN();
