/*
 * Writes a coin amount as decimal digits into the label; 24 characters hold any signed 64-bit
 * value, minus included.
 */
#include "game/fish/FishCoin.h"

#include <charconv>

namespace game {

void FishCoin::Init(int64_t coin) {
    engine::TextRenderer* label = txtCoin.get();
    if (!label) return;
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof(digits), coin);
    label->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

} // namespace game
