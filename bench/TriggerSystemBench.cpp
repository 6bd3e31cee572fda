#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerSystem.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Made up, not the game's scene: a water column's worth of fish areas (two levels below
// each fish) and one hook that moves every frame, as in a round.
void BM_SyntheticTriggerSystem400(benchmark::State& state) {
    engine::Scene scene;
    engine::TriggerSystem triggers;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-6, 6);
    std::uniform_real_distribution<float> depth(-400, 0);
    for (int i = 0; i < 399; ++i) {
        engine::GameObject* fish = scene.CreateObject("fish" + std::to_string(i));
        engine::GameObject* body = scene.CreateObject("body", &fish->transform());
        engine::GameObject* area = scene.CreateObject("area", &body->transform());
        fish->transform().SetPosition({x(rng), depth(rng), 0});
        area->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.2f, 0.6f});
    }
    engine::GameObject* hook = scene.CreateObject("hook");
    hook->AddComponent<engine::CircleCollider2D>(0.4f);
    float y = 0;
    for (auto _ : state) {
        y = y < -400 ? 0 : y - 0.1f;
        hook->transform().SetPosition({0, y, 0});
        triggers.Step(scene);
        benchmark::DoNotOptimize(triggers.OverlapCount());
    }
}
BENCHMARK(BM_SyntheticTriggerSystem400)->Unit(benchmark::kMicrosecond);

} // namespace
