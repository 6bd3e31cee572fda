// The game on a build with the SDL backend: in a window when there is a display (and no
// --headless), otherwise headless with the pictures drawn on a software surface.
#include "game/main/DevTools.h"
#include "game/main/GameRun.h"
#include "game/main/HeadlessRun.h"
#include "game/main/SurfacePictures.h"
#include "game/main/WindowRun.h"
#include "game/tools/replay/ReplayFile.h"

#include "engine/backend/headless/RecordingUrlOpener.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlImageDecoder.h"
#include "engine/backend/sdl/SdlUrlOpener.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Screen.h"
#include "engine/log/Log.h"

#include <memory>
#include <optional>
#include <utility>

int RunGame(const game::CommandLine& options) {
    // A replay has the recording's screen, so the recorded pointer lands where it did.
    std::optional<std::pair<int, int>> recorded;
    if (!options.replay.empty()) recorded = game::ReplayFile::RecordedScreen(options.replay);

    // The window comes first: it sets the screen size the scene is built for.
    std::unique_ptr<engine::SdlWindow> window;
    std::string windowError;
    if (!options.headless) {
        engine::SdlWindow::Options windowOptions;
        if (recorded) {
            windowOptions.width = recorded->first;
            windowOptions.height = recorded->second;
        }
        window = engine::SdlWindow::Open(windowOptions, windowError);
    }
    // Downloaded pictures are read with SDL_image.
    engine::SdlImageDecoder imageDecoder;
    // Pages (store, social, policies) open in the system's browser from a window; a run
    // without one only logs and remembers the address.
    engine::RecordingUrlOpener headlessPages;
    engine::SdlUrlOpener browser;
    // In the window the game draws there and plays its sounds; headless it measures its text
    // with the real fonts and draws only the pictures asked for, on a surface of the screen's size.
    std::string audioError;
    std::unique_ptr<engine::SdlAudioDevice> audio;
    std::unique_ptr<SurfacePictures> pictures;
    engine::Renderer* renderer = nullptr;
    if (window) {
        audio = engine::SdlAudioDevice::Open(audioError);
        renderer = &window->renderer();
    } else {
        pictures = recorded ? std::make_unique<SurfacePictures>(recorded->first, recorded->second)
                            : std::make_unique<SurfacePictures>(engine::Screen::width, engine::Screen::height);
        renderer = pictures->renderer();
    }

    game::GameApp app({.imageDecoder = &imageDecoder,
                       .pages = window ? static_cast<engine::UrlOpener*>(&browser) : &headlessPages,
                       .audio = audio.get(),
                       .renderer = renderer});
    app.SetExtraBuilder(DevTools::BuildInto);
    if (window) DevTools::AttachWindow(*window);
    // The game learns whether it really has a window (a recording ends a headless run).
    game::CommandLine started = options;
    started.headless = !window;
    std::string error;
    int code = 0;
    // The reason is in the log (and on standard error) already, once.
    if (app.Start(started, error)) {
        run_loop::Drawing drawing;
        drawing.Attach(*app.scene());
        if (window) {
            if (!audio) engine::Log::Warning("No sound: " + audioError);
            code = RunWindow(app, options, drawing, *window);
        } else {
            if (!options.headless)
                engine::Log::Warning("No display could be opened (" + windowError + "); running headless");
            code = RunHeadless(app, options, drawing, *pictures);
        }
        // A replay that differed from its recording ends the run with its own status.
        if (code == 0) code = app.exitCode();
        drawing.Detach();
    } else {
        code = 1;
    }
    app.Stop();
    if (window) DevTools::DetachWindow(*window);
    return code;
}
