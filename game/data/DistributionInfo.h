#pragma once

#include "game/data/FieldRange.h"

#include <string_view>

namespace game {

/// Where one species schools (a row of "DistributionInfo"). Depths in metres, shares in percent.
struct DistributionInfo {
    static constexpr std::string_view kTableName = "DistributionInfo";

    /// Species (FishInfo::id).
    int fishId = 0;
    /// Top and bottom of the main band.
    int mainMinDepth = 0;
    int mainMaxDepth = 0;
    /// Gold fish of this species appear only when the line reaches deeper than this.
    int unlockGoldFishDepth = 0;
    /// Fish in the main band.
    int mainCount = 0;
    /// Bounds of the gold-fish count, percent of the species' total.
    int goldFishMinPercentage = 0;
    int goldFishMaxPercentage = 0;
    /// Bounds of the count in the bands 10 m away, percent of mainCount.
    int neighborOneMinPercentage = 0;
    int neighborOneMaxPercentage = 0;
    /// Bounds of the count in the bands 20 m away, percent of mainCount.
    int neighborTwoMinPercentage = 0;
    int neighborTwoMaxPercentage = 0;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("fishId", fishId, field_range::kId);
        v("mainMinDepth", mainMinDepth, field_range::kDepth);
        v("mainMaxDepth", mainMaxDepth, field_range::kDepth);
        v("unlockGoldFishDepth", unlockGoldFishDepth, field_range::kDepth);
        v("mainCount", mainCount, field_range::kBandFishCount);
        v("goldFishMinPercentage", goldFishMinPercentage, field_range::kPercent);
        v("goldFishMaxPercentage", goldFishMaxPercentage, field_range::kPercent);
        v("neighborOneMinPercentage", neighborOneMinPercentage, field_range::kPercent);
        v("neighborOneMaxPercentage", neighborOneMaxPercentage, field_range::kPercent);
        v("neighborTwoMinPercentage", neighborTwoMinPercentage, field_range::kPercent);
        v("neighborTwoMaxPercentage", neighborTwoMaxPercentage, field_range::kPercent);
    }
};

} // namespace game
