#pragma once

#include "tools/artgen/Color.h"
#include "tools/artgen/Sprite.h"

#include <vector>

namespace artgen {

/// A picture of all atlases side by side on a checkerboard, each scaled into a `cell` square,
/// `columns` per row: for looking over the whole art at once.
Canvas MakeContactSheet(const std::vector<Atlas>& atlases, int cell = 480, int columns = 4);

/// The sprites of one atlas laid out in rows on a flat `background`, at most `width` pixels wide,
/// each scaled by `scale`: for judging the art against the colour it will be seen on.
Canvas MakePreview(const Atlas& atlas, const Color& background, int width, double scale);

} // namespace artgen
