/*
 * Tests the real asset tables against the rules of the game design, where other tests use small
 * tables of their own. Set-up switches the resource root and loads everything once per test; the
 * tests then mostly read. SeaRange turns a map into a range of depths, and the checks on species,
 * rare species and bosses all measure against it.
 */
#include "DataTestSupport.h"

#include "game/data/DataCheck.h"
#include "game/data/GiftCardInfoC.h"
#include "game/data/JsonStructureLoader.h"

#include <set>

namespace game::testing {
namespace {

// The tables the game ships with: they load and pass the start-up check, and they keep the
// promises the design makes about seas, species and upgrades.
class ShippedTablesTest : public DataTest {
public:
    // The order matters: the fixture prepares its own state first, then the root moves to the
    // shipped assets. The cache is cleared before loading, or files read under the former root
    // could still be served. If the load throws, the fatal failure keeps the test body from
    // running.
    void SetUp() override {
        DataTest::SetUp();
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::ClearCache();
        ASSERT_NO_THROW(GameData::LoadAll());
    }

    /// Depth range of sea `map`: below the previous sea's deepest line, down to its own deepest.
    static std::pair<int64_t, int64_t> SeaRange(int map) {
        const SkillData& s = SkillData::Instance();
        // Two lookups are chained: the map gives its deepest line level, and that level gives a
        // depth. For map 1 the top is the depth of level 17 and the bottom that of level 34. Map 0
        // has no sea above it and starts at 0.
        int64_t top = map == 0 ? 0 : s.DeepTable().At(s.MapDeepMaxTable().At(map - 1).deeplevel).depth;
        int64_t bottom = s.DeepTable().At(s.MapDeepMaxTable().At(map).deeplevel).depth;
        return {top, bottom};
    }
};

TEST_F(ShippedTablesTest, EachSeaCapsTheLineSoFinishingItUnlocksTheNext) {
    const SkillData& s = SkillData::Instance();
    EXPECT_EQ(s.DeepTable().Count(), 68u);
    for (int map = 0; map <= MapData::max; ++map) {
        // The caps are 17, 34, 51 and 68, so the last one uses up all 68 line levels.
        EXPECT_EQ(s.MapDeepMaxTable().At(map).deeplevel, 17 * (map + 1)) << "map " << map;
    }
    // Stops before the last map, which has no next one to unlock.
    for (int map = 0; map < MapData::max; ++map) {
        // The calls below receive only a level and take the map from MapData, so both the unlocked
        // and the played map are set first.
        MapData::Index(map);
        MapData::SetIndex(map);
        EXPECT_TRUE(s.IsDeepMax(17 * (map + 1)));
        EXPECT_TRUE(s.CheckUnlockMpa(17 * (map + 1))) << "map " << map;
    }
}

TEST_F(ShippedTablesTest, EachSeasSpeciesLiveWhereItsLineReachesAndShowOnItsPage) {
    std::map<int, int> ordinary, rare;
    // Ids below 100 are ordinary species, the rest rare. A sea without any fish reads as 0 from
    // the map and fails the count below.
    for (const FishInfo& f : GameData::FishInfoDic()) ++(f.id < 100 ? ordinary : rare)[f.map];
    for (int map = 0; map <= MapData::max; ++map) {
        EXPECT_EQ(ordinary[map], 10) << "map " << map;
        EXPECT_EQ(rare[map], 2) << "map " << map;
    }
    std::set<int> placed;
    for (const DistributionInfo& d : GameData::DistributionInfos()) {
        int map = GameData::FishInfoDic().At(d.fishId).map;
        auto [top, bottom] = SeaRange(map);
        // The top is excluded and the bottom included, so a depth on the border belongs to the
        // upper sea only.
        EXPECT_GT(d.mainMinDepth, top) << "species " << d.fishId;
        EXPECT_LE(d.mainMinDepth, d.mainMaxDepth) << "species " << d.fishId;
        EXPECT_LE(d.mainMaxDepth, bottom) << "species " << d.fishId;
        EXPECT_GT(d.mainCount, 0);
        // A set, because a species may have several rows and must count once.
        placed.insert(d.fishId);
    }
    for (const RareDistributionInfo& r : GameData::RareDistributionInfos()) {
        int map = GameData::FishInfoDic().At(r.fishId).map;
        auto [top, bottom] = SeaRange(map);
        EXPECT_GT(r.minDepth, top) << "species " << r.fishId;
        EXPECT_LE(r.maxDepth, bottom) << "species " << r.fishId;
        EXPECT_LE(r.unlockDepth, bottom) << "species " << r.fishId;
        EXPECT_LE(r.unlockCount, r.mustCount);
        placed.insert(r.fishId);
    }
    // Ten ordinary and two rare species in each of four seas make 48, and all of them must have
    // been placed by one of the two tables.
    EXPECT_EQ(placed.size(), GameData::FishInfoDic().Count()) << "every species swims somewhere";
}

TEST_F(ShippedTablesTest, TwoBossesPerSeaWithinItsDepths) {
    std::map<int, int> perSea;
    for (const BossInfo& b : GameData::BossInfoDic()) {
        EXPECT_GT(b.id, 1000);
        EXPECT_LE(b.id, 2000);
        auto [top, bottom] = SeaRange(b.mapId);
        EXPECT_GT(b.minDepth, top) << b.name;
        EXPECT_LE(b.maxDepth, bottom) << b.name;
        EXPECT_LE(b.minInterval, b.maxInterval) << b.name;
        EXPECT_GT(b.blood, 0);
        EXPECT_GT(b.time, 0);
        ++perSea[b.mapId];
    }
    for (int map = 0; map <= MapData::max; ++map) EXPECT_EQ(perSea[map], 2) << "map " << map;
}

TEST_F(ShippedTablesTest, UpgradesGrowAndSixBoatsUnlockAlongTheOfflineLevels) {
    const SkillData& s = SkillData::Instance();
    EXPECT_GE(s.FishTable().Count(), 50u);
    EXPECT_GE(s.OfflineTable().Count(), 50u);
    // Starts at 2 because each level is compared with the one before. Depth and capacity must grow
    // at every step, while prices and earnings may stay equal.
    for (int level = 2; level <= static_cast<int>(s.DeepTable().Count()); ++level) {
        EXPECT_GT(s.DeepTable().At(level).depth, s.DeepTable().At(level - 1).depth) << level;
        EXPECT_GE(s.DeepTable().At(level).price, s.DeepTable().At(level - 1).price) << level;
    }
    for (int level = 2; level <= static_cast<int>(s.FishTable().Count()); ++level) {
        EXPECT_GT(s.FishTable().At(level).capacity, s.FishTable().At(level - 1).capacity) << level;
        EXPECT_GE(s.FishTable().At(level).price, s.FishTable().At(level - 1).price) << level;
    }
    for (int level = 2; level <= static_cast<int>(s.OfflineTable().Count()); ++level) {
        EXPECT_GE(s.OfflineTable().At(level).earnings, s.OfflineTable().At(level - 1).earnings) << level;
        EXPECT_GE(s.OfflineTable().At(level).price, s.OfflineTable().At(level - 1).price) << level;
    }
    const auto& boats = GameData::BoatInfoDic();
    ASSERT_EQ(boats.Count(), 6u);
    // Values() is indexed by position, not by boat id, so the rows themselves have to be in unlock
    // order, with no two boats sharing a level.
    for (std::size_t i = 1; i < boats.Count(); ++i) {
        EXPECT_GT(boats.Values()[i].unlockLevel, boats.Values()[i - 1].unlockLevel);
    }
}

TEST_F(ShippedTablesTest, EverySoundHasARowAndTheWalletHasCards) {
    std::set<std::string> rows;
    for (const SoundInfo& s : GameData::SoundInfoList()) rows.insert(s.enumName);
    // Checked in one direction: each name here needs a row, but a row with another name passes. A
    // new sound has to be added to this list to be covered.
    for (const char* name : {"BGMain", "Reward", "SingleCoin", "MultiCoin", "Wipe", "InWater", "Bubbling",
                             "Splash", "GetNormal", "GetGold", "Reel", "LevelUp", "GetBottle", "PlayerCheers",
                             "Alart", "BossAppear", "Bosshit", "Cashpop"}) {
        EXPECT_TRUE(rows.count(name)) << name;
    }
    auto cards = JsonStructureLoader::Load<GiftCardInfoC>();
    // Has to stop the test on failure, since the next line reads through the result.
    ASSERT_TRUE(cards);
    EXPECT_GE(cards->size(), 4u);
}

TEST_F(ShippedTablesTest, TheFrenzyBandLiesAboveTheHook) {
    const CrazyInfo& c = GameData::CrazyInfo();
    EXPECT_GT(c.maxDepth, 0);
    // The names run against the numbers here: maxDepth is the smaller bound, unlike in the boss
    // rows, so the band reaches from maxDepth down to minDepth.
    EXPECT_LT(c.maxDepth, c.minDepth);
    EXPECT_GT(c.catchedGoldFish, 0);
}

} // namespace
} // namespace game::testing
