// The game on a build without the SDL backend: headless only, with no pictures.
#include "game/main/GameRun.h"
#include "game/main/HeadlessRun.h"

#include "engine/backend/headless/RecordingUrlOpener.h"
#include "engine/log/Log.h"

namespace {

class NoPictures final : public HeadlessPictures {
public:
    bool SaveCapture(const run_loop::Drawing&, const std::string&, std::string& why) override {
        why = "this build has no SDL backend";
        return false;
    }
    bool SaveScreenshot(const run_loop::Drawing&, const std::string&, std::string& why) override {
        why = "this build has no SDL backend";
        return false;
    }
};

} // namespace

int RunGame(const game::CommandLine& options) {
    // Pages (store, social, policies) are only logged and remembered.
    engine::RecordingUrlOpener pages;
    game::GameApp app({.pages = &pages});
    // The game learns it has no window (a recording ends a headless run).
    game::CommandLine started = options;
    started.headless = true;
    std::string error;
    // The reason is in the log (and on standard error) already, once.
    if (!app.Start(started, error)) return 1;
    run_loop::Drawing drawing;
    drawing.Attach(*app.scene());
    if (!options.headless) engine::Log::Warning("This build has no window; running headless");
    NoPictures pictures;
    int code = RunHeadless(app, options, drawing, pictures);
    // A replay that differed from its recording ends the run with its own status.
    if (code == 0) code = app.exitCode();
    drawing.Detach();
    app.Stop();
    return code;
}
