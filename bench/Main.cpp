#include "bench/ChildProcess.h"
#include "bench/MemoryProbe.h"
#include "bench/SdlAllocations.h"

#include <benchmark/benchmark.h>

#include <string_view>

// The one main of tidewick_bench; every other file only registers benchmarks.
int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "--measure-child") return bench::MeasureChild(argc, argv);
    // Before SDL allocates anything, so every surface it makes is counted.
    bench::CountSdlAllocations();
#if TIDEWICK_HAS_SDL
    if (argc == 3 && std::string_view(argv[1]) == "--memory-probe") return bench::RunMemoryProbe(argv[2]);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
