/*
 * Takes the clip from the RectTransform's screen box, computed anew per call.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask2D::ScreenClip() const { return rectTransform()->ScreenRect(); }

} // namespace engine
