#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Zero-based position of a cell in a sheet, as read from a reference such as "AB12".
struct CellReference {
    /// Rows and columns a sheet can have (1048576 rows, columns A to XFD).
    static constexpr uint32_t kMaxRows = 1048576;
    static constexpr uint32_t kMaxColumns = 16384;

    uint32_t row = 0;    ///< 0 is the sheet's row 1
    uint32_t column = 0; ///< 0 is column A

    /// Reads an upper-case reference ("C5", "AB12"); nothing when it is malformed or lies
    /// outside the sheet limits.
    static std::optional<CellReference> Parse(std::string_view text);
    /// Column letters of a zero-based column: 0 is "A", 25 "Z", 26 "AA".
    static std::string ColumnLetters(uint32_t column);
    /// The reference as a spreadsheet shows it, for example "C5".
    std::string ToString() const;
};

} // namespace game
