#pragma once

#include <string>

namespace game {

/// The analytics event names; all begin with the game's prefix.
struct EventName {
    static constexpr const char* gameStart = "tidewick_RB_game_start";
    static constexpr const char* gameEnd = "tidewick_RB_game_end";
    /// Followed by the new line-length level in decimal.
    static constexpr const char* levelUp = "tidewick_RB_game_lv";
    static constexpr const char* openLuckWallet = "tidewick_RB_luck_wallet";
    static constexpr const char* openLuckBox = "tidewick_RB_luck_box";
    static constexpr const char* gainLuckBalance = "tidewick_RB_luck_balance";
    static constexpr const char* aFChannel = "tidewick_RB_af_channel";
    static constexpr const char* _luck_phone = "tidewick_RB_luck_phone";

    /// The level event's name for line-length level `level`.
    static std::string LevelUp(int level) { return levelUp + std::to_string(level); }
};

} // namespace game
