/*
 * Holds the stored map number and the current one in memory, where -1 means not read yet. The
 * first read of the current number copies the stored one, after which the two change apart. Both
 * setters clamp, so neither number leaves 0 to max.
 */
#include "game/data/MapData.h"

#include "game/foundation/Dbg.h"

#include "engine/core/StaticResets.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace game {

namespace {
constexpr const char* kIndexKey = "MapData_Index";
}

void MapData::Remember() { engine::StaticResets::Add("MapData", &MapData::Reset); }

int MapData::Clamp(int value) {
    if (value < 0) return 0;
    if (value > max) return max;
    return value;
}

int MapData::Index() {
    if (index == -1) {
        Remember();
        int stored = engine::Store::GetInt(kIndexKey, 0);
        // A stored 7 becomes 3 and a stored -2 becomes 0, so -1 in the field keeps meaning unread.
        index = Clamp(stored);
        // A value outside the maps would break every per-map lookup; keep the store as it is.
        if (index != stored) {
            Dbg::LogError(std::string("MapData_Index holds ") + std::to_string(stored) + ", read as " +
                          std::to_string(index));
        }
    }
    return index;
}

void MapData::Index(int value) {
    Remember();
    index = Clamp(value);
    engine::Store::SetInt(kIndexKey, index);
}

int MapData::GetIndex() {
    if (tempIndex == -1) tempIndex = Index();
    return tempIndex;
}

void MapData::SetIndex(int value) {
    Remember();
    tempIndex = Clamp(value);
}

void MapData::Reset() {
    index = -1;
    tempIndex = -1;
}

} // namespace game
