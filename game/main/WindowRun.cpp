/*
 * Runs the game in the window: each pass pumps events, plays a frame of measured length, draws the
 * developer tools over it, saves requested pictures and presents. After the loop the last frame is
 * drawn once more for the screenshot.
 */
#include "game/main/WindowRun.h"

#include "game/main/DevTools.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

int RunWindow(game::GameApp& app, const game::CommandLine& options, run_loop::Drawing& drawing,
              engine::SdlWindow& window) {
    bool announced = false;
    std::vector<std::string> captures;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; !run_loop::Stopping(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (!window.PumpEvents()) break;
        const auto now = Clock::now();
        // The first frame has no earlier one to measure from. Later ones run from start to start,
        // so the wait in Present and the sleep are counted; a gap of 2 s is then clamped to 0.1 s.
        float dt = frame == 0 ? run_loop::kHeadlessDt : std::chrono::duration<float>(now - last).count();
        last = now;
        app.Frame(std::clamp(dt, 0.0f, run_loop::kLongestFrame));
        run_loop::AnnounceIdle(frame, announced, "in a window");
        DevTools::DrawOver(window.renderer().sdl(), window.renderer().gameArea());
        // Must come before Present, after which SDL no longer guarantees the contents of the back
        // buffer.
        run_loop::WriteCaptures(captures, [&](const std::string& path, std::string& why) {
            return window.SaveScreenshot(path, why);
        });
        window.Present();
        // The display's pace, unless the game asks for fewer frames (the frame recorder).
        if (!window.vsync() || window.minimized() || engine::Application::targetFrameRate() > 0) {
            const float seconds = run_loop::FrameSeconds(1.0f / 60.0f);
            // Counted from the frame's start, so a frame that took longer does not sleep at all.
            std::this_thread::sleep_until(now + std::chrono::microseconds(static_cast<long>(seconds * 1e6f)));
        }
    }
    if (options.screenshot.empty()) return 0;
    std::string error;
    window.renderer().Submit(drawing.world.drawList());
    DevTools::DrawOver(window.renderer().sdl(), window.renderer().gameArea());
    if (!window.SaveScreenshot(options.screenshot, error)) {
        engine::Log::Error("Screenshot not written: " + error);
        return 1;
    }
    engine::Log::Info("Screenshot written to " + options.screenshot);
    return 0;
}
