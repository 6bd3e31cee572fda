/*
 * Number formatting, bool conversion and random helpers. The random draws use the engine's shared
 * source, except for a seeded shuffle, which has its own stream.
 */
#include "game/foundation/Utils.h"

#include "engine/log/Log.h"
#include "engine/platform/Random.h"

#include <climits>
#include <utility>

namespace game {
namespace {

// One band of the coin format: above `unit`, written as whole units, one truncated tenth and the letter.
std::string Band(int64_t num, int64_t unit, char letter) {
    // For 2345678 with a unit of 1000000, the whole part is 2 and 345678 / 100000 gives 3, so the
    // text is "2.3M".
    return std::to_string(num / unit) + "." + std::to_string((num % unit) / (unit / 10)) + letter;
}

template <class Draw> void ShuffleWith(std::vector<int>& list, Draw&& draw) {
    // Each pass fixes the last open place with a pick from the first i elements, itself included;
    // lists shorter than two need no draw.
    for (size_t i = list.size(); i >= 2; --i) {
        const size_t j = static_cast<size_t>(draw(static_cast<int>(i)));
        std::swap(list[j], list[i - 1]);
    }
}

} // namespace

std::string ToPriceString(int64_t num) {
    if (num > 1000000000) return Band(num, 1000000000, 'G');
    if (num > 1000000) return Band(num, 1000000, 'M');
    // The bounds are exclusive: 1000 stays "1000" and 1001 becomes "1.0K". Negative numbers are
    // written as plain digits.
    if (num > 1000) return Band(num, 1000, 'K');
    return std::to_string(num);
}

bool IntToBool(int num) { return num != 0; }

int BoolToInt(bool value) { return value ? 1 : 0; }

void Shuffle(std::vector<int>& list, std::optional<uint32_t> seed) {
    if (seed) {
        engine::RandomStream stream(*seed);
        ShuffleWith(list, [&](int count) { return stream.Range(0, count); });
    } else {
        ShuffleWith(list, [](int count) { return engine::Random::Range(0, count); });
    }
}

int Utils::Random(int num1, int num2) {
    const int lo = num1 < num2 ? num1 : num2;
    const int hi = num1 < num2 ? num2 : num1;
    // The shared source excludes its top, so the top is moved one past hi without overflowing.
    if (hi < INT_MAX) return engine::Random::Range(lo, hi + 1);
    // With hi at INT_MAX the range is drawn one lower and shifted back up, so both ends stay
    // reachable without overflow.
    if (lo > INT_MIN) return engine::Random::Range(lo - 1, hi) + 1;
    return static_cast<int>(static_cast<uint32_t>(engine::Random::Next()));
}

int Utils::RandomOne() { return engine::Random::Range(0, 2) == 0 ? -1 : 1; }

std::vector<int> Utils::RandomUnduplicated(int min, int max, int returnCount) {
    // Worked out in 64 bits, because the span of two ints may not fit in an int.
    const int64_t available = static_cast<int64_t>(max) - min + 1;
    if (available < returnCount) engine::Log::Error("UnduplicatedRandom error! num Count doesn't enought");

    std::vector<int> list;
    if (available > 0) {
        list.reserve(static_cast<size_t>(available));
        for (int64_t v = min; v <= max; ++v) list.push_back(static_cast<int>(v));
    }
    Shuffle(list);
    if (returnCount < 0) returnCount = 0;
    // Asking for 3 from 1 to 5 shuffles all five and keeps the first three; asking for too many
    // returns the whole range.
    if (static_cast<size_t>(returnCount) < list.size()) list.resize(static_cast<size_t>(returnCount));
    return list;
}

} // namespace game
