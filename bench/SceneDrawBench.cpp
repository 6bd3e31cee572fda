/*
 * Measures what the engine costs on top of bare SDL when it draws the real game. MakeTarget
 * prepares a software surface or an OpenGL window, and Target lets the rest of the code treat both
 * alike. A frame's SDL calls are recorded in a log and replayed on the same renderer, so game time
 * and reference time come from the same output. DrawFrame records one frame and replays it in
 * every iteration, while BM_DrawCast records and replays each frame of a descent. The target is
 * made first and outlives the scene and services that draw to it.
 */
#if TIDEWICK_HAS_SDL

#include "bench/GameScenes.h"
#include "bench/SdlAllocations.h"
#include "bench/XServer.h"

#include "engine/backend/sdl/SdlCallLog.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/Screen.h"
#include "engine/services/Services.h"
#include "engine/testing/alloc/AllocationCount.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

enum class Shown { DeepestLine, MainScreen };
enum class Output { Software, OpenGL };

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// Where frames are drawn: a 1080x1920 software surface, or a window's OpenGL renderer.
struct Target {
    // MakeTarget fills one of the two and leaves the other null. The methods below test surface
    // first and otherwise use window, so they need a target for which MakeTarget returned true.
    std::unique_ptr<engine::SurfaceRenderer> surface;
    std::unique_ptr<engine::SdlWindow> window;

    engine::SdlRenderer& drawer() { return surface ? surface->drawer() : window->renderer(); }
    engine::Renderer& renderer() {
        // The two branches have different types, so one is cast to the shared base to give the
        // conditional a common type.
        return surface ? static_cast<engine::Renderer&>(*surface) : window->renderer();
    }
    // Finishes the frame: the pixels are in the surface, or shown in the window.
    void Finish() {
        if (surface) {
            // SDL queues render commands. Without the flush the clock could stop before the pixels
            // are drawn.
            SDL_RenderFlush(drawer().sdl());
        } else {
            window->Present();
        }
    }
};

// Returns false with the reason in error when the output cannot be had at the exact size and, for
// a window, with the OpenGL driver.
bool MakeTarget(Output output, Target& target, std::string& error) {
    if (output == Output::Software) {
        target.surface = std::make_unique<engine::SurfaceRenderer>(kWidth, kHeight);
        if (!target.surface->ok()) error = target.surface->error();
        return target.surface->ok();
    }
    if (!bench::XServer::Ensure(error)) return false;
    // Hints are read when a renderer is created, so both must be set before the window is opened.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Frames as fast as they can be drawn: the display's refresh is not what is measured.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // A display just started may still refuse its first clients on a busy machine.
    for (int attempt = 0; attempt < 5 && !target.window; ++attempt) {
        // Five tries with a pause before each but the first, so at most 800 ms of waiting.
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        target.window = engine::SdlWindow::Open({}, error);
    }
    if (!target.window) return false;
    // The driver hint is only a preference and SDL may pick another driver, so the one in use is
    // checked.
    if (target.window->rendererName() != "opengl") {
        error = "the window's renderer is " + target.window->rendererName() + ", not opengl";
        return false;
    }
    SDL_SetWindowSize(target.window->sdl(), kWidth, kHeight);
    // The new size reaches engine::Screen through the window's events, so they are handled before
    // the check. A display may also grant a different size, which would make the figures
    // incomparable with the software ones.
    target.window->PumpEvents();
    if (engine::Screen::width != kWidth || engine::Screen::height != kHeight) {
        error = "the window's game area is " + std::to_string(engine::Screen::width) + "x" +
                std::to_string(engine::Screen::height);
        return false;
    }
    return true;
}

// With TIDEWICK_BENCH_PICTURES set to a folder, the frame measured is written there as a PNG.
void KeepPicture(Target& target, const std::string& name) {
    const char* dir = std::getenv("TIDEWICK_BENCH_PICTURES");
    if (!dir || !*dir) return;
    std::string file = name;
    // Slashes would be taken for folders: BM_DrawFrame/main_screen/software becomes
    // BM_DrawFrame-main_screen-software.png.
    std::replace(file.begin(), file.end(), '/', '-');
    const std::string path = std::string(dir) + "/" + file + ".png";
    std::string error;
    const bool written =
        target.surface ? target.surface->SavePng(path, error) : target.window->SaveScreenshot(path, error);
    // A picture that cannot be written is only reported; the measurement goes on.
    if (!written) std::fprintf(stderr, "%s\n", error.c_str());
}

// One frame of the real game (update and drawing), next to the same SDL calls replayed
// straight through SDL with no engine in between, measured in turns in the same run.
void DrawFrame(benchmark::State& state, const std::string& name, Shown shown, Output output) {
    Target target;
    std::string error;
    if (!MakeTarget(output, target, error)) {
        state.SkipWithError(("no OpenGL renderer: " + error).c_str());
        return;
    }
    {
        bench::GameScene scene;
        if (shown == Shown::DeepestLine) {
            scene.UseDeepestLine();
            scene.CastToMiddle();
        }
        engine::Services drawn({.renderer = &target.renderer()});
        // Gets first-time work such as making labels done before a frame is recorded or timed.
        for (int i = 0; i < 10; ++i) {
            scene.Frame();
            target.Finish();
        }
        engine::SdlCallLog calls;
        target.drawer().SetCallLog(&calls);
        scene.Frame();
        target.Finish();
        // Taken off before the loop, so the timed frames do not pay for recording.
        target.drawer().SetCallLog(nullptr);
        KeepPicture(target, name);

        SDL_Renderer* sdl = target.drawer().sdl();
        double gameSeconds = 0;
        double referenceSeconds = 0;
        uint64_t sdlBytesMax = 0;
        const long labelsBefore = target.drawer().labels().misses();
        const uint64_t allocsBefore = engine::AllocationCount();
        uint64_t referenceAllocs = 0;
        for (auto _ : state) {
            const uint64_t sdlBefore = bench::SdlAllocatedBytes();
            const auto t0 = Clock::now();
            scene.Frame();
            target.Finish();
            const auto t1 = Clock::now();
            // Read before the replay, so only what SDL allocated for the game's own frame counts.
            sdlBytesMax = std::max(sdlBytesMax, bench::SdlAllocatedBytes() - sdlBefore);
            const uint64_t a0 = engine::AllocationCount();
            const auto t2 = Clock::now();
            calls.Replay(sdl);
            target.Finish();
            const auto t3 = Clock::now();
            // Kept apart so it can be subtracted from the loop's total: 1200 allocations with 200
            // of them in replays leave 1000 for the game.
            referenceAllocs += engine::AllocationCount() - a0;
            gameSeconds += std::chrono::duration<double>(t1 - t0).count();
            referenceSeconds += std::chrono::duration<double>(t3 - t2).count();
        }
        // Taken before the counters below, which allocate themselves.
        const uint64_t frameAllocs = engine::AllocationCount() - allocsBefore - referenceAllocs;
        const auto n = static_cast<double>(state.iterations());
        state.counters["ms_per_frame"] = gameSeconds * 1e3 / n;
        state.counters["ref_ms_per_frame"] = referenceSeconds * 1e3 / n;
        // A ratio of 1 means the engine adds nothing to the bare calls; 6 ms against 4 ms gives
        // 1.5.
        state.counters["ratio"] = referenceSeconds > 0 ? gameSeconds / referenceSeconds : 0;
        state.counters["draw_calls"] = calls.DrawCalls();
        const double pixels = calls.PixelsDrawn(kWidth, kHeight);
        state.counters["pixels_drawn"] = pixels;
        state.counters["screens_drawn"] = pixels / (kWidth * kHeight);
        state.counters["allocs_per_frame"] = static_cast<double>(frameAllocs) / n;
        state.counters["labels_made_per_frame"] =
            static_cast<double>(target.drawer().labels().misses() - labelsBefore) / n;
        // At four bytes a pixel a screen is 8294400 bytes, so a worst frame of 16588800 bytes
        // reports 2.
        state.counters["sdl_temp_screens"] = static_cast<double>(sdlBytesMax) / (kWidth * kHeight * 4.0);
        state.SetLabel(output == Output::Software ? "software" : target.window->rendererName());
    }
    engine::Screen::Reset();
}

// A whole descent of the deepest line in software, frame by frame: the hook held a little
// deeper each frame from the water line to the line's end, the camera following. Each frame's
// SDL calls are replayed straight through SDL right after it. Reports the worst frame: its
// time, its reference's, and the temporary surfaces SDL made for it, in screens.
void BM_DrawCast(benchmark::State& state) {
    Target target;
    std::string error;
    if (!MakeTarget(Output::Software, target, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    constexpr int kFrames = 600;
    {
        bench::GameScene scene;
        scene.UseDeepestLine();
        engine::Services drawn({.renderer = &target.renderer()});
        scene.CastToMiddle();
        engine::SdlCallLog calls;
        SDL_Renderer* sdl = target.drawer().sdl();
        double worstMs = 0;
        double worstRefMs = 0;
        double worstRatio = 0;
        uint64_t worstSdlBytes = 0;
        double totalGame = 0;
        double totalReference = 0;
        for (auto _ : state) {
            for (int frame = 0; frame <= kFrames; ++frame) {
                // The loop includes both ends, so a descent is 601 frames; frame 150 holds the
                // hook at 0.25. Frame 0 lifts it back to the water line from the middle, where
                // CastToMiddle left it.
                scene.HoldAt(static_cast<float>(frame) / kFrames);
                target.drawer().SetCallLog(&calls);
                const uint64_t sdlBefore = bench::SdlAllocatedBytes();
                const auto t0 = Clock::now();
                scene.Frame();
                target.Finish();
                const auto t1 = Clock::now();
                worstSdlBytes = std::max(worstSdlBytes, bench::SdlAllocatedBytes() - sdlBefore);
                // The log is attached while the frame is timed, so the game's time here includes
                // the recording, unlike in DrawFrame.
                target.drawer().SetCallLog(nullptr);
                const auto t2 = Clock::now();
                calls.Replay(sdl);
                target.Finish();
                const auto t3 = Clock::now();
                const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
                const double refMs = std::chrono::duration<double, std::milli>(t3 - t2).count();
                totalGame += ms;
                totalReference += refMs;
                // The reference is kept from the same frame as the worst time, so the two can be
                // compared; it need not be the slowest reference.
                if (ms > worstMs) {
                    worstMs = ms;
                    worstRefMs = refMs;
                }
                // May come from another frame than the worst time. With frames of 12 ms against 10
                // and 4 ms against 2, the worst time is 12 but the worst ratio is 2, and the ratio
                // of the totals is 16 / 12, about 1.33.
                worstRatio = std::max(worstRatio, refMs > 0 ? ms / refMs : 0);
            }
        }
        state.counters["worst_ms_per_frame"] = worstMs;
        state.counters["its_ref_ms"] = worstRefMs;
        state.counters["ratio"] = totalReference > 0 ? totalGame / totalReference : 0;
        state.counters["worst_frame_ratio"] = worstRatio;
        state.counters["ms_per_frame"] =
            totalGame / (static_cast<double>(state.iterations()) * (kFrames + 1));
        state.counters["sdl_temp_screens_max"] =
            static_cast<double>(worstSdlBytes) / (kWidth * kHeight * 4.0);
        state.SetLabel("software");
    }
    engine::Screen::Reset();
}
BENCHMARK(BM_DrawCast)
    ->Name("BM_DrawCast/deepest_line_descent/software")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Its initializer runs before main, so the cases are registered by the time main runs the
// benchmarks.
const bool kRegistered = [] {
    struct Case {
        const char* name;
        Shown shown;
        Output output;
    };
    for (const Case& c :
         {Case{"BM_DrawFrame/deepest_line_mid_descent/software", Shown::DeepestLine, Output::Software},
          Case{"BM_DrawFrame/main_screen/software", Shown::MainScreen, Output::Software},
          Case{"BM_DrawFrame/deepest_line_mid_descent/opengl", Shown::DeepestLine, Output::OpenGL},
          Case{"BM_DrawFrame/main_screen/opengl", Shown::MainScreen, Output::OpenGL}}) {
        // The case is captured by copy because the list it comes from is gone when the benchmark
        // runs. Its name points to a string literal, which lives as long as the program.
        benchmark::RegisterBenchmark(c.name, [c](benchmark::State& state) {
            DrawFrame(state, c.name, c.shown, c.output);
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

#endif
