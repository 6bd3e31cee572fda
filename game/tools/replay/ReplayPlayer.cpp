/*
 * Feeds a recorded run into the engine's input queues and checks the state that results.
 * BeforeFrame, the frame itself and AfterFrame must follow one another: next_ is the frame being
 * played, which BeforeFrame reads and AfterFrame moves on. The host has to tick after BeforeFrame,
 * or the messages given to SetNext arrive a frame late.
 */
#include "game/tools/replay/ReplayPlayer.h"

#include "game/tools/replay/ReplayHost.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/TextInput.h"

namespace game {

ReplayPlayer::ReplayPlayer(ReplayFile file, ReplayHost& host) : file_(std::move(file)), host_(host) {
    recordedScreen_ = {file_.start.screenWidth, file_.start.screenHeight};
}

float ReplayPlayer::BeforeFrame() {
    // Nothing live reaches the game while it replays.
    engine::Input::DropQueued();
    engine::TextInput::ClearPending();
    engine::DevInput::Reset();
    // A file without frames finishes here. Frames that still run after the end last 1/60 s.
    if (finished_ || next_ >= file_.frames.size()) {
        if (!finished_) Finish(true, "");
        return 1.0f / 60.0f;
    }
    const ReplayFrame& f = file_.frames[next_];
    if (f.screen) recordedScreen_ = *f.screen;
    // A window of another size than the recording's gets the pointer in proportion (the
    // digests may then differ in the last bits of the positions).
    const float sx = static_cast<float>(engine::Screen::width) / static_cast<float>(recordedScreen_.first);
    // Recorded at 1920 high and played at 960, sy is 0.5 and a y of 400 is fed as 200.
    const float sy = static_cast<float>(engine::Screen::height) / static_cast<float>(recordedScreen_.second);
    for (const engine::Input::Event& e : f.pointer)
        engine::Input::Feed(e.kind, {e.position.x * sx, e.position.y * sy});
    for (std::size_t i = 0; i < f.text.size();) {
        if (f.text[i] == '\b') {
            engine::TextInput::FeedBackspace();
            ++i;
        } else if (f.text[i] == '\n') {
            engine::TextInput::FeedSubmit();
            ++i;
        } else {
            // Without another control character `end` is npos, and substr stops at the text's end.
            // "ab\bc" is fed as "ab", a backspace and "c".
            const std::size_t end = f.text.find_first_of("\b\n", i);
            engine::TextInput::Feed(std::string_view(f.text).substr(i, end - i));
            i = end == std::string::npos ? f.text.size() : end;
        }
    }
    for (const engine::DevInput::Event& e : f.devInput) engine::DevInput::Queue(e);
    host_.SetNext(f.messages);
    return f.dt;
}

void ReplayPlayer::AfterFrame() {
    if (finished_ || next_ >= file_.frames.size()) return;
    const ReplayFrame& f = file_.frames[next_++];
    if (f.digest) {
        ++compared_;
        const StateDigest now = StateDigest::Take(f.frame);
        if (now.Hash() != f.digest->Hash()) {
            mismatchFrame_ = f.frame;
            Finish(false, "Replay differs from the recording at frame " + std::to_string(f.frame) + ": " +
                              now.Differences(*f.digest));
            // Going on would log a mismatch at the last frame as a match as well.
            return;
        }
    }
    if (next_ == file_.frames.size()) Finish(true, "");
}

// Setting finished_ makes later BeforeFrame and AfterFrame calls leave the run alone, so the
// outcome is logged once.
void ReplayPlayer::Finish(bool matched, const std::string& line) {
    finished_ = true;
    if (matched) {
        engine::Log::Info("Replay matched the recording: " + std::to_string(file_.frames.size()) +
                          " frames, " + std::to_string(compared_) + " state digests the same");
    } else {
        engine::Log::Error(line);
    }
    engine::Application::Quit();
}

} // namespace game
