#pragma once

#include "game/data/FieldRange.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// One species (a row of "FishInfo"). Records in GameData are never changed; the spawner
/// works on a `WorkingCopy`, on which it sets `isGold` and `IsCrazy`.
struct FishInfo {
    static constexpr std::string_view kTableName = "FishInfo";

    /// Species id and key; ids of 100 and above are rare species.
    int id = 0;
    /// Map index of the collection-book page that lists the species.
    int map = 0;
    /// Display name.
    std::string name;
    /// Swimming speed, m/s.
    float speed = 0;
    /// Swimming direction, degrees from the horizontal.
    float angle = 0;
    /// Swimming speed of a frenzy fish, m/s.
    float crazySpeed = 0;
    /// Swimming direction of a frenzy fish, degrees.
    float crazyAngle = 0;
    /// Coins for a normal catch, before the extra-revenue percentage.
    int64_t normalPrice = 0;
    /// Coins for a gold catch.
    int64_t goldPrice = 0;
    /// Reward offered when the species is caught for the first time.
    int64_t unlockReward = 0;
    /// Name of the fish's object template.
    std::string prefabName;
    /// Atlas and sprite of the icon once caught.
    std::string unlockAtlas;
    std::string unlockSprite;
    /// Atlas and sprite of the silhouette shown before it is caught.
    std::string lockAtlas;
    std::string lockSprite;
    /// Angle a hooked fish turns to, degrees.
    float catchedRotateAngle = 0;
    /// Amplitude of a hooked fish's rocking, degrees.
    float catchedRockAngle = 0;
    /// Designers' remark; never read by the game.
    std::string note;
    /// Working copies only: the fish is a gold fish.
    bool isGold = false;
    /// Working copies only: the fish belongs to the frenzy.
    bool IsCrazy = false;

    /// A copy for a group of spawned fish: every field except `map` (0) and `IsCrazy` (false).
    FishInfo WorkingCopy() const {
        FishInfo copy = *this;
        copy.map = 0;
        copy.IsCrazy = false;
        return copy;
    }

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("id", id, field_range::kId);
        v("map", map, field_range::kMap);
        v("name", name);
        v("speed", speed, field_range::kSpeedOrStill);
        v("angle", angle, field_range::kAngle);
        v("crazySpeed", crazySpeed, field_range::kSpeedOrStill);
        v("crazyAngle", crazyAngle, field_range::kAngle);
        v("normalPrice", normalPrice, field_range::kCoins);
        v("goldPrice", goldPrice, field_range::kCoins);
        v("unlockReward", unlockReward, field_range::kCoins);
        v("prefabName", prefabName);
        v("unlockAtlas", unlockAtlas);
        v("unlockSprite", unlockSprite);
        v("lockAtlas", lockAtlas);
        v("lockSprite", lockSprite);
        v("catchedRotateAngle", catchedRotateAngle, field_range::kAngle);
        v("catchedRockAngle", catchedRockAngle, field_range::kAngle);
        v("note", note);
        v("isGold", isGold);
        v("IsCrazy", IsCrazy);
    }
};

} // namespace game
