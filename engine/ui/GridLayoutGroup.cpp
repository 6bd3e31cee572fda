/*
 * Sizes and places children in a grid of equal cells. CalculateInput works out the room the grid
 * asks for, and PlaceAlongAxis then sets one axis of the children's positions per call. Both work
 * from rectChildren_ and rect_, which the base class gathers before calling either. Children are
 * not asked for their needs: cellSize alone decides their size.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds up for a count of 0 or more: 7 children over 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
} // namespace

int GridLayoutGroup::FittingCells(int axis) const {
    float size = axis == 0 ? rect_.width - padding.horizontal() : rect_.height - padding.vertical();
    float cell = axis == 0 ? cellSize.x + spacing.x : cellSize.y + spacing.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    // A step of 0 or less cannot be divided by, so one cell is assumed.
    if (cell <= 0) return 1;
    // The last cell needs no gap after it, so one gap is added first: width 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that just
    // fits.
    return std::max(1, static_cast<int>(std::floor((size + gap + 0.001f) / cell)));
}

// The base compares this list to decide whether an earlier layout still holds, so a setting read
// below but left out here could change without any effect.
void GridLayoutGroup::DescribeSettings(Settings& out) const {
    out.Add(padding.left);
    out.Add(padding.right);
    out.Add(padding.top);
    out.Add(padding.bottom);
    out.Add(static_cast<float>(childAlignment));
    out.Add(cellSize.x);
    out.Add(cellSize.y);
    out.Add(spacing.x);
    out.Add(spacing.y);
    out.Add(static_cast<float>(startCorner));
    out.Add(static_cast<float>(startAxis));
    out.Add(static_cast<float>(constraint));
    out.Add(static_cast<float>(constraintCount));
}

LayoutSizes GridLayoutGroup::CalculateInput(uint32_t) {
    int n = static_cast<int>(rectChildren_.size());
    int count = std::max(1, constraintCount);
    int minColumns = 1, preferredColumns = 1, rows = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = count;
        rows = CeilDiv(n, count);
        break;
    case Constraint::FixedRowCount:
        minColumns = preferredColumns = CeilDiv(n, count);
        rows = count;
        break;
    case Constraint::Flexible:
        // The preferred shape is about square: 10 children ask for 4 columns. The rows come from
        // the current width instead.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        rows = CeilDiv(n, FittingCells(0));
        break;
    }
    LayoutSizes s;
    auto span = [](int cells, float cell, float gap) {
        // Three cells of 100 with gaps of 10 span 3 * 110 - 10 = 320.
        return cells > 0 ? cells * (cell + gap) - gap : 0.0f;
    };
    s.min[0] = padding.horizontal() + span(minColumns, cellSize.x, spacing.x);
    s.preferred[0] = padding.horizontal() + span(preferredColumns, cellSize.x, spacing.x);
    s.min[1] = s.preferred[1] = padding.vertical() + span(rows, cellSize.y, spacing.y);
    return s;
}

void GridLayoutGroup::PlaceAlongAxis(int axis, uint32_t) {
    int n = static_cast<int>(rectChildren_.size());
    if (n == 0) return;
    int count = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        cellsX = count;
        cellsY = CeilDiv(n, count);
        break;
    case Constraint::FixedRowCount:
        cellsY = count;
        cellsX = CeilDiv(n, count);
        break;
    case Constraint::Flexible:
        cellsX = FittingCells(0);
        cellsY = FittingCells(1);
        break;
    }
    // The corner's value splits into a right bit and a lower bit: LowerLeft is 2, so cornerX is 0
    // and cornerY is 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain = startAxis == Axis::Horizontal ? cellsX : cellsY;
    int actualX = 0, actualY = 0;
    if (startAxis == Axis::Horizontal) {
        // Only cells in use count for alignment: 2 children where 5 columns fit are aligned as a
        // block of 2. The early return for n == 0 keeps the clamp's bounds in order.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    float start = StartOffset(axis, axis == 0 ? requiredX : requiredY);
    for (int i = 0; i < n; ++i) {
        int px = 0, py = 0;
        if (startAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Filling from the right mirrors the column: with 3 columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        if (axis == 0) {
            SetChildAlongAxis(rectChildren_[i], 0, start + (cellSize.x + spacing.x) * px, cellSize.x);
        } else {
            SetChildAlongAxis(rectChildren_[i], 1, start + (cellSize.y + spacing.y) * py, cellSize.y);
        }
    }
}

} // namespace engine
