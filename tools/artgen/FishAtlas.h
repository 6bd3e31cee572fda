#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

namespace artgen {

/// Pixels per metre of every world atlas (fish, bosses, angler, effects).
inline constexpr double kWorldPixelsPerUnit = 100;
/// Outline width of world art, in pixels.
inline constexpr double kWorldOutline = 3.0;
/// Side of a collection-book icon, in pixels.
inline constexpr int kIconSize = 160;

/// Atlas "Fishes": every species facing right, "<key>" and "<key>_gold".
AtlasContent BuildFishAtlas(const ArtInputs& in);
/// Atlas "FishIcons": every species fitted into an icon square, "<key>" and "<key>_lock".
AtlasContent BuildFishIconAtlas(const ArtInputs& in);

} // namespace artgen
