#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a grid of equal cells, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    /// Horizontal fills a row before starting the next.
    Axis startAxis = Axis::Horizontal;
    /// Flexible fits as many columns as the width allows.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

protected:
    void DescribeSettings(Settings& out) const override;
    bool ReadsChildNeeds(int) const override { return false; }
    LayoutSizes CalculateInput(uint32_t pass) override;
    void PlaceAlongAxis(int axis, uint32_t pass) override;

private:
    int FittingCells(int axis) const;
};

} // namespace engine
