#pragma once

#include "tools/artgen/Pen.h"

namespace artgen {

/// The ink of the angler's, boats' and cat's outlines.
inline const Color kPartInk = Color::Hex("#1f2446");

/// Fills the current path with a soft top-to-bottom shade of `c` and outlines it.
void ShadedPart(Pen& pen, const Color& c, double yTop, double yBottom);

} // namespace artgen
