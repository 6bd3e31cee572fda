#include "engine/testing/alloc/AllocationCount.h"

#include "game/bridge/CrossAndroid.h"
#include "game/bridge/DesktopHost.h"
#include "game/bridge/UtilsAndroid.h"
#include "game/scene/GameScene.h"

#include "engine/log/Log.h"
#include "engine/platform/HostBridge.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"
#include "engine/testing/GameHarness.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Main-screen frames with the desktop host in place of the phone's: its clock, the ad
// overlays, the download delivery, the hint objects and the developer switch all run
// every frame. Reported: heap allocations per frame (expected 0).
void BM_BridgeIdleFrame(benchmark::State& state) {
    engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
    engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
    engine::GameHarness harness;
    game::DesktopHost host({});
    engine::Services desktopHost({.host = &host});
    harness.Boot(game::BuildGameScene);
    harness.Step(120);
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t start = engine::AllocationCount();
        harness.Step();
        allocs += engine::AllocationCount() - start;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    harness.Boot([](engine::Scene&) {});
}
BENCHMARK(BM_BridgeIdleFrame)->Unit(benchmark::kMicrosecond);

// One vibration through the bridge to a host that ignores it: the call made at every catch.
void BM_VibrationCall(benchmark::State& state) {
    // No harness: its log capture would count as the call's allocations.
    engine::MemoryStore store;
    engine::Log::SetEcho(false);
    struct SilentHost final : engine::HostBridge {
        std::optional<std::string> Call(std::string_view, const std::vector<engine::HostArg>&) override {
            return std::nullopt;
        }
    } silent;
    {
        engine::Services services({.store = &store, .host = &silent});
        uint64_t allocs = 0;
        int64_t calls = 0;
        for (auto _ : state) {
            const uint64_t start = engine::AllocationCount();
            game::UtilsAndroid::Vibrator(0, 0.05f, game::UtilsAndroid::IosType::Null);
            allocs += engine::AllocationCount() - start;
            ++calls;
        }
        state.counters["allocs/call"] = calls ? static_cast<double>(allocs) / static_cast<double>(calls) : 0;
    }
    game::CrossAndroid::Reset();
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_VibrationCall);

} // namespace
