#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// What a round looks like at one frame, small enough to write every few frames: the
/// balances and levels, the round's state, the haul, the boss's result, the positions of the
/// hook, the boss and the camera, and the number of fish about. Two runs that receive the
/// same input show the same digests frame for frame.
struct StateDigest {
    int frame = 0;
    /// Named values in a fixed order, each as text (floats exactly, as their bits in hex).
    std::vector<std::pair<std::string, std::string>> values;

    /// The digest of the running game now (at the end of frame `frame`).
    static StateDigest Take(int frame);
    /// 64-bit FNV-1a of the values, as 16 hex digits.
    std::string Hash() const;
    /// "coins 1200 (recorded 1180), hook.x ..." for every value that differs from `recorded`;
    /// empty when they agree.
    std::string Differences(const StateDigest& recorded) const;
    bool operator==(const StateDigest& o) const { return frame == o.frame && values == o.values; }
};

} // namespace game
