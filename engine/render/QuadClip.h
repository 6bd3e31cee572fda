#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

#include <array>

namespace engine {

/// What ClipQuad did to a quad.
enum class QuadClipResult {
    Inside,  ///< wholly inside the limit: unchanged
    Cut,     ///< partly outside: corners and source now cover only the part that shows
    Outside, ///< nothing of it shows: drop it
};

/// Cuts a quad to the screen rectangle `limit`. `corners` are the screen positions of the
/// source's top-left, top-right, bottom-right and bottom-left corners (a parallelogram: turned,
/// mirrored or sheared); `source` the rectangle of the texture it shows (nullptr for a solid
/// quad). The source is cut in proportion, so what shows is drawn exactly as before. A turned
/// quad keeps its angle: it is cut to the smallest piece of its own source that still covers
/// everything of it inside the limit. A quad that is not a parallelogram is only culled.
QuadClipResult ClipQuad(std::array<Vector2, 4>& corners, Rect* source, const Rect& limit);

/// The overlap of two rectangles (zero size when they do not overlap).
Rect Intersection(const Rect& a, const Rect& b);

} // namespace engine
