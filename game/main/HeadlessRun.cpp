/*
 * Plays the game frame by frame without a window, has the pictures it asks for written after each
 * frame, and makes the final screenshot once the loop has ended. The wall clock affects only the
 * pacing, never the length of a frame.
 */
#include "game/main/HeadlessRun.h"

#include "engine/log/Log.h"

#include <chrono>
#include <thread>

int RunHeadless(game::GameApp& app, const game::CommandLine& options, run_loop::Drawing& drawing,
                HeadlessPictures& pictures) {
    bool announced = false;
    std::vector<std::string> captures;
    // A recording runs as fast as the pictures can be made: nobody watches a headless run.
    const bool paced = !options.frames && options.recordFrames.empty();
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; !run_loop::Stopping(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        const float dt = run_loop::FrameSeconds(run_loop::kHeadlessDt);
        app.Frame(dt);
        run_loop::AnnounceIdle(frame, announced, "headless");
        run_loop::WriteCaptures(captures, [&](const std::string& path, std::string& why) {
            return pictures.SaveCapture(drawing, path, why);
        });
        if (paced) {
            // The deadline grows from the previous one, not from the current time, so oversleeping
            // does not add up. At 60 Hz each step is cut to 16666 microseconds.
            next += std::chrono::microseconds(static_cast<long>(dt * 1e6f));
            std::this_thread::sleep_until(next);
        }
    }
    if (options.screenshot.empty()) return 0;
    std::string error;
    if (!pictures.SaveScreenshot(drawing, options.screenshot, error)) {
        engine::Log::Error("Screenshot not written: " + error);
        return 1;
    }
    engine::Log::Info("Screenshot written to " + options.screenshot);
    return 0;
}
