#pragma once

#include <cstdint>
#include <string>

namespace game {

/// One generated player of the cash leaderboard.
struct RankListData {
    std::string name;
    /// Cash in hundredths of a dollar.
    int32_t cash = 0;
};

} // namespace game
