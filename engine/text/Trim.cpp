/*
 * Trims by narrowing the caller's view, copying nothing.
 */
#include "engine/text/Trim.h"

namespace engine {

namespace {
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Blank or empty text stops here, so the second search always finds a character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

} // namespace engine
