#pragma once

#include "game/data/FieldRange.h"

#include <string_view>

namespace game {

/// The frenzy (one row of "CrazyInfo").
struct CrazyInfo {
    static constexpr std::string_view kTableName = "CrazyInfo";

    /// Gold fish caught that start the frenzy.
    int catchedGoldFish = 0;
    /// Frenzy fish spawned.
    int count = 0;
    /// Offset from the hook's height to the band's top edge (the spawner clamps it at the surface).
    int minDepth = 0;
    /// Offset from the hook's height to the band's bottom edge; not above minDepth.
    int maxDepth = 0;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("catchedGoldFish", catchedGoldFish, field_range::kGoldFishToFrenzy);
        v("count", count, field_range::kFishCount);
        v("minDepth", minDepth, field_range::kOffset);
        v("maxDepth", maxDepth, field_range::kOffset);
    }
};

} // namespace game
