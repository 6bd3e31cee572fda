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

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

// Counts heap allocations while a test asks for it. The replacement is global to this test
// binary, but it only counts between StartCounting and StopCounting.
namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

void* Allocate(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
    auto* bubbles = hook->AddComponent<ParticleEmitter>(32);
    bubbles->rateOverTime = 20;

    RenderWorld world;
    world.Attach(scene);
    RecordingRenderer recorder;
    Renderer::Install(&recorder);

    // Warm-up: buffers grow to the scene's size and the particle pool fills.
    for (int i = 0; i < 120; ++i) scene.Frame(1 / 60.0f);
    ASSERT_GT(recorder.last().size(), 300u);
    ASSERT_GT(bubbles->particleCount(), 0);

    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 60; ++i) {
        hook->transform().SetPosition({0, -0.05f * i, 0});
        world.SimulateParticles(scene, 1 / 60.0f);
        world.Collect(scene);
        recorder.Submit(world.drawList());
    }
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);

    Renderer::Install(nullptr);
    Time::Reset();
}

} // namespace
