/*
 * Tests in which cast a boss is placed, and at what depth. A test picks the reachable bosses with
 * the line level, overwrites the counts in their spawn entries and then runs QuickCast, which
 * starts a cast and resets it at once, giving the placed id or -1. The counters, the queue of
 * waiting bosses and the stored appeared flags carry over from cast to cast, so the order of calls
 * within a test matters. Restart keeps the stored flags but rebuilds the entries, so counts must
 * be set again after it.
 */
#include "BossTestSupport.h"

#include "game/data/BoxData.h"
#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/scene/BossBuilder.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <set>

namespace bosstest {
namespace {

using SchedulingTest = BossScene;

/// The casts (1-based) among `casts` in which `id` was placed.
std::vector<int> CastsWith(int id, int casts, int (*cast)()) {
    // Goes on casting after a hit, since each cast also moves the counters on: the result shows
    // the whole rhythm, not just the first appearance.
    std::vector<int> hits;
    for (int i = 1; i <= casts; ++i) {
        if (cast() == id) hits.push_back(i);
    }
    return hits;
}

TEST_F(SchedulingTest, FirstAppearanceThenEveryIntervalAndOnlyTheIntervalAfterARestart) {
    LineLevel(kLevel60m);
    Counts(kShark, 3, 5);
    EXPECT_FALSE(engine::Store::HasKey("IsAppeared1001"));
    // First at 3, then 3 + 5 = 8 and 8 + 5 = 13.
    EXPECT_EQ(CastsWith(kShark, 13, QuickCast), (std::vector<int>{3, 8, 13}));
    EXPECT_EQ(engine::Store::GetInt("IsAppeared1001"), 1);

    // The stored flag survives the restart; the counters start again from 0.
    Restart();
    EXPECT_TRUE(Entry(kShark).appeared);
    Counts(kShark, 3, 5);
    // With the flag set the first count of 3 plays no part, so the shark waits the full interval:
    // 5, then 10.
    EXPECT_EQ(CastsWith(kShark, 10, QuickCast), (std::vector<int>{5, 10}));
}

TEST_F(SchedulingTest, AFirstCountAboveTheIntervalWaitsOnlyForTheInterval) {
    LineLevel(kLevel60m);
    // The smaller count decides the first appearance: cast 4 rather than 7, then 4 + 4 = 8.
    Counts(kShark, 7, 4);
    EXPECT_EQ(CastsWith(kShark, 8, QuickCast), (std::vector<int>{4, 8}));
}

TEST_F(SchedulingTest, ACastTooShallowForTheBossDoesNotCount) {
    Counts(kShark, 2, kNever);
    LineLevel(kLevel60m - 3); // 45 m, short of the shark's 50
    // Had these two casts counted, the shark would be due in the second of them.
    EXPECT_EQ(QuickCast(), -1);
    EXPECT_EQ(QuickCast(), -1);
    EXPECT_EQ(Entry(kShark).playNum, 0);
    LineLevel(kLevel60m);
    EXPECT_EQ(QuickCast(), -1);
    EXPECT_EQ(QuickCast(), kShark);
}

TEST_F(SchedulingTest, TwoBossesDueTogetherComeInTableOrderAndNothingCountsWhileOneWaits) {
    LineLevel(kLevel80m);
    Counts(kShark, 1, kNever);
    Counts(kOctopus, 1, kNever);
    EXPECT_EQ(QuickCast(), kShark);
    // Both came due in the first cast; the octopus now waits in the queue.
    EXPECT_EQ(bm().bossQueue.Count(), 1);
    const int sharkCount = Entry(kShark).playNum;
    EXPECT_EQ(QuickCast(), kOctopus);
    EXPECT_EQ(Entry(kShark).playNum, sharkCount);
    EXPECT_EQ(bm().bossQueue.spawnedBossId, (std::vector<int>{kShark, kOctopus}));

    // Both due again at once, both sent before: the shark was sent longer ago.
    Counts(kShark, 1, 2);
    Counts(kOctopus, 1, 2);
    // With an interval of 2 this cast only counts. The next makes both due, and the shark, first
    // in spawnedBossId, goes ahead while the octopus waits one cast more.
    EXPECT_EQ(QuickCast(), -1);
    EXPECT_EQ(QuickCast(), kShark);
    EXPECT_EQ(QuickCast(), kOctopus);
}

TEST_F(SchedulingTest, NoBossInAGoldHookOrCashBottleCastAndTheDueBossComesNextCast) {
    struct Case {
        const char* name;
        bool isDouble;
        bool isCashShow;
    };
    for (Case c : {Case{"gold hook", true, false}, Case{"cash bottle", false, true}}) {
        Restart();
        LineLevel(kLevel60m);
        // Due in every eligible cast, whether or not it has appeared before.
        Counts(kShark, 1, 1);
        BoxData::Instance().SetIsDouble(c.isDouble);
        BoxData::Instance().SetIsCashShow(c.isCashShow);
        mc().StartHook();
        EXPECT_EQ(bm().CurrentBoss(), nullptr) << c.name;
        EXPECT_FALSE(bm().IsWatching()) << c.name;
        // The due boss is queued instead of dropped, which is why the next plain cast brings it.
        EXPECT_EQ(bm().bossQueue.waitedBossid, (std::vector<int>{kShark})) << c.name;
        mc().ResetState(); // the bonus lasts one cast
        EXPECT_EQ(QuickCast(), kShark) << c.name;
    }
}

TEST_F(SchedulingTest, EncounterDepthLiesWithinTheBossBoundsAndAboveTheLineEnd) {
    struct Case {
        int minDepth, maxDepth, distance, lineDepth;
        int low, high;
    };
    // The upper limit is the line depth less the distance, capped at maxDepth: 60 - 20 = 40, while
    // 100 - 20 = 80 becomes 35. In the second case 45 - 20 = 25 falls short of minDepth 30, and
    // the draw runs from 25 to 30.
    for (Case c :
         {Case{30, 80, 20, 60, 30, 40}, Case{30, 80, 20, 45, 25, 30}, Case{30, 35, 20, 100, 30, 35}}) {
        BossInfo info;
        info.minDepth = c.minDepth;
        info.maxDepth = c.maxDepth;
        info.distance = c.distance;
        std::set<int> seen;
        // At most 11 values are possible, so 300 draws make it very unlikely that one is missed.
        // The size check below then also proves that the range has no gaps.
        for (int i = 0; i < 300; ++i) seen.insert(BossManager::DrawEncounterDepth(info, c.lineDepth));
        EXPECT_EQ(*seen.begin(), c.low) << c.lineDepth;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.lineDepth;
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.lineDepth;
    }

    // In a cast: an 80 m line puts the shark between 50 m and 70 m.
    LineLevel(kLevel80m);
    Counts(kShark, 1, 1);
    // An 80 m line reaches the octopus too, so it must be kept out for the shark to be placed each
    // time.
    Counts(kOctopus, kNever, kNever);
    std::set<int> depths;
    for (int i = 0; i < 60; ++i) {
        mc().StartHook();
        ASSERT_NE(bm().CurrentBoss(), nullptr);
        depths.insert(bm().EncounterDepth());
        mc().ResetState();
    }
    EXPECT_GE(*depths.begin(), 50);
    EXPECT_LE(*depths.rbegin(), 70);
    EXPECT_GT(depths.size(), 5u);
}

TEST_F(SchedulingTest, EachMapHasItsOwnBossesAndChoosingAMapEmptiesTheQueue) {
    LineLevel(kLevel80m);
    Counts(kShark, 1, kNever);
    Counts(kOctopus, 1, kNever);
    // Places the shark and leaves the octopus queued, so that ChangeMap has something to empty.
    QuickCast();
    ASSERT_EQ(bm().bossQueue.Count(), 1);

    bm().ChangeMap(1);
    std::vector<int> ids;
    for (const BossManager::BossSpawnInfo& s : bm().bossSpawnInfoList) ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<int>{1003, 1004}));
    EXPECT_EQ(bm().bossQueue.Count(), 0);
    EXPECT_TRUE(bm().bossQueue.spawnedBossId.empty());
    for (const BossManager::BossSpawnInfo& s : bm().bossSpawnInfoList) {
        const BossInfo& info = *GameData::BossInfoDic().Find(s.id);
        EXPECT_EQ(s.playNum, 0);
        EXPECT_EQ(s.appearDepth, info.minDepth);
        EXPECT_EQ(s.firstAppearNum, info.firstAppearNum);
        // The interval is checked as a range because the entry may hold any value between the
        // boss's two limits.
        EXPECT_GE(s.appearInterval, info.minInterval);
        EXPECT_LE(s.appearInterval, info.maxInterval);
    }
}

TEST_F(SchedulingTest, TheAppearedFlagIsThePrefixAndTheBossId) {
    EXPECT_EQ(BossManager::AppearedKey(12), "IsAppeared12");
    EXPECT_EQ(BossManager::AppearedKey(1001), "IsAppeared1001");
}

TEST_F(SchedulingTest, AfterARestartTheBossesAreThoseOfTheSavedMap) {
    MapData::Index(1);
    // Goes to the harness directly: the fixture's own Restart would choose map 0 again and hide
    // the saved map.
    h.Restart();
    h.Step(2);
    QuickCast();
    std::vector<int> ids;
    for (const BossManager::BossSpawnInfo& s : bm().bossSpawnInfoList) ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<int>{1003, 1004}));
}

TEST(BossManagerAloneTest, WithoutAMapScreenTheFirstCastTakesTheMapInPlay) {
    engine::GameHarness h;
    h.Boot([](engine::Scene& scene) { BuildBoss(scene); });
    MapData::SetIndex(2);
    BossManager& manager = *BossManager::Existing();
    // No ChangeMap has run here, unlike in the fixture, so the list is still empty and
    // CheckSpawnBoss has to fill it from the current map index.
    ASSERT_TRUE(manager.bossSpawnInfoList.empty());
    manager.CheckSpawnBoss();
    std::vector<int> ids;
    for (const BossManager::BossSpawnInfo& s : manager.bossSpawnInfoList) ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<int>{1005, 1006}));
}

} // namespace
} // namespace bosstest
