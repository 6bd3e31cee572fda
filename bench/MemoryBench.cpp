#if TIDEWICK_HAS_SDL

#include "bench/ChildProcess.h"
#include "bench/GameScenes.h"
#include "bench/MemoryProbe.h"

#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/services/Services.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace bench {

int RunMemoryProbe(std::string_view what) {
    if (what != "main_screen" && what != "deepest_line_cast") return 2;
    engine::SurfaceRenderer surface(1080, 1920);
    if (!surface.ok()) return 1;
    {
        GameScene scene;
        engine::Services drawn({.renderer = &surface});
        if (what == "deepest_line_cast") {
            scene.UseDeepestLine();
            scene.CastToMiddle();
        }
        for (int i = 0; i < 3; ++i) scene.Frame();
        std::printf("%zu\n", surface.drawer().textures().textureBytes());
    }
    return 0;
}

} // namespace bench

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// Peak resident memory of a process that builds the real scene and draws one picture of it
// (run by itself, so nothing else of the benchmarks counts), and the textures it holds.
void PeakMemory(benchmark::State& state, const char* what) {
    bench::ChildRun run;
    for (auto _ : state) run = bench::RunChild({bench::SelfPath(), "--memory-probe", what});
    if (!run.ok) {
        state.SkipWithError("the memory probe failed");
        return;
    }
    state.counters["peak_rss_mib"] = run.peakRssBytes / kMiB;
    state.counters["texture_mib"] = std::stod(run.output) / kMiB;
}

BENCHMARK_CAPTURE(PeakMemory, main_screen, "main_screen")->Name("BM_PeakMemory/main_screen")->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, deepest_line_cast, "deepest_line_cast")
    ->Name("BM_PeakMemory/deepest_line_cast")
    ->Iterations(1);

} // namespace

#endif
