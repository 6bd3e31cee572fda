#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::host_text {

/// "true" or "false" in any letter case, blanks around allowed; nothing otherwise.
std::optional<bool> ParseBool(std::string_view text);
/// A whole decimal number with an optional sign, blanks around allowed, within 32 bits.
std::optional<int> ParseInt(std::string_view text);

/// A prize of the luck draw: its name and how many.
struct Luck {
    std::string prize;
    int count = 0;
};
/// "prize_count": the text before the first "_" is the prize, the whole number after it (up to
/// a further "_") the count; nothing when there is no "_" or no whole count.
std::optional<Luck> ParseLuck(std::string_view text);

} // namespace game::host_text
