#pragma once

#include <cstdint>

namespace game {

/// Placement numbers of the rewarded videos: which offer a video pays for.
enum class VideoRewardPos : int32_t {
    RewardCash = 1,
    RewardCoin = 2,
    GoodHook = 3,
    Offline = 4,
    Clear = 5,
    NewFish = 6,
    Power = 7,
};

} // namespace game
