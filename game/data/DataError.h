#pragma once

#include <stdexcept>
#include <string>

namespace game {

/// A data table that the game cannot start with: missing, malformed, of the wrong type,
/// with a duplicate key or without the rows the game needs. The message names the table
/// file, the row and the field; the boot logs it once and exits with a non-zero status.
class DataError : public std::runtime_error {
public:
    /// `file` is the table's resource name ("Jsons/FishInfo"); `row` is the index in the
    /// "data" array, or -1 when the fault is not in one row; `field` may be empty.
    DataError(std::string file, int row, std::string field, const std::string& what);

    /// Resource name of the table at fault.
    const std::string& file() const { return file_; }
    /// Index of the row at fault in the "data" array, or -1.
    int row() const { return row_; }
    /// Name of the field at fault, or empty.
    const std::string& field() const { return field_; }

private:
    static std::string Compose(const std::string& file, int row, const std::string& field,
                               const std::string& what);

    std::string file_;
    int row_;
    std::string field_;
};

} // namespace game
