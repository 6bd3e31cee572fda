#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace game {

/// One converted sheet: the sheet's name and its table, an object whose single member "data"
/// holds the rows in sheet order, each row's members in column order.
struct DataSet {
    std::string name;             ///< the sheet's name as the workbook gives it
    nlohmann::ordered_json table; ///< {"data": [row objects]}
};

} // namespace game
