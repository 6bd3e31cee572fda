#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

/// What a cell holds as the workbook stores it; a formula counts as its cached result.
enum class CellKind { Empty, Number, Text, Bool, Error };

/// One cell's value.
struct Cell {
    CellKind kind = CellKind::Empty;
    double number = 0;    ///< the value of a Number cell
    bool boolean = false; ///< the value of a Bool cell
    std::string text;     ///< the value of a Text cell; the code (such as "#DIV/0!") of an Error cell
};

/// The cells of one worksheet by zero-based row and column. Only cells that hold something
/// are kept: a missing cell, an empty one and one holding empty text all read as Empty.
class Sheet {
public:
    /// Stores a cell; Empty cells and empty text are not kept.
    void Set(uint32_t row, uint32_t column, Cell cell);
    /// The cell at a position; an Empty cell where nothing is stored.
    const Cell& At(uint32_t row, uint32_t column) const;
    /// One past the last row that holds a value, counting only columns below `columnLimit`.
    uint32_t RowCount(uint32_t columnLimit = UINT32_MAX) const;

private:
    std::map<uint32_t, std::map<uint32_t, Cell>> rows_;
};

} // namespace game
