/*
 * Composes the message of a table error while `file` and `field` are still intact: the base class
 * is initialised before the members that take them by move.
 */
#include "game/data/DataError.h"

namespace game {

DataError::DataError(std::string file, int row, std::string field, const std::string& what)
    : std::runtime_error(Compose(file, row, field, what)), file_(std::move(file)), row_(row),
      field_(std::move(field)) {}

// Row 3 and field "id" give `Data error in Jsons/FishInfo, row 3, field "id": ...`.
std::string DataError::Compose(const std::string& file, int row, const std::string& field,
                               const std::string& what) {
    std::string text = "Data error in " + file;
    if (row >= 0) text += ", row " + std::to_string(row);
    if (!field.empty()) text += ", field \"" + field + "\"";
    text += ": " + what;
    return text;
}

} // namespace game
