/*
 * Builds up a run in file_, one frame at a time. BeforeFrame appends a frame, and OnMessage and
 * AfterFrame add to the newest one, so BeforeFrame must come first and before the game uses up the
 * queued input. Saving leaves the recording untouched, so it can go on.
 */
#include "game/tools/replay/ReplayRecorder.h"

#include "engine/core/Screen.h"
#include "engine/ui/TextInput.h"

#include <filesystem>

namespace game {
namespace {
ReplayRecorder* gCurrent = nullptr;
} // namespace

ReplayRecorder::ReplayRecorder(ReplayStart start, std::string version) {
    file_.gameVersion = std::move(version);
    file_.start = std::move(start);
    screen_ = {file_.start.screenWidth, file_.start.screenHeight};
    gCurrent = this;
}

ReplayRecorder::~ReplayRecorder() {
    // A recorder made later has replaced this one and must stay current.
    if (gCurrent == this) gCurrent = nullptr;
}

ReplayRecorder* ReplayRecorder::Current() { return gCurrent; }

void ReplayRecorder::BeforeFrame(float realSeconds) {
    ReplayFrame& f = file_.frames.emplace_back();
    // Counted after the append, so the first frame is 1, as Parse demands.
    f.frame = static_cast<int>(file_.frames.size());
    f.dt = realSeconds;
    f.pointer = engine::Input::queued();
    f.text = engine::TextInput::Pending();
    f.devInput = engine::DevInput::queued();
    const std::pair<int, int> screen{engine::Screen::width, engine::Screen::height};
    // screen_ is the last size seen, at first the start's, so an unchanged size is not stored.
    if (screen != screen_) {
        f.screen = screen;
        screen_ = screen;
    }
}

void ReplayRecorder::OnMessage(const engine::HostMessage& message) {
    if (!file_.frames.empty()) file_.frames.back().messages.push_back(message);
}

void ReplayRecorder::AfterFrame() {
    if (file_.frames.empty()) return;
    ReplayFrame& f = file_.frames.back();
    // An interval of 30 picks frames 30, 60, 90; it is a divisor and must not be 0.
    if (f.frame % file_.start.digestEvery == 0) f.digest = StateDigest::Take(f.frame);
}

bool ReplayRecorder::Save(const std::string& path, std::string& error) const {
    return file_.Write(path, error);
}

std::optional<std::string> ReplayRecorder::SaveInto(const std::string& where, std::string& error) const {
    const std::string stamp = engine::Clock::LocalNow().Format("yyyyMMdd-HHmmss");
    std::string path = (std::filesystem::path(where) / ("replay-" + stamp + ".twr")).string();
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path =
            (std::filesystem::path(where) / ("replay-" + stamp + "-" + std::to_string(n) + ".twr")).string();
    if (!Save(path, error)) return std::nullopt;
    return path;
}

} // namespace game
