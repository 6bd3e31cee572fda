/*
 * Checks that once buffers have grown, simulating particles, collecting the draw list and
 * submitting it make no heap allocation. The scene mixes sprites, a line, texts and particles so
 * that each kind of renderer takes part. Warm-up frames come first, and the allocation counter is
 * then compared before and after sixty render passes.
 */
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/services/Services.h"
#include "engine/testing/alloc/AllocationCount.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

TEST(RenderAllocations, SteadyFramesAllocateNothing) {
    Screen::Reset();
    Time::Reset();
    Scene scene;
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();

    const Sprite* body = Sprite::Placeholder(1, 0.5f, Color(1, 0.5f, 0, 1));
    // Lays the sprites out in 13 columns and 24 rows, x from -6 to 6 and y from -12 to 11. Every
    // second one is turned to face the other way. The orders run 0, 7, 3, 10, 6 and so on, with
    // many ties, so the draw list does not arrive already sorted.
    for (int i = 0; i < 300; ++i) {
        GameObject* fish = scene.CreateObject("fish" + std::to_string(i));
        fish->transform().SetPosition({static_cast<float>(i % 13) - 6, static_cast<float>(i / 13) - 12, 0});
        if (i % 2) fish->transform().SetEulerAngles({0, 180, 0});
        auto* r = fish->AddComponent<SpriteRenderer>(body);
        r->sortingOrder = (i * 7) % 11;
        r->sortingLayer = SortingLayers::Fish;
    }
    GameObject* hook = scene.CreateObject("hook");
    auto* line = hook->AddComponent<LineRenderer>();
    line->SetPosition(0, {0, 10, 0});
    line->SetPosition(1, {0, -3, 0});
    for (int d = 0; d < 5; ++d) {
        GameObject* meter = scene.CreateObject("meter");
        meter->transform().SetPosition({-5, -d * 10.0f + 10, 0});
        meter->AddComponent<TextRenderer>()->SetText(std::to_string(d * 10) + "m");
    }
    // At 20 particles a second, the two seconds of warm-up emit about 40, more than the 32 given
    // here.
    auto* bubbles = hook->AddComponent<ParticleEmitter>(32);
    bubbles->rateOverTime = 20;

    RenderWorld world;
    world.Attach(scene);
    RecordingRenderer recorder;
    Services services({.renderer = &recorder});

    // Warm-up: buffers grow to the scene's size and the particle pool fills.
    for (int i = 0; i < 120; ++i) scene.Frame(1 / 60.0f);
    // Shows that the warm-up really drew the scene; with nothing to draw, a count of zero would
    // prove nothing.
    ASSERT_GT(recorder.last().size(), 300u);
    ASSERT_GT(bubbles->particleCount(), 0);

    const uint64_t before = engine::AllocationCount();
    // Calls the render steps directly instead of scene.Frame, so that only their allocations are
    // counted. The hook moves on every pass, which keeps the line's drawn position changing.
    for (int i = 0; i < 60; ++i) {
        hook->transform().SetPosition({0, -0.05f * i, 0});
        world.SimulateParticles(scene, 1 / 60.0f);
        world.Collect(scene);
        recorder.Submit(world.drawList());
    }
    EXPECT_EQ(engine::AllocationCount() - before, 0u);

    Time::Reset();
}

} // namespace
