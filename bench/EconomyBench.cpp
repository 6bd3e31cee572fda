#include "engine/testing/alloc/AllocationCount.h"

#include "game/economy/OfflineSystem.h"
#include "game/data/PowerData.h"
#include "game/economy/PowerSystem.h"
#include "game/scene/GameScene.h"

#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"

#include <benchmark/benchmark.h>

namespace {

// The main screen between casts with every economy timer running: the energy countdown
// (a label per second), the offline accrual (a step per 10 s) and its slider (every frame).
void BM_MainScreenFrame(benchmark::State& state) {
    engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
    engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
    engine::GameHarness harness;
    engine::Store::SetInt("SkillData_Offline", 7);
    harness.Boot(game::BuildGameScene);
    harness.Step(2);
    game::PowerData::GetPower();
    // Past the first second and the first accrual step, so their first-time work is done.
    harness.StepSeconds(11);

    const uint64_t allocsBefore = engine::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        harness.Step(1);
        ++frames;
    }
    const uint64_t allocs = engine::AllocationCount() - allocsBefore;
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
    state.counters["countdown_running"] = game::PowerSystem::Instance()->timerInvok ? 1 : 0;
    state.counters["accruing"] = game::OfflineSystem::Instance()->showSlider ? 1 : 0;
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
