/*
 * Turns text into truth values, whole numbers and prizes, answering an empty optional when the
 * text does not fit. ParseBool and ParseInt trim their input first, and ParseLuck reads its count
 * through ParseInt, so blanks and a sign are accepted there too.
 */
#include "game/bridge/HostText.h"

#include "engine/text/Trim.h"

#include <cctype>
#include <charconv>
#include <string>

namespace game::host_text {
namespace {

using engine::Trim;

// Only `a` is folded to lower case, so `b` must be given in lower case already.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

} // namespace

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so the plus is dropped here; without the check
    // after it, "+-5" would be read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Characters left over fail just as overflow does: "12x" stops at the x and gives nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Luck> ParseLuck(std::string_view text) {
    const std::size_t split = text.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(split + 1);
    // For "coin_5_x" the rest is "5_x" and the count 5; without a second "_" the whole rest is
    // parsed.
    std::optional<int> count = ParseInt(rest.substr(0, rest.find('_')));
    if (!count) return std::nullopt;
    return Luck{std::string(text.substr(0, split)), *count};
}

} // namespace game::host_text
