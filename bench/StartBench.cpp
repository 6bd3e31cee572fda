#if TIDEWICK_HAS_SDL

#include "bench/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// The game binary from its start to its first drawn frame written as a screenshot (headless,
// a fresh data folder each run), in turns with the plainest SDL program that opens a software
// renderer and saves one PNG. Also the peak memory of each: the game's is that of a drawn
// main screen.
void BM_StartToFirstFrame(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tidewick-bench-start-" + std::to_string(getpid()));
    const std::string shot = (dir / "first.png").string();
    const std::string referenceShot = (dir / "reference.png").string();
    double game = 0;
    double reference = 0;
    double gameRss = 0;
    double referenceRss = 0;
    int failures = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const bench::ChildRun run =
            bench::RunChild({TIDEWICK_GAME_BINARY, "--headless", "--frames", "1", "--screenshot", shot,
                             "--data-dir", (dir / "data").string()});
        const bench::ChildRun plain = bench::RunChild({TIDEWICK_MINIMAL_SDL_BINARY, referenceShot});
        if (!run.ok || !plain.ok || !std::filesystem::exists(shot) || !std::filesystem::exists(referenceShot))
            ++failures;
        game += run.seconds;
        reference += plain.seconds;
        gameRss = std::max(gameRss, run.peakRssBytes);
        referenceRss = std::max(referenceRss, plain.peakRssBytes);
    }
    std::filesystem::remove_all(dir);
    if (failures) state.SkipWithError("the game or the reference did not write its first frame");
    const auto n = static_cast<double>(state.iterations());
    state.counters["ms_to_first_frame"] = game * 1e3 / n;
    state.counters["ref_ms_to_first_frame"] = reference * 1e3 / n;
    state.counters["ratio"] = reference > 0 ? game / reference : 0;
    state.counters["peak_rss_mib"] = gameRss / kMiB;
    state.counters["ref_peak_rss_mib"] = referenceRss / kMiB;
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

#endif
