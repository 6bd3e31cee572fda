#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

namespace artgen {

/// Atlas "Bosses": every boss facing right, sprite "<key>".
AtlasContent BuildBossAtlas(const ArtInputs& in);
/// Atlas "BossIcons": "<key>" and "<key>_lock" per boss.
AtlasContent BuildBossIconAtlas(const ArtInputs& in);

} // namespace artgen
