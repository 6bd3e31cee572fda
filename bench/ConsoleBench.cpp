#include "game/scene/GameScene.h"
#include "game/tools/console/ConsoleBuilder.h"

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/devui/DevUi.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"
#include "engine/testing/alloc/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct Variant {
    const char* version;
    bool console;
    double seconds = 0;
    int64_t frames = 0;
    uint64_t allocs = 0;
    int components = 0;
    bool interceptor = false;
    bool devUi = false;
};

// One stretch of frames of the real main screen in a build of `v.version`, with or without the
// console added to the scene; the building and the settling are not timed.
void Measure(Variant& v, int frames) {
    engine::ApplicationInfo info = engine::Application::info();
    info.version = v.version;
    engine::Application::SetInfo(info);
    engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
    engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
    engine::GameHarness h;
    const bool console = v.console;
    h.Boot([console](engine::Scene& s) {
        game::BuildGameScene(s);
        if (console) game::BuildDeveloperConsole(s);
    });
    h.Step(120);
    int components = 0;
    for (const engine::Component* c : h.scene().components()) components += c ? 1 : 0;
    v.components = components;
    v.interceptor = engine::Input::interceptor() != nullptr;
    v.devUi = engine::DevUi::Current() != nullptr;
    const uint64_t allocs = engine::AllocationCount();
    const auto t0 = Clock::now();
    h.Step(frames);
    v.seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    v.allocs += engine::AllocationCount() - allocs;
    v.frames += frames;
}

// What a release build (a version without "99") pays for the console per frame: the main
// screen of the real game with the console added (it removes itself when made), next to the
// same scene built without the console at all (the reference). A test build's collapsed
// console is measured alongside for comparison. The three take turns in every order, so the
// machine's drift falls on each alike.
void BM_ConsoleOffFrame(benchmark::State& state) {
    Variant plain{"1.0.0", false};
    Variant off{"1.0.0", true};
    Variant on{"1.99.0", true};
    Variant* order[] = {&plain, &off, &on};
    for (auto _ : state) {
        // Each takes each place in the order once.
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 3; ++i) Measure(*order[(round + i) % 3], 600);
        }
    }
    const auto us = [](const Variant& v) { return v.seconds * 1e6 / static_cast<double>(v.frames); };
    state.counters["ref_us_per_frame"] = us(plain);
    state.counters["off_us_per_frame"] = us(off);
    state.counters["ratio"] = us(off) / us(plain);
    state.counters["on_us_per_frame"] = us(on);
    state.counters["on_ratio"] = us(on) / us(plain);
    state.counters["off_extra_components"] = off.components - plain.components;
    state.counters["off_allocs_per_frame"] =
        static_cast<double>(off.allocs) / static_cast<double>(off.frames);
    state.counters["ref_allocs_per_frame"] =
        static_cast<double>(plain.allocs) / static_cast<double>(plain.frames);
    state.counters["off_interface_left"] = (off.interceptor || off.devUi) ? 1 : 0;
}
BENCHMARK(BM_ConsoleOffFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
