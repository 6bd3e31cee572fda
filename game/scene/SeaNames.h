#pragma once

#include "game/data/MapData.h"

#include <array>

namespace game {

/// The four seas' names, in map order, as the choice of seas and the collection book show them.
inline constexpr std::array<const char*, MapData::max + 1> kSeaNames = {"Sunny Shallows", "Coral Reef",
                                                                        "Twilight Deep", "Abyss"};

} // namespace game
