/*
 * Builds the two payout label texts without touching shared state; coins are turned into digits,
 * grouped, then spaced in separate passes.
 */
#include "game/economy/CoinText.h"

#include <cstdio>

namespace game {

std::string SpacedThousands(int64_t amount) {
    const bool negative = amount < 0;
    // Unsigned, so the most negative amount has a magnitude too.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: for 12345 that is at i =
        // 2, before the 3.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    // Added after grouping, so the sign is not counted as a digit.
    if (negative) grouped.insert(grouped.begin(), '-');
    std::string spaced;
    spaced.reserve(grouped.size() * 2);
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        if (i > 0) spaced += ' ';
        spaced += grouped[i];
    }
    return spaced;
}

std::string DollarText(float dollars) {
    char text[48];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(dollars));
    return text;
}

} // namespace game
