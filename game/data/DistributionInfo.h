#pragma once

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

    /// Calls `v(name, field)` for every field, in table order.
    template <class V> void VisitFields(V&& v) {
        v("fishId", fishId);
        v("mainMinDepth", mainMinDepth);
        v("mainMaxDepth", mainMaxDepth);
        v("unlockGoldFishDepth", unlockGoldFishDepth);
        v("mainCount", mainCount);
        v("goldFishMinPercentage", goldFishMinPercentage);
        v("goldFishMaxPercentage", goldFishMaxPercentage);
        v("neighborOneMinPercentage", neighborOneMinPercentage);
        v("neighborOneMaxPercentage", neighborOneMaxPercentage);
        v("neighborTwoMinPercentage", neighborTwoMinPercentage);
        v("neighborTwoMaxPercentage", neighborTwoMaxPercentage);
    }
};

} // namespace game
