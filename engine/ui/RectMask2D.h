#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

/// Clips everything below its object to its rectangle, both what is drawn and where the
/// pointer can reach (a scroll view's viewport). Masks inside masks clip to their common
/// part. The clip is the screen box of the rectangle, so a rotated mask clips to its bounds.
class RectMask2D : public UiBehaviour {
public:
    /// The clip in screen pixels.
    Rect ScreenClip() const;
};

} // namespace engine
