#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

namespace artgen {

/// How many player pictures the "Heads" atlas holds ("head_00" ...).
inline constexpr int kHeadCount = 32;

/// Atlas "Heads": the leaderboard's player pictures, "head_00".."head_31" (varied faces) and
/// "head_default" (the picture of a player without one), 128 x 128 each.
AtlasContent BuildHeadAtlas(const ArtInputs& in);

} // namespace artgen
