/*
 * Resizes the rectangle on one axis from the sizes measured for the given layout pass; an
 * unconstrained axis keeps its size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayoutAlongAxis(int axis, uint32_t pass) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    const LayoutSizes& s = rt->LayoutInput(pass);
    rt->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min[axis] : s.preferred[axis]);
}

} // namespace engine
