#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/SkeletonWriter.h"
#include "tools/artgen/Sprite.h"

#include <vector>

namespace artgen {

/// A mock of the game's screen at the reference size (1080 x 1920, 80 pixels per metre) built
/// from the generated art of sea `map`: sky, backdrop, decoration rows, background fish, some of
/// the sea's species, the angler in boat `boatSkin`, the line, the hook and depth plates. Used to
/// judge the art in place; it is not the game's renderer.
Canvas MockScene(const ArtInputs& in, const std::vector<Atlas>& atlases,
                 const std::vector<SkeletonFile>& skeletons, int map, const std::string& boatSkin);

} // namespace artgen
