#pragma once

#include <functional>
#include <string_view>

namespace game {

/// The start-up check of every table: loads all fourteen and checks how they fit
/// together, so that a data fault stops the game at start with one message instead of
/// failing in the middle of a round.
class DataCheck {
public:
    /// Highest cash ceiling the wallet can draw; "cashinfo" must cover balances up to it.
    static constexpr float kHighestCashCeiling = 95.0f;
    /// Line levels served by one "cashinfo" row for the coin box.
    static constexpr int kLevelsPerCashRow = 17;

    /// Loads GameData and SkillData and checks "cashinfo", "giftcardinfo" and the links
    /// between tables; throws the first DataError found.
    static void CheckAll();
    /// Installs the test of "SoundInfo" enumName texts (nullptr accepts every name).
    static void SetSoundNameCheck(std::function<bool(std::string_view)> check);
};

} // namespace game
