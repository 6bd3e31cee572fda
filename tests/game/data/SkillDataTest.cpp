/*
 * Checks how the line, capacity and offline levels turn into game values. A level is read from the
 * store, brought into the range of its table, for the line also capped by the map being played,
 * and then looked up; the start bonuses are added on top. The tests use the fixture's small
 * tables, so expected numbers follow from those. Stored levels, map choice and replacement tables
 * are set before the getters that should see them.
 */
#include "DataTestSupport.h"

namespace game::testing {
namespace {

using SkillDataTest = DataTest;

// Mirrors the depth formula of the fixture's deeptable: level 1 gives 20, level 4 gives 50, level
// 8 gives 90.
int64_t DepthOf(int level) { return 20 + 10 * (level - 1); }

TEST_F(SkillDataTest, FreshStoreStartsAtLevelOne) {
    SkillData& s = SkillData::Instance();
    EXPECT_EQ(s.GetDeeplevel(), 1);
    EXPECT_EQ(s.GetFishlevel(), 1);
    EXPECT_EQ(s.GetOfflinelevel(), 1);
    EXPECT_EQ(s.GetDeep(), 20);
    EXPECT_EQ(s.GetFish(), 3);
    EXPECT_EQ(s.GetOffline(), 5);
    // The maximum is the last level of the whole table, 90, and not the depth at the current
    // level.
    EXPECT_EQ(s.GetMaxDeep(), DepthOf(8));
}

TEST_F(SkillDataTest, StartBonusesAddToThisCastOnly) {
    SkillData& s = SkillData::Instance();
    s.isDeepUp = true;
    s.isGetFishUp = true;
    // The bonuses add 10 to the line (20 to 30) and 3 to the capacity (3 to 6). GetPostDeep and
    // GetReallyDeep leave the bonus out and stay at 20.
    EXPECT_EQ(s.GetDeep(), 30);
    EXPECT_EQ(s.GetPostDeep(), 20);
    EXPECT_EQ(s.GetReallyDeep(), 20);
    EXPECT_EQ(s.GetFish(), 6);
}

TEST_F(SkillDataTest, TheHookHangsBelowTheZeroLineByThisCastsLine) {
    SkillData& s = SkillData::Instance();
    EXPECT_EQ(s.HookBottomDepth(), 12 + 20); // the small tables' zero line is 12
    s.isDeepUp = true;
    EXPECT_EQ(s.HookBottomDepth(), 12 + 30);
    s.isDeepUp = false;
    s.SetDeeplevel(2);
    // The same depth as with the bonus, reached another way: level 2 has a line of 30 by itself,
    // where level 1 needed 20 + 10.
    EXPECT_EQ(s.HookBottomDepth(), 12 + 30);
}

TEST_F(SkillDataTest, LevelsAreStoredAndSurviveARestart) {
    SkillData::Instance().SetDeeplevel(2);
    SkillData::Instance().SetFishlevel(3);
    SkillData::Instance().SetOfflinelevel(2);
    EXPECT_EQ(store_.GetInt("SkillData_Deep"), 2);
    EXPECT_EQ(store_.GetInt("SkillData_Fish"), 3);
    EXPECT_EQ(store_.GetInt("SkillData_Offline"), 2);
    // Drops the values held in memory but not the store, so the levels below must come from the
    // saved keys: capacity level 3 gives 5 and offline level 2 gives 8.
    ResetHolders();
    EXPECT_EQ(SkillData::Instance().GetDeeplevel(), 2);
    EXPECT_EQ(SkillData::Instance().GetFish(), 5);
    EXPECT_EQ(SkillData::Instance().GetOffline(), 8);
}

TEST_F(SkillDataTest, DeepTableIsHeldInLevelOrder) {
    // Written out of order on purpose, and before SkillData is first asked for in this test.
    WriteRows("deeptable",
              {{{"level", 3}, {"depth", 70}}, {{"level", 1}, {"depth", 30}}, {{"level", 2}, {"depth", 50}}});
    // The caps must name levels that exist. The small set goes up to 8, while this line ends at 3.
    WriteRows("mapdeepmax", {{{"map", 0}, {"deeplevel", 3}},
                             {{"map", 1}, {"deeplevel", 3}},
                             {{"map", 2}, {"deeplevel", 3}},
                             {{"map", 3}, {"deeplevel", 3}}});
    SkillData& s = SkillData::Instance();
    EXPECT_EQ(s.DeepTable().Keys(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.GetDeepData(2).depth, 50);
    EXPECT_EQ(s.GetMaxDeep(), 70);
}

TEST_F(SkillDataTest, TheMapBeingPlayedCapsTheLine) {
    // Level 7 is saved, but map 1 is capped at 4. The capped getters give level 4 and depth 50,
    // while GetReallyDeep still gives the depth of level 7, which is 80.
    store_.SetInt("SkillData_Deep", 7);
    MapData::Index(3);
    MapData::SetIndex(1);
    SkillData& s = SkillData::Instance();
    EXPECT_EQ(s.GetDeeplevel(), 4);
    EXPECT_EQ(s.GetDeep(), DepthOf(4));
    EXPECT_EQ(s.GetPostDeep(), DepthOf(4));
    EXPECT_EQ(s.GetReallyDeep(), DepthOf(7));
    EXPECT_EQ(s.GetDeepData(7).level, 4);
    EXPECT_TRUE(s.IsDeepMax(4));
    EXPECT_FALSE(s.IsDeepMax(3));
    // Map 3 allows level 8, so the saved 7 shows again: the cap is applied on reading and does not
    // change the store.
    MapData::SetIndex(3);
    EXPECT_EQ(s.GetDeeplevel(), 7);
    EXPECT_FALSE(s.IsDeepMax(7));
    EXPECT_EQ(store_.GetInt("SkillData_Deep"), 7);
}

// A map to play, a line level, and whether that level counts as the last one there.
struct MaxCase {
    int map;
    int level;
    bool deepMax;
};

class DeepMaxTest : public DataTest, public ::testing::WithParamInterface<MaxCase> {};

TEST_P(DeepMaxTest, LastLevelOrTheMapsCap) {
    MapData::SetIndex(GetParam().map);
    EXPECT_EQ(SkillData::Instance().IsDeepMax(GetParam().level), GetParam().deepMax);
}

// Levels above the cap count as the maximum too: on map 0, capped at 2, level 8 gives true just as
// level 2 does.
INSTANTIATE_TEST_SUITE_P(Levels, DeepMaxTest,
                         ::testing::Values(MaxCase{0, 1, false}, MaxCase{0, 2, true}, MaxCase{0, 8, true},
                                           MaxCase{1, 3, false}, MaxCase{1, 4, true}, MaxCase{3, 7, false},
                                           MaxCase{3, 8, true}));

// These two depend on their own tables, which both end at level 3.
TEST_F(SkillDataTest, CapacityAndOfflineMaxAreTheirLastLevels) {
    SkillData& s = SkillData::Instance();
    EXPECT_FALSE(s.IsFishMax(2));
    EXPECT_TRUE(s.IsFishMax(3));
    EXPECT_FALSE(s.IsOfflineMax(2));
    EXPECT_TRUE(s.IsOfflineMax(3));
    EXPECT_EQ(s.GetFishData(2).price, 80);
    EXPECT_EQ(s.GetOfflineData(3).earnings, 12);
}

struct UnlockCase {
    int highestMap;
    int level;
    bool unlocks;
};

class CheckUnlockMpaTest : public DataTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(CheckUnlockMpaTest, OnlyTheCapOfTheHighestUnlockedMapUnlocksTheNext) {
    // With an argument Index sets the highest unlocked map; without one it reads it.
    MapData::Index(GetParam().highestMap);
    // The map being played does not matter; the highest unlocked one does.
    MapData::SetIndex(0);
    EXPECT_EQ(SkillData::Instance().CheckUnlockMpa(GetParam().level), GetParam().unlocks);
}

// Being some map's cap is not enough: level 4 is the cap of map 1, so it unlocks nothing while map
// 0 is the highest. Map 3 is the last, so even its own cap, 8, gives false.
INSTANTIATE_TEST_SUITE_P(Maps, CheckUnlockMpaTest,
                         ::testing::Values(UnlockCase{0, 2, true}, UnlockCase{0, 1, false},
                                           UnlockCase{0, 4, false}, UnlockCase{1, 4, true},
                                           UnlockCase{1, 2, false}, UnlockCase{2, 6, true},
                                           UnlockCase{3, 8, false}, UnlockCase{3, 6, false}));

TEST_F(SkillDataTest, FinishingEachSeasLineUnlocksTheNextUntilTheLast) {
    SkillData& s = SkillData::Instance();
    for (int map = 0; map < MapData::max; ++map) {
        MapData::SetIndex(MapData::Index());
        // Asking for level 8 gives the row at the cap of the map being played, so cap is 2, 4 and
        // 6 as the maps advance.
        int cap = s.GetDeepData(8).level;
        ASSERT_TRUE(s.IsDeepMax(cap));
        ASSERT_TRUE(s.CheckUnlockMpa(cap)) << "map " << map;
        MapData::Index(MapData::Index() + 1);
    }
    EXPECT_EQ(MapData::Index(), 3);
    EXPECT_FALSE(s.CheckUnlockMpa(8));
}

TEST_F(SkillDataTest, StoredLevelsOutsideTheTablesReadAsTheNearestLevel) {
    store_.SetInt("SkillData_Deep", 40);
    store_.SetInt("SkillData_Fish", 0);
    store_.SetInt("SkillData_Offline", -3);
    // Map 3 is capped at the table's end, so the 8 read for the stored 40 shows the table's limit;
    // on map 0 the cap would have made it 2.
    MapData::SetIndex(3);
    SkillData& s = SkillData::Instance();
    EXPECT_EQ(s.GetDeeplevel(), 8);
    EXPECT_EQ(s.GetFishlevel(), 1);
    EXPECT_EQ(s.GetOfflinelevel(), 1);
    // The correction is logged with the key and the stored value, and the store keeps its 40.
    EXPECT_TRUE(Logged({"SkillData_Deep", "40"}));
    EXPECT_EQ(store_.GetInt("SkillData_Deep"), 40);
}

} // namespace
} // namespace game::testing
