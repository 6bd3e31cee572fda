/*
 * Keeps the player's progress in the key-value store and holds its lists in one shared in-memory
 * State as well. The first call that needs a list goes through Loaded, which parses the stored
 * texts and registers Reset; later calls share that State. Unlocking, choosing a boat and counting
 * rare-fish misses update the State and the store in the same call, while flags and single numbers
 * go straight to the store. Reset drops only what is in memory, so the next access to a list reads
 * the store again.
 */
#include "game/data/PlayerData.h"

#include "game/data/GameData.h"
#include "game/data/SkillData.h"
#include "game/data/StoreCodec.h"

#include "engine/core/StaticResets.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {
constexpr const char* kUnlockFishId = "UnlockFishId";
constexpr const char* kNewUnlockFishId = "NewUnlockFishId";
constexpr const char* kRareFishUnspawnCount = "RareFishUnspawnCount";
constexpr const char* kUnlockMountId = "UnlockMountId";
constexpr const char* kNewUnlockMountId = "NewUnlockMountId";
constexpr const char* kCurMountId = "CurMountId";
constexpr const char* kIsFirstShowBoss = "IsFirstShowBoss";
constexpr const char* kLastGoldFishId = "LastGoldFishId";
constexpr const char* kCatchedGoldFishCount = "CatchedGoldFishCount";
constexpr const char* kIsFirstGuideMount = "IsFirstGuideMount";
constexpr const char* kIsGuideMount = "IsGuideMount";
constexpr const char* kIsGuideNewFish = "IsGuideNewFish";
constexpr const char* kIsRated = "IsRated";
constexpr const char* kLastAutoPopDailyTime = "LastAutoPopDailyTime";
constexpr const char* kOldVersion = "BoxData_FirstGame";

bool Holds(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

// The parsed form of the five stored texts. It must be complete before Held, whose unique_ptr
// deletes it.
struct PlayerData::State {
    std::vector<int> unlockFishIdList;
    std::vector<int> newUnlockFishIdList;
    OrderedTable<int, int> rareFishUnspawnCountDic;
    std::vector<int> unlockMountIdList;
    std::vector<int> newUnlockMountIdList;
};

// The static is built on the first call, so use during static initialisation works too. An empty
// pointer means nothing is loaded.
std::unique_ptr<PlayerData::State>& PlayerData::Held() {
    static std::unique_ptr<State> state;
    return state;
}

namespace {
std::function<void()>& MountUnlockedHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

// Returns the one State, loading it on first use. The reference, like the list references handed
// out from it, is valid until Reset.
PlayerData::State& PlayerData::Loaded() {
    std::unique_ptr<State>& held = Held();
    if (held) return *held;
    auto state = std::make_unique<State>();
    state->unlockFishIdList = StoreCodec::ParseIdList(engine::Store::GetString(kUnlockFishId), kUnlockFishId);
    state->rareFishUnspawnCountDic =
        StoreCodec::ParseIdCountMap(engine::Store::GetString(kRareFishUnspawnCount), kRareFishUnspawnCount);
    std::string mounts = engine::Store::GetString(kUnlockMountId);
    if (!mounts.empty()) state->unlockMountIdList = StoreCodec::ParseIdList(mounts, kUnlockMountId);
    // Nothing readable (or nothing stored) still leaves the boat every player has.
    if (state->unlockMountIdList.empty()) state->unlockMountIdList.push_back(defaultMountId);
    std::string newFish = engine::Store::GetString(kNewUnlockFishId);
    if (!newFish.empty()) state->newUnlockFishIdList = StoreCodec::ParseIdList(newFish, kNewUnlockFishId);
    std::string newMounts = engine::Store::GetString(kNewUnlockMountId);
    if (!newMounts.empty())
        state->newUnlockMountIdList = StoreCodec::ParseIdList(newMounts, kNewUnlockMountId);
    // Published only once complete: if a parse above throws, Held stays empty and the next call
    // loads afresh.
    held = std::move(state);
    engine::StaticResets::Add("PlayerData", &PlayerData::Reset);
    return *held;
}

void PlayerData::Reset() {
    Held().reset();
    MountUnlockedHook() = nullptr;
    PlayCount = 0;
}

void PlayerData::CountPlay() {
    PlayCount += 1;
    // The count lives apart from the loaded lists, so it asks for its own reset: a new start
    // that loaded no list still begins again from none.
    engine::StaticResets::Add("PlayerData", &PlayerData::Reset);
}

bool PlayerData::IsOldVersion() { return engine::Store::HasKey(kOldVersion); }

void PlayerData::UnlockFish(int fishId) {
    State& s = Loaded();
    // A repeat catch stops here, so the id is not listed twice and neither the new-species list
    // nor the hint flag is touched.
    if (Holds(s.unlockFishIdList, fishId)) return;
    IsGuideNewFish(true);
    s.unlockFishIdList.push_back(fishId);
    engine::Store::SetString(kUnlockFishId,
                             StoreCodec::AppendId(engine::Store::GetString(kUnlockFishId), fishId));
    s.newUnlockFishIdList.push_back(fishId);
    engine::Store::SetString(kNewUnlockFishId,
                             StoreCodec::AppendId(engine::Store::GetString(kNewUnlockFishId), fishId));
}

bool PlayerData::IsUnlockFish(int fishId) { return Holds(Loaded().unlockFishIdList, fishId); }

const std::vector<int>& PlayerData::UnlockFishIdList() { return Loaded().unlockFishIdList; }

// Changes made through this reference stay in memory; the caller must also write the matching text
// with NewUnlockFishId(value), or the next load brings the old ids back.
std::vector<int>& PlayerData::NewUnlockFishIdList() { return Loaded().newUnlockFishIdList; }

std::string PlayerData::NewUnlockFishId() { return engine::Store::GetString(kNewUnlockFishId); }

// Writes the text only; a loaded list keeps its ids until it is changed through
// NewUnlockFishIdList.
void PlayerData::NewUnlockFishId(const std::string& value) {
    engine::Store::SetString(kNewUnlockFishId, value);
}

void PlayerData::CheckUnlockMount() {
    int offlineLevel = SkillData::Instance().GetOfflinelevel();
    for (const BoatInfo& boat : GameData::BoatInfoDic()) {
        // Reaching the level exactly is enough: at level 5 a boat with unlockLevel 5 is unlocked
        // and one with 6 is not. The second test keeps the hook from running for boats already
        // held, since UnlockMount does not report whether it added anything.
        if (boat.unlockLevel <= offlineLevel && !IsUnlockMountId(boat.id)) {
            UnlockMount(boat.id);
            // Runs after the lists and the store are updated, so the hook sees the new boat.
            // Calling an empty std::function would throw, hence the test.
            if (MountUnlockedHook()) MountUnlockedHook()();
        }
    }
}

void PlayerData::UnlockMount(int mountId) {
    State& s = Loaded();
    if (Holds(s.unlockMountIdList, mountId)) return;
    s.unlockMountIdList.push_back(mountId);
    // Formats the whole list because the default boat may exist only in memory: on an empty store
    // the list is {1}, and unlocking 2 writes both ids. Appending 2 to the stored text would leave
    // 1 out, and the next load, finding a list that is not empty, would not add it back.
    engine::Store::SetString(kUnlockMountId, StoreCodec::FormatIdList(s.unlockMountIdList));
    s.newUnlockMountIdList.push_back(mountId);
    if (mountId == 2) IsFirstGuideMount(true);
    IsGuideMount(true);
    engine::Store::SetString(kNewUnlockMountId, StoreCodec::FormatIdList(s.newUnlockMountIdList));
}

bool PlayerData::IsUnlockMountId(int mountId) { return Holds(Loaded().unlockMountIdList, mountId); }

const std::vector<int>& PlayerData::UnlockMountIdList() { return Loaded().unlockMountIdList; }

const std::vector<int>& PlayerData::NewUnlockMountIdList() { return Loaded().newUnlockMountIdList; }

void PlayerData::SetMountUnlockedHook(std::function<void()> hook) { MountUnlockedHook() = std::move(hook); }

int PlayerData::CurMountId() { return engine::Store::GetInt(kCurMountId, defaultMountId); }

void PlayerData::CurMountId(int value) {
    State& s = Loaded();
    auto it = std::find(s.newUnlockMountIdList.begin(), s.newUnlockMountIdList.end(), value);
    if (it != s.newUnlockMountIdList.end()) {
        s.newUnlockMountIdList.erase(it);
        engine::Store::SetString(kNewUnlockMountId, StoreCodec::FormatIdList(s.newUnlockMountIdList));
    }
    engine::Store::SetInt(kCurMountId, value);
}

int PlayerData::GetRareFishUnspawnCount(int fishId) {
    State& s = Loaded();
    // At throws for an absent key, so the entry is created first; the setter works on the same
    // State, so `s` stays valid.
    if (!s.rareFishUnspawnCountDic.Contains(fishId)) SetRareFishUnspawnCount(fishId, 0);
    return s.rareFishUnspawnCountDic.At(fishId);
}

void PlayerData::SetRareFishUnspawnCount(int fishId, int count) {
    State& s = Loaded();
    s.rareFishUnspawnCountDic.Set(fishId, count);
    engine::Store::SetString(kRareFishUnspawnCount, StoreCodec::FormatIdCountMap(s.rareFishUnspawnCountDic));
}

bool PlayerData::IsFirstShowBoss() { return StoreCodec::ReadFlagPositive(kIsFirstShowBoss, true); }
void PlayerData::IsFirstShowBoss(bool value) { StoreCodec::WriteFlag(kIsFirstShowBoss, value); }

int PlayerData::LastGoldFishId() { return engine::Store::GetInt(kLastGoldFishId, 0); }
void PlayerData::LastGoldFishId(int value) { engine::Store::SetInt(kLastGoldFishId, value); }

int PlayerData::CatchedGoldFishCount() {
    // Clamped: a damaged save's count can neither be negative nor overflow at the next catch.
    return std::clamp(engine::Store::GetInt(kCatchedGoldFishCount, 0), 0, kMaxCatchedGoldFishCount);
}
// Stored as given; the limits apply on reading, so a stored -5 reads back as 0.
void PlayerData::CatchedGoldFishCount(int value) { engine::Store::SetInt(kCatchedGoldFishCount, value); }

bool PlayerData::IsFirstGuideMount() { return StoreCodec::ReadFlagExactlyOne(kIsFirstGuideMount, false); }
void PlayerData::IsFirstGuideMount(bool value) { StoreCodec::WriteFlag(kIsFirstGuideMount, value); }

bool PlayerData::IsGuideMount() { return StoreCodec::ReadFlagExactlyOne(kIsGuideMount, false); }
void PlayerData::IsGuideMount(bool value) { StoreCodec::WriteFlag(kIsGuideMount, value); }

bool PlayerData::IsGuideNewFish() { return StoreCodec::ReadFlagExactlyOne(kIsGuideNewFish, false); }
void PlayerData::IsGuideNewFish(bool value) { StoreCodec::WriteFlag(kIsGuideNewFish, value); }

bool PlayerData::IsRated() { return StoreCodec::ReadFlagPositive(kIsRated, false); }
void PlayerData::IsRated(bool value) { StoreCodec::WriteFlag(kIsRated, value); }

engine::DateTime PlayerData::LastAutoPopDailyTime() {
    // The first read stores the current time, so later reads return that moment and the time since
    // it can grow. Without the write, each read would give the present time again.
    if (!engine::Store::HasKey(kLastAutoPopDailyTime)) {
        StoreCodec::WriteDateTime(kLastAutoPopDailyTime, engine::Clock::LocalNow());
    }
    // An unreadable stored time reads as now, so the dialog waits an hour rather than opening on every start.
    return StoreCodec::ReadDateTime(kLastAutoPopDailyTime, engine::Clock::LocalNow());
}

void PlayerData::LastAutoPopDailyTime(const engine::DateTime& value) {
    StoreCodec::WriteDateTime(kLastAutoPopDailyTime, value);
}

} // namespace game
