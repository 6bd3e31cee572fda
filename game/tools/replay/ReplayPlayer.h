#pragma once

#include "game/tools/replay/ReplayFile.h"

#include <string>

namespace game {

class ReplayHost;

/// Plays a recorded run back frame for frame: before each frame it puts the recorded input in
/// place of the live one and hands the host its recorded callbacks; after it, it compares the
/// state with the recorded digest. At the first frame that differs, or after the last frame,
/// it says so in the log and asks the application to quit.
class ReplayPlayer {
public:
    /// Plays `file`; the recorded callbacks go through `host`.
    ReplayPlayer(ReplayFile file, ReplayHost& host);

    /// Before the frame: the recorded input is queued; returns the frame's recorded length.
    float BeforeFrame();
    /// After the frame: checks the digest due at it.
    void AfterFrame();

    /// Every frame has been played, or a digest differed.
    bool finished() const { return finished_; }
    /// No digest has differed (so far).
    bool matched() const { return mismatchFrame_ == 0; }
    /// The first frame whose state differed from the recording; 0 when none has.
    int mismatchFrame() const { return mismatchFrame_; }
    /// Digests compared so far.
    int digestsCompared() const { return compared_; }
    const ReplayFile& file() const { return file_; }

private:
    void Finish(bool matched, const std::string& line);

    ReplayFile file_;
    ReplayHost& host_;
    std::size_t next_ = 0;
    std::pair<int, int> recordedScreen_;
    bool finished_ = false;
    int mismatchFrame_ = 0;
    int compared_ = 0;
};

} // namespace game
