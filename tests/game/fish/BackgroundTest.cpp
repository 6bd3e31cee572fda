/*
 * Checks the scenery of the sea: depth and value labels, the recycled background rows, the
 * animation that follows the hook's depth, the view test of background fish and the art of each
 * map. Most tests run a cast through the fixture, place the hook by hand, step frames and read the
 * public lists of BGFactory; the view tests build their own cameras and fish. The skill bonus, the
 * map index and the screen size are global, so the tests that change them put them back.
 */
#include "FishFixture.h"

#include "game/data/MapData.h"
#include "game/data/SkillData.h"
#include "game/fish/BGFactory.h"
#include "game/fish/CheckFish.h"
#include "game/fish/FishMeter.h"
#include "game/fish/SeaDresser.h"
#include "game/fish/SeaPicture.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Atlases.h"

#include <string>
#include <vector>

using namespace game;

namespace {

// Adds short ways to read BGFactory to the fish fixture. The singleton is fetched anew on each
// call, since some tests rebuild the scene midway.
class BackgroundTest : public fishtest::FishFixture {
protected:
    BGFactory& bg() { return *BGFactory::Instance(); }
    // The texts come in the order of the label list, so comparing them with an expected list
    // checks the order as well as the number.
    std::vector<std::string> MeterTexts() {
        std::vector<std::string> texts;
        for (const engine::Ref<FishMeter>& m : bg().fishMeters) texts.push_back(m->txtMeter->text);
        return texts;
    }
    // Counts everything under the parent of the layer's first row. A newly made row raises the
    // number and a reused one does not, which is how reuse is told from creation.
    int RowObjects(int layer) {
        return static_cast<int>(bg().layers[layer].firstItem->transform().parent()->childCount());
    }
};

// The last label is the last multiple of ten that is no more than 10 m below the line's end: 50 m
// gives 60, and 55 m gives 65 and so 60 again.
TEST_F(BackgroundTest, DepthLabelsEveryTenMetresDownToTenBelowTheLine) {
    struct Case {
        int level;
        bool deepBonus;
        int lastLabel;
    };
    // Level 7 is 50 m, level 6 is 45 m (+10 with the bonus: 55 m).
    for (Case c : {Case{7, false, 60}, Case{6, true, 60}, Case{1, false, 30}}) {
        SCOPED_TRACE(c.level);
        // Each case runs on a newly set up fixture. Google Test has already called SetUp once
        // before the body and calls TearDown once after it, so the fixture has to bear these extra
        // calls.
        SetUp();
        SkillData::Instance().SetDeeplevel(c.level);
        SkillData::Instance().isDeepUp = c.deepBonus;
        Cast();
        std::vector<std::string> expected;
        for (int d = 0; d <= c.lastLabel; d += 10) expected.push_back(std::to_string(d) + "m");
        EXPECT_EQ(MeterTexts(), expected);
        const int zeroLine = GameData::GameConfig().zeroLine;
        for (size_t i = 0; i < bg().fishMeters.size(); ++i) {
            // The product is made a float before the minus sign, because i is unsigned and
            // negating it directly would wrap to a huge number. Label 3 thus lies at -30 minus the
            // zero line.
            EXPECT_EQ(bg().fishMeters[i]->transform()->position().y, -static_cast<float>(i * 10) - zeroLine);
            EXPECT_TRUE(bg().fishMeters[i]->gameObject()->activeInHierarchy());
        }
        // The bonus lives in a singleton and would deepen the next case's line if it stayed on.
        SkillData::Instance().isDeepUp = false;
        TearDown();
    }
}

// Only the container of the labels is switched, so the labels themselves need no change when the
// boss leaves.
TEST_F(BackgroundTest, BossHidesTheDepthLabelsUntilItLeaves) {
    Cast();
    control().BossShow();
    EXPECT_FALSE(bg().fishMeterContent->activeSelf());
    control().BossHide();
    EXPECT_TRUE(bg().fishMeterContent->activeSelf());
}

TEST_F(BackgroundTest, ValueLabelShowsThePlainNumberForOneSecond) {
    bg().SpawnFishCoin({1, -30, 0}, 1234567);
    ASSERT_EQ(bg().ShowingCoins(), 1);
    const FishCoin* coin =
        bg().fishCoinContent->transform().GetChild(0)->gameObject()->GetComponent<FishCoin>();
    ASSERT_NE(coin, nullptr);
    // The number has no commas or spaces, unlike the amounts of the payout dialogs.
    EXPECT_EQ(coin->txtCoin->text, "1234567");
    EXPECT_EQ(coin->transform()->position(), (engine::Vector3{1, -30, 0}));
    // The two waits bracket the one second: the label is still up after 0.9 s and gone after 1.1
    // s.
    harness.StepSeconds(0.9f);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    harness.StepSeconds(0.2f);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_EQ(bg().ShowingCoins(), 0);
    // The label is reused for the next catch.
    bg().SpawnFishCoin({0, -10, 0}, 5);
    // The child count stays at 1, so the second value went into the hidden label and no new one
    // was made.
    EXPECT_EQ(bg().fishCoinContent->transform().childCount(), 1u);
}

TEST_F(BackgroundTest, RowsGrowOnePerFrameToTheLineEndAndAreReusedNextCast) {
    SkillData::Instance().SetDeeplevel(8);
    // The y of the line's end. Depths count downwards from the zero line, so both are added and
    // the sum negated.
    const float deepest =
        -static_cast<float>(SkillData::Instance().GetDeep() + GameData::GameConfig().zeroLine);
    // The states are entered directly and no frame is stepped before the count, so the single row
    // seen is the one made on entering the descent.
    control().StartHook();
    control().GoFishing();
    const size_t atOnce = bg().layers[0].active.size();
    EXPECT_EQ(atOnce, 1u);
    harness.Step(1);
    EXPECT_EQ(bg().layers[0].active.size(), atOnce + 1);
    harness.StepSeconds(1);
    for (int layer = 0; layer < 3; ++layer) {
        const auto& rows = bg().layers[layer].active;
        ASSERT_FALSE(rows.empty());
        // The last row must reach the line's end while the one before it must not, so the layer is
        // covered without a row too many.
        EXPECT_LE(rows.back()->transform().position().y, deepest) << layer;
        if (rows.size() > 1) {
            EXPECT_GT(rows[rows.size() - 2]->transform().position().y, deepest) << layer;
        }
        EXPECT_FALSE(bg().layers[layer].layout->enabled());
    }
    // Taken after the first cast as the measure for the second, which goes equally deep and
    // therefore must not need any new row.
    const int made[3] = {RowObjects(0), RowObjects(1), RowObjects(2)};
    EndRound();
    for (int layer = 0; layer < 3; ++layer) {
        // When the round ends, the rows move from the active list to the inactive one and are
        // switched off, ready for the next cast.
        EXPECT_TRUE(bg().layers[layer].active.empty());
        for (const auto& row : bg().layers[layer].inactive) EXPECT_FALSE(row->activeSelf());
    }
    EXPECT_TRUE(bg().fishMeters.empty());

    Cast();
    harness.StepSeconds(1);
    for (int layer = 0; layer < 3; ++layer) EXPECT_EQ(RowObjects(layer), made[layer]) << layer;
}

TEST_F(BackgroundTest, SeaAnimationFollowsTheHookOnlyDuringTheCast) {
    // Progress is measured against the greatest depth the skill can reach, not the depth of the
    // current line, so a short line plays only part of the animation.
    const float total = bg().totalDepth;
    EXPECT_EQ(total,
              static_cast<float>(SkillData::Instance().GetMaxDeep() + GameData::GameConfig().zeroLine));
    Cast();
    SetHook(0, -total / 4);
    harness.Step(1);
    EXPECT_NEAR(bg().progress, 0.25f, 1e-5f);
    EXPECT_EQ(bg().duckSeaAni->state, "duckSeaAni");
    // The animation is set to the point that matches the progress: a hook at a quarter of the
    // total depth puts it at 0.25.
    EXPECT_NEAR(bg().duckSeaAni->normalizedTime, 0.25f, 1e-5f);
    control().Rise();
    control().Sum();
    // In state Sum the hook is moved to half depth, yet the progress must stay at 0.25 and not
    // become 0.5.
    SetHook(0, -total / 2);
    harness.Step(1);
    EXPECT_NEAR(bg().progress, 0.25f, 1e-5f);
}

TEST_F(BackgroundTest, BackgroundFishLoopTheirAnimationWhileOnScreen) {
    engine::GameObject* row = harness.scene().CreateObject("Row");
    CheckFish* fish = row->AddComponent<CheckFish>();
    fish->ani = row->AddComponent<TriggerAnimator>();
    fish->Init();
    // Starts near the end, so a value below 0.1 after the calls that follow can only mean that it
    // was started over.
    fish->length = 0.95f;
    // Without a camera nothing counts as on screen: the object is switched off.
    if (!engine::Camera::main()) {
        fish->CheckStep();
        EXPECT_FALSE(row->activeSelf());
        return;
    }
    // Straight ahead of the camera at a distance of 10, which puts the fish in the middle of the
    // view.
    row->transform().SetPosition(engine::Camera::main()->transform()->position() + engine::Vector3{0, 0, 10});
    // Half a second of frames (and one more for the sum of steps to reach 1).
    for (int i = 0; i < 31; ++i) fish->CheckStep();
    EXPECT_LT(fish->length, 0.1f);
    EXPECT_EQ(fish->ani->state, "beijingyuAni");
    // With checking forbidden the step reports false and also switches the animator off, though
    // the fish is still in view.
    fish->allowCheck = false;
    EXPECT_FALSE(fish->CheckStep());
    EXPECT_FALSE(fish->ani->enabled());
}

// The answer is kept between frames: every change that moves the fish out of the view must
// still be seen, one case each after the same first answer.
TEST_F(BackgroundTest, BackgroundFishNoticeEveryChangeThatTakesThemOutOfView) {
    struct Case {
        const char* change;
        // A plain function pointer, so the lambdas cannot capture anything. Whatever a change
        // touches has to come in as a parameter.
        void (*apply)(engine::Camera& cam, engine::Camera& other, engine::GameObject& parent, CheckFish& fish);
    };
    const Case cases[] = {
        {"camera moves down", [](engine::Camera& cam, engine::Camera&, engine::GameObject&, CheckFish&) {
             // The fish at y 20 is now 30 above the camera, past the limit of 12 + 12 = 24.
             cam.transform()->SetPosition({0, -10, -10});
         }},
        {"row's parent moves up", [](engine::Camera&, engine::Camera&, engine::GameObject& parent, CheckFish&) {
             parent.transform().SetPosition({0, 10, 0});
         }},
        {"fish itself moves", [](engine::Camera&, engine::Camera&, engine::GameObject&, CheckFish& fish) {
             fish.transform()->SetLocalPosition({6, 30, 0});
         }},
        {"camera zooms in", [](engine::Camera& cam, engine::Camera&, engine::GameObject&, CheckFish&) {
             // Size 8 shows y within 8, and the margin of half a screen adds 8 more, so 20 lies
             // beyond 16.
             cam.orthographicSize = 8;
         }},
        {"camera turns away", [](engine::Camera& cam, engine::Camera&, engine::GameObject&, CheckFish&) {
             cam.transform()->SetLocalEulerAngles({0, 180, 0});
         }},
        {"screen narrows", [](engine::Camera&, engine::Camera&, engine::GameObject&, CheckFish&) {
             // Half the width is now 12 * 900 / 1920 = 5.625, less than the fish's x of 6. The
             // fish goes out of view because the margin widens the view only up and down.
             engine::Screen::width = 900;
         }},
        {"margin shrinks", [](engine::Camera&, engine::Camera&, engine::GameObject&, CheckFish& fish) {
             // The margin falls to 0.2 of the 24 high screen, so y reaches 12 + 4.8 = 16.8 and the
             // fish at 20 is out.
             fish.scenceOffset = 0.2f;
         }},
        {"another camera", [](engine::Camera&, engine::Camera& other, engine::GameObject&, CheckFish& fish) {
             // The other camera stands at y 100, 80 above the fish.
             fish.targetcCamera = &other;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // All objects are built anew for each case, so a change made by one case cannot reach the
        // next.
        engine::Camera* cam = harness.scene().CreateObject("Cam")->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        engine::Camera* other = harness.scene().CreateObject("Other")->AddComponent<engine::Camera>();
        other->transform()->SetPosition({0, 100, -10});
        engine::GameObject* parent = harness.scene().CreateObject("Layer");
        engine::GameObject* row = harness.scene().CreateObject("Row");
        row->transform().SetParent(&parent->transform(), false);
        row->transform().SetLocalPosition({6, 20, 0});
        CheckFish* fish = row->AddComponent<CheckFish>();
        fish->targetcCamera = cam;
        // 1080x1920 at size 12 shows x within 6.75 and y within 12, widened by half a screen.
        EXPECT_TRUE(fish->IsInView());
        // Asked again with nothing changed, the kept answer must be the same.
        EXPECT_TRUE(fish->IsInView());
        c.apply(*cam, *other, *parent, *fish);
        EXPECT_FALSE(fish->IsInView());
        // Undoes the narrowed screen, which is global and would spoil the first answer of the
        // cases after it.
        engine::Screen::Reset();
        engine::GameObject::Destroy(row);
        engine::GameObject::Destroy(parent);
        engine::GameObject::Destroy(other->gameObject());
        engine::GameObject::Destroy(cam->gameObject());
    }
}

// The rows' pass asks for the main camera once per frame; a camera that takes over (or goes)
// between frames is the one the next frame's rows are seen by.
TEST_F(BackgroundTest, BackgroundRowsFollowTheMainCameraOfEachFrame) {
    Cast();
    harness.Step(2);
    std::vector<CheckFish*> rows;
    harness.scene().FindObjectsOfType(rows, true);
    // Counts the rows that are being checked and switched on themselves. The list also holds rows
    // at rest, which must not count.
    auto shown = [&rows] {
        int n = 0;
        for (const CheckFish* row : rows) n += row->checking && row->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    const int before = shown();
    // With no row shown to begin with, the zero expected under the other camera would prove
    // nothing.
    ASSERT_GT(before, 0);

    engine::Camera* elsewhere = harness.scene().CreateObject("Elsewhere")->AddComponent<engine::Camera>();
    elsewhere->gameObject()->SetTag("MainCamera");
    elsewhere->depth = -1000;
    // So far from the rows that none can be in view, whatever the margin.
    elsewhere->transform()->SetPosition({0, 5000, -10});
    ASSERT_EQ(engine::Camera::main(), elsewhere);
    harness.Step(1);
    EXPECT_EQ(shown(), 0);

    engine::GameObject::Destroy(elsewhere->gameObject());
    harness.Step(2);
    EXPECT_EQ(shown(), before);
}

TEST_F(BackgroundTest, SailingToAnotherSeaRedressesTheWaterAndDeepWaterLiesUnderTheBackdrop) {
    Cast();
    EndRound(); // rows now wait in the reuse stacks as well
    const SeaDresser* dresser = bg().gameObject()->GetComponent<SeaDresser>();
    ASSERT_NE(dresser, nullptr);
    EXPECT_EQ(dresser->shownMap(), 0);

    // The new map is only set here; the dresser has to notice it during the frame stepped next.
    MapData::SetIndex(1);
    harness.Step(1);
    std::vector<SeaPicture*> pictures;
    // Inactive objects are included, because rows waiting for reuse must wear the new sea before
    // they come back.
    bg().gameObject()->GetComponentsInChildren<SeaPicture>(pictures, true);
    ASSERT_GT(pictures.size(), 6u);
    for (SeaPicture* picture : pictures) {
        const engine::SpriteRenderer* renderer = picture->gameObject()->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(renderer->sprite, engine::Atlases::GetSprite("Atlases/Sea1", picture->art)) << picture->art;
    }

    // The deep water starts where the stretched backdrop ends, cast after cast.
    Cast();
    harness.Step(1);
    // Read after the second cast, when the backdrop has been stretched to the line's length again.
    const float backdropBottom = bg().bg->bounds().min().y;
    ASSERT_NE(dresser->deep, nullptr) << "the deep water is drawn from the sea's art";
    // The top edge of the deep water has to meet the bottom edge of the backdrop, with neither a
    // gap nor an overlap beyond 0.001.
    EXPECT_NEAR(dresser->deep->bounds().max().y, backdropBottom, 1e-3f);
    EXPECT_NEAR(backdropBottom, -static_cast<float>(SkillData::Instance().GetDeep() + GameData::GameConfig().zeroLine),
                1e-3f);
    MapData::SetIndex(0);
}

} // namespace
