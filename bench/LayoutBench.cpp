#include "bench/GameScenes.h"

#if TIDEWICK_HAS_SDL
#include "engine/backend/sdl/SurfaceRenderer.h"
#endif

#include "game/bridge/AnalysisController.h"
#include "game/ui/screens/RankListManager.h"

#include "engine/core/Screen.h"
#include "engine/services/Services.h"
#include "engine/testing/alloc/AllocationCount.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The layout of every canvas with the cash leaderboard open (a hundred rows in a scrolled
// column, each a row of pictures and labels): what the UI pays for it every frame when
// nothing on it changes. The reference is the same pass with every layout group told to lay
// out afresh and the width walk told to visit every object, as the layout did on every frame
// before it kept track of changes. The two take turns in both orders, so the machine's drift falls on both alike.
void BM_LeaderboardLayout(benchmark::State& state) {
    bench::GameScene scene;
    engine::GameHarness& h = scene.harness();
#if TIDEWICK_HAS_SDL
    // Labels measured as the game's own renderer measures them.
    engine::SurfaceRenderer surface(1080, 1920);
    engine::Services measured({.renderer = &surface});
#endif
    game::AnalysisController::AfStatus(game::AnalysisController::AFStatus::NonOrganic);
    game::RankListManager::Instance()->ShowUI();
    for (int i = 0; i < 60; ++i) scene.Frame();
    const engine::Scene& s = h.scene();
    double kept = 0;
    double fresh = 0;
    int64_t passes = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool reference = (turn == 0) == (i % 2 == 0);
                const uint64_t before = engine::AllocationCount();
                const auto t0 = Clock::now();
                if (reference) {
                    engine::LayoutGroup::SetAllDirty();
                    engine::RectTransform::ForgetLayoutStructure();
                }
                engine::UiRaycaster::LayoutScene(s);
                const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
                (reference ? fresh : kept) += seconds;
                if (!reference) allocs += engine::AllocationCount() - before;
            }
            ++passes;
        }
    }
    engine::Screen::Reset();
    const auto n = static_cast<double>(passes);
    state.counters["us_per_pass"] = kept * 1e6 / n;
    state.counters["ref_us_per_pass"] = fresh * 1e6 / n;
    state.counters["ratio"] = fresh > 0 ? kept / fresh : 0;
    state.counters["allocs_per_pass"] = static_cast<double>(allocs) / n;
}
BENCHMARK(BM_LeaderboardLayout)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
