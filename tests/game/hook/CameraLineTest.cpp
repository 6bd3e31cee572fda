#include "HookRound.h"

#include "game/data/SkillData.h"
#include "game/hook/HookCamera.h"
#include "game/hook/HookLine.h"
#include "game/hook/Player.h"

#include "engine/anim/Animator.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace game;
using hooktest::HookRound;

namespace {

TEST(HookCameraTest, FollowsTheHookDownAndComesBackExactlyAtSum) {
    HookRound r;
    HookCamera* camera = HookCamera::Instance();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 cameraRest = camera->transform()->position();
    const engine::Vector3 hookRest = r.hook().position();

    ASSERT_TRUE(r.CastUntil(GameState::Bottom));
    EXPECT_TRUE(camera->canFollow);
    EXPECT_FLOAT_EQ(camera->offsetPosY, (cameraRest.y - hookRest.y) + camera->beginOffsetY);
    // The hook rests at the bottom: after a frame the camera sits at its offset, x and z kept.
    r.harness.Step();
    const engine::Vector3 following = camera->transform()->position();
    EXPECT_FLOAT_EQ(following.y, r.hook().position().y + camera->offsetPosY);
    EXPECT_EQ(following.x, cameraRest.x);
    EXPECT_EQ(following.z, cameraRest.z);

    // A boss-fight framing left half done does not keep the camera from its home.
    camera->BossFight();
    r.harness.Step(5);
    ASSERT_TRUE(r.StepUntilState(GameState::Sum));
    EXPECT_FALSE(camera->canFollow);
    EXPECT_EQ(camera->transform()->position(), cameraRest);
    r.harness.Step(40);
    EXPECT_EQ(camera->transform()->position(), cameraRest);
}

class FramingTest : public ::testing::TestWithParam<float> {};

TEST_P(FramingTest, FramingInShiftsByTheDifferenceAndFramingOutUndoesIt) {
    HookRound r;
    HookCamera* camera = HookCamera::Instance();
    camera->diffOffsetPosY = GetParam();
    camera->offsetPosY = -9;

    camera->BossFight();
    r.harness.Step(80);
    EXPECT_NEAR(camera->offsetPosY, -9 + GetParam(), 1e-4f);
    camera->BossHide();
    r.harness.Step(10);
    EXPECT_NEAR(camera->offsetPosY, -9, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Differences, FramingTest, ::testing::Values(3.0f, -3.0f, 0.5f, 2.35f, 0.0f));

TEST(FramingStepsTest, AShiftOfThreeGlidesAwayFirstAndTheReturnTakesThreeFrames) {
    HookRound r;
    HookCamera* camera = HookCamera::Instance();
    camera->diffOffsetPosY = 3;
    camera->offsetPosY = 0;

    // Thirty single-precision steps of 0.1 stay short of 3, so a 31st follows: -3.1, then
    // the correction of 6.1 lands at +3.
    camera->BossFight();
    EXPECT_NEAR(camera->offsetPosY, -0.1f, 1e-5f);
    r.harness.Step(30);
    EXPECT_NEAR(camera->offsetPosY, -3.1f, 1e-4f);
    r.harness.Step();
    EXPECT_NEAR(camera->offsetPosY, 3.0f, 1e-4f);

    camera->BossHide();
    EXPECT_NEAR(camera->offsetPosY, 2.0f, 1e-4f);
    r.harness.Step();
    EXPECT_NEAR(camera->offsetPosY, 1.0f, 1e-4f);
    r.harness.Step();
    EXPECT_NEAR(camera->offsetPosY, 0.0f, 1e-4f);
    r.harness.Step(5);
    EXPECT_NEAR(camera->offsetPosY, 0.0f, 1e-4f);
}

TEST(HookCameraShakeTest, ShakesTheViewOnlyWithAnAnimator) {
    HookRound r;
    HookCamera* camera = HookCamera::Instance();
    engine::Transform* view = camera->transform()->GetChild(0);
    camera->Shake();
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        r.harness.Step();
        moved = moved || view->localPosition().sqrMagnitude() > 0;
    }
    EXPECT_TRUE(moved);
    r.harness.Step(30);
    EXPECT_EQ(view->localPosition(), engine::Vector3{});

    camera->aniBossShake.reset();
    camera->Shake();
    r.harness.Step(10);
    EXPECT_EQ(view->localPosition(), engine::Vector3{});
}

TEST(HookLineTest, RunsFromTheStartToTheHookAndIsNeverLongerThanTwentyMetres) {
    HookRound r;
    engine::Store::SetInt("SkillData_Deep", 8);
    r.Restart();
    engine::LineRenderer* line = r.hook().gameObject()->GetComponent<engine::LineRenderer>();
    const engine::Vector3 start = r.hook().position();
    EXPECT_FALSE(line->enabled());

    ASSERT_TRUE(r.CastUntil(GameState::GoFishing));
    EXPECT_TRUE(line->enabled());
    bool sawLong = false;
    while (r.state() == GameState::GoFishing) {
        // The hook sinks at the end of the frame, after the line has been set (and drawn):
        // the line ends where the hook was drawn.
        const engine::Vector3 hook = r.hook().position();
        r.harness.Step();
        const engine::Vector3 p0 = line->GetPosition(0);
        ASSERT_EQ(line->GetPosition(1), hook);
        const float length = (hook - p0).magnitude();
        EXPECT_LE(length, HookLine::kMaxLength + 1e-3f);
        if ((hook - start).magnitude() <= HookLine::kMaxLength) {
            EXPECT_EQ(p0, start);
        } else {
            sawLong = true;
            EXPECT_NEAR(length, HookLine::kMaxLength, 1e-3f);
            // The upper end lies on the way from the start to the hook.
            EXPECT_NEAR((p0 - start).magnitude() + length, (hook - start).magnitude(), 1e-3f);
        }
    }
    EXPECT_TRUE(sawLong);
    ASSERT_TRUE(r.StepUntilState(GameState::Sum));
    EXPECT_FALSE(line->enabled());
    EXPECT_FALSE(r.hook().gameObject()->GetComponent<HookLine>()->showLine);
}

TEST(HookRenderTest, TheRodLineEndsAtItsObjectAndKeepsItsFirstPoint) {
    HookRound r;
    engine::GameObject* rod = r.harness.scene().Find("RodLine");
    ASSERT_NE(rod, nullptr);
    engine::LineRenderer* line = rod->GetComponent<engine::LineRenderer>();
    const engine::Vector3 rest = line->GetPosition(0);
    EXPECT_EQ(rest, r.hook().position());
    // Its end rides on the rod's tip as the angler moves (a frame behind, after the animation).
    Player* player = Player::Instance();
    player->PlayUpgradeEffect();
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 tip = player->HookPos();
        r.harness.Step();
        EXPECT_EQ(rod->transform().position(), player->HookPos());
        EXPECT_EQ(line->GetPosition(1), tip);
        EXPECT_EQ(line->GetPosition(0), rest);
    }
}

} // namespace
