#pragma once

#include <cstdint>

namespace game {

/// The developer console's pages.
enum class DebugType : int32_t {
    Console = 0,
    Data = 1,
    Memory = 2,
    System = 3,
    Screen = 4,
    Quality = 5,
    Environment = 6,
    Debug = 7,
};

} // namespace game
