#pragma once

#include <string>
#include <vector>

namespace engine {

/// Pictures of the screen the game asks for while it runs. Each is written after the frame it
/// was asked in has been drawn (by whoever drives the frames: the executable), as a JPEG when
/// the path ends in .jpg or .jpeg, otherwise as a PNG. Frame-loop thread only.
class ScreenCapture {
public:
    /// Asks for the frame being made to be written to `path` once it is drawn.
    static void CaptureScreenshot(std::string path);
    /// There are captures to write after this frame.
    static bool HasRequests() { return !requests_.empty(); }
    /// Moves the paths asked for since the last call into `out` (cleared first), oldest first.
    static void TakeRequests(std::vector<std::string>& out);

    /// The frame driver reports a capture it could not write.
    static void ReportFailure(std::string error) { failure_ = std::move(error); }
    /// The last failure reported since the last call (empty when none), and forgets it.
    static std::string TakeFailure();
    /// Asks for nothing and remembers no failure (a new run).
    static void Reset();

private:
    static inline std::vector<std::string> requests_;
    static inline std::string failure_;
};

} // namespace engine
