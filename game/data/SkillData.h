#pragma once

#include "game/data/DeepTableC.h"
#include "game/data/OrderedTable.h"

#include <cstdint>
#include <memory>

namespace game {

/// The three upgrade levels (line length, capacity, offline earnings), stored under
/// "SkillData_Deep", "SkillData_Fish" and "SkillData_Offline", and their four tables.
/// Each map caps the usable line level ("mapdeepmax"); the saved level is never lowered.
class SkillData {
public:
    /// The single instance, made on first use: reads the levels and loads the tables
    /// (a DataError propagates and no instance is kept).
    static SkillData& Instance();
    /// Drops the instance, as at a new start of the game.
    static void Reset();

    /// The line-length start bonus is on: 10 m are added to the length.
    bool isDeepUp = false;
    /// The capacity start bonus is on: 3 fish are added to the capacity.
    bool isGetFishUp = false;

    /// The line level in effect on the map being played (the saved level, capped).
    int GetDeeplevel() const;
    void SetDeeplevel(int value);
    int GetFishlevel() const { return fishlevel; }
    void SetFishlevel(int value);
    int GetOfflinelevel() const { return offlinelevel; }
    void SetOfflinelevel(int value);

    /// Line length of this cast in metres: capped level's depth, +10 with the bonus.
    int64_t GetDeep() const;
    /// The capped level's depth without the bonus, in 32 bits (for the host).
    int GetPostDeep() const;
    /// The saved level's depth, ignoring the map's cap and the bonus.
    int64_t GetReallyDeep() const;
    /// How far below the scene origin the hook hangs at the end of this cast's line, metres:
    /// the zero line (GameConfig::zeroLine) plus GetDeep(). The hook's y there is its negative.
    int64_t HookBottomDepth() const;
    /// The depth of the last line level.
    int64_t GetMaxDeep() const;
    /// Capacity: the capacity level's fish, +3 with the bonus.
    int64_t GetFish() const;
    /// Offline coins per minute at the offline level.
    int64_t GetOffline() const;

    /// The line row of the smaller of `level` and the current map's cap.
    const DeepTableC& GetDeepData(int level) const;
    const FishTableC& GetFishData(int level) const;
    const OfflineTabelC& GetOfflineData(int level) const;

    /// No row `level` + 1, or `level` reaches the current map's cap.
    bool IsDeepMax(int level) const;
    bool IsFishMax(int level) const;
    bool IsOfflineMax(int level) const;
    /// Reaching line level `level` unlocks the next map: there is a next map and `level`
    /// is the cap of the highest unlocked map.
    bool CheckUnlockMpa(int level) const;

    /// The tables, for the checks and the developer tools.
    const OrderedTable<int, DeepTableC>& DeepTable() const { return deepTable; }
    const OrderedTable<int, FishTableC>& FishTable() const { return fishTable; }
    const OrderedTable<int, OfflineTabelC>& OfflineTable() const { return offlineTabel; }
    const OrderedTable<int, MapDeepMaxC>& MapDeepMaxTable() const { return mapDeepMaxTabel; }

private:
    SkillData();
    static std::unique_ptr<SkillData>& Held();
    int MapCap(int map) const;
    static int ClampLevel(int stored, int last, const char* key);

    int deeplevel = 1;
    int fishlevel = 1;
    int offlinelevel = 1;
    OrderedTable<int, DeepTableC> deepTable;
    OrderedTable<int, FishTableC> fishTable;
    OrderedTable<int, OfflineTabelC> offlineTabel;
    OrderedTable<int, MapDeepMaxC> mapDeepMaxTabel;
};

} // namespace game
