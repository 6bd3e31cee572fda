/*
 * Translates between references such as "AB12" and zero-based positions, treating letters as
 * base-26 digits that run from 1 to 26 with no zero.
 */
#include "tools/xlsx2json/CellReference.h"

namespace game {

std::optional<CellReference> CellReference::Parse(std::string_view text) {
    size_t i = 0;
    uint64_t column = 0;
    while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z') {
        column = column * 26 + static_cast<uint64_t>(text[i] - 'A' + 1);
        // "AB" gives 1 * 26 + 2 = 28, stored as column 27. Checking inside the loop stops long
        // input before it can overflow.
        if (column > kMaxColumns) return std::nullopt;
        ++i;
    }
    if (i == 0 || i == text.size() || text[i] == '0') return std::nullopt;
    uint64_t row = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        row = row * 10 + static_cast<uint64_t>(text[i] - '0');
        if (row > kMaxRows) return std::nullopt;
    }
    return CellReference{static_cast<uint32_t>(row - 1), static_cast<uint32_t>(column - 1)};
}

std::string CellReference::ColumnLetters(uint32_t column) {
    std::string letters;
    uint64_t n = static_cast<uint64_t>(column) + 1;
    while (n > 0) {
        // The reverse step: 28 yields B from 27 % 26 = 1, then 27 / 26 = 1 yields A.
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
        n = (n - 1) / 26;
    }
    return letters;
}

std::string CellReference::ToString() const { return ColumnLetters(column) + std::to_string(row + 1); }

} // namespace game
