#pragma once

#include <cstdint>

namespace game {

/// The coins of the reward box on offer, set by the box before its coin dialog opens.
struct BoxCoinData {
    static inline int64_t money = 0;
};

} // namespace game
