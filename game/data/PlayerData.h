#pragma once

#include "game/data/OrderedTable.h"

#include "engine/platform/DateTime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// General progress: caught species and bosses, unlocked and chosen boats, rare-fish
/// counters, gold-fish counters, one-time hints and the last automatic opening of the
/// offline dialog. The lists load from the store on first use and stay in memory; the
/// flag and number properties read the store on every access. Every change is written
/// at once. Properties are a getter `X()` and a setter `X(value)`.
class PlayerData {
public:
    /// The boat every player has.
    static constexpr int defaultMountId = 1;
    /// How often the round state machine has entered idle in this run (never stored).
    static inline int PlayCount = 0;
    /// Counts one more entry into idle; a new start of the game (Reset) forgets the count.
    static void CountPlay();

    /// The store was written by an earlier version of the game ("BoxData_FirstGame" is present).
    static bool IsOldVersion();

    /// Records a species or boss as caught; the first time also marks it new and sets IsGuideNewFish.
    static void UnlockFish(int fishId);
    static bool IsUnlockFish(int fishId);
    /// Species and bosses caught, in unlock order.
    static const std::vector<int>& UnlockFishIdList();
    /// Of those, the ones unlocked since the collection book was last closed; the book empties it.
    static std::vector<int>& NewUnlockFishIdList();
    /// The stored text of new species ("NewUnlockFishId").
    static std::string NewUnlockFishId();
    static void NewUnlockFishId(const std::string& value);

    /// Unlocks every boat whose unlockLevel the offline-earnings level has reached, and
    /// calls the refresh hook after each one.
    static void CheckUnlockMount();
    static void UnlockMount(int mountId);
    static bool IsUnlockMountId(int mountId);
    static const std::vector<int>& UnlockMountIdList();
    static const std::vector<int>& NewUnlockMountIdList();
    /// The main screen sets what to call when a boat has been unlocked (its display refresh).
    static void SetMountUnlockedHook(std::function<void()> hook);

    /// The boat in use; choosing one also takes it off the new-boat list.
    static int CurMountId();
    static void CurMountId(int value);

    /// Casts in a row in which the rare species was not spawned; an absent entry is
    /// created as 0 (and stored) on first read.
    static int GetRareFishUnspawnCount(int fishId);
    static void SetRareFishUnspawnCount(int fishId, int count);

    /// The next boss fight shows its hint (default true).
    static bool IsFirstShowBoss();
    static void IsFirstShowBoss(bool value);
    /// Species of the last gold fish caught outside the frenzy (default 0).
    static int LastGoldFishId();
    static void LastGoldFishId(int value);
    /// Largest count read back: beyond any number of gold fish that starts the frenzy.
    static constexpr int kMaxCatchedGoldFishCount = 1'000'000;
    /// Gold fish caught since the last frenzy (default 0; a stored value outside 0 to
    /// kMaxCatchedGoldFishCount is read as the nearest end).
    static int CatchedGoldFishCount();
    static void CatchedGoldFishCount(int value);
    /// Boat 2 has just been unlocked; the collection book points at it.
    static bool IsFirstGuideMount();
    static void IsFirstGuideMount(bool value);
    /// A boat was unlocked and the collection book has not been opened since.
    static bool IsGuideMount();
    static void IsGuideMount(bool value);
    /// A species was unlocked and the collection book has not been opened since.
    static bool IsGuideNewFish();
    static void IsGuideNewFish(bool value);
    /// The player has submitted a rating.
    static bool IsRated();
    static void IsRated(bool value);

    /// When the offline dialog last opened by itself; an absent key is first written as now.
    static engine::DateTime LastAutoPopDailyTime();
    static void LastAutoPopDailyTime(const engine::DateTime& value);

    /// Drops the loaded lists, the refresh hook and PlayCount, as at a new start of the game.
    static void Reset();

private:
    struct State;
    static State& Loaded();
    static std::unique_ptr<State>& Held();
};

} // namespace game
