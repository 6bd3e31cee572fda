/*
 * Captures raw addresses first and looks up their names only in ToString, which keeps capturing
 * cheap.
 */
#include "engine/log/StackTrace.h"

#include "engine/log/StackTraceSymbols.h"

#include <algorithm>

namespace engine {

StackTrace StackTrace::Capture(int skip, int maxFrames) {
    StackTrace trace;
    constexpr int kMost = 64;
    std::uintptr_t buffer[kMost];
    // One more than asked for covers Capture's own frame: skip 2 and maxFrames 32 request 35,
    // within the buffer's 64.
    const int wanted = std::min(kMost, maxFrames + skip + 1);
    const int n = stack_trace::CaptureFrames(buffer, wanted);
    // Frame 0 is Capture itself.
    for (int i = 1 + skip; i < n; ++i) trace.frames_.push_back(buffer[i]);
    return trace;
}

std::string StackTrace::ToString() const {
    std::string text;
    for (std::uintptr_t pc : frames_) {
        if (!text.empty()) text += '\n';
        text += "  at ";
        text += stack_trace::Describe(pc);
    }
    return text;
}

} // namespace engine
