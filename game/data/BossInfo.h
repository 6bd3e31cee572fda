#pragma once

#include "game/data/FieldRange.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// One boss (a row of "BossInfo"). Depths in metres, intervals in casts.
struct BossInfo {
    static constexpr std::string_view kTableName = "BossInfo";

    /// Boss id and key; ids above 2000 are not listed in the collection book.
    int id = 0;
    /// Map the boss belongs to.
    int mapId = 0;
    /// Display name.
    std::string name;
    /// Hit points of the tap fight.
    int blood = 0;
    /// Coins paid for beating the boss.
    int64_t price = 0;
    /// Time limit of the fight, seconds.
    float time = 0;
    /// Least line depth for it to appear, and the shallowest depth it is placed at.
    int minDepth = 0;
    /// Deepest depth it is placed at.
    int maxDepth = 0;
    /// It is placed at least this far above the line's end.
    int distance = 0;
    /// Bounds of the number of casts between appearances.
    int minInterval = 0;
    int maxInterval = 0;
    /// Casts before the first appearance.
    int firstAppearNum = 0;
    /// Name of the boss's object template.
    std::string prefabName;
    /// Atlas and sprite of its icon once beaten.
    std::string unlockAtlas;
    std::string unlockSprite;
    /// Atlas and sprite of its silhouette.
    std::string lockAtlas;
    std::string lockSprite;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("id", id, field_range::kId);
        v("mapId", mapId, field_range::kMap);
        v("name", name);
        v("blood", blood, field_range::kHitPoints);
        v("price", price, field_range::kCoins);
        v("time", time, field_range::kFightSeconds);
        v("minDepth", minDepth, field_range::kDepth);
        v("maxDepth", maxDepth, field_range::kDepth);
        v("distance", distance, field_range::kDepth);
        v("minInterval", minInterval, field_range::kCasts);
        v("maxInterval", maxInterval, field_range::kCasts);
        v("firstAppearNum", firstAppearNum, field_range::kCasts);
        v("prefabName", prefabName);
        v("unlockAtlas", unlockAtlas);
        v("unlockSprite", unlockSprite);
        v("lockAtlas", lockAtlas);
        v("lockSprite", lockSprite);
    }
};

} // namespace game
