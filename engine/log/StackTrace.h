#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The calls that led to a point of the program: raw return addresses, captured cheaply, and
/// turned into readable text (function, file and line where the build has them) only when
/// someone reads it.
class StackTrace {
public:
    /// The calls above the caller of Capture, leaving out `skip` more frames (the logging
    /// functions themselves), at most `maxFrames` of them.
    static StackTrace Capture(int skip = 0, int maxFrames = 32);

    /// One line per call, innermost first: "  at function (file:line)", or the address when
    /// the program has no name for it. Empty for an empty trace.
    std::string ToString() const;

    bool empty() const { return frames_.empty(); }
    const std::vector<std::uintptr_t>& frames() const { return frames_; }

private:
    std::vector<std::uintptr_t> frames_;
};

} // namespace engine
