#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// Every sound of the game; the numbers are fixed (1 to 9 are unused).
enum class SoundType : int32_t {
    BGMain = 0,
    Reward = 10,
    SingleCoin = 11,
    MultiCoin = 12,
    Wipe = 13,
    InWater = 14,
    Bubbling = 15,
    Splash = 16,
    GetNormal = 17,
    GetGold = 18,
    Reel = 19,
    LevelUp = 20,
    GetBottle = 21,
    PlayerCheers = 22,
    Alart = 23,
    BossAppear = 24,
    Bosshit = 25,
    Cashpop = 26,
};

/// The enumeration name of a sound ("BGMain"), as the sound table writes it.
std::string_view ToString(SoundType type);
/// The sound named `name`, or nothing.
std::optional<SoundType> SoundTypeFromName(std::string_view name);

} // namespace game
