/*
 * Turns the cell grid of one sheet into a typed JSON table. Convert first calls ReadColumns, which
 * walks the header and type rows to learn each column's field name and type, then walks the record
 * rows and hands each cell with its column's type to CellConverter. Nothing is kept between calls.
 * The first fault throws a ConvertError, so a caller gets either the whole table or none of it.
 */
#include "tools/xlsx2json/SheetConverter.h"

#include "tools/xlsx2json/CellConverter.h"
#include "tools/xlsx2json/CellReference.h"
#include "tools/xlsx2json/ConvertError.h"

#include "engine/text/Trim.h"

#include <map>
#include <string_view>

namespace game {

namespace {

using engine::Trim;

// Indexes count from zero while messages count from 1, so kFirstDataRow = 2 is row 3 on the sheet.
constexpr uint32_t kHeaderRow = 0;
constexpr uint32_t kTypeRow = 1;
constexpr uint32_t kFirstDataRow = 2;

std::string CellName(uint32_t row, uint32_t column) { return CellReference{row, column}.ToString(); }

// Compares ASCII ranges directly, so accented letters, spaces and signs are refused whatever the
// locale.
bool IsFieldName(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

TableColumn ReadTypeCell(const Cell& cell, uint32_t column) {
    const std::string where = "cell " + CellName(kTypeRow, column) + ": ";
    const std::string expected = " must be a field name and a type letter joined by '_', such as level_i";
    if (cell.kind != CellKind::Text) throw ConvertError(where + "the type row" + expected);
    std::string_view text = Trim(cell.text);
    size_t underscore = text.find('_');
    if (underscore == std::string_view::npos) throw ConvertError(where + "'" + cell.text + "'" + expected);
    std::string_view name = text.substr(0, underscore);
    std::string_view letter = text.substr(underscore + 1);
    // The text was cut at its first '_', so "max_level_i" leaves "level_i" here. Testing for this
    // gives a clearer message than an unknown type letter would.
    if (letter.find('_') != std::string_view::npos) {
        throw ConvertError(where + "'" + cell.text +
                           "' has more than one '_' (field names cannot contain '_')");
    }
    if (!IsFieldName(name)) {
        throw ConvertError(where + "'" + std::string(name) +
                           "' is not a field name (letters and digits, not starting with a digit)");
    }
    static const std::map<std::string_view, ColumnType> kTypes = {{"i", ColumnType::Integer},
                                                                  {"s", ColumnType::Text},
                                                                  {"f", ColumnType::Float},
                                                                  {"b", ColumnType::Bool}};
    // The match is exact: a capital "I" or a missing letter, as in "level_", is refused.
    auto type = kTypes.find(letter);
    if (type == kTypes.end()) {
        throw ConvertError(where + "unknown type letter '" + std::string(letter) + "' (use i, s, f or b)");
    }
    return TableColumn{std::string(name), type->second};
}

} // namespace

std::vector<TableColumn> SheetConverter::ReadColumns(const Sheet& sheet) {
    std::vector<TableColumn> columns;
    std::map<std::string, uint32_t> seen;
    for (uint32_t column = 0; column < CellReference::kMaxColumns; ++column) {
        // The first gap in the header ends the table, so columns after it can hold notes and their
        // type cells are not read.
        if (sheet.At(kHeaderRow, column).kind == CellKind::Empty) break;
        // Reached only for a header cell that is filled, so exactly 256 columns pass and a 257th
        // is refused.
        if (column == kMaxTableColumns) {
            throw ConvertError("cell " + CellName(kHeaderRow, column) + ": the header runs past column " +
                               CellReference::ColumnLetters(kMaxTableColumns - 1) +
                               "; a table holds at most " + std::to_string(kMaxTableColumns) + " columns");
        }
        TableColumn tableColumn = ReadTypeCell(sheet.At(kTypeRow, column), column);
        // emplace leaves an existing entry alone and returns it, so `earlier` gives the column
        // that used the name first. Case counts: "Level" and "level" are two fields.
        auto [earlier, added] = seen.emplace(tableColumn.name, column);
        if (!added) {
            throw ConvertError("cell " + CellName(kTypeRow, column) + ": the field '" + tableColumn.name +
                               "' is already given in cell " + CellName(kTypeRow, earlier->second));
        }
        columns.push_back(std::move(tableColumn));
    }
    if (columns.empty()) {
        throw ConvertError("cell " + CellName(kHeaderRow, 0) +
                           " of the header is empty, so the sheet has no columns");
    }
    return columns;
}

DataSet SheetConverter::Convert(const std::string& sheetName, const Sheet& sheet) {
    const std::vector<TableColumn> columns = ReadColumns(sheet);
    // Limiting the count to the table's columns keeps notes to the right of it from adding
    // records.
    const uint32_t rowCount = sheet.RowCount(static_cast<uint32_t>(columns.size()));
    // Blank rows up to the last one with a value become records: a stray value far down would
    // make millions of them.
    if (rowCount > kFirstDataRow + kMaxTableRows) {
        // rowCount is one past the last zero-based index, which makes it the sheet's own number
        // for that row. Row 10002 is the last one accepted.
        throw ConvertError("row " + std::to_string(rowCount) +
                           " holds a value in the table's columns; a table " + "holds at most " +
                           std::to_string(kMaxTableRows) + " records (rows 3 to " +
                           std::to_string(kFirstDataRow + kMaxTableRows) + ")");
    }

    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // With no values below the type row the loop does not run, and "data" becomes an empty array.
    for (uint32_t row = kFirstDataRow; row < rowCount; ++row) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        for (uint32_t column = 0; column < columns.size(); ++column) {
            try {
                record[columns[column].name] =
                    CellConverter::Convert(sheet.At(row, column), columns[column].type);
            } catch (const ConvertError& error) {
                // CellConverter sees only a value and a type, so the position and field are added
                // to its message here.
                throw ConvertError("cell " + CellName(row, column) + " (field '" + columns[column].name +
                                   "'): " + error.what());
            }
        }
        rows.push_back(std::move(record));
    }
    DataSet dataSet{sheetName, nlohmann::ordered_json::object()};
    dataSet.table["data"] = std::move(rows);
    return dataSet;
}

} // namespace game
