#pragma once

#include "engine/platform/PlatformInfo.h"

#include <string>

namespace engine {

/// The machine the game runs on, read from the system (and the graphics from the backend).
struct SystemInfo {
    std::string operatingSystem;
    /// Physical memory in megabytes (1,000,000 bytes).
    int64_t systemMemoryMB = 0;
    std::string processorType;
    int processorCount = 0;
    GraphicsInfo graphics;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
    /// A stable identifier of this machine: a hash of its machine id, never the id itself.
    std::string deviceUniqueIdentifier;

    /// The figures now.
    static SystemInfo Read();
};

} // namespace engine
