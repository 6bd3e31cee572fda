/*
 * Times one 1/60 second animation step, plus the drawing of its result, for 300 made-up objects
 * that each carry a skeleton on a looping track and an Animator. One parsed skeleton and one
 * controller are built up front and handed to all the objects by pointer, so both must stay alive
 * for as long as the loop runs. Each iteration steps the whole scene first and then lets the
 * skeletons draw into a shared list.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A fish as the art generator makes them: a root and a body bone, one slot, a swim loop.
const char* kFish = R"({"bones": [{"name": "bone"}, {"name": "body", "parent": "bone"}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"atlas": "Fishes", "sprite": "cod", "width": 1.1, "height": 0.6}}}},
  "animations": {"move": {"duration": 1,
    "bones": {"body": {"rotate": [{"time": 0, "angle": -4}, {"time": 0.5, "angle": 4}, {"time": 1, "angle": -4}],
                       "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.05, "y": 0.97}, {"time": 1, "x": 1, "y": 1}]}},
    "slots": {}, "events": []}}})";

// Made up, not the game's scene: 300 swimming fish skeletons and 300 fish animators, one
// animation step and their drawing.
void BM_SyntheticAnimationStep300Fish(benchmark::State& state) {
    std::string error;
    std::unique_ptr<engine::SkeletonData> data = engine::SkeletonData::Parse(kFish, "bench", error, false);
    engine::Scene scene;
    engine::AnimatorController controller;
    controller.AddClip("magnify", 0.3f).Scale("", {{0, {1, 1, 1}}, {0.3f, {1.3f, 1.3f, 1}}});
    controller.AddClip("idle", 1, true);
    // Nothing in this function fires the trigger, so the run never asks for the Magnify state.
    controller.AddState("Idle", "idle").AddState("Magnify", "magnify").AddTrigger("magnify");
    controller.AddAnyStateTransition("Magnify").When("magnify");
    for (int i = 0; i < 300; ++i) {
        engine::GameObject* fish = scene.CreateObject("fish" + std::to_string(i));
        // Ten fish to a row, rows 0.8 apart going down: fish 137 gets x = 7 - 5 = 2 and y = 13 *
        // -0.8 = -10.4.
        fish->transform().SetPosition(
            {static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) * -0.8f, 0});
        auto* s = fish->AddComponent<engine::SkeletonAnimation>(data.get());
        s->SetAnimation(0, "move", true);
        fish->AddComponent<engine::Animator>(&controller);
    }
    engine::AnimationSystem animation;
    engine::DrawList list;
    // Reserved ahead of the loop to keep the list's growth out of the timed iterations.
    list.Reserve(1024, 0);
    const engine::RenderView view = engine::RenderView::Make({0, -12, -10}, {}, 12, 1080, 1920);
    for (auto _ : state) {
        animation.Step(scene, 1.0f / 60, 1.0f / 60);
        // Without this the list would gain another 300 fish on every iteration and the drawing
        // would be timed on an ever longer list.
        list.Clear();
        for (engine::SkeletonAnimation* s : engine::SkeletonAnimation::All()) s->Draw(view, list);
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_SyntheticAnimationStep300Fish)->Unit(benchmark::kMicrosecond);

} // namespace
