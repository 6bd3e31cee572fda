#pragma once

#include <cstdint>

namespace game {

/// The coin payout the round's payout dialog offers, set when it opens.
struct rewardCoinData {
    static inline int64_t money = 0;
};

} // namespace game
