/*
 * Checks how player progress, tutorial flags, settings and the map choice are kept in the
 * key-value store. Some tests write through a holder class and read the raw entry under its key,
 * which pins the saved format. Others plant raw values and read them through the holder, which
 * pins how older or damaged saves are understood. Restart makes the holders forget what they keep
 * in memory while the store stays, so a value read after it comes from the store or from a
 * default.
 */
#include "DataTestSupport.h"

#include "game/data/GuideData.h"
#include "game/data/SettingData.h"

#include <functional>

namespace game::testing {
namespace {

using ProgressTest = DataTest;

// Acts as a new start of the game. Tests that skip it may be reading a list still held in memory,
// not the saved text.
void Restart() { DataTest::ResetHolders(); }

TEST_F(ProgressTest, FreshStore) {
    EXPECT_TRUE(PlayerData::UnlockFishIdList().empty());
    EXPECT_FALSE(PlayerData::IsUnlockFish(1));
    EXPECT_EQ(PlayerData::UnlockMountIdList(), (std::vector<int>{1}));
    // Boat 1 is a default made while reading; the key is not written until a boat is really
    // unlocked.
    EXPECT_FALSE(store_.HasKey("UnlockMountId"));
    EXPECT_EQ(PlayerData::CurMountId(), 1);
    EXPECT_EQ(MapData::Index(), 0);
    EXPECT_EQ(MapData::GetIndex(), 0);
    // Unlike the other PlayerData flags checked here, this one is true when nothing is stored.
    EXPECT_TRUE(PlayerData::IsFirstShowBoss());
    EXPECT_FALSE(PlayerData::IsRated());
    EXPECT_FALSE(PlayerData::IsOldVersion());
    EXPECT_EQ(PlayerData::LastGoldFishId(), 0);
    EXPECT_EQ(PlayerData::CatchedGoldFishCount(), 0);
    EXPECT_EQ(PlayerData::PlayCount, 0);
    EXPECT_TRUE(SettingData::Music());
    EXPECT_TRUE(SettingData::Sound());
    EXPECT_FALSE(GuideData::IsGuidedStartGame());
    EXPECT_FALSE(GuideData::IsGuidedRateUs());
}

using GuideFlag = std::pair<std::function<bool()>, std::function<void(bool)>>;

// Pairs each store key with the getter and setter of its flag. GuideData gives both the same name,
// so lambdas pick the overload. The list is kept by hand: a new flag is covered by the two tests
// that walk it only once it is added here.
std::vector<std::pair<std::string, GuideFlag>> AllGuideFlags() {
    return {
        {"IsGuidedStartGame",
         {[] { return GuideData::IsGuidedStartGame(); }, [](bool v) { GuideData::IsGuidedStartGame(v); }}},
        {"IsGuidedCatchFish",
         {[] { return GuideData::IsGuidedCatchFish(); }, [](bool v) { GuideData::IsGuidedCatchFish(v); }}},
        {"IsGuidedClearFish",
         {[] { return GuideData::IsGuidedClearFish(); }, [](bool v) { GuideData::IsGuidedClearFish(v); }}},
        {"IsGuidedUnlockFish",
         {[] { return GuideData::IsGuidedUnlockFish(); }, [](bool v) { GuideData::IsGuidedUnlockFish(v); }}},
        {"IsGuidedUpgradeLength",
         {[] { return GuideData::IsGuidedUpgradeLength(); },
          [](bool v) { GuideData::IsGuidedUpgradeLength(v); }}},
        {"IsGuidedUpgradeStrength",
         {[] { return GuideData::IsGuidedUpgradeStrength(); },
          [](bool v) { GuideData::IsGuidedUpgradeStrength(v); }}},
        {"IsGuidedUpgradeEarning",
         {[] { return GuideData::IsGuidedUpgradeEarning(); },
          [](bool v) { GuideData::IsGuidedUpgradeEarning(v); }}},
        {"IsGuidedCatchBottle",
         {[] { return GuideData::IsGuidedCatchBottle(); },
          [](bool v) { GuideData::IsGuidedCatchBottle(v); }}},
        {"IsGuidedOpenBottle",
         {[] { return GuideData::IsGuidedOpenBottle(); }, [](bool v) { GuideData::IsGuidedOpenBottle(v); }}},
        {"IsGuidedCollectCash",
         {[] { return GuideData::IsGuidedCollectCash(); },
          [](bool v) { GuideData::IsGuidedCollectCash(v); }}},
        {"IsGuidedClickCash",
         {[] { return GuideData::IsGuidedClickCash(); }, [](bool v) { GuideData::IsGuidedClickCash(v); }}},
        {"IsGuidedClickPaypal",
         {[] { return GuideData::IsGuidedClickPaypal(); },
          [](bool v) { GuideData::IsGuidedClickPaypal(v); }}},
        {"IsGuidedRateUs",
         {[] { return GuideData::IsGuidedRateUs(); }, [](bool v) { GuideData::IsGuidedRateUs(v); }}},
    };
}

TEST_F(ProgressTest, EachTutorialFlagHasItsOwnKey) {
    for (auto& [key, flag] : AllGuideFlags()) {
        EXPECT_FALSE(flag.first()) << key;
        flag.second(true);
        // The fallback of -1 sets a key that was never written apart from one holding 0.
        EXPECT_EQ(store_.GetInt(key, -1), 1) << key;
        EXPECT_TRUE(flag.first()) << key;
        // A stored 7 also counts as done, so the getter does not compare with exactly 1.
        store_.SetInt(key, 7);
        EXPECT_TRUE(flag.first()) << key;
        flag.second(false);
        EXPECT_FALSE(flag.first()) << key;
    }
}

TEST_F(ProgressTest, AnOldVersionStoreShowsNoTutorial) {
    // The presence of this key is what marks an old store; its text does not matter.
    store_.SetString("BoxData_FirstGame", "anything");
    EXPECT_TRUE(PlayerData::IsOldVersion());
    for (auto& [key, flag] : AllGuideFlags()) {
        // Players from an old version count as having finished every step. The answer is worked
        // out on each read, and the flag's own key stays unwritten.
        EXPECT_TRUE(flag.first()) << key;
        EXPECT_FALSE(store_.HasKey(key)) << key;
    }
}

TEST_F(ProgressTest, SettingSwitchesUseTheirKeys) {
    SettingData::Music(false);
    // Both switches are on by default, so turning one off has to store an explicit 0.
    EXPECT_EQ(store_.GetInt("SettingData_music", -1), 0);
    EXPECT_FALSE(SettingData::Music());
    EXPECT_TRUE(SettingData::Sound());
    SettingData::Sound(false);
    EXPECT_EQ(store_.GetInt("SettingData_sound", -1), 0);
}

TEST_F(ProgressTest, UnlockingSpeciesAppendsAndIgnoresRepeats) {
    PlayerData::UnlockFish(5);
    PlayerData::UnlockFish(9);
    // Species are saved with a comma before each id, while boats have it after each id, as in
    // "1,2,". Existing saves depend on both forms.
    EXPECT_EQ(store_.GetString("UnlockFishId"), ",5,9");
    EXPECT_EQ(store_.GetString("NewUnlockFishId"), ",5,9");
    EXPECT_TRUE(PlayerData::IsGuideNewFish());
    // Lowered by hand first, so that a repeated unlock that raised it again would be noticed.
    PlayerData::IsGuideNewFish(false);
    PlayerData::UnlockFish(5);
    EXPECT_EQ(store_.GetString("UnlockFishId"), ",5,9");
    EXPECT_FALSE(PlayerData::IsGuideNewFish());

    Restart();
    // The leading comma must not turn into an entry of its own when the text is split.
    EXPECT_EQ(PlayerData::UnlockFishIdList(), (std::vector<int>{5, 9}));
    EXPECT_EQ(PlayerData::NewUnlockFishIdList(), (std::vector<int>{5, 9}));
    PlayerData::NewUnlockFishIdList().clear();
    // Clearing the vector cannot reach the store, so the empty text is written separately. Without
    // it the restart would bring 5 and 9 back.
    PlayerData::NewUnlockFishId("");
    Restart();
    EXPECT_TRUE(PlayerData::NewUnlockFishIdList().empty());
}

TEST_F(ProgressTest, UnlockingBoatsRewritesTheWholeList) {
    PlayerData::UnlockMount(2);
    // Boat 1 was only a default until now; the first unlock writes it out together with boat 2.
    EXPECT_EQ(store_.GetString("UnlockMountId"), "1,2,");
    EXPECT_EQ(store_.GetString("NewUnlockMountId"), "2,");
    EXPECT_TRUE(PlayerData::IsFirstGuideMount());
    EXPECT_TRUE(PlayerData::IsGuideMount());

    PlayerData::IsFirstGuideMount(false);
    // Both flags are lowered before the second unlock. Boat 3 raises IsGuideMount again but not
    // IsFirstGuideMount, which belongs to the first unlock alone.
    PlayerData::IsGuideMount(false);
    PlayerData::UnlockMount(3);
    EXPECT_FALSE(PlayerData::IsFirstGuideMount());
    EXPECT_TRUE(PlayerData::IsGuideMount());
    EXPECT_EQ(store_.GetString("NewUnlockMountId"), "2,3,");

    // Choosing a boat also takes it off the list of new ones: "2,3," becomes "3," and then empty.
    PlayerData::CurMountId(2);
    EXPECT_EQ(store_.GetString("NewUnlockMountId"), "3,");
    PlayerData::CurMountId(3);
    EXPECT_EQ(store_.GetString("NewUnlockMountId"), "");
    EXPECT_EQ(PlayerData::CurMountId(), 3);

    Restart();
    EXPECT_EQ(PlayerData::UnlockMountIdList(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(PlayerData::NewUnlockMountIdList().empty());
}

TEST_F(ProgressTest, CheckUnlockMountFollowsTheOfflineLevel) {
    int refreshes = 0;
    PlayerData::SetMountUnlockedHook([&] { ++refreshes; });
    PlayerData::CheckUnlockMount();
    EXPECT_EQ(refreshes, 0);
    SkillData::Instance().SetOfflinelevel(3);
    PlayerData::CheckUnlockMount();
    EXPECT_EQ(PlayerData::UnlockMountIdList(), (std::vector<int>{1, 2, 3}));
    // One check can unlock several boats, and the hook runs once for each: boats 2 and 3 make two.
    EXPECT_EQ(refreshes, 2);
    // Repeating the check at the same level finds nothing new, so it can be called freely without
    // extra refreshes.
    PlayerData::CheckUnlockMount();
    EXPECT_EQ(refreshes, 2);
}

TEST_F(ProgressTest, RareCountersAreCreatedOnFirstRead) {
    EXPECT_EQ(PlayerData::GetRareFishUnspawnCount(101), 0);
    // Reading has a side effect here: asking for an unknown species stores an entry with count 0.
    // Each entry is the id, an underscore, the count and a comma.
    EXPECT_EQ(store_.GetString("RareFishUnspawnCount"), "101_0,");
    PlayerData::SetRareFishUnspawnCount(102, 4);
    // Changing a count keeps the entry in its place, so 101 stays ahead of 102 although it was set
    // last.
    PlayerData::SetRareFishUnspawnCount(101, 2);
    EXPECT_EQ(store_.GetString("RareFishUnspawnCount"), "101_2,102_4,");
    Restart();
    EXPECT_EQ(PlayerData::GetRareFishUnspawnCount(102), 4);
}

TEST_F(ProgressTest, UnreadableStoredPiecesReadAsDefaultsAndTheRestStays) {
    // The damaged texts are planted before the holders first read them. Each bad piece is dropped
    // alone, so 3 and 7 survive around it.
    store_.SetString("UnlockFishId", ",3,oops,7");
    store_.SetString("RareFishUnspawnCount", "101_2,bad,102_5,");
    // Nothing in this text can be read, so the list falls back to boat 1 and is never left empty.
    store_.SetString("UnlockMountId", "zz,");
    store_.SetInt("SkillData_Fish", 2);
    EXPECT_EQ(PlayerData::UnlockFishIdList(), (std::vector<int>{3, 7}));
    EXPECT_EQ(PlayerData::GetRareFishUnspawnCount(102), 5);
    EXPECT_EQ(PlayerData::UnlockMountIdList(), (std::vector<int>{1}));
    EXPECT_EQ(SkillData::Instance().GetFishlevel(), 2);
    EXPECT_TRUE(Logged({"UnlockFishId", "oops"}));
    EXPECT_TRUE(Logged({"RareFishUnspawnCount", "bad"}));
    EXPECT_TRUE(Logged({"UnlockMountId", "zz"}));
    // Reading never rewrites the damaged text on its own.
    EXPECT_EQ(store_.GetString("UnlockFishId"), ",3,oops,7");
}

TEST_F(ProgressTest, LastAutoPopTimeIsWrittenOnFirstReadAndReadsBack) {
    EXPECT_EQ(PlayerData::LastAutoPopDailyTime().ToString(), "2025-03-05 07:08:09");
    EXPECT_EQ(store_.GetString("LastAutoPopDailyTime"), "2025-03-05 07:08:09");
    // The stored time wins over the clock: after 90 minutes the first reading is still returned.
    clock_.AdvanceMinutes(90);
    EXPECT_EQ(PlayerData::LastAutoPopDailyTime().ToString(), "2025-03-05 07:08:09");
    PlayerData::LastAutoPopDailyTime(clock_.Now());
    Restart();
    // 07:08:09 plus 90 minutes is 08:38:09.
    EXPECT_EQ(PlayerData::LastAutoPopDailyTime().ToString(), "2025-03-05 08:38:09");

    store_.SetString("LastAutoPopDailyTime", "not a time");
    // The clock has not moved since, so 08:38:09 is the current time as well as the last one
    // written.
    EXPECT_EQ(PlayerData::LastAutoPopDailyTime().ToString(), "2025-03-05 08:38:09");
    EXPECT_TRUE(Logged({"LastAutoPopDailyTime", "not a time"}));
}

// The flags do not share one rule for odd numbers: 3 counts as true for IsFirstShowBoss and 2 for
// IsRated, but 2 is false for IsGuideMount. Merging the getters would change how some saves are
// read.
TEST_F(ProgressTest, FlagPropertiesUseTheirReadRules) {
    store_.SetInt("IsFirstShowBoss", 0);
    EXPECT_FALSE(PlayerData::IsFirstShowBoss());
    // The new number is seen without a restart, so this flag is read from the store and not from
    // memory.
    store_.SetInt("IsFirstShowBoss", 3);
    EXPECT_TRUE(PlayerData::IsFirstShowBoss());
    store_.SetInt("IsGuideMount", 2);
    EXPECT_FALSE(PlayerData::IsGuideMount());
    store_.SetInt("IsRated", 2);
    EXPECT_TRUE(PlayerData::IsRated());
    PlayerData::LastGoldFishId(12);
    PlayerData::CatchedGoldFishCount(2);
    EXPECT_EQ(store_.GetInt("LastGoldFishId"), 12);
    EXPECT_EQ(store_.GetInt("CatchedGoldFishCount"), 2);
}

TEST_F(ProgressTest, MapIndicesAreCapped) {
    // The value is capped at the last map, 3, before it is stored.
    MapData::Index(5);
    EXPECT_EQ(store_.GetInt("MapData_Index"), 3);
    EXPECT_EQ(MapData::Index(), 3);

    Restart();
    MapData::Index(1);
    // The played map is capped to 0 to 3 but not to the unlocked maps: 7 becomes 3 although Index
    // is 1. It leaves MapData_Index alone, which still holds 1.
    MapData::SetIndex(7);
    EXPECT_EQ(MapData::GetIndex(), 3);
    EXPECT_EQ(store_.GetInt("MapData_Index"), 1);
    MapData::SetIndex(-2);
    EXPECT_EQ(MapData::GetIndex(), 0);
}

TEST_F(ProgressTest, EachStartPlaysTheHighestUnlockedMap) {
    MapData::Index(2);
    MapData::SetIndex(0);
    EXPECT_EQ(MapData::GetIndex(), 0);
    // The map being played is not saved; after a restart it is taken again from the highest
    // unlocked one, here 2.
    Restart();
    EXPECT_EQ(MapData::GetIndex(), 2);
}

TEST_F(ProgressTest, AStoredMapOutsideTheMapsIsReadCappedAndLogged) {
    store_.SetInt("MapData_Index", 9);
    EXPECT_EQ(MapData::Index(), 3);
    EXPECT_TRUE(Logged({"MapData_Index"}));
    // Only the value handed out is capped; the stored 9 is left as it was.
    EXPECT_EQ(store_.GetInt("MapData_Index"), 9);
}

} // namespace
} // namespace game::testing
