#pragma once

namespace game {

/// The values a numeric table field may hold, both ends included; the loader refuses a row
/// whose value lies outside with a data error naming the table, the row and the field.
struct FieldRange {
    double min = 0;
    double max = 0;
};

/// The ranges the fields' meanings allow, shared by the record types.
namespace field_range {
/// A row id or key (species, boss, boat).
inline constexpr FieldRange kId{0, 1'000'000'000};
/// A map index.
inline constexpr FieldRange kMap{0, 3};
/// A depth or a distance in the water, metres: the deepest sea is about 11 km.
inline constexpr FieldRange kDepth{0, 20'000};
/// An offset around the hook, metres (either side).
inline constexpr FieldRange kOffset{-20'000, 20'000};
/// A coin amount: far beyond any price, far below what sums of them can overflow.
inline constexpr FieldRange kCoins{0, 1e15};
/// A cash amount or balance, dollars.
inline constexpr FieldRange kCash{0, 1'000'000};
/// A factor on coins or cash.
inline constexpr FieldRange kFactor{0, 1'000};
/// A share in percent.
inline constexpr FieldRange kPercent{0, 100};
/// An upgrade level.
inline constexpr FieldRange kLevel{1, 10'000};
/// A number of casts.
inline constexpr FieldRange kCasts{0, 100'000};
/// A number of fish spawned or carried at once: each is a live object in the scene.
inline constexpr FieldRange kFishCount{0, 1'000};
/// Fish of one species in one band; every row of the water column spawns about twice this.
inline constexpr FieldRange kBandFishCount{0, 100};
/// Gold fish caught that start the frenzy.
inline constexpr FieldRange kGoldFishToFrenzy{1, 1'000};
/// A speed that must move things, m/s.
inline constexpr FieldRange kSpeed{0.01, 1'000};
/// A speed that may be zero, m/s.
inline constexpr FieldRange kSpeedOrStill{0, 1'000};
/// An acceleration, m/s².
inline constexpr FieldRange kAcceleration{0, 10'000};
/// An angle, degrees.
inline constexpr FieldRange kAngle{-360, 360};
/// A pause or a vibration, seconds.
inline constexpr FieldRange kPause{0, 60};
/// The time limit of a fight, seconds.
inline constexpr FieldRange kFightSeconds{1, 600};
/// Hit points of a fight won by tapping.
inline constexpr FieldRange kHitPoints{1, 10'000};
/// The spacing of fish spread over a band, metres: a band is cut into slots this tall.
inline constexpr FieldRange kSpacing{0.1, 1'000};
/// The factor from finger drag to sideways hook motion.
inline constexpr FieldRange kSensitivity{0, 100};
} // namespace field_range

} // namespace game
