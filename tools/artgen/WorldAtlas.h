#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

namespace artgen {

/// Atlas "BoatIcons": "<skinName>" and "<skinName>_lock" per boat.
AtlasContent BuildBoatIconAtlas(const ArtInputs& in);
/// Atlas "Angler": the parts of the angler, boat, wave and cat skeletons.
AtlasContent BuildAnglerAtlas(const ArtInputs& in);
/// Atlas "Effects": hook, bottle, coins, cash, bubbles, sparkles, splashes, glows, labels' plates.
AtlasContent BuildEffectsAtlas(const ArtInputs& in);

} // namespace artgen
