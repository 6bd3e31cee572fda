#include "game/app/CommandLine.h"
#include "game/app/GameApp.h"
#include "game/core/GameState.h"
#include "game/core/MainControl.h"
#include "game/tools/replay/ReplayFile.h"

#include "engine/backend/headless/RecordingUrlOpener.h"
#include "engine/core/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiOverlay.h"

#if TIDEWICK_HAS_SDL
#include "game/main/DevTools.h"

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlImageDecoder.h"
#include "engine/backend/sdl/SdlUrlOpener.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/SurfaceRenderer.h"
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

std::atomic<bool> gQuit{false};

void OnSignal(int) { gQuit = true; }

constexpr float kHeadlessDt = 1.0f / 60.0f;
// A longer gap (a dragged window, a breakpoint) is played as this much, not as a jump.
constexpr float kLongestFrame = 0.1f;

void SetUpAssets() {
    if (const char* env = std::getenv("TIDEWICK_ASSETS"); env && *env) {
        engine::Resources::SetRoot(env);
    } else {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
    }
    engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
}

// What draws the scene: the world's renderers and the UI over them.
struct Drawing {
    engine::RenderWorld world;
    engine::UiOverlay ui;

    void Attach(engine::Scene& scene) {
        world.Attach(scene);
        world.AddOverlay(&ui);
    }
    // Before the scene goes, so the world does not outlive its attachment.
    void Detach() {
        world.RemoveOverlay(&ui);
        world.Detach();
    }
};

// Writes the pictures the game asked for in this frame, now that it is drawn; `save` writes one
// and says why not. A failure is logged and reported back to the game.
template <class Save> void WriteCaptures(std::vector<std::string>& paths, const Save& save) {
    if (!engine::ScreenCapture::HasRequests()) return;
    engine::ScreenCapture::TakeRequests(paths);
    for (const std::string& path : paths) {
        std::string error;
        if (save(path, error)) continue;
        engine::Log::Error("Picture not written: " + error);
        engine::ScreenCapture::ReportFailure(error);
    }
}

// The frame length the game asks for (the frame recorder's rate), or the default.
float FrameSeconds(float fallback) {
    const int rate = engine::Application::targetFrameRate();
    return rate > 0 ? 1.0f / static_cast<float>(rate) : fallback;
}

void AnnounceIdle(int frame, bool& announced, const char* mode) {
    if (!announced && frame >= 1 && game::MainControl::Instance().gameState() == game::GameState::Idle) {
        engine::Log::Info(std::string("Tidewick is running ") + mode + " and idle on the main screen");
        announced = true;
    }
}

// Without a window: fixed 60 Hz frames, in real time unless a frame count was asked for. A
// screenshot is the last frame drawn on a 1080x1920 software surface.
int RunHeadless(game::GameApp& app, const game::CommandLine& options, Drawing& drawing) {
#if TIDEWICK_HAS_SDL
    // Text is measured with the real fonts either way; only the last frame is drawn.
    engine::SurfaceRenderer surface(engine::Screen::width, engine::Screen::height);
    surface.drawing = false;
    if (surface.ok()) engine::Renderer::Install(&surface);
#endif
    bool announced = false;
    std::vector<std::string> captures;
    // A recording runs as fast as the pictures can be made: nobody watches a headless run.
    const bool paced = !options.frames && options.recordFrames.empty();
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; !gQuit && !engine::Application::quitRequested(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        const float dt = FrameSeconds(kHeadlessDt);
        app.Frame(dt);
        AnnounceIdle(frame, announced, "headless");
#if TIDEWICK_HAS_SDL
        WriteCaptures(captures, [&](const std::string& path, std::string& why) {
            if (!surface.ok()) {
                why = surface.error();
                return false;
            }
            surface.drawing = true;
            surface.Submit(drawing.world.drawList());
            DevTools::DrawOver(surface.drawer().sdl(), {0, 0, surface.width(), surface.height()});
            surface.drawing = false;
            return surface.SaveImage(path, why);
        });
#else
        WriteCaptures(captures, [](const std::string&, std::string& why) {
            why = "this build has no SDL backend";
            return false;
        });
#endif
        if (paced) {
            next += std::chrono::microseconds(static_cast<long>(dt * 1e6f));
            std::this_thread::sleep_until(next);
        }
    }
    int code = 0;
    if (!options.screenshot.empty()) {
#if TIDEWICK_HAS_SDL
        std::string error;
        surface.drawing = true;
        surface.Submit(drawing.world.drawList());
        if (surface.ok())
            DevTools::DrawOver(surface.drawer().sdl(), {0, 0, surface.width(), surface.height()});
        if (!surface.ok() || !surface.SavePng(options.screenshot, error)) {
            engine::Log::Error("Screenshot not written: " + (surface.ok() ? error : surface.error()));
            code = 1;
        } else {
            engine::Log::Info("Screenshot written to " + options.screenshot);
        }
#else
        engine::Log::Error("Screenshot not written: this build has no SDL backend");
        code = 1;
#endif
    }
#if TIDEWICK_HAS_SDL
    engine::Renderer::Install(nullptr);
#endif
    return code;
}

#if TIDEWICK_HAS_SDL
// In the window: frames as long as real time says, paced by vsync (or by sleeping when the
// renderer has none), until the window is closed, a signal arrives or the frames are done.
int RunWindow(game::GameApp& app, const game::CommandLine& options, Drawing& drawing,
              engine::SdlWindow& window) {
    engine::Renderer::Install(&window.renderer());
    std::string error;
    std::unique_ptr<engine::SdlAudioDevice> audio = engine::SdlAudioDevice::Open(error);
    if (audio) {
        engine::AudioDevice::Install(audio.get());
    } else {
        engine::Log::Warning("No sound: " + error);
    }
    bool announced = false;
    std::vector<std::string> captures;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; !gQuit && !engine::Application::quitRequested(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (!window.PumpEvents()) break;
        const auto now = Clock::now();
        float dt = frame == 0 ? kHeadlessDt : std::chrono::duration<float>(now - last).count();
        last = now;
        app.Frame(std::clamp(dt, 0.0f, kLongestFrame));
        AnnounceIdle(frame, announced, "in a window");
        DevTools::DrawOver(window.renderer().sdl(), window.renderer().gameArea());
        WriteCaptures(captures, [&](const std::string& path, std::string& why) {
            return window.SaveScreenshot(path, why);
        });
        window.Present();
        // The display's pace, unless the game asks for fewer frames (the frame recorder).
        if (!window.vsync() || window.minimized() || engine::Application::targetFrameRate() > 0) {
            const float seconds = FrameSeconds(1.0f / 60.0f);
            std::this_thread::sleep_until(now + std::chrono::microseconds(static_cast<long>(seconds * 1e6f)));
        }
    }
    int code = 0;
    if (!options.screenshot.empty()) {
        window.renderer().Submit(drawing.world.drawList());
        DevTools::DrawOver(window.renderer().sdl(), window.renderer().gameArea());
        if (!window.SaveScreenshot(options.screenshot, error)) {
            engine::Log::Error("Screenshot not written: " + error);
            code = 1;
        } else {
            engine::Log::Info("Screenshot written to " + options.screenshot);
        }
    }
    engine::AudioDevice::Install(nullptr);
    engine::Renderer::Install(nullptr);
    return code;
}
#endif

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = game::CommandLine::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "tidewick: %s\n%s", error.c_str(), game::CommandLine::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(game::CommandLine::Usage().c_str(), stdout);
        return 0;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    SetUpAssets();

#if TIDEWICK_HAS_SDL
    // The window comes first: it sets the screen size the scene is built for.
    std::unique_ptr<engine::SdlWindow> window;
    std::string windowError;
    engine::SdlWindow::Options windowOptions;
    // A replay's window has the recording's size, so the recorded pointer lands where it did.
    if (!options->replay.empty()) {
        if (auto screen = game::ReplayFile::RecordedScreen(options->replay)) {
            windowOptions.width = screen->first;
            windowOptions.height = screen->second;
        }
    }
    if (!options->headless) window = engine::SdlWindow::Open(windowOptions, windowError);
    // Downloaded pictures are read with SDL_image.
    engine::SdlImageDecoder imageDecoder;
    engine::ImageDecoder::Install(&imageDecoder);
#endif
    // Pages (store, social, policies) open in the system's browser from a window; a run
    // without one only logs and remembers the address.
    engine::RecordingUrlOpener headlessPages;
    engine::UrlOpener::Install(&headlessPages);
#if TIDEWICK_HAS_SDL
    engine::SdlUrlOpener browser;
    if (window) engine::UrlOpener::Install(&browser);
#endif

    game::GameApp app;
#if TIDEWICK_HAS_SDL
    app.SetExtraBuilder(DevTools::BuildInto);
    if (window) DevTools::AttachWindow(*window);
#endif
    // The game learns whether it really has a window (a recording ends a headless run).
    game::CommandLine started = *options;
#if TIDEWICK_HAS_SDL
    started.headless = !window;
#else
    started.headless = true;
#endif
    // The reason is in the log (and on standard error) already, once.
    if (!app.Start(started, error)) return 1;
    Drawing drawing;
    drawing.Attach(*app.scene());
    int code = 0;
#if TIDEWICK_HAS_SDL
    if (window) {
        code = RunWindow(app, *options, drawing, *window);
    } else {
        if (!options->headless)
            engine::Log::Warning("No display could be opened (" + windowError + "); running headless");
        code = RunHeadless(app, *options, drawing);
    }
#else
    if (!options->headless) engine::Log::Warning("This build has no window; running headless");
    code = RunHeadless(app, *options, drawing);
#endif
    // A replay that differed from its recording ends the run with its own status.
    if (code == 0) code = app.exitCode();
    drawing.Detach();
    app.Stop();
#if TIDEWICK_HAS_SDL
    if (window) DevTools::DetachWindow(*window);
#endif
    engine::UrlOpener::Install(nullptr);
#if TIDEWICK_HAS_SDL
    engine::ImageDecoder::Install(nullptr);
#endif
    return code;
}
