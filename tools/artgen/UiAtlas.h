#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

namespace artgen {

/// Atlas "UI": 9-slice buttons, panels, frames, bars, ribbons, tabs, badges, glows.
AtlasContent BuildUiAtlas(const ArtInputs& in);
/// Atlas "Icons": the interface's icons (coins, cash, energy, upgrades, settings, ...).
AtlasContent BuildIconAtlas(const ArtInputs& in);

} // namespace artgen
