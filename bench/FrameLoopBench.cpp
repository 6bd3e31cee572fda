#include "engine/testing/alloc/AllocationCount.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace {

// A component that does a little per-frame work and keeps a routine waiting on seconds.
class Ticker : public engine::Component {
public:
    void Start() override { StartRoutine(Loop()); }
    void Update() override { value += engine::Time::deltaTime; }
    float value = 0;

private:
    engine::Routine Loop() {
        for (;;) {
            co_await engine::Seconds{0.25f};
            // Halving keeps the value bounded: it gains about 0.25 between wakes, so it settles
            // near 0.5 before a halving and 0.25 after.
            value *= 0.5f;
        }
    }
};

// Made up, not the game's scene: 1000 tickers, one frame of the scene's loop.
void BM_SyntheticFrameLoop(benchmark::State& state) {
    engine::Time::Reset();
    engine::Scene scene;
    for (int i = 0; i < 1000; ++i) scene.CreateObject("ticker")->AddComponent<Ticker>();
    // Warm up: starts run, buffers reach their steady size.
    for (int i = 0; i < 120; ++i) scene.Frame(1 / 60.0f);

    uint64_t allocsBefore = engine::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        scene.Frame(1 / 60.0f);
        ++frames;
    }
    uint64_t allocs = engine::AllocationCount() - allocsBefore;
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(frames) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_SyntheticFrameLoop)->Unit(benchmark::kMicrosecond);

} // namespace
