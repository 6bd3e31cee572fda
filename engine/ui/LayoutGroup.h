#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Space kept free inside a layout group's edges, canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
};

/// Base of the layout groups: places and sizes the active children of its object that do
/// not ignore layout, in hierarchy order, and tells a parent group or fitter how much room
/// they need. The layout pass runs it every frame (width first, then height, so wrapped text
/// knows its width before its height is asked); LayoutRebuilder runs it on demand.
class LayoutGroup : public UiBehaviour {
public:
    RectOffset padding;
    /// Where the children sit when they do not fill the group.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The group's own needs, from its children's needs in the pass `pass`.
    virtual LayoutSizes CalculateLayoutInput(uint32_t pass) = 0;
    /// Places the children on `axis` (0 horizontal, 1 vertical) inside the group's current
    /// rectangle `rect` (its own space).
    virtual void SetLayoutAlongAxis(int axis, uint32_t pass, const Rect& rect) = 0;

protected:
    /// Fills `rectChildren_` with the children taking part and notes the group's rectangle.
    void CollectChildren(const Rect& rect);
    /// 0..1 along the axis: 0 left or top, 1 right or bottom.
    float AlignmentOnAxis(int axis) const;
    /// Where content of `requiredSpaceWithoutPadding` starts on the axis, from the left or top edge.
    float StartOffset(int axis, float requiredSpaceWithoutPadding);
    /// Puts `child` at `pos` from the group's left or top edge with size `size` (< 0: keep
    /// its current size). Its anchors move to the group's top-left corner on that axis.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1) const;
    /// A child's current width (axis 0) or height inside the group's rectangle.
    float ChildSize(RectTransform* child, int axis) const;

    std::vector<RectTransform*> rectChildren_;
    Rect rect_;
};

} // namespace engine
