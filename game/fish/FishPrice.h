#pragma once

#include <cstdint>

namespace game {

/// One tile of the payout: a species or boss id and the coins it brings.
struct FishPrice {
    int id = 0;
    int64_t price = 0;
};

} // namespace game
