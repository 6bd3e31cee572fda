/*
 * Holds the quit flag and the small helpers the run loops share: the stop test, the frame length,
 * the idle line and the picture requests passed between the game and the loop.
 */
#include "game/main/RunLoop.h"

#include "game/core/GameState.h"
#include "game/core/MainControl.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/ScreenCapture.h"

#include <atomic>
#include <csignal>

namespace run_loop {

namespace {

std::atomic<bool> gQuit{false};

// Does no more than set an atomic flag, since little else is allowed in a signal handler; the loop
// sees it at its next Stopping().
void OnSignal(int) { gQuit = true; }

} // namespace

void CatchSignals() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

bool Stopping() { return gQuit || engine::Application::quitRequested(); }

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

bool TakeCaptures(std::vector<std::string>& paths) {
    // Without a request `paths` keeps its old contents, so a caller must go by the result.
    if (!engine::ScreenCapture::HasRequests()) return false;
    engine::ScreenCapture::TakeRequests(paths);
    return true;
}

void CaptureFailed(const std::string& why) {
    engine::Log::Error("Picture not written: " + why);
    engine::ScreenCapture::ReportFailure(why);
}

} // namespace run_loop
