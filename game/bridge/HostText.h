#pragma once

#include <optional>
#include <string_view>

namespace game::host_text {

/// "true" or "false" in any letter case, blanks around allowed; nothing otherwise.
std::optional<bool> ParseBool(std::string_view text);
/// A whole decimal number with an optional sign, blanks around allowed, within 32 bits.
std::optional<int> ParseInt(std::string_view text);

} // namespace game::host_text
