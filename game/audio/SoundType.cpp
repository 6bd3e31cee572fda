/*
 * Maps sounds to their names and back through one table, which both functions scan from the front.
 * SoundController matches the rows of the sound table through it, so a sound without a pair here
 * gets no clip path.
 */
#include "game/audio/SoundType.h"

#include <array>
#include <utility>

namespace game {

namespace {
// A new sound needs its pair here and the count raised, since a surplus pair does not compile.
constexpr std::array<std::pair<SoundType, std::string_view>, 18> kNames{{
    {SoundType::BGMain, "BGMain"},         {SoundType::Reward, "Reward"},
    {SoundType::SingleCoin, "SingleCoin"}, {SoundType::MultiCoin, "MultiCoin"},
    {SoundType::Wipe, "Wipe"},             {SoundType::InWater, "InWater"},
    {SoundType::Bubbling, "Bubbling"},     {SoundType::Splash, "Splash"},
    {SoundType::GetNormal, "GetNormal"},   {SoundType::GetGold, "GetGold"},
    {SoundType::Reel, "Reel"},             {SoundType::LevelUp, "LevelUp"},
    {SoundType::GetBottle, "GetBottle"},   {SoundType::PlayerCheers, "PlayerCheers"},
    {SoundType::Alart, "Alart"},           {SoundType::BossAppear, "BossAppear"},
    {SoundType::Bosshit, "Bosshit"},       {SoundType::Cashpop, "Cashpop"},
}};
} // namespace

std::string_view ToString(SoundType type) {
    for (const auto& [t, n] : kNames) {
        if (t == type) return n;
    }
    // Reached for a number without a pair, such as 5.
    return "?";
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
    for (const auto& [t, n] : kNames) {
        if (n == name) return t;
    }
    return std::nullopt;
}

} // namespace game
