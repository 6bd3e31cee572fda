#pragma once

#include <cstdint>
#include <string>

namespace game {

/// `amount` with its thousands grouped by "," and one blank between every two characters:
/// 12345 is "1 2 , 3 4 5". The payout labels write coins this way.
std::string SpacedThousands(int64_t amount);

/// "$" and `dollars` with two decimals: 1.5 is "$1.50".
std::string DollarText(float dollars);

} // namespace game
