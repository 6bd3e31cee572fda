/*
 * Writes a depth and its unit into the label; one buffer character is held back for the "m".
 */
#include "game/fish/FishMeter.h"

#include <charconv>

namespace game {

void FishMeter::Init(int depth) {
    engine::TextRenderer* label = txtMeter.get();
    if (!label) return;
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof(digits) - 1, depth);
    *end++ = 'm';
    label->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

} // namespace game
