#include "engine/testing/alloc/AllocationCount.h"

#include "game/core/MainControl.h"
#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/data/SkillData.h"
#include "game/fish/BGFactory.h"
#include "game/fish/Fish.h"
#include "game/fish/FishFactory.h"
#include "game/fish/FishPool.h"
#include "game/hook/Hook.h"
#include "game/scene/GameScene.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// One cast to the deepest line of the upgrade table, spawned in full.
struct DeepCast {
    engine::GameHarness harness;
    engine::GameObject* standIn = nullptr;

    DeepCast() {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
        game::Hook::HookTransform = nullptr;
        harness.Boot(game::BuildGameScene);
        harness.Step(2);
        if (!game::Hook::HookTransform) {
            standIn = harness.scene().CreateObject("BenchHook");
            game::Hook::HookTransform = &standIn->transform();
        }
        game::MapData::SetIndex(game::MapData::max);
        game::SkillData& skills = game::SkillData::Instance();
        skills.SetDeeplevel(static_cast<int>(skills.DeepTable().Count()));
    }
    ~DeepCast() { game::Hook::HookTransform = nullptr; }

    /// Starts the cast; returns the allocations made by the frames that fill the column.
    uint64_t Cast() {
        game::MainControl::Instance().StartHook();
        game::MainControl::Instance().GoFishing();
        const uint64_t before = engine::AllocationCount();
        harness.StepUntil(
            [] {
                return !game::FishFactory::Instance()->IsSpawning() &&
                       !game::BGFactory::Instance()->IsFilling();
            },
            10);
        const uint64_t filling = engine::AllocationCount() - before;
        // Hold the hook halfway down: a screen of fish swims, the rest of the column waits.
        if (engine::Transform* hook = game::Hook::HookTransform) {
            const float half = static_cast<float>(game::SkillData::Instance().GetDeep() / 2);
            hook->SetPosition({0, -static_cast<float>(game::GameData::GameConfig().zeroLine) - half, 0});
        }
        harness.Step(2);
        return filling;
    }
    void EndRound() {
        game::MainControl& control = game::MainControl::Instance();
        control.Rise();
        control.Sum();
        control.ResetState();
        harness.Step(2);
    }
};

void BM_CastFrame(benchmark::State& state) {
    DeepCast cast;
    cast.Cast();
    cast.EndRound();

    const int madeBefore = game::FishPool::CreatedCount();
    const int castFramesBefore = engine::Time::frameCount;
    const uint64_t castAllocs = cast.Cast();
    const int castFrames = engine::Time::frameCount - castFramesBefore - 2;
    const int newFish = game::FishPool::CreatedCount() - madeBefore;

    const uint64_t allocsBefore = engine::AllocationCount();
    int64_t frames = 0;
    engine::Transform* hook = game::Hook::HookTransform;
    const engine::Vector3 held = hook->position();
    for (auto _ : state) {
        // The hook stays halfway down whatever its own sequences would do.
        hook->SetPosition(held);
        cast.harness.Step(1);
        ++frames;
    }
    const uint64_t allocs = engine::AllocationCount() - allocsBefore;

    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["fish_alive"] = static_cast<double>(game::FishFactory::Instance()->fishes.size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
    state.counters["allocs_spawn_frames"] =
        static_cast<double>(castAllocs) / static_cast<double>(castFrames ? castFrames : 1);
    state.counters["new_fish_second_cast"] = static_cast<double>(newFish);
}
BENCHMARK(BM_CastFrame)->Unit(benchmark::kMicrosecond);

// The fish's own share of a frame: the factory's end-of-frame pass over the whole column.
void BM_CastFishPass(benchmark::State& state) {
    DeepCast cast;
    cast.Cast();
    game::FishFactory& factory = *game::FishFactory::Instance();
    int near = 0;
    const float hookY = game::Hook::HookTransform->position().y;
    for (const engine::Ref<game::Fish>& f : factory.fishes) {
        near += std::fabs(f->transform()->position().y - hookY) < game::Fish::kViewDistance ? 1 : 0;
    }
    for (auto _ : state) factory.RunPhase(cast.harness.scene(), engine::FramePhase::EndOfFrame);
    state.counters["fish_alive"] = static_cast<double>(factory.fishes.size());
    state.counters["fish_near_hook"] = static_cast<double>(near);
}
BENCHMARK(BM_CastFishPass)->Unit(benchmark::kMicrosecond);

} // namespace
