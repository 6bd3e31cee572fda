#pragma once

#include <string>

namespace game {

/// Type of a table column, given by the letter after the "_" in its type-row cell.
enum class ColumnType {
    Integer, ///< "i": signed 64-bit integer
    Text,    ///< "s": string
    Float,   ///< "f": 32-bit float
    Bool,    ///< "b": true or false
};

/// One column of a converted table: the field name its rows use and its type.
struct TableColumn {
    std::string name;                   ///< the member name in every row object
    ColumnType type = ColumnType::Text; ///< how the column's cells are converted
};

} // namespace game
