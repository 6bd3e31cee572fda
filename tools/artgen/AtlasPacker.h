#pragma once

#include "tools/artgen/Canvas.h"

#include <vector>

namespace artgen {

/// Width and height of a rectangle to pack, in pixels.
struct PackSize {
    int w = 0, h = 0;
};

/// Result of packing: one rectangle per input (same order) and the bin size.
struct PackResult {
    std::vector<PixelRect> rects;
    int width = 0, height = 0;
};

/// Skyline bottom-left packer: places rectangles without overlap, `padding` pixels apart and
/// `padding` pixels from the bin's edges, in a bin at most `maxSide` on each side. The width is
/// chosen near the square root of the total area; the height is what the packing needs (not
/// rounded to a power of two). Throws std::runtime_error when the rectangles cannot fit.
PackResult PackRects(const std::vector<PackSize>& sizes, int padding, int maxSide);

} // namespace artgen
