#pragma once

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

    /// Calls `v(name, field)` for every field, in table order.
    template <class V> void VisitFields(V&& v) {
        v("minCount", minCount);
        v("maxCount", maxCount);
        v("cashInterval", cashInterval);
        v("coinInterval", coinInterval);
        v("goldHookInterval", goldHookInterval);
        v("minCashCount", minCashCount);
        v("maxCashCount", maxCashCount);
        v("minFirstCashCount", minFirstCashCount);
        v("maxFirstCashCount", maxFirstCashCount);
        v("minCoinCount1", minCoinCount1);
        v("maxCoinCount1", maxCoinCount1);
        v("minCoinCount2", minCoinCount2);
        v("maxCoinCount2", maxCoinCount2);
        v("minCoinCount3", minCoinCount3);
        v("maxCoinCount3", maxCoinCount3);
        v("minCoinCount4", minCoinCount4);
        v("maxCoinCount4", maxCoinCount4);
    }
};

} // namespace game
