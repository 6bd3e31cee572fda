#pragma once

#include "tools/xlsx2json/Sheet.h"
#include "tools/xlsx2json/TableColumn.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// Turns one cell into the JSON value of its column's type.
class CellConverter {
public:
    /// The value of `cell` in a column of `type`: null for an empty cell; in an integer column
    /// a text with a size suffix ("1.5k") is scaled (see ScaledInteger). Throws ConvertError
    /// when the cell does not convert (text that is no number, a fraction in an integer
    /// column, a number out of range, an error cell).
    static nlohmann::ordered_json Convert(const Cell& cell, ColumnType type);

    /// Reads a number typed with a size suffix: when `text` ends with "k", "m" or "g", the rest
    /// is read as a 32-bit float, multiplied by 1000, 1000000 or 1000000000 in 32-bit float
    /// arithmetic and truncated toward zero ("12.345g" gives 12344999936). Nothing when there
    /// is no suffix; throws ConvertError when the rest is no number or the result does not fit
    /// a 64-bit integer.
    static std::optional<int64_t> ScaledInteger(std::string_view text);

    /// The JSON number that writes a 32-bit float in its shortest exact form (0.1f as 0.1).
    static nlohmann::ordered_json FloatValue(float value);
};

} // namespace game
