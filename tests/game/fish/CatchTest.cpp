/*
 * Checks what the hook takes and what a catch sets off: the haul's counts, the value label, the
 * gold fish frenzy, boss fights, prices and the cash bottle. Most tests enter a state through
 * MainControl, place the hook and fish by hand, touch them together and read the haul, the factory
 * or the stored player data; one test plays a whole cast with the scene's own hook. The haul keeps
 * two numbers apart: the fish it holds, and NormalCount, which is what fills the hook. The state
 * decides whether a touch counts at all, so it has to be entered before the fish is touched.
 */
#include "FishFixture.h"

#include "game/boss/Boss.h"
#include "game/data/BoxData.h"
#include "game/data/GuideData.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/BoxManager.h"
#include "game/fish/BGFactory.h"
#include "game/fish/BottleItem.h"
#include "game/fish/FishPool.h"
#include "game/fish/HookCollider.h"

#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <limits>

using namespace game;

namespace {

// Fish fixture with the hook moved out of reach of the scene's own fish, so the haul contains only
// what a test touches on purpose.
class CatchTest : public fishtest::FishFixture {
protected:
    void SetUp() override {
        FishFixture::SetUp();
        // Far below any fish of the shipped tables' first seas.
        SetHook(0, -1500);
    }
    // Read from the skill each time, because tests raise the fish level after setup.
    int Capacity() { return static_cast<int>(SkillData::Instance().GetFish()); }
    // Brings the control into a state by the calls the game offers for it. The frenzy is entered
    // from Fishing, hence its two calls. A state without a case here fails the test.
    void EnterState(GameState state) {
        switch (state) {
        case GameState::GoFishing:
            control().GoFishing();
            break;
        case GameState::Bottom:
            control().Bottom();
            break;
        case GameState::Fishing:
            control().Fishing();
            break;
        case GameState::Creazy:
            control().Fishing();
            control().EnterCreazy();
            break;
        case GameState::Rise:
            control().Rise();
            break;
        default:
            FAIL();
        }
    }
};

// During the frenzy a full hook still takes the fish and NormalCount does not move, so frenzy
// catches use up no room. Outside it, a full hook refuses, and on the way down or in Rise nothing
// is taken even with room left.
TEST_F(CatchTest, HookTakesFishOnlyWhileCatchingAndWithinCapacityOutsideTheFrenzy) {
    struct Case {
        GameState state;
        bool full;
        bool taken;
        int normalAfter; // relative to the count before
    };
    const Case cases[] = {
        {GameState::GoFishing, false, false, 0}, {GameState::Bottom, false, true, 1},
        {GameState::Fishing, false, true, 1},    {GameState::Fishing, true, false, 0},
        {GameState::Bottom, true, false, 0},     {GameState::Creazy, true, true, 0},
        {GameState::Rise, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << (c.full ? " full" : ""));
        SetUp();
        EnterState(c.state);
        SetHook(0, -1500);
        // The count is set directly without catching real fish, so the haul itself is empty and
        // one fish taken makes a total of exactly 1.
        haul().NormalCount = c.full ? Capacity() : 0;
        const int before = haul().NormalCount;
        Fish* fish = MakeFish(1, HookY(), false);
        Touch(fish);
        EXPECT_EQ(fish->isCatched, c.taken);
        EXPECT_EQ(haul().TotalCount(), c.taken ? 1 : 0);
        // Compared as a difference, since the count starts at 0 in some cases and at full capacity
        // in others.
        EXPECT_EQ(haul().NormalCount - before, c.normalAfter);
        TearDown();
    }
}

TEST_F(CatchTest, CatchShowsTheValueVibratesAndHoldsTheFishOnTheHook) {
    control().Fishing();
    Fish* fish = MakeFish(2, HookY(), false, 1234567);
    // One touch must do all of this at once: mark the fish, start its animation, vibrate once and
    // show one value label, with the gold effect staying off.
    Touch(fish);
    ASSERT_TRUE(fish->isCatched);
    EXPECT_EQ(fish->FishAni->lastTrigger, "magnify");
    EXPECT_EQ(fish->SkeletonAnimation->state, "normal");
    EXPECT_FALSE(fish->goldEffect->activeSelf());
    EXPECT_EQ(harness.host().CountCalls("startVibrator"), 1);
    EXPECT_EQ(BGFactory::Instance()->ShowingCoins(), 1);

    // The haul keeps it at the hook after every frame's updates.
    SetHook(1.5f, -1490);
    harness.Step(1);
    EXPECT_EQ(fish->transform()->position(), hook->transform().position());
    // The value label goes after a second.
    harness.StepSeconds(1.05f);
    EXPECT_EQ(BGFactory::Instance()->ShowingCoins(), 0);

    // A second overlap with a fish already on the hook is ignored.
    HookCollider::Instance()->OnTriggerEnter2D(
        fish->gameObject()->GetComponentInChildren<engine::Collider2D>(true));
    EXPECT_EQ(haul().TotalCount(), 1);
    EXPECT_EQ(haul().NormalCount, 1);
}

TEST_F(CatchTest, ThreeFishInARowAreDrawnInCatchOrder) {
    control().Fishing();
    // The level gives the hook room for three fish; the check on each catch below fails if it does
    // not.
    SkillData::Instance().SetFishlevel(3);
    for (int i = 0; i < 3; ++i) {
        Fish* fish = MakeFish(1, HookY(), false);
        Touch(fish);
        ASSERT_TRUE(fish->isCatched);
        // The drawing order is the place in the haul, 0, 1, 2, so a later fish lies over an
        // earlier one.
        EXPECT_EQ(fish->MeshRenderer->sortingOrder, i);
    }
}

// In all three cases the fish is caught and looks golden. Only the count and the stored species
// depend on the frenzy and the gold hook.
TEST_F(CatchTest, GoldFishCountTowardsTheFrenzyOnlyOutsideItAndOutsideAGoldHookCast) {
    struct Case {
        const char* name;
        bool frenzy;
        bool allGold;
        bool counted;
    };
    for (const Case& c : {Case{"plain", false, false, true}, Case{"frenzy", true, false, false},
                          Case{"gold hook", false, true, false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        PlayerData::CatchedGoldFishCount(0);
        // A species other than the 4 caught below, so an untouched value can be told from a
        // written one.
        PlayerData::LastGoldFishId(9);
        EnterState(c.frenzy ? GameState::Creazy : GameState::Fishing);
        control().AllGold = c.allGold;
        Fish* fish = MakeFish(4, HookY(), true);
        Touch(fish);
        ASSERT_TRUE(fish->isCatched);
        EXPECT_EQ(PlayerData::CatchedGoldFishCount(), c.counted ? 1 : 0);
        EXPECT_EQ(PlayerData::LastGoldFishId(), c.counted ? 4 : 9);
        EXPECT_EQ(fish->SkeletonAnimation->state, "normalGold");
        // Cleared before the fixture goes down, so the next case does not start as a gold hook
        // cast.
        control().AllGold = false;
        TearDown();
    }
}

TEST_F(CatchTest, ThirdGoldFishStartsTheFrenzyWhichEndsOnceTheHookHasPassedItsFish) {
    const CrazyInfo& crazy = GameData::CrazyInfo();
    // The test starts from a count of 2 and relies on the next fish being the one that starts the
    // frenzy, so it stops here if the table asks for another number.
    ASSERT_EQ(crazy.catchedGoldFish, 3);
    control().Fishing();
    SetHook(0, -100);
    PlayerData::CatchedGoldFishCount(2);
    // One free fish is put 20 above the hook, inside the band, and one 10 below it, outside the
    // band.
    Fish* inBand = MakeFish(1, -80, false);
    Fish* belowBand = MakeFish(1, -110, false);

    Fish* gold = MakeFish(3, HookY(), true);
    Touch(gold);
    ASSERT_TRUE(gold->isCatched);
    EXPECT_EQ(PlayerData::CatchedGoldFishCount(), 3);
    EXPECT_EQ(control().gameState(), GameState::Creazy);

    // The band fills after the configured delay, not before.
    EXPECT_TRUE(factory().creazyFishes.empty());
    harness.StepSeconds(GameData::GameConfig().crazyDelaySeconds + 0.05f);
    ASSERT_EQ(static_cast<int>(factory().creazyFishes.size()), crazy.count);
    // The band is given as y offsets from the hook at -100: minDepth leads to its upper edge and
    // maxDepth to its lower one.
    const float top = static_cast<float>(crazy.minDepth - 100);
    const float bottom = static_cast<float>(crazy.maxDepth - 100);
    for (const engine::Ref<Fish>& f : factory().creazyFishes) {
        EXPECT_TRUE(f->IsGold());
        EXPECT_TRUE(f->IsCrazy());
        // The frenzy fish are of the species that started it, here 3, which also shows in their
        // object names.
        EXPECT_EQ(f->Id(), 3);
        EXPECT_EQ(f->gameObject()->name(), "Crazy3");
        // Fish may lie up to 2 beyond the edges of the band.
        EXPECT_GT(f->transform()->position().y, bottom - 2);
        EXPECT_LT(f->transform()->position().y, top + 2);
    }
    // Free fish in the band made room; the others stay.
    const auto& listed = factory().fishes;
    // The listed references are compared with one made from the raw pointer, so the count tells
    // whether this very fish is still listed: 0 for the removed one and 1 for the other.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), engine::Ref<Fish>(inBand)), 0);
    EXPECT_FALSE(inBand->gameObject()->activeSelf());
    EXPECT_EQ(std::count(listed.begin(), listed.end(), engine::Ref<Fish>(belowBand)), 1);
    EXPECT_TRUE(factory().IsWatchingCreazy());

    // While a frenzy fish is above the hook the frenzy holds; once none is, it ends.
    harness.Step(3);
    EXPECT_EQ(control().gameState(), GameState::Creazy);
    // Frenzy fish lie below top + 2, so at top + 10 the hook has passed them all and the next
    // frame must end the frenzy.
    SetHook(0, top + 10);
    harness.Step(1);
    EXPECT_EQ(control().gameState(), GameState::Fishing);
    EXPECT_FALSE(factory().IsWatchingCreazy());
    EXPECT_TRUE(factory().creazyFishes.empty());
}

TEST_F(CatchTest, FrenzyCutShortAtTheSurfaceClampsTheBandAndNeverReturnsToFishing) {
    const int zeroLine = GameData::GameConfig().zeroLine;
    control().Fishing();
    // So close to the surface that the band above the hook has to be cut off at the zero line.
    SetHook(0, -25);
    PlayerData::CatchedGoldFishCount(2);
    Fish* gold = MakeFish(3, HookY(), true);
    Touch(gold);
    ASSERT_EQ(control().gameState(), GameState::Creazy);
    harness.StepSeconds(GameData::GameConfig().crazyDelaySeconds + 0.05f);
    ASSERT_FALSE(factory().creazyFishes.empty());
    for (const engine::Ref<Fish>& f : factory().creazyFishes) {
        EXPECT_LE(f->transform()->position().y, static_cast<float>(-zeroLine) + 1) << "above the surface";
    }

    // The climb reaches the zero line during the frenzy: ExitCreazy, then Rise.
    SetHook(0, static_cast<float>(-zeroLine) - 5);
    // The frenzy is left before Rise is entered, as in a real climb. Leaving it releases the
    // frenzy fish below the hook, while those above stay and keep the watch going.
    control().ExitCreazy();
    control().Rise();
    for (const engine::Ref<Fish>& f : factory().creazyFishes) {
        EXPECT_GE(f->transform()->position().y, HookY()) << "frenzy fish below the hook go back to the pool";
    }
    // The watch waits while frenzy fish are above the hook and then stops quietly.
    harness.Step(5);
    EXPECT_EQ(control().gameState(), GameState::Rise);
    // With the hook at 0 no frenzy fish is above it any more. The watch ends, but the state has to
    // stay Rise, because going back to Fishing would undo the end of the climb.
    SetHook(0, 0);
    harness.Step(2);
    EXPECT_FALSE(factory().IsWatchingCreazy());
    EXPECT_EQ(control().gameState(), GameState::Rise);
}

TEST_F(CatchTest, BossFightLosesTheFishButKeepsTheCountAndTheBottle) {
    control().Fishing();
    Fish* a = MakeFish(1, HookY(), false);
    Touch(a);
    Fish* b = MakeFish(2, HookY(), false);
    Touch(b);
    ASSERT_EQ(haul().NormalCount, 2);
    control().BossFight();
    EXPECT_EQ(haul().TotalCount(), 0);
    // The fish are gone but their places stay used: the hook measures its room by NormalCount, so
    // a boss fight does not let the player fill it a second time.
    EXPECT_EQ(haul().NormalCount, 2);
    EXPECT_EQ(a->FishAni->lastTrigger, "shrink");
}

TEST_F(CatchTest, PricesOfTheHaulSortBySpeciesAndSplitTheBossIntoTenths) {
    control().Fishing();
    SkillData::Instance().SetFishlevel(5);
    // The fourth argument is the price of a normal fish and the fifth that of a gold one, with -1
    // standing in the unused place.
    Touch(MakeFish(5, HookY(), false, 10));
    Touch(MakeFish(2, HookY(), true, -1, 50));
    Touch(MakeFish(5, HookY(), true, -1, 40));
    engine::GameObject* bossObject = harness.scene().CreateObject("TestBoss");
    Boss* boss = bossObject->AddComponent<Boss>();
    boss->bossInfo.id = 201;
    // Not divisible by ten on purpose, to show what happens to the remainder.
    boss->bossInfo.price = 1005;
    haul().CatchBoss(boss);
    ASSERT_EQ(haul().TotalCount(), 3);

    const std::vector<FishPrice> prices = haul().AllFishPrices();
    // Three fish give one price each and the boss gives ten: 3 + 10 = 13. The boss is not part of
    // TotalCount, which stays at 3.
    ASSERT_EQ(prices.size(), 13u);
    EXPECT_EQ(prices[0].id, 2);
    EXPECT_EQ(prices[0].price, 50);
    EXPECT_EQ(prices[1].id, 5);
    EXPECT_EQ(prices[2].id, 5);
    // The order of two fish of one species is left open, so only their sum, 10 + 40, is checked.
    EXPECT_EQ(prices[1].price + prices[2].price, 50);
    for (size_t i = 3; i < prices.size(); ++i) {
        EXPECT_EQ(prices[i].id, 201);
        // A tenth is a whole number, 1005 / 10 = 100, so the ten rows add up to 1000. The missing
        // 5 are still in SumEarnings, which takes the boss's full price.
        EXPECT_EQ(prices[i].price, 100);
    }
    EXPECT_EQ(haul().SumEarnings(), 10 + 50 + 40 + 1005);
    EXPECT_TRUE(haul().IsCatchedGoldFish());
}

TEST_F(CatchTest, NewSpeciesOfTheHaulAreListedOnceInOrder) {
    control().Fishing();
    SkillData::Instance().SetFishlevel(5);
    PlayerData::UnlockFish(3);
    // Species 3 is already unlocked and 7 comes twice, so 7 is listed a single time.
    for (int species : {7, 3, 7}) Touch(MakeFish(species, HookY(), false));
    EXPECT_EQ(haul().UnlockFishes(), std::vector<int>{7});
    EXPECT_FALSE(haul().IsCatchedGoldFish());
}

TEST(FishPriceTest, GoldPricesPassThroughSinglePrecisionAndNormalPricesTruncate) {
    struct Case {
        bool gold;
        int64_t price;
        int map;
        bool coinUp;
        int64_t expected;
    };
    // A float has 24 bits for its digits, so near 123 million it can hold only multiples of 8. The
    // gold price 123456789 therefore becomes 123456792. Normal prices grow with the map or the
    // revenue bonus: 100 becomes 120 on map 3 and 110 with the bonus.
    const Case cases[] = {
        {true, 123456789, 0, false, 123456792},
        {false, 100, 3, false, 120},
        {false, 100, 1, false, 104},
        {false, 100, 0, true, 110},
        {false, 7, 0, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // A new game is booted for every case and ends with it, so a fish must not be kept beyond
        // its case.
        engine::GameHarness harness;
        harness.Boot(BuildGameScene);
        harness.Step(2);
        MapData::SetIndex(c.map);
        GameData::ExtraRevenueUpFive(c.coinUp);
        // The entry is copied by value, so the changes below do not alter the species table.
        FishInfo info = GameData::FishInfoDic().At(1).WorkingCopy();
        // The flag also picks the field written next: the conditional names one of the two prices,
        // and the other keeps its table value.
        info.isGold = c.gold;
        (c.gold ? info.goldPrice : info.normalPrice) = c.price;
        Fish* fish = FishFactory::Instance()->CreateFish(info, -20);
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->Price(), c.expected);
        // Goes back to the pool while the harness that owns the scene still exists.
        FishPool::Release(fish);
    }
}

} // namespace

namespace {

class BottleTest : public fishtest::FishFixture {};

TEST_F(BottleTest, BottleLiesAboveTheLineEndAndIsTakenByNearnessWhileFishing) {
    struct Case {
        bool firstCash;
        float reach; // metres at which the bottle is taken
    };
    for (Case c : {Case{true, 10}, Case{false, 5}}) {
        SCOPED_TRACE(c.firstCash ? "first cash bottle" : "later bottle");
        SetUp();
        // Both flags and the depth have to be set before the cast, since that is when the bottle
        // is placed.
        BoxManager::Instance()->FirstShowCash = c.firstCash;
        BoxData::Instance().SetIsCashShow(true);
        SkillData::Instance().SetDeeplevel(1);
        Cast();
        BottleItem* bottle = factory().bottle.get();
        ASSERT_NE(bottle, nullptr);
        ASSERT_TRUE(bottle->gameObject()->activeSelf());
        const engine::Vector3 at = bottle->transform()->position();
        // The y of the line's end, from which the bottle's height is measured.
        const float lineEnd =
            -static_cast<float>(SkillData::Instance().GetDeep() + GameData::GameConfig().zeroLine);
        if (c.firstCash) {
            // The first cash bottle has a fixed place, 5 above the line's end and a third of the
            // way from the left edge. Later ones lie anywhere between the two configured
            // distances.
            EXPECT_FLOAT_EQ(at.y, lineEnd + 5);
            EXPECT_FLOAT_EQ(at.x,
                            GameData::MinScreenX() + (GameData::MaxScreenX() - GameData::MinScreenX()) / 3);
        } else {
            EXPECT_GE(at.y, lineEnd + GameData::GameConfig().bottleMinDistance - 1e-4f);
            EXPECT_LE(at.y, lineEnd + GameData::GameConfig().bottleMaxDistance + 1e-4f);
        }
        // The reach is stored squared, 100 for 10 m and 25 for 5 m, so nearness can be tested
        // without a square root.
        EXPECT_EQ(bottle->catchedSqrDistance, static_cast<int>(c.reach * c.reach));

        // Within reach while sinking: not taken; just out of reach while fishing: not taken.
        SetHook(at.x + c.reach - 0.5f, at.y);
        harness.Step(2);
        EXPECT_FALSE(haul().IsCatchedBottle());
        control().Fishing();
        SetHook(at.x + c.reach + 0.5f, at.y);
        harness.Step(2);
        EXPECT_FALSE(haul().IsCatchedBottle());
        SetHook(at.x + c.reach - 0.5f, at.y);
        harness.Step(2);
        EXPECT_TRUE(haul().IsCatchedBottle());
        EXPECT_TRUE(bottle->isCatched);
        // At 100 the bottle is drawn in front while it hangs on the hook. The round's end must
        // take this back, because the object is used again.
        EXPECT_EQ(bottle->sprite->sortingOrder, 100);

        // The round's end lets it go; the same object serves the next cash cast.
        EndRound();
        EXPECT_FALSE(bottle->gameObject()->activeSelf());
        EXPECT_NE(bottle->sprite->sortingOrder, 100);
        EXPECT_FALSE(haul().IsCatchedBottle());
        TearDown();
    }
}

} // namespace

namespace {

TEST(SceneRoundTest, TheScenesOwnHookCatchesFishOnTheWayUpAndCarriesThemToTheSurface) {
    // Cleared before booting, so the check below proves that the scene sets its own hook and that
    // none is left from an earlier test.
    game::Hook::HookTransform = nullptr;
    engine::GameHarness harness;
    harness.Boot(BuildGameScene);
    harness.Step(2);
    ASSERT_NE(game::Hook::HookTransform, nullptr);
    GuideData::IsGuidedCatchFish(true);
    SkillData::Instance().SetFishlevel(3);
    MainControl& control = MainControl::Instance();
    control.StartHook();
    // The cast animation hands over to the descent; without its art the test does.
    if (!harness.StepUntil([&] { return control.gameState() != GameState::StartHook; }, 3))
        control.GoFishing();
    // From here the control runs the cast by itself. The wait ends at Rise, by which time the hook
    // must have met fish without any help.
    ASSERT_TRUE(harness.StepUntil([&] { return control.gameState() == GameState::Rise; }, 60));
    CatchedFishes& haul = *CatchedFishes::Instance();
    EXPECT_GT(haul.TotalCount(), 0);
    // Held where the hook was after the frame's updates; the hook itself moves at the end of the frame.
    for (const engine::Ref<Fish>& f : haul.Fishes()) {
        const engine::Vector3 d = f->transform()->position() - game::Hook::HookTransform->position();
        EXPECT_LT(d.magnitude(), 1.0f);
    }
    ASSERT_TRUE(harness.StepUntil([&] { return control.gameState() == GameState::Sum; }, 30));
    // The fish are still in the haul in Sum, where they are needed to work out the earnings.
    EXPECT_GT(haul.TotalCount(), 0);
    EXPECT_GT(haul.SumEarnings(), 0);
}

// A save whose count sits at the top of the int range must not wrap to a negative count at
// the next gold fish (and so never start a frenzy again).
TEST_F(CatchTest, AGoldFishCountAtTheTopOfTheIntRangeStillStartsTheFrenzy) {
    control().Fishing();
    SetHook(0, -100);
    // Written straight to the store, past the setter, as a damaged save would be.
    engine::Store::SetInt("CatchedGoldFishCount", std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerData::CatchedGoldFishCount(), 1000000);
    Fish* gold = MakeFish(3, HookY(), true);
    Touch(gold);
    ASSERT_TRUE(gold->isCatched);
    // Reading caps the count at 1000000, and the catch stores that plus one. The sum is therefore
    // never made from the largest int, where adding one would overflow, and it is still far above
    // the 3 needed for a frenzy.
    EXPECT_EQ(engine::Store::GetInt("CatchedGoldFishCount"), 1000001);
    EXPECT_EQ(control().gameState(), GameState::Creazy);

    engine::Store::SetInt("CatchedGoldFishCount", std::numeric_limits<int>::min());
    // The lower end is held as well: a negative stored count reads as 0.
    EXPECT_EQ(PlayerData::CatchedGoldFishCount(), 0);
}

} // namespace
