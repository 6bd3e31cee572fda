#pragma once

#include "game/tools/replay/ReplayFile.h"

#include <string>

namespace game {

/// Records a run as it is played: before each frame the frame's length and every input queued
/// for it (pointer, typing, the console's keys, the screen size when it changed), the host's
/// callbacks as they are delivered, and after every few frames a digest of the state. The run
/// so far can be written at any moment, as a replay file that plays it back to this frame.
class ReplayRecorder {
public:
    /// Records a run that starts as `start` says, on game version `version`.
    ReplayRecorder(ReplayStart start, std::string version);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    /// The recorder of the running game, or nullptr.
    static ReplayRecorder* Current();

    /// Before the frame: takes its length and the input queued for it.
    void BeforeFrame(float realSeconds);
    /// A host callback delivered in the frame being played.
    void OnMessage(const engine::HostMessage& message);
    /// After the frame: the digest, when one is due.
    void AfterFrame();

    /// Writes the run so far to `path`; false with `error` set when it cannot.
    bool Save(const std::string& path, std::string& error) const;
    /// Writes it into `folder` under a name of the local time ("replay-20250601-120000.twr");
    /// returns the path, or nothing with `error` set.
    std::optional<std::string> SaveInto(const std::string& folder, std::string& error) const;

    /// Where the console saves replays (the data folder's "replays").
    std::string folder;
    const ReplayFile& file() const { return file_; }

private:
    ReplayFile file_;
    std::pair<int, int> screen_;
};

} // namespace game
