#pragma once

#include <string>

namespace bench {

/// A display for the benchmarks that draw in a window: the one named by DISPLAY, or else an
/// Xvfb server started on a free display for the rest of the run (stopped at exit).
class XServer {
public:
    /// True when a display is there (DISPLAY is set); otherwise `error` says why none could be made.
    static bool Ensure(std::string& error);
};

} // namespace bench
