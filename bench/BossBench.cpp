#include "engine/testing/alloc/AllocationCount.h"

#include "game/boss/BossManager.h"
#include "game/boss/BossUI.h"
#include "game/core/MainControl.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/scene/GameScene.h"

#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Button.h"

#include <benchmark/benchmark.h>

namespace {

// A reef shark met in a 60 m cast, its fight stretched so the benchmark can run on in it.
struct BossFight {
    engine::GameHarness harness;

    BossFight() {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
        harness.Boot(game::BuildGameScene);
        harness.Step(2);
        game::GuideData::IsGuidedCatchFish(true);
        game::PlayerData::IsFirstShowBoss(false);
        game::SkillData::Instance().SetDeeplevel(9);
        game::BossManager& manager = *game::BossManager::Existing();
        manager.ChangeMap(0);
        for (game::BossManager::BossSpawnInfo& s : manager.bossSpawnInfoList) {
            s.firstAppearNum = 1;
            s.appearInterval = 1;
        }
        game::MainControl::Instance().StartHook();
        manager.bossInfo.time = 1e6f;
        manager.bossInfo.blood = 1 << 30;
        harness.StepUntil(
            [] { return game::MainControl::Instance().gameState() == game::GameState::BossFight; }, 60);
    }
    bool InFight() const { return game::MainControl::Instance().gameState() == game::GameState::BossFight; }
};

// One frame of the fight: the boss holds the hook, the countdown runs, the wheel spins down.
void BM_BossFightFrame(benchmark::State& state) {
    BossFight fight;
    if (!fight.InFight()) {
        state.SkipWithError("no boss fight");
        return;
    }
    fight.harness.Step(5);
    const uint64_t before = engine::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        fight.harness.Step(1);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(engine::AllocationCount() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond);

// A tap on the boss and the frame after it, over the taps of the toughest shipped boss.
void BM_BossTap(benchmark::State& state) {
    constexpr int kTaps = 63;
    uint64_t allocs = 0;
    int64_t taps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BossFight fight;
        engine::Button* button = game::BossManager::Existing()->bossUI->btnFight.get();
        state.ResumeTiming();
        const uint64_t before = engine::AllocationCount();
        for (int i = 0; i < kTaps && fight.InFight(); ++i) {
            button->Click();
            fight.harness.Step(1);
            ++taps;
        }
        allocs += engine::AllocationCount() - before;
    }
    state.counters["allocs_per_tap"] = static_cast<double>(allocs) / static_cast<double>(taps ? taps : 1);
}
BENCHMARK(BM_BossTap)->Unit(benchmark::kMicrosecond)->Iterations(3);

} // namespace
