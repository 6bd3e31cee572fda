#pragma once

#include "game/data/FieldRange.h"

#include <string_view>

namespace game {

/// The hook, spawning and vibration tuning (one row of "GameConfig"). A member missing
/// from the row keeps the default given here. Distances in metres, times in seconds.
struct GameConfig {
    static constexpr std::string_view kTableName = "GameConfig";

    /// Vibration when a fish is hooked.
    float catchedFishVibratorSeconds = 0.1f;
    /// Vibration when a bottle is hooked.
    float catchedBottleVibratorSeconds = 0.2f;
    /// Vibration when the haul is thrown onto the boat.
    float clearFishesVibratorSeconds = 0.5f;
    /// Vertical spacing of fish spread over a depth band.
    float fishSpace = 3.5f;
    /// Distance from the scene origin down to depth 0; depth d lies at y = -(zeroLine + d).
    int zeroLine = 10;
    /// Sinking speed of the hook, m/s.
    float dropSpeed = 10;
    /// Rate at which the sinking speed falls in the last stretch, m/s².
    float dropAcceleration = 42;
    /// Lowest sinking speed in the last stretch, m/s.
    float dropMinSpeed = 5;
    /// Length of the last stretch above the line's end.
    int slopDropLength = 30;
    /// Rising speed at the start of the rise, m/s.
    float fishingSpeed = 10;
    /// Top rising speed, m/s.
    float riseSpeed = 30;
    /// Rising acceleration, m/s².
    float riseAcceleration = 50;
    /// Pause at the bottom before the rise.
    float bottomWaitSeconds = 1;
    /// Factor from finger drag to sideways hook motion.
    float sensitivity = 2;
    /// Least distance above the line's end at which a bottle is placed.
    float bottleMinDistance = 3;
    /// Greatest distance above the line's end at which a bottle is placed.
    float bottleMaxDistance = 8;
    /// Delay between triggering the frenzy and its start.
    float crazyDelaySeconds = 0;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("catchedFishVibratorSeconds", catchedFishVibratorSeconds, field_range::kPause);
        v("catchedBottleVibratorSeconds", catchedBottleVibratorSeconds, field_range::kPause);
        v("clearFishesVibratorSeconds", clearFishesVibratorSeconds, field_range::kPause);
        v("fishSpace", fishSpace, field_range::kSpacing);
        v("zeroLine", zeroLine, field_range::kDepth);
        v("dropSpeed", dropSpeed, field_range::kSpeed);
        v("dropAcceleration", dropAcceleration, field_range::kAcceleration);
        v("dropMinSpeed", dropMinSpeed, field_range::kSpeed);
        v("slopDropLength", slopDropLength, field_range::kDepth);
        v("fishingSpeed", fishingSpeed, field_range::kSpeed);
        v("riseSpeed", riseSpeed, field_range::kSpeed);
        v("riseAcceleration", riseAcceleration, field_range::kAcceleration);
        v("bottomWaitSeconds", bottomWaitSeconds, field_range::kPause);
        v("sensitivity", sensitivity, field_range::kSensitivity);
        v("bottleMinDistance", bottleMinDistance, field_range::kDepth);
        v("bottleMaxDistance", bottleMaxDistance, field_range::kDepth);
        v("crazyDelaySeconds", crazyDelaySeconds, field_range::kPause);
    }
};

} // namespace game
