/*
 * Runs a layout group's two jobs, stating its needs and placing its children, and skips either
 * when nothing it depends on has changed. Each entry point first collects the children, then asks
 * Holds whether the kept record still matches; if not, it calls the derived class and stores a new
 * record with Keep. Inputs and each axis have separate records. The remaining methods are the
 * alignment and positioning helpers derived groups build on.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInputsSeen.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {
// Equal to the bit, so a kept answer is only used where working it out again would give
// the very same numbers.
bool Same(float a, float b) {
    // Comparing bits makes 0 and -0 differ, while a NaN matches an identical NaN, unlike ==.
    uint32_t x = 0;
    uint32_t y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
bool Same(Vector2 a, Vector2 b, int axis) { return axis == 0 ? Same(a.x, b.x) : Same(a.y, b.y); }
} // namespace

LayoutSizes LayoutGroup::CalculateLayoutInput(uint32_t pass) {
    CollectChildren(rectTransform()->rect());
    // Axis -1 stands for both axes, as the needs cover width and height together.
    if (Holds(inputRecord_, -1, pass)) return input_;
    input_ = CalculateInput(pass);
    Keep(inputRecord_, -1, pass);
    return input_;
}

void LayoutGroup::SetLayoutAlongAxis(int axis, uint32_t pass, const Rect& rect) {
    CollectChildren(rect);
    if (Holds(axisRecord_[axis], axis, pass)) return;
    PlaceAlongAxis(axis, pass);
    ++layoutsDone_;
    // Kept after placing, so the record holds the positions the group has just set. A child moved
    // by something else later no longer matches and is placed again.
    Keep(axisRecord_[axis], axis, pass);
}

void LayoutGroup::SetDirty() {
    UiChanges::Note();
    inputRecord_.valid = false;
    axisRecord_[0].valid = false;
    axisRecord_[1].valid = false;
}

bool LayoutGroup::Holds(const Record& record, int axis, uint32_t pass) {
    if (!record.valid || record.generation != generation_) return false;
    if (!Same(record.width, rect_.width) || !Same(record.height, rect_.height)) return false;
    Settings now;
    DescribeSettings(now);
    if (now.count != record.settings.count) return false;
    for (int i = 0; i < now.count; ++i) {
        if (!Same(now.values[i], record.settings.values[i])) return false;
    }
    if (record.children.size() != rectChildren_.size()) return false;
    // A placement looks at its own axis only, so changes to a child's height do not force the
    // widths to be set again.
    const int first = axis < 0 ? 0 : axis;
    const int last = axis < 0 ? 1 : axis;
    for (std::size_t i = 0; i < rectChildren_.size(); ++i) {
        RectTransform* c = rectChildren_[i];
        const ChildState& was = record.children[i];
        // Children are compared in order, so swapping two siblings also calls for a new layout.
        if (was.child != c) return false;
        for (int a = first; a <= last; ++a) {
            if (!Same(c->anchorMin.get(), was.anchorMin, a) || !Same(c->anchorMax.get(), was.anchorMax, a) ||
                !Same(c->pivot.get(), was.pivot, a) || !Same(c->anchoredPosition.get(), was.anchoredPosition, a) ||
                !Same(c->sizeDelta.get(), was.sizeDelta, a)) {
                return false;
            }
            // Groups that ignore their children's needs on this axis are not made to work them
            // out.
            if (!ReadsChildNeeds(a)) continue;
            const LayoutSizes& needs = c->LayoutInput(pass);
            if (!Same(needs.min[a], was.needs.min[a]) || !Same(needs.preferred[a], was.needs.preferred[a]) ||
                !Same(needs.flexible[a], was.needs.flexible[a])) {
                return false;
            }
        }
    }
    return true;
}

void LayoutGroup::Keep(Record& record, int axis, uint32_t pass) {
    record.valid = true;
    record.generation = generation_;
    record.width = rect_.width;
    record.height = rect_.height;
    // Emptied first because DescribeSettings adds to the list, and a reused record still holds the
    // old entries.
    record.settings = {};
    DescribeSettings(record.settings);
    record.children.resize(rectChildren_.size());
    for (std::size_t i = 0; i < rectChildren_.size(); ++i) {
        RectTransform* c = rectChildren_[i];
        ChildState& now = record.children[i];
        now.child = c;
        now.anchorMin = c->anchorMin;
        now.anchorMax = c->anchorMax;
        now.pivot = c->pivot;
        now.anchoredPosition = c->anchoredPosition;
        now.sizeDelta = c->sizeDelta;
        now.needs = {};
        for (int a = axis < 0 ? 0 : axis; a <= (axis < 0 ? 1 : axis); ++a) {
            if (!ReadsChildNeeds(a)) continue;
            const LayoutSizes& needs = c->LayoutInput(pass);
            now.needs.min[a] = needs.min[a];
            now.needs.preferred[a] = needs.preferred[a];
            now.needs.flexible[a] = needs.flexible[a];
        }
    }
}

void LayoutGroup::CollectChildren(const Rect& rect) {
    rect_ = rect;
    rectChildren_.clear();
    for (const auto& kid : gameObject()->children()) {
        if (!kid->activeInHierarchy() || kid->isDestroying()) continue;
        auto* rt = RectTransform::Get(kid.get());
        if (!rt) continue;
        LayoutElement* le = rt->layoutElement();
        if (le && le->isActiveAndEnabled()) {
            // Noted before the ignoreLayout test, so an element that takes its object out of the
            // layout is recorded as well.
            if (LayoutInputsSeen::recording()) LayoutInputsSeen::SawElement(*le);
            if (le->ignoreLayout) continue;
        }
        rectChildren_.push_back(rt);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int i = static_cast<int>(childAlignment);
    // Reads the alignment as a 3 by 3 table giving 0, 0.5 or 1: value 5 is column 2, row 1, so 1
    // across and 0.5 down.
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axis == 0 ? rect_.width : rect_.height;
    float surplus = available - required;
    // With width 200, padding of 10 on both sides and 100 required, the surplus is 80, and
    // centring starts at 10 + 40 = 50. A negative surplus moves a centred start back, so the
    // overflow is split between both sides.
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

float LayoutGroup::ChildSize(RectTransform* child, int axis) const {
    Rect r = child->RectIn(rect_);
    return axis == 0 ? r.width : r.height;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    // A negative size keeps the child's current one. It must be read before the anchors change
    // below, since a stretched child's size depends on them.
    if (size < 0) size = ChildSize(child, axis);
    if (axis == 0) {
        child->anchorMin = {0, child->anchorMin->y};
        child->anchorMax = {0, child->anchorMax->y};
        child->sizeDelta = {size, child->sizeDelta->y};
        // The anchored position is where the pivot goes: pos 10, size 100 and pivot 0.5 give 60
        // from the left edge.
        child->anchoredPosition = {pos + size * child->pivot->x, child->anchoredPosition->y};
    } else {
        child->anchorMin = {child->anchorMin->x, 1};
        child->anchorMax = {child->anchorMax->x, 1};
        child->sizeDelta = {child->sizeDelta->x, size};
        // Positions count down from the top while y points up: pos 10, size 40 and pivot 0.5 give
        // -30.
        child->anchoredPosition = {child->anchoredPosition->x, -pos - size * (1 - child->pivot->y)};
    }
}

} // namespace engine
