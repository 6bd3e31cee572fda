#include "engine/testing/alloc/AllocationCount.h"

#include "game/core/MainControl.h"
#include "game/data/GuideData.h"
#include "game/data/SkillData.h"
#include "game/scene/GameScene.h"

#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

// Whole rounds played by the real hook, the angler and the camera, with a finger steering
// during the descent. Frames in which the state changes start or end a phase and are left
// out: the counts are of the steady frames of each phase.
struct HookRounds {
    engine::GameHarness harness;
    std::array<uint64_t, 12> allocs{};
    std::array<int64_t, 12> frames{};

    HookRounds() {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
        harness.Boot(game::BuildGameScene);
        game::GuideData::IsGuidedCatchFish(true);
        game::SkillData::Instance().SetDeeplevel(10);
        harness.Step(2);
    }

    void PlayRound() {
        game::MainControl& control = game::MainControl::Instance();
        control.StartHook();
        int frame = 0;
        while (control.gameState() != game::GameState::Sum && frame < 60 * 120) {
            const game::GameState before = control.gameState();
            if (before == game::GameState::GoFishing) {
                // A slow sideways drag while the hook sinks.
                const float x = 300.0f + static_cast<float>(frame % 240) * 2;
                if (frame % 240 == 0) {
                    harness.PointerDown({x, 900});
                } else {
                    harness.PointerMove({x, 900});
                }
            }
            const uint64_t start = engine::AllocationCount();
            harness.Step();
            const uint64_t made = engine::AllocationCount() - start;
            if (control.gameState() == before) {
                allocs[static_cast<int>(before)] += made;
                ++frames[static_cast<int>(before)];
            }
            ++frame;
        }
        harness.PointerUp({540, 900});
        harness.StepSeconds(1.5f);
        control.ResetState();
        harness.Step(2);
    }

    double PerFrame(game::GameState state) const {
        const int i = static_cast<int>(state);
        return frames[i] ? static_cast<double>(allocs[i]) / static_cast<double>(frames[i]) : 0.0;
    }
};

void BM_HookRound(benchmark::State& state) {
    HookRounds rounds;
    // The first round fills the pools (sources, fish, labels) that later rounds reuse.
    rounds.PlayRound();
    rounds.allocs.fill(0);
    rounds.frames.fill(0);
    for (auto _ : state) rounds.PlayRound();
    state.counters["allocs_per_descent_frame"] = rounds.PerFrame(game::GameState::GoFishing);
    state.counters["allocs_per_bottom_frame"] = rounds.PerFrame(game::GameState::Bottom);
    state.counters["allocs_per_climb_frame"] = rounds.PerFrame(game::GameState::Fishing);
    state.counters["allocs_per_rise_frame"] = rounds.PerFrame(game::GameState::Rise);
    state.counters["descent_frames"] =
        static_cast<double>(rounds.frames[static_cast<int>(game::GameState::GoFishing)]);
}
BENCHMARK(BM_HookRound)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
