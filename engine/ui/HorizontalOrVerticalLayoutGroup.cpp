/*
 * Adds up what a row or column of children needs and shares the group's space among them. SizesOf
 * gives one child's minimum, preferred and flexible sizes, CalcAlongAxis combines them, and
 * PlaceAlongAxis uses both to set positions. Each axis is handled either along the line of
 * children, where sizes add up, or across it, where the largest one counts. The base class fills
 * rectChildren_ and rect_ beforehand.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform* child, int axis, uint32_t pass) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s;
    if (!control) {
        // A child that keeps its own size has equal minimum and preferred sizes, so lack of space
        // cannot squeeze its cell.
        s.min = s.preferred = ChildSize(child, axis);
    } else {
        const LayoutSizes& in = child->LayoutInput(pass);
        s.min = in.min[axis];
        s.preferred = std::max(in.preferred[axis], in.min[axis]);
        s.flexible = in.flexible[axis];
    }
    // Forced expansion gives at least one share; a child asking for more keeps its larger value.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, uint32_t pass, LayoutSizes& out) const {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True for the height of a row and the width of a column.
    bool acrossAxis = vertical_ != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        ChildSizes s = SizesOf(child, axis, pass);
        if (acrossAxis) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPreferred = std::max(s.preferred + pad, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds a gap after each child, so the one after the last is taken off. An empty group
    // has none to remove.
    if (!acrossAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    out.min[axis] = totalMin;
    out.preferred[axis] = std::max(totalMin, totalPreferred);
    out.flexible[axis] = totalFlexible;
}

// Whatever sizing or placing reads from the group's settings belongs here, since a kept layout is
// reused while this list stays the same.
void HorizontalOrVerticalLayoutGroup::DescribeSettings(Settings& out) const {
    out.Add(padding.left);
    out.Add(padding.right);
    out.Add(padding.top);
    out.Add(padding.bottom);
    out.Add(static_cast<float>(childAlignment));
    out.Add(spacing);
    out.Add(childControlWidth ? 1.0f : 0.0f);
    out.Add(childControlHeight ? 1.0f : 0.0f);
    out.Add(childForceExpandWidth ? 1.0f : 0.0f);
    out.Add(childForceExpandHeight ? 1.0f : 0.0f);
    out.Add(vertical_ ? 1.0f : 0.0f);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateInput(uint32_t pass) {
    LayoutSizes out;
    CalcAlongAxis(0, pass, out);
    CalcAlongAxis(1, pass, out);
    return out;
}

void HorizontalOrVerticalLayoutGroup::PlaceAlongAxis(int axis, uint32_t pass) {
    float size = axis == 0 ? rect_.width : rect_.height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool acrossAxis = vertical_ != (axis == 1);
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();

    if (acrossAxis) {
        float inner = size - pad;
        for (RectTransform* child : rectChildren_) {
            ChildSizes s = SizesOf(child, axis, pass);
            // With inner 180, minimum 50 and preferred 100, a child without flexibility gets 100
            // and a flexible one gets 180. The minimum wins even if it overflows the group.
            float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside the space worked out for it.
                float offsetInCell = (required - ChildSize(child, axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    LayoutSizes totals;
    CalcAlongAxis(axis, pass, totals);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    float surplus = size - totals.preferred[axis];
    if (surplus > 0) {
        if (totals.flexible[axis] == 0) {
            // With nobody to take the surplus, the whole line is aligned as a block. StartOffset
            // adds the padding itself, so it is taken off here.
            pos = StartOffset(axis, totals.preferred[axis] - pad);
        } else {
            // A surplus of 60 over a total flexibility of 3 gives 20 units per share.
            flexibleMultiplier = surplus / totals.flexible[axis];
        }
    }
    float minMaxLerp = 0;
    if (totals.min[axis] != totals.preferred[axis]) {
        // Between the totals, children grow together: minimum 100, preferred 200 and size 150 give
        // 0.5, so each stands halfway between its own two sizes. Equal totals are skipped because
        // they would divide by zero.
        minMaxLerp = Mathf::Clamp01((size - totals.min[axis]) / (totals.preferred[axis] - totals.min[axis]));
    }
    for (RectTransform* child : rectChildren_) {
        ChildSizes s = SizesOf(child, axis, pass);
        float childSize =
            Mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - ChildSize(child, axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // The position moves on by the cell's size, not the child's, so an uncontrolled child of
        // another size does not shift its neighbours.
        pos += childSize + spacing;
    }
}

} // namespace engine
