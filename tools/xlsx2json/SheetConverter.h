#pragma once

#include "tools/xlsx2json/DataSet.h"
#include "tools/xlsx2json/Sheet.h"
#include "tools/xlsx2json/TableColumn.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Turns the cells of one sheet into its table. Row 1 is a header for people: the table's
/// columns run from column A up to the first empty header cell. Row 2 gives each column's
/// field name and type letter joined by "_" (level_i). Rows 3 onwards are the records, up to
/// the last row with a value in the table's columns.
class SheetConverter {
public:
    /// Most columns a table holds; a header running further is refused (the game's widest
    /// table has 20).
    static constexpr uint32_t kMaxTableColumns = 256;
    /// Most records a table holds; a value further down is refused (the longest has 68).
    static constexpr uint32_t kMaxTableRows = 10000;

    /// The table columns of `sheet`. Throws ConvertError naming the cell at fault: an empty
    /// first header cell, a type-row cell that is not a field name (letters and digits) and one
    /// of the type letters i, s, f, b joined by a single "_", a field name used twice, or a
    /// header wider than kMaxTableColumns.
    static std::vector<TableColumn> ReadColumns(const Sheet& sheet);

    /// The data set of `sheet` named `sheetName`. Throws ConvertError naming the cell and
    /// field of the first value that does not convert, or the row of a value past
    /// kMaxTableRows records.
    static DataSet Convert(const std::string& sheetName, const Sheet& sheet);
};

} // namespace game
