#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

namespace artgen {

/// Atlas "Sea<map>": the backdrop gradient, the decoration rows of both layers and the rows of
/// background fish of one sea.
AtlasContent BuildSeaAtlas(const ArtInputs& in, int map);

} // namespace artgen
