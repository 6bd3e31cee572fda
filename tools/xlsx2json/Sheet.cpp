/*
 * Stores only cells with content, in ordered maps of rows and columns; reading elsewhere yields a
 * shared empty cell.
 */
#include "tools/xlsx2json/Sheet.h"

#include <utility>

namespace game {

void Sheet::Set(uint32_t row, uint32_t column, Cell cell) {
    if (cell.kind == CellKind::Empty || (cell.kind == CellKind::Text && cell.text.empty())) {
        // Clearing may leave a row with no cells, which the row count skips.
        auto found = rows_.find(row);
        if (found != rows_.end()) found->second.erase(column);
        return;
    }
    rows_[row][column] = std::move(cell);
}

const Cell& Sheet::At(uint32_t row, uint32_t column) const {
    static const Cell empty;
    auto r = rows_.find(row);
    if (r == rows_.end()) return empty;
    auto c = r->second.find(column);
    return c == r->second.end() ? empty : c->second;
}

uint32_t Sheet::RowCount(uint32_t columnLimit) const {
    for (auto r = rows_.rbegin(); r != rows_.rend(); ++r) {
        // The first entry is the row's lowest column: with cells at row 2, column 1 and row 4,
        // column 9, a limit of 5 gives 3.
        if (!r->second.empty() && r->second.begin()->first < columnLimit) return r->first + 1;
    }
    return 0;
}

} // namespace game
