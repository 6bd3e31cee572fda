#pragma once

#include "engine/ui/UiChanges.h"

#include "engine/math/Vector2.h"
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
/// they need. The layout pass asks it every frame (width first, then height, so wrapped text
/// knows its width before its height is asked); LayoutRebuilder runs it on demand.
///
/// A group keeps what its last answers were made from: its rectangle's size, its settings,
/// the children taking part and, per child, the needs it read and the anchors, size,
/// position and pivot it found and wrote. When all of these are as they were, it answers
/// from what it kept and leaves the children alone, so an unchanged list costs a look at
/// each child rather than a new layout. Any change, made however, lays it out afresh.
class LayoutGroup : public UiBehaviour {
    friend class LayoutInputsSeen;

public:
    RectOffset padding;
    /// Where the children sit when they do not fill the group.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The group's own needs, from its children's needs in the pass `pass`.
    LayoutSizes CalculateLayoutInput(uint32_t pass);
    /// Places the children on `axis` (0 horizontal, 1 vertical) inside the group's current
    /// rectangle `rect` (its own space).
    void SetLayoutAlongAxis(int axis, uint32_t pass, const Rect& rect);

    /// Forgets what this group kept: its next answers are worked out afresh.
    void SetDirty();
    /// The same for every group (the benchmarks' reference: a layout that keeps nothing).
    static void SetAllDirty() {
        ++generation_;
        UiChanges::Note();
    }
    /// How many times the children were placed along an axis (tests).
    uint64_t layoutsDone() const { return layoutsDone_; }

protected:
    /// The settings that shape the layout, as numbers, in a fixed order.
    struct Settings {
        static constexpr int kMax = 16;
        float values[kMax] = {};
        int count = 0;
        void Add(float v) { values[count++] = v; }
    };
    virtual void DescribeSettings(Settings& out) const = 0;
    /// Whether the layout reads the children's needs (LayoutInput) on `axis`.
    virtual bool ReadsChildNeeds(int axis) const = 0;
    virtual LayoutSizes CalculateInput(uint32_t pass) = 0;
    virtual void PlaceAlongAxis(int axis, uint32_t pass) = 0;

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

private:
    /// What one child looked like to the group (the axes that matter are compared).
    struct ChildState {
        RectTransform* child = nullptr;
        LayoutSizes needs;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    /// The inputs of one kept answer; `axis` -1 for the needs, else the axis placed.
    struct Record {
        uint64_t generation = 0;
        bool valid = false;
        float width = 0;
        float height = 0;
        Settings settings;
        std::vector<ChildState> children;
    };
    /// Whether `record` still describes the group and its children (on `axis`, or both axes
    /// for -1), reading the children's needs in `pass` where the layout reads them.
    bool Holds(const Record& record, int axis, uint32_t pass);
    void Keep(Record& record, int axis, uint32_t pass);

    Record inputRecord_;
    LayoutSizes input_;
    Record axisRecord_[2];
    uint64_t layoutsDone_ = 0;
    static inline uint64_t generation_ = 1;
};

} // namespace engine
