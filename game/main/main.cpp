#include "game/app/CommandLine.h"
#include "game/app/GameApp.h"
#include "game/core/GameState.h"
#include "game/core/MainControl.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<bool> gQuit{false};

void OnSignal(int) { gQuit = true; }

void SetUpAssets() {
    if (const char* env = std::getenv("TIDEWICK_ASSETS"); env && *env) {
        engine::Resources::SetRoot(env);
    } else {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
    }
    engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
}

// Without a window: fixed 60 Hz frames, in real time unless a frame count was asked for.
int RunHeadless(game::GameApp& app, const game::CommandLine& options) {
    constexpr float kDt = 1.0f / 60.0f;
    bool announced = false;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; !gQuit; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        app.Frame(kDt);
        if (!announced && game::MainControl::Instance().gameState() == game::GameState::Idle && frame >= 1) {
            engine::Log::Info("Tidewick is running headless and idle on the main screen");
            announced = true;
        }
        if (!options.frames) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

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

    game::GameApp app;
    if (!app.Start(*options, error)) {
        std::fprintf(stderr, "tidewick: cannot start: %s\n", error.c_str());
        return 1;
    }
    int code = RunHeadless(app, *options);
    app.Stop();
    return code;
}
