#pragma once

#include <string_view>

namespace engine {

/// `text` without the ASCII white space (space, \t, \n, \v, \f, \r) at either end. The same
/// in every locale; bytes above 0x7F are never white space.
std::string_view Trim(std::string_view text);

} // namespace engine
