/*
 * Times how long the engine takes to turn a scene into a draw list and hand it to a recording
 * renderer, with no pixels drawn. The scene is built once and never stepped, so each iteration
 * collects the same objects again. One pass runs before the counting starts, so first-time growth
 * of buffers stays out of the allocation figure.
 */
#include "engine/testing/alloc/AllocationCount.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace engine;

// Made up, not the game's scene: a water column at the reference resolution, 400 fish
// sprites two levels deep (fish object, body), half of them turned to swim right, spread
// over the view, plus the line and the depth labels.
void BM_SyntheticCollectDrawList(benchmark::State& state) {
    Screen::Reset();
    Scene scene;
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    // Halfway down the rows of fish, which run from y -0.5 to -19.5.
    cam->transform().SetPosition({0, -10, -10});
    cam->AddComponent<Camera>();

    Sprite body;
    body.name = "fish";
    body.texture = Textures::Intern("bench-fishes.png", 1024, 1024);
    body.rect = {0, 0, 120, 60};
    body.pixelsPerUnit = 80;
    const int kFish = 400;
    for (int i = 0; i < kFish; ++i) {
        GameObject* fish = scene.CreateObject("fish");
        // Twenty fish to a row, 0.65 apart, with rows one unit apart through the integer division.
        // Fish 45 is in column 5 of row 2, at x -3.25 and y -2.5.
        fish->transform().SetPosition(
            {static_cast<float>(i % 20) * 0.65f - 6.5f, -static_cast<float>(i / 20) - 0.5f, 0});
        if (i % 2) fish->transform().SetLocalEulerAngles({0, 180, 0});
        GameObject* mesh = scene.CreateObject("body", &fish->transform());
        mesh->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i % 30) - 15});
        auto* r = mesh->AddComponent<SpriteRenderer>(&body);
        r->sortingLayer = SortingLayers::Fish;
        r->sortingOrder = i % 7;
    }
    GameObject* hook = scene.CreateObject("hook");
    auto* line = hook->AddComponent<LineRenderer>();
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, -15, 0});
    for (int d = 0; d <= 3; ++d) {
        GameObject* meter = scene.CreateObject("meter");
        meter->transform().SetPosition({-5, -10.0f * d, 0});
        meter->AddComponent<TextRenderer>()->SetText(std::to_string(d * 10) + "m");
    }

    RenderWorld world;
    RecordingRenderer recorder;
    world.Collect(scene);
    recorder.Submit(world.drawList());
    double seconds = 0;
    const uint64_t allocsBefore = engine::AllocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const DrawList& list = world.Collect(scene);
        recorder.Submit(list);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Keeps the compiler from dropping the work as unused, and sits outside the timed span.
        benchmark::DoNotOptimize(list.size());
    }
    const uint64_t allocs = engine::AllocationCount() - allocsBefore;
    // Uses the loop's own clock, around Collect and Submit only: 0.002 s over 10 iterations is 200
    // us per frame.
    state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(world.drawList().size());
}
BENCHMARK(BM_SyntheticCollectDrawList);

} // namespace
