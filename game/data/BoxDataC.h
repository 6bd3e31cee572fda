#pragma once

#include "game/data/FieldRange.h"

#include <string_view>

namespace game {

/// One band of the cash balance (a row of "cashinfo"): the reward-box cycles and amounts.
/// Row i also gives the coin-box factors for line levels 17 × i to 17 × i + 16.
struct BoxDataC {
    static constexpr std::string_view kTableName = "cashinfo";

    /// Bounds of the cash balance for which the row applies, dollars.
    float minCount = 0;
    float maxCount = 0;
    /// Cycle lengths in casts; 0 means none in this band.
    int cashInterval = 0;
    int coinInterval = 0;
    int goldHookInterval = 0;
    /// Bounds of the cash amount drawn.
    float minCashCount = 0;
    float maxCashCount = 0;
    /// Bounds of the first cash amount of the band; 0 means no special first amount.
    float minFirstCashCount = 0;
    float maxFirstCashCount = 0;
    /// Bounds of the coin-box factor on maps 0 to 3.
    float minCoinCount1 = 0;
    float maxCoinCount1 = 0;
    float minCoinCount2 = 0;
    float maxCoinCount2 = 0;
    float minCoinCount3 = 0;
    float maxCoinCount3 = 0;
    float minCoinCount4 = 0;
    float maxCoinCount4 = 0;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("minCount", minCount, field_range::kCash);
        v("maxCount", maxCount, field_range::kCash);
        v("cashInterval", cashInterval, field_range::kCasts);
        v("coinInterval", coinInterval, field_range::kCasts);
        v("goldHookInterval", goldHookInterval, field_range::kCasts);
        v("minCashCount", minCashCount, field_range::kCash);
        v("maxCashCount", maxCashCount, field_range::kCash);
        v("minFirstCashCount", minFirstCashCount, field_range::kCash);
        v("maxFirstCashCount", maxFirstCashCount, field_range::kCash);
        v("minCoinCount1", minCoinCount1, field_range::kFactor);
        v("maxCoinCount1", maxCoinCount1, field_range::kFactor);
        v("minCoinCount2", minCoinCount2, field_range::kFactor);
        v("maxCoinCount2", maxCoinCount2, field_range::kFactor);
        v("minCoinCount3", minCoinCount3, field_range::kFactor);
        v("maxCoinCount3", maxCoinCount3, field_range::kFactor);
        v("minCoinCount4", minCoinCount4, field_range::kFactor);
        v("maxCoinCount4", maxCoinCount4, field_range::kFactor);
    }
};

} // namespace game
