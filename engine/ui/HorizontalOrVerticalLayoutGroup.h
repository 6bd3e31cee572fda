#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a row (horizontal) or a column (vertical, from the top), `spacing` apart.
/// With `childControlWidth`/`Height` the group sets the children's sizes from their needs
/// (between their minimum and preferred sizes, then shares of leftover space by their
/// flexibility); without, children keep their own sizes. `childForceExpand` gives every
/// child a share of the leftover space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes CalculateLayoutInput(uint32_t pass) override;
    void SetLayoutAlongAxis(int axis, uint32_t pass, const Rect& rect) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    ChildSizes SizesOf(RectTransform* child, int axis, uint32_t pass) const;
    void CalcAlongAxis(int axis, uint32_t pass, LayoutSizes& out) const;

    bool vertical_;
};

} // namespace engine
