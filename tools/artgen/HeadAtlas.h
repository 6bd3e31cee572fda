#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

namespace artgen {

/// Atlas "Heads": "head_default", the leaderboard's picture of a player without one (the
/// players' own portraits go into the head bundle, HeadBundle.h), 128 x 128.
AtlasContent BuildHeadAtlas(const ArtInputs& in);

} // namespace artgen
