#pragma once

#include <stdexcept>

namespace game {

/// A workbook, sheet or cell that cannot be converted. The text says what is wrong and,
/// where it applies, names the cell; the reader adds the workbook and the sheet.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace game
