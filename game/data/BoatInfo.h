#pragma once

#include "game/data/FieldRange.h"

#include <string>
#include <string_view>

namespace game {

/// One boat, also called mount (a row of "BoatInfo").
struct BoatInfo {
    static constexpr std::string_view kTableName = "BoatInfo";

    /// Boat id and key.
    int id = 0;
    /// Display name.
    std::string name;
    /// The boat unlocks when the offline-earnings upgrade reaches this level.
    int unlockLevel = 0;
    /// Skin of the angler-and-boat skeleton.
    std::string skinName;
    /// Atlas of its icons and the two icon sprites.
    std::string atlasName;
    std::string unlockSprite;
    std::string lockSprite;
    /// Text telling how the boat is unlocked.
    std::string unlockNote;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("id", id, field_range::kId);
        v("name", name);
        v("unlockLevel", unlockLevel, field_range::kLevel);
        v("skinName", skinName);
        v("atlasName", atlasName);
        v("unlockSprite", unlockSprite);
        v("lockSprite", lockSprite);
        v("unlockNote", unlockNote);
    }
};

} // namespace game
