#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The file name a sheet's table is written under: the sheet's name in lower case followed by
/// ".json". Only names made of ASCII letters, digits, "_", "-" and "." (not first) are taken,
/// so no sheet name can reach outside the output folder or hide a file.
class TableFileName {
public:
    /// Longest sheet name taken (the spreadsheet programs allow 31 characters).
    static constexpr size_t kMaxLength = 64;

    /// The file name for `sheetName`, or nothing when the name is not safe to use as one.
    static std::optional<std::string> For(std::string_view sheetName);
};

} // namespace game
