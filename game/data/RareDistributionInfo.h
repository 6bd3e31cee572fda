#pragma once

#include "game/data/FieldRange.h"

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

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("fishId", fishId, field_range::kId);
        v("minDepth", minDepth, field_range::kDepth);
        v("maxDepth", maxDepth, field_range::kDepth);
        v("unlockDepth", unlockDepth, field_range::kDepth);
        v("unlockCount", unlockCount, field_range::kCasts);
        v("mustCount", mustCount, field_range::kCasts);
        v("minSpawnPercentage", minSpawnPercentage, field_range::kPercent);
        v("maxSpawnPercentage", maxSpawnPercentage, field_range::kPercent);
    }
};

} // namespace game
