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

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

    void DescribeSettings(Settings& out) const override;
    bool ReadsChildNeeds(int axis) const override { return axis == 0 ? childControlWidth : childControlHeight; }
    LayoutSizes CalculateInput(uint32_t pass) override;
    void PlaceAlongAxis(int axis, uint32_t pass) override;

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
