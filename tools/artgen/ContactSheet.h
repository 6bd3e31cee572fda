#pragma once

#include "tools/artgen/Sprite.h"

#include <vector>

namespace artgen {

/// A picture of all atlases side by side on a checkerboard, each scaled into a `cell` square,
/// `columns` per row: for looking over the whole art at once.
Canvas MakeContactSheet(const std::vector<Atlas>& atlases, int cell = 480, int columns = 4);

} // namespace artgen
