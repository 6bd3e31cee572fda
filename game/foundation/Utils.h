#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The compact coin format with one truncated decimal: 1001 is "1.0K", 1250000 is "1.2M",
/// 1000000001 is "1.0G". Amounts up to 1000 (negative ones included) are written plainly, and
/// each band starts strictly above its unit, so 1000000 is "1000.0K".
std::string ToPriceString(int64_t num);

/// A stored switch: true for any value but 0.
bool IntToBool(int num);

/// A switch as stored: 1 for true, 0 for false.
int BoolToInt(bool value);

/// Shuffles `list` in place (Fisher-Yates from the end). With a seed the order depends only
/// on the seed and the list; without one it draws from the game's shared random source.
void Shuffle(std::vector<int>& list, std::optional<uint32_t> seed = std::nullopt);

/// The game's integer random helpers; every draw comes from engine::Random, so a seeded run
/// repeats them.
class Utils {
public:
    /// A uniform integer between the two numbers, both included, in either order.
    static int Random(int num1, int num2);
    /// -1 or +1 with equal chance.
    static int RandomOne();
    /// `returnCount` different numbers from min..max (both included) in random order. When
    /// the range holds fewer numbers, logs an error and returns the whole range shuffled.
    static std::vector<int> RandomUnduplicated(int min, int max, int returnCount);
};

} // namespace game
