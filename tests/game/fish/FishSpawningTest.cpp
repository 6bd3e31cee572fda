/*
 * Checks where a cast puts fish, which species appear and what becomes of them when the round
 * ends. The first tests call the height distribution directly and compare plain numbers. The
 * fixture tests set the line's depth level first, then cast, step the game until the rows are
 * spawned, and read the factory's list of free fish. Player counters, the double bonus and the
 * fish pool live outside the factory, so several tests run more than one cast to see what carries
 * over.
 */
#include "FishFixture.h"

#include "game/data/BoxData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/fish/FishPool.h"

#include <algorithm>
#include <map>
#include <set>

using namespace game;

namespace {

TEST(HeightDistributionTest, EvenShareOnEverySlotAndTheRestOnDistinctSlots) {
    // Lengths -20 and -50 with a zero line of 10: nine slots three metres apart.
    std::vector<float> h = FishFactory::GetHeightDistribution(-30, -60, 3.5f, 20);
    ASSERT_EQ(h.size(), 20u);
    // Twenty fish over nine slots give two to each slot, so i / 2 is the slot: h[0] and h[1] lie
    // at -30, h[16] and h[17] at -54. The two left over are checked below.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(h[i], -30.0f - 3.0f * static_cast<float>(i / 2)) << i;
    std::set<float> extra{h[18], h[19]};
    EXPECT_EQ(extra.size(), 2u);
    // The bound of -57 is -30 - 9 * 3, one step past the ninth slot, so a left-over fish may also
    // take a tenth position.
    for (float y : extra) {
        EXPECT_LE(y, -30.0f);
        EXPECT_GE(y, -57.0f);
        EXPECT_EQ(std::fmod(-30.0f - y, 3.0f), 0.0f) << y;
    }
}

TEST(HeightDistributionTest, FewerFishThanSlotsLandOnDistinctSlotsIncludingTheLastCandidate) {
    struct Case {
        float min, max;
        int n;
    };
    // The three bands are 30 m long, so k is 9 in each. Five and three fish are fewer than the
    // slots; ten fill all nine and leave one over. The last band runs upwards.
    for (Case c : {Case{-30, -60, 5}, Case{-30, -60, 10}, Case{-10, 20, 3}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " x" << c.n);
        std::vector<float> h = FishFactory::GetHeightDistribution(c.min, c.max, 3.5f, c.n);
        ASSERT_EQ(h.size(), static_cast<size_t>(c.n));
        const int k = static_cast<int>(std::ceil(std::fabs(c.max - c.min) / 3.5f));
        // The step is rounded to whole metres and keeps its sign: 30 / 9 = 3.33 becomes 3, or -3
        // for a band that runs down.
        const float step = std::nearbyint((c.max - c.min) / static_cast<float>(k));
        if (c.n < k) {
            EXPECT_EQ(std::set<float>(h.begin(), h.end()).size(), h.size());
        }
        for (float y : h) {
            // Dividing by the signed step gives an index from 0 up in both directions: y = -36 in
            // the band from -30 gives -6 / -3 = 2.
            const float index = (y - c.min) / step;
            EXPECT_EQ(index, std::floor(index)) << y;
            EXPECT_GE(index, 0);
            // Index k itself is allowed, so there are k + 1 candidate positions.
            EXPECT_LE(index, static_cast<float>(k));
        }
    }
}

TEST(HeightDistributionTest, BandsWithoutSlotsPutEveryFishAtTheTopEdge) {
    struct Case {
        float min, max, space;
        int n;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {-40, -40, 3.5f, 3, {-40, -40, -40}}, // a band of zero height (logs that it lacks slots)
        {-40, -60, 0, 2, {-40, -40}},         // no spacing
        {-40, -60, 3.5f, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FishFactory::GetHeightDistribution(c.min, c.max, c.space, c.n), c.expected)
            << c.min << " " << c.space;
    }
}

class FishSpawningTest : public fishtest::FishFixture {
protected:
    // Counts the fish in the factory's list only; those kept in reserve in the pool are not
    // included.
    int CountOf(int species) const {
        const auto& list = game::FishFactory::Instance()->fishes;
        return static_cast<int>(std::count_if(
            list.begin(), list.end(), [species](const engine::Ref<Fish>& f) { return f->Id() == species; }));
    }
};

TEST_F(FishSpawningTest, EachRowGetsItsOwnFrameAndEveryFishLiesInItsSpeciesBands) {
    SkillData::Instance().SetDeeplevel(8); // 55 m
    // The two steps are called by hand so that the counts can be read before another frame runs.
    control().StartHook();
    control().GoFishing();
    // The first row is spawned at once, inside the transition.
    const int zeroLine = GameData::GameConfig().zeroLine;
    const DistributionInfo& first = GameData::DistributionInfos().front();
    EXPECT_GT(CountOf(first.fishId), 0);
    // The third row must still be empty here, which shows that the rows are not all spawned in the
    // same call.
    EXPECT_EQ(CountOf(GameData::DistributionInfos()[2].fishId), 0);
    ASSERT_TRUE(harness.StepUntil([this] { return !factory().IsSpawning(); }, 5));

    for (const DistributionInfo& e : GameData::DistributionInfos()) {
        // A row is spawned while its top edge is less than 10 m below the end of the line: with 55
        // m of line, 64 is in and 65 is out.
        const bool spawned = e.mainMinDepth < 55 + 10;
        // The count may exceed mainCount because a row also spills fish into neighbouring bands.
        // The comparison works both ways: a row out of reach must stay below its mainCount.
        EXPECT_EQ(CountOf(e.fishId) >= e.mainCount, spawned) << e.fishId;
    }
    // Every fish lies between its band's top, 20 m above at most, and 20 m below its bottom.
    for (const engine::Ref<Fish>& f : factory().fishes) {
        // Rare species such as 101 are left out. The lookup below relies on each remaining id
        // having a distribution row.
        if (f->Id() >= 100) continue;
        const auto row =
            std::find_if(GameData::DistributionInfos().begin(), GameData::DistributionInfos().end(),
                         [&](const DistributionInfo& e) { return e.fishId == f->Id(); });
        // Heights fall as depth grows: with a zero line of 10, a fish at y = -40 is 30 m deep.
        const float depth = -f->transform()->position().y - static_cast<float>(zeroLine);
        EXPECT_GE(depth, static_cast<float>(std::max(0, row->mainMinDepth - 20)) - 0.5f) << f->Id();
        EXPECT_LE(depth, static_cast<float>(row->mainMaxDepth + 20) + 0.5f) << f->Id();
        EXPECT_EQ(f->transform()->parent(), factory().transform());
    }
}

TEST_F(FishSpawningTest, GoldHookCastMakesEveryFishGoldRareFishIncluded) {
    SkillData::Instance().SetDeeplevel(8);
    // At this counter the rare fish is certain to appear, so the gold check below covers it too.
    // It must be set before the cast.
    PlayerData::SetRareFishUnspawnCount(101, 8);
    BoxData::Instance().SetIsDouble(true);
    Cast();
    EXPECT_TRUE(control().AllGold);
    ASSERT_FALSE(factory().fishes.empty());
    EXPECT_EQ(CountOf(101), 1);
    for (const engine::Ref<Fish>& f : factory().fishes) EXPECT_TRUE(f->IsGold()) << f->Id();

    // The bonus lasts one cast.
    EndRound();
    Cast();
    EXPECT_FALSE(control().AllGold);
    // One plain fish is enough, since an ordinary cast may still contain gold ones.
    EXPECT_TRUE(std::any_of(factory().fishes.begin(), factory().fishes.end(),
                            [](const engine::Ref<Fish>& f) { return !f->IsGold(); }));
}

TEST_F(FishSpawningTest, RareFishCounterCoolsDownAppearsWhenDueAndIgnoresShortLines) {
    // Species 101: unlock depth 55, three casts of cool-down, certain at a counter of 8.
    SkillData::Instance().SetDeeplevel(8);
    PlayerData::SetRareFishUnspawnCount(101, 8);
    Cast();
    EXPECT_EQ(CountOf(101), 1);
    // Appearing sets the counter back to 0, which starts the cool-down.
    EXPECT_EQ(PlayerData::GetRareFishUnspawnCount(101), 0);
    // 102 needs 95 m of line: its counter is not touched.
    EXPECT_EQ(PlayerData::GetRareFishUnspawnCount(102), 0);
    EndRound();

    for (int expected = 1; expected <= 3; ++expected) {
        Cast();
        EXPECT_EQ(CountOf(101), 0) << expected;
        EXPECT_EQ(PlayerData::GetRareFishUnspawnCount(101), expected);
        EndRound();
    }

    SkillData::Instance().SetDeeplevel(7); // 50 m: below the unlock depth
    Cast();
    EXPECT_EQ(CountOf(101), 0);
    // The counter stays at 3 instead of rising to 4, because this line is too short for the
    // species.
    EXPECT_EQ(PlayerData::GetRareFishUnspawnCount(101), 3);
    EndRound();
}

TEST_F(FishSpawningTest, SecondCastToTheSameDepthTakesEveryFishFromThePool) {
    SkillData::Instance().SetDeeplevel(8);
    Cast();
    std::map<int, int> first;
    for (const engine::Ref<Fish>& f : factory().fishes) ++first[f->Id()];
    const int made = FishPool::CreatedCount();
    // The first cast also keeps fish in reserve for the largest share a row can draw.
    EXPECT_GE(made, static_cast<int>(factory().fishes.size()));
    EndRound();
    for (const auto& [id, n] : first) EXPECT_GE(FishPool::IdleCount(id), n) << id;
    EXPECT_TRUE(factory().fishes.empty());

    // The shares may be drawn differently in each cast, so none of the three may need a fish
    // beyond those already made.
    for (int cast = 0; cast < 3; ++cast) {
        Cast();
        EXPECT_EQ(FishPool::CreatedCount(), made) << cast;
        EndRound();
    }
}

TEST_F(FishSpawningTest, ResetReturnsCaughtAndFreeFishToThePoolInTheirFirstState) {
    SkillData::Instance().SetDeeplevel(1);
    Cast();
    control().Bottom();
    SetHook(0, -300); // away from the cast's own fish
    // Made after the hook was moved, so that it lies at the hook's new height.
    Fish* fish = MakeFish(1, HookY(), false);
    Touch(fish);
    ASSERT_TRUE(fish->isCatched);
    EndRound();
    // The pointer is still usable here because the fish went back to the pool and was not
    // destroyed.
    EXPECT_FALSE(fish->isCatched);
    EXPECT_FALSE(fish->gameObject()->activeSelf());
    EXPECT_EQ(fish->MeshRenderer->sortingOrder, fish->defaultSortingOrder);
    EXPECT_EQ(fish->FishAni->transform()->localScale(), fish->defaultLocalScale);
    EXPECT_EQ(haul().TotalCount(), 0);
}

} // namespace
