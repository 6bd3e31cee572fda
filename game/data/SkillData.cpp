/*
 * Loads and cross-checks the upgrade tables, then answers level questions from them. The
 * constructor builds and checks the tables before it reads the saved levels, because the table
 * sizes bound those levels. Line queries mostly go through GetDeeplevel or MapCap, so they change
 * with the map being played, while the capacity and offline queries use their saved levels
 * directly. Each setter updates the member and the store together.
 */
#include "game/data/SkillData.h"

#include "game/data/DataError.h"
#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/data/TableRules.h"
#include "game/foundation/Dbg.h"

#include "engine/core/StaticResets.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr const char* kDeepKey = "SkillData_Deep";
constexpr const char* kFishKey = "SkillData_Fish";
constexpr const char* kOfflineKey = "SkillData_Offline";
} // namespace

std::unique_ptr<SkillData>& SkillData::Held() {
    static std::unique_ptr<SkillData> instance;
    return instance;
}

SkillData& SkillData::Instance() {
    std::unique_ptr<SkillData>& held = Held();
    if (!held) {
        // The new object is held only once its constructor has finished. If a table check throws,
        // the holder stays empty and the next call tries the load again.
        held.reset(new SkillData());
        engine::StaticResets::Add("SkillData", &SkillData::Reset);
    }
    return *held;
}

void SkillData::Reset() { Held().reset(); }

SkillData::SkillData() {
    // The line table alone is sorted by level; the other three keep their file order.
    deepTable = TableRules::Keyed(
        TableRules::Require<DeepTableC>("deeptable"), "deeptable", "level",
        [](const DeepTableC& r) { return r.level; }, true);
    fishTable = TableRules::Keyed(TableRules::Require<FishTableC>("fishtable"), "fishtable", "level",
                                  [](const FishTableC& r) { return r.level; });
    offlineTabel = TableRules::Keyed(TableRules::Require<OfflineTabelC>("offlinetable"), "offlinetable",
                                     "level", [](const OfflineTabelC& r) { return r.level; });
    mapDeepMaxTabel = TableRules::Keyed(TableRules::Require<MapDeepMaxC>("mapdeepmax"), "mapdeepmax", "map",
                                        [](const MapDeepMaxC& r) { return r.map; });
    // These checks make each table's keys exactly 1 to Count, so Count doubles as the last level.
    // The clamping below and GetMaxDeep depend on that.
    TableRules::RequireLevels(deepTable, "deeptable");
    TableRules::RequireLevels(fishTable, "fishtable");
    TableRules::RequireLevels(offlineTabel, "offlinetable");
    // The bound is inclusive: each map from 0 to MapData::max needs a cap row, and MapCap later
    // looks rows up without a check of its own.
    for (int map = 0; map <= MapData::max; ++map) {
        const MapDeepMaxC* row = mapDeepMaxTabel.Find(map);
        if (!row) {
            throw DataError("Jsons/mapdeepmax", -1, "map", "no row for map " + std::to_string(map));
        }
        if (row->deeplevel < 1 || !deepTable.Contains(row->deeplevel)) {
            // The position among the keys is also the row in the file, since this table was keyed
            // unsorted and without duplicates.
            int fileRow = static_cast<int>(
                std::find(mapDeepMaxTabel.Keys().begin(), mapDeepMaxTabel.Keys().end(), map) -
                mapDeepMaxTabel.Keys().begin());
            throw DataError("Jsons/mapdeepmax", fileRow, "deeplevel",
                            "line level " + std::to_string(row->deeplevel) + " is not in Jsons/deeptable");
        }
    }

    // A level outside its table (a store from a build with longer tables, or a damaged one)
    // is read as the nearest level; the store keeps what it holds.
    deeplevel = ClampLevel(engine::Store::GetInt(kDeepKey, 1), static_cast<int>(deepTable.Count()), kDeepKey);
    fishlevel = ClampLevel(engine::Store::GetInt(kFishKey, 1), static_cast<int>(fishTable.Count()), kFishKey);
    offlinelevel = ClampLevel(engine::Store::GetInt(kOfflineKey, 1), static_cast<int>(offlineTabel.Count()),
                              kOfflineKey);
}

// With 50 levels, a stored 73 is read as 50 and a stored 0 as 1, both logged. `last` must be at
// least 1, which RequireLevels ensures by rejecting empty tables.
int SkillData::ClampLevel(int stored, int last, const char* key) {
    int level = std::clamp(stored, 1, last);
    if (level != stored) {
        Dbg::LogError(std::string(key) + " holds " + std::to_string(stored) + ", read as level " +
                      std::to_string(level));
    }
    return level;
}

int SkillData::MapCap(int map) const { return mapDeepMaxTabel.At(map).deeplevel; }

// A saved level 40 under a cap of 25 gives 25, and a saved 20 gives 20. The cap is applied at each
// call, so changing maps needs no update of the saved level.
int SkillData::GetDeeplevel() const { return std::min(deeplevel, MapCap(MapData::GetIndex())); }

// Nothing is clamped in the setters, so callers must pass a level that exists in the table;
// GetReallyDeep, GetFish and GetOffline look theirs up as it stands.
void SkillData::SetDeeplevel(int value) {
    deeplevel = value;
    engine::Store::SetInt(kDeepKey, value);
}

void SkillData::SetFishlevel(int value) {
    fishlevel = value;
    engine::Store::SetInt(kFishKey, value);
}

void SkillData::SetOfflinelevel(int value) {
    offlinelevel = value;
    engine::Store::SetInt(kOfflineKey, value);
}

int64_t SkillData::GetDeep() const { return deepTable.At(GetDeeplevel()).depth + (isDeepUp ? 10 : 0); }

int64_t SkillData::HookBottomDepth() const { return GetDeep() + GameData::GameConfig().zeroLine; }

int SkillData::GetPostDeep() const { return static_cast<int>(deepTable.At(GetDeeplevel()).depth); }

int64_t SkillData::GetReallyDeep() const { return deepTable.At(deeplevel).depth; }

int64_t SkillData::GetMaxDeep() const { return deepTable.At(static_cast<int>(deepTable.Count())).depth; }

int64_t SkillData::GetFish() const { return fishTable.At(fishlevel).capacity + (isGetFishUp ? 3 : 0); }

int64_t SkillData::GetOffline() const { return offlineTabel.At(offlinelevel).earnings; }

// Asking for the level after the cap returns the cap's own row.
const DeepTableC& SkillData::GetDeepData(int level) const {
    return deepTable.At(std::min(level, MapCap(MapData::GetIndex())));
}

const FishTableC& SkillData::GetFishData(int level) const { return fishTable.At(level); }

const OfflineTabelC& SkillData::GetOfflineData(int level) const { return offlineTabel.At(level); }

// With 50 rows and a cap of 30, level 30 is already the maximum and 29 is not; with a cap of 50,
// the missing row 51 decides.
bool SkillData::IsDeepMax(int level) const {
    if (!deepTable.Contains(level + 1)) return true;
    return level >= MapCap(MapData::GetIndex());
}

bool SkillData::IsFishMax(int level) const { return !fishTable.Contains(level + 1); }

bool SkillData::IsOfflineMax(int level) const { return !offlineTabel.Contains(level + 1); }

// Uses the highest unlocked map, not the one being played. The comparison is exact: with a cap of
// 30, level 30 can unlock the next map, but 31 returns false.
bool SkillData::CheckUnlockMpa(int level) const {
    int highest = MapData::Index();
    if (!mapDeepMaxTabel.Contains(highest + 1)) return false;
    return level == MapCap(highest);
}

} // namespace game
