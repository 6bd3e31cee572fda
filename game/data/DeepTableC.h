#pragma once

#include "game/data/FieldRange.h"

#include <cstdint>
#include <string_view>

namespace game {

/// One line-length level (a row of "deeptable"); `price` is paid to go to the next level.
struct DeepTableC {
    static constexpr std::string_view kTableName = "deeptable";

    int level = 0;
    /// Line length in metres at this level.
    int64_t depth = 0;
    int64_t price = 0;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("level", level, field_range::kLevel);
        v("depth", depth, field_range::kDepth);
        v("price", price, field_range::kCoins);
    }
};

/// One capacity level (a row of "fishtable").
struct FishTableC {
    static constexpr std::string_view kTableName = "fishtable";

    int level = 0;
    /// Fish the hook carries at this level.
    int capacity = 0;
    int64_t price = 0;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("level", level, field_range::kLevel);
        v("capacity", capacity, field_range::kFishCount);
        v("price", price, field_range::kCoins);
    }
};

/// One offline-earnings level (a row of "offlinetable").
struct OfflineTabelC {
    static constexpr std::string_view kTableName = "offlinetable";

    int level = 0;
    /// Offline coins per minute at this level.
    int64_t earnings = 0;
    int64_t price = 0;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("level", level, field_range::kLevel);
        v("earnings", earnings, field_range::kCoins);
        v("price", price, field_range::kCoins);
    }
};

/// The highest line level usable on one map (a row of "mapdeepmax").
struct MapDeepMaxC {
    static constexpr std::string_view kTableName = "mapdeepmax";

    /// Map index, 0 to 3.
    int map = 0;
    int deeplevel = 0;

    /// Calls `v(name, field)` for every field, in table order, with the range of each number.
    template <class V> void VisitFields(V&& v) {
        v("map", map, field_range::kMap);
        v("deeplevel", deeplevel, field_range::kLevel);
    }
};

} // namespace game
