#pragma once

#include <cstdint>

namespace game {

/// Identifiers of the game's dialogs.
enum class PopUIEnum : int32_t {
    setting = 0,
    rewardCoin = 1,
    crash = 2,
    goldHook = 3,
    BoxCoin = 4,
    bottle = 5,
    rewardCash = 6,
    newFish = 7,
    offline = 8,
    archive = 9,
    repower = 10,
    cash2coin = 11,
    rateUs = 12,
    redeemUI2 = 13,
};

} // namespace game
