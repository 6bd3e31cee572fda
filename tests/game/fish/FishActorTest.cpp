/*
 * Checks how single fish behave in a booted scene where the test places the hook by hand: when
 * they swim, turn, flee, rock on the hook, return from the pool and beat their tails. A test
 * usually takes a fish from the factory, sets its transform or its record, steps the harness some
 * frames and then reads positions, angles and active flags. The changed records live in the
 * fixture's deque, whose growth at the end leaves earlier references valid while fish are still
 * using them. Tests that change the state of the round per case boot the scene again inside their
 * loop.
 */
#include "FishFixture.h"

#include "game/fish/FishPool.h"
#include "game/fish/TailWag.h"

#include "engine/core/Time.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace game;

namespace {

class FishActorTest : public fishtest::FishFixture {
protected:
    void SetUp() override {
        FishFixture::SetUp();
        // Must follow the base SetUp, which creates the hook object that SetHook moves. The tests
        // take fish heights relative to HookY(), so they do not depend on this depth.
        SetHook(0, -1500);
    }
};

TEST_F(FishActorTest, FishSwimOnlyWithinTwentyThreeMetresOfTheHook) {
    struct Case {
        float distance;
        bool swims;
    };
    // The range is symmetric and its edge is excluded: with the hook at -1500, a fish at -1523
    // rests while one at -1522.9 swims.
    for (Case c :
         {Case{23.0f, false}, Case{22.9f, true}, Case{-23.0f, false}, Case{-22.9f, true}, Case{300, false}}) {
        SCOPED_TRACE(c.distance);
        Fish* fish = MakeFish(1, HookY() - c.distance, false);
        // The first frame lets the fish settle into swimming or resting; x is read after it, so a
        // later difference can only come from the next three frames.
        harness.Step(1);
        const float x = fish->transform()->position().x;
        harness.Step(3);
        EXPECT_EQ(fish->FishAni->gameObject()->activeSelf(), c.swims);
        EXPECT_EQ(fish->transform()->position().x != x, c.swims);
        // Out of range only the visible part goes off; the fish object itself stays active in all
        // five cases.
        EXPECT_TRUE(fish->gameObject()->activeSelf());
    }
}

TEST_F(FishActorTest, FishCrossingTheLeftBorderTurnsWithItsBodyOnTheLimit) {
    Fish* fish = MakeFish(1, HookY(), false);
    fish->moveTowardsLeft = true;
    fish->transform()->SetLocalEulerAngles({0, 0, 0});
    const float limit = GameData::MinScreenBorderX() + fish->extentX;
    fish->transform()->SetPosition({limit + 0.001f, HookY(), 0});
    harness.Step(1);
    EXPECT_FALSE(fish->moveTowardsLeft);
    // It is the body, not the fish's own origin, that must end on the limit. The tolerance is a
    // tenth of the 0.001 starting gap, so a body still at its starting place would fail.
    EXPECT_NEAR(fish->meshTr->position().x, limit, 1e-4f);
    EXPECT_NEAR(fish->transform()->localEulerAngles().y, 180, 1e-3f);
    // Now it swims right.
    const float x = fish->transform()->position().x;
    harness.Step(2);
    EXPECT_GT(fish->transform()->position().x, x);
}

TEST_F(FishActorTest, FishTurnWhenTheirBodyCrossesTheBorderWhereverTheBodyHangs) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        // Where the fish itself stands: this side of the left limit or half a metre past it.
        float pastLimit;
        // Runs once the fish has been placed, and moves the body or its parents so that the body's
        // world position no longer matches the fish's.
        std::function<void(Fish&)> hang;
        bool turns;
    };
    const Case cases[] = {
        {"the body at the fish's origin", -0.001f, [](Fish&) {}, true},
        {"the body at the fish's origin, the fish past the limit", 0.5f, [](Fish&) {}, true},
        {"the body a metre to the right", 0.5f, [](Fish& f) { f.meshTr->SetLocalPosition({1, 0, 0}); }, false},
        {"the part it hangs from a metre to the right", 0.5f,
         [](Fish& f) { f.FishAni->transform()->SetLocalPosition({1, 0, 0}); }, false},
        // A world position that is not a number is never past a limit.
        {"the part it hangs from stretched without end", 0.5f,
         [inf](Fish& f) { f.FishAni->transform()->SetLocalScale({inf, 1, 1}); }, false},
        {"the part it hangs from turned by no number", 0.5f,
         [nan](Fish& f) { f.FishAni->transform()->SetLocalRotation({nan, 0, 0, 1}); }, false},
        {"the body hung from an object at the world's origin", 0.5f,
         [this](Fish& f) {
             engine::GameObject* holder = harness.scene().CreateObject("Holder");
             // Passing false keeps the local values, so the body's world position now comes from
             // the holder at the origin and no longer follows the fish past the limit.
             f.meshTr->SetParent(&holder->transform(), false);
         },
         false},
        {"the fish stretched without end", 0.5f, [inf](Fish& f) { f.transform()->SetLocalScale({1, inf, 1}); },
         false},
        {"the fish turned by no number", 0.5f,
         [nan](Fish& f) { f.transform()->SetLocalRotation({0, 0, nan, 1}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fish* fish = MakeFish(1, HookY(), false);
        fish->moveTowardsLeft = true;
        // With no rotation, a local offset of +1 points right in the world. At unit scale, a fish
        // 0.5 past the limit then has its body 0.5 inside it, so it must not turn.
        fish->transform()->SetLocalEulerAngles({0, 0, 0});
        const float limit = GameData::MinScreenBorderX() + fish->extentX;
        fish->transform()->SetPosition({limit - c.pastLimit, HookY(), 0});
        c.hang(*fish);
        harness.Step(1);
        EXPECT_EQ(fish->moveTowardsLeft, !c.turns);
        // Destroyed rather than released, because the pool hands a released object out again for
        // the same species and this one carries the case's altered transform.
        engine::GameObject::Destroy(fish->gameObject());
        harness.Step(1);
    }
}

TEST_F(FishActorTest, SwimAngleSetsTheDriftAndFrenzyFishStartOffScreenOnTheirSide) {
    FishInfo& flat = infos.emplace_back(GameData::FishInfoDic().At(1).WorkingCopy());
    flat.angle = 0;
    Fish* a = factory().CreateFish(flat, HookY());
    // The rates are read without stepping a frame, so they must be set by the time CreateFish
    // returns.
    EXPECT_FLOAT_EQ(a->moveRateY, 0);
    FishInfo& steep = infos.emplace_back(GameData::FishInfoDic().At(1).WorkingCopy());
    steep.angle = 90;
    Fish* b = factory().CreateFish(steep, HookY());
    EXPECT_NEAR(b->moveRateX, 0, 1e-6f);
    // Only the size is checked, so a steep fish may drift up or down.
    EXPECT_NEAR(std::fabs(b->moveRateY), 1, 1e-6f);

    FishInfo& crazy = infos.emplace_back(GameData::FishInfoDic().At(1).WorkingCopy());
    crazy.IsCrazy = true;
    for (int i = 0; i < 20; ++i) {
        Fish* f = factory().CreateFish(crazy, HookY());
        // Init has already taken the first swim step.
        const float x = f->transform()->position().x;
        // Allows for the distance already swum, plus a little for rounding: a speed of 6 at 60
        // frames a second would give 0.1 + 0.001.
        const float step = f->swimSpeed * engine::Time::deltaTime + 1e-3f;
        if (f->moveTowardsLeft) {
            // A fish swimming left starts on the right with its whole body off screen, yet still
            // inside the border at which fish turn. The other branch mirrors this.
            EXPECT_GE(x, GameData::MaxScreenX() + f->extentX - step);
            EXPECT_LE(x, GameData::MaxScreenBorderX() - f->extentX);
        } else {
            EXPECT_LE(x, GameData::MinScreenX() - f->extentX + step);
            EXPECT_GE(x, GameData::MinScreenBorderX() + f->extentX);
        }
    }
}

TEST_F(FishActorTest, BossMakesNearbyFishFleeSidewaysUntilTheyAreOutOfRange) {
    struct Case {
        float distance;
        float x;
        bool flees;       // moves away faster than it swims
        bool switchedOff; // off at once
    };
    // Distances count upwards from the hook here. At 20 the fish flees, at 29 it is beyond the
    // swimming range and goes off at once, and at exactly 30 it is left alone.
    for (Case c : {Case{20, 1, true, false}, Case{20, 0, true, false}, Case{29, 1, false, true},
                   Case{30, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.distance << " m, x " << c.x);
        SetUp();
        FishInfo& still = infos.emplace_back(GameData::FishInfoDic().At(1).WorkingCopy());
        // Without a speed of its own the fish moves sideways only by fleeing, which is why the
        // untouched case can compare x exactly.
        still.speed = 0;
        Fish* fish = factory().CreateFish(still, HookY() + c.distance);
        fish->transform()->SetPosition({c.x, HookY() + c.distance, 0});
        control().BossShow();
        // Checked before any frame runs, so BossShow itself has to switch the fish off.
        EXPECT_EQ(fish->gameObject()->activeSelf(), !c.switchedOff);
        harness.Step(10);
        if (c.flees) {
            const float expectedDir = c.x > 0 ? 1.0f : -1.0f;
            // Ten frames at 7.5 a second make 1.25, less 0.2 of slack: 1.05. The factor turns
            // leftward flight positive, and a fish at x 0 is expected to go left.
            EXPECT_GT(fish->transform()->position().x * expectedDir, 7.5f * 10 / 60 - 0.2f);
            // Out of range once the hook is 23 m away: switched off.
            SetHook(0, HookY() - 5);
            // The fish was 20 above the hook, so lowering the hook by 5 puts about 25 between
            // them.
            harness.Step(1);
            EXPECT_FALSE(fish->gameObject()->activeSelf());
        } else if (!c.switchedOff) {
            EXPECT_EQ(fish->transform()->position().x, c.x);
        }
        TearDown();
    }
}

TEST_F(FishActorTest, CaughtFishTurnPastTheirAngleThenSwingWithinTheirRockAngle) {
    struct Case {
        float rockAngle;
        bool swings; // a band narrower than the overshoot of the turn leaves the fish shivering
    };
    for (Case c : {Case{45, true}, Case{0, false}}) {
        SCOPED_TRACE(c.rockAngle);
        SetUp();
        control().Fishing();
        FishInfo& info = infos.emplace_back(GameData::FishInfoDic().At(1).WorkingCopy());
        info.catchedRotateAngle = 80;
        info.catchedRockAngle = c.rockAngle;
        Fish* fish = factory().CreateFish(info, HookY());
        fish->transform()->SetLocalEulerAngles({0, 0, 0});
        Touch(fish);
        ASSERT_TRUE(fish->isCatched);
        // Gives the first turn time to finish, so that the samples below see only the rocking.
        harness.StepSeconds(1.0f);
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 120; ++i) {
            harness.Step(1);
            float a = fish->transform()->localEulerAngles().z;
            // Euler angles can read just under 360 for a small negative turn; 350 becomes -10,
            // which keeps the lowest and highest values meaningful.
            if (a > 180) a -= 360;
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
        const float step = 100.0f / 60.0f;
        if (c.swings) {
            // For a rock angle of 45 the band is 35 to 125, widened by one frame's turn of about
            // 1.67 at each end. The spread must exceed 90 - 3.33, so both ends are really reached.
            EXPECT_GE(lo, 80 - c.rockAngle - step - 0.01f);
            EXPECT_LE(hi, 80 + c.rockAngle + step + 0.01f);
            EXPECT_GT(hi - lo, 2 * c.rockAngle - 2 * step);
        } else {
            EXPECT_GE(lo, 80 - step);
            // Adds up to about 116.7. With a band of zero width the fish may stay anywhere from
            // there down to about 78.3, but must not move more than one frame's turn in total.
            EXPECT_LE(hi, 80 + 30 + 300.0f / 60.0f + step);
            EXPECT_LE(hi - lo, step + 0.01f);
        }
        TearDown();
    }
}

TEST_F(FishActorTest, PoolKeepsOneStackPerSpeciesAndMeasuresAnObjectOnce) {
    Fish* fish = MakeFish(2, HookY(), false);
    // Taken after the first fish exists, so the later checks count only objects made from here on.
    const int made = FishPool::CreatedCount();
    const float extent = fish->extentX;
    FishPool::Release(fish);
    EXPECT_EQ(FishPool::IdleCount(2), 1);
    EXPECT_EQ(FishPool::IdleCount(1), 0);
    // Asks for the gold variant on purpose: gold and plain fish of a species share one stack, so
    // the same object must come back with its gold effect on.
    Fish* again = MakeFish(2, HookY(), true);
    EXPECT_EQ(again, fish);
    EXPECT_EQ(FishPool::CreatedCount(), made);
    EXPECT_TRUE(again->IsGold());
    EXPECT_TRUE(again->goldEffect->activeSelf());
    EXPECT_EQ(again->extentX, extent);
    // Another species makes a new object.
    EXPECT_NE(MakeFish(1, HookY(), false), fish);
    EXPECT_EQ(FishPool::CreatedCount(), made + 1);
}

TEST_F(FishActorTest, TailFinBeatsBehindItsBodyFasterOnTheHookAndTurnsGoldWithIt) {
    Fish* fish = MakeFish(1, HookY(), false);
    TailWag* wag = fish->GetComponentInChildren<TailWag>();
    ASSERT_NE(wag, nullptr) << "the art draws this species' tail apart";
    engine::SpriteRenderer* body = fish->MeshRenderer.get();
    engine::SpriteRenderer* fin = wag->tail.get();
    // Drawn just behind its own body: the same layer and order, and made first.
    harness.Step(1);
    EXPECT_EQ(fin->sortingLayer, body->sortingLayer);
    EXPECT_EQ(fin->sortingOrder, body->sortingOrder);
    EXPECT_LT(fin->creationIndex(), body->creationIndex());

    // Swings both ways within its amplitude; counts the swings in two seconds.
    auto swings = [&] {
        int crossings = 0;
        float last = 0;
        for (int i = 0; i < 120; ++i) {
            harness.Step(1);
            float angle = wag->transform()->localEulerAngles().z;
            if (angle > 180) angle -= 360;
            EXPECT_LE(std::fabs(angle), wag->amplitude + 0.01f);
            // The first sample has no predecessor to compare with. Each change of sign counts
            // once, so a full beat gives two crossings and the minimum of 4 means about two beats
            // in 120 frames.
            if (i > 0 && (angle > 0) != (last > 0)) ++crossings;
            last = angle;
        }
        return crossings;
    };
    const int swimming = swings();
    EXPECT_GE(swimming, 4);
    control().Fishing();
    Touch(fish);
    ASSERT_TRUE(fish->isCatched);
    // The same fish is measured again on the hook; 4 crossings while swimming would call for at
    // least 9 here.
    EXPECT_GT(swings(), swimming * 2);
    EXPECT_EQ(fin->sortingOrder, body->sortingOrder) << "the fin follows the body's order in the haul";

    Fish* gold = MakeFish(1, HookY() - 2, true);
    harness.Step(1);
    TailWag* goldWag = gold->GetComponentInChildren<TailWag>();
    ASSERT_NE(goldWag, nullptr);
    EXPECT_EQ(goldWag->tail->sprite, goldWag->goldTail);
    // Without this, the check above would also pass for a species whose two tail sprites are the
    // same.
    EXPECT_NE(goldWag->goldTail, goldWag->normalTail);
}

} // namespace
