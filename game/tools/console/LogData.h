#pragma once

#include "engine/log/StackTrace.h"

#include <string>

namespace game {

/// One log line the developer console captured.
struct LogData {
    /// "HH:mm:ss" of the local clock when it was written.
    std::string time;
    /// "Info", "Warning", "Error" or "Fatal".
    std::string type;
    std::string message;
    /// The calls that wrote it, one per line; filled from `trace` the first time it is shown.
    std::string stackTrace;
    engine::StackTrace trace;
};

} // namespace game
