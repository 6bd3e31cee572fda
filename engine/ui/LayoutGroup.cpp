/*
 * Gives the layout groups their shared tools: choosing the children that take part, measuring
 * them, and turning an offset from the left or top edge into anchors and positions.
 * CollectChildren must run first, since StartOffset and ChildSize measure against the rectangle it
 * stores.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::CollectChildren(const Rect& rect) {
    rect_ = rect;
    rectChildren_.clear();
    for (const auto& kid : gameObject()->children()) {
        if (!kid->activeInHierarchy() || kid->isDestroying()) continue;
        auto* rt = RectTransform::Get(kid.get());
        if (!rt) continue;
        LayoutElement* le = rt->layoutElement();
        if (le && le->isActiveAndEnabled() && le->ignoreLayout) continue;
        rectChildren_.push_back(rt);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int i = static_cast<int>(childAlignment);
    // The alignment is read as a cell of a 3 by 3 grid, row by row: 5 gives 1 horizontally and 0.5
    // vertically.
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axis == 0 ? rect_.width : rect_.height;
    float surplus = available - required;
    // Content of 40 in a width of 100 with padding of 10 on both sides leaves 40 over; centred, it
    // starts at 10 + 20 = 30.
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

float LayoutGroup::ChildSize(RectTransform* child, int axis) const {
    Rect r = child->RectIn(rect_);
    return axis == 0 ? r.width : r.height;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    if (size < 0) size = ChildSize(child, axis);
    if (axis == 0) {
        child->anchorMin.x = child->anchorMax.x = 0;
        child->sizeDelta.x = size;
        child->anchoredPosition.x = pos + size * child->pivot.x;
    } else {
        child->anchorMin.y = child->anchorMax.y = 1;
        child->sizeDelta.y = size;
        // The anchor is the top edge and y grows upwards, so distances down are negative: pos 10,
        // size 20 and a pivot.y of 0.5 give -20.
        child->anchoredPosition.y = -pos - size * (1 - child->pivot.y);
    }
}

} // namespace engine
