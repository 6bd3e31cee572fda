#pragma once

#include <string_view>

namespace game {

/// Where and how often one rare species appears (a row of "RareDistributionInfo").
struct RareDistributionInfo {
    static constexpr std::string_view kTableName = "RareDistributionInfo";

    /// Species (FishInfo::id).
    int fishId = 0;
    /// Top and bottom of its band, metres.
    int minDepth = 0;
    int maxDepth = 0;
    /// It can appear only when the line's full length reaches this depth.
    int unlockDepth = 0;
    /// Casts without it that must pass before it can appear.
    int unlockCount = 0;
    /// Once this many casts have passed without it, it appears for certain.
    int mustCount = 0;
    /// Bounds of its chance per cast, percent.
    int minSpawnPercentage = 0;
    int maxSpawnPercentage = 0;

    /// Calls `v(name, field)` for every field, in table order.
    template <class V> void VisitFields(V&& v) {
        v("fishId", fishId);
        v("minDepth", minDepth);
        v("maxDepth", maxDepth);
        v("unlockDepth", unlockDepth);
        v("unlockCount", unlockCount);
        v("mustCount", mustCount);
        v("minSpawnPercentage", minSpawnPercentage);
        v("maxSpawnPercentage", maxSpawnPercentage);
    }
};

} // namespace game
