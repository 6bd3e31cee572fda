/*
 * Tests the skeleton component inside a scene: where bones end up in the world, how the animation
 * step moves tracks and calls listeners, what gets drawn, and how large the bounds are. Each test
 * gets a fresh object carrying a SkeletonAnimation over the small skeleton from TestSkeleton.h.
 * Calls to scene.Frame reach the component through the AnimationSystem, and the pose is then read
 * from bones, quads or bounds. The expected numbers follow from that fixture's bone offsets,
 * attachment sizes and key times.
 */
#include "TestSkeleton.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Compares x and y only; a difference in z goes unnoticed.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

class SkeletonAnimationTest : public ::testing::Test {
protected:
    // The component is given a plain pointer while the fixture keeps ownership of data. Since data
    // is declared before scene, it is also destroyed after it.
    void SetUp() override {
        Time::Reset();
        Log::SetEcho(false);
        scene.AddSystem(FramePhase::Animation, &animation);
        object = scene.CreateObject("angler");
        skeleton = object->AddComponent<SkeletonAnimation>(data.get());
    }
    void TearDown() override {
        scene.Clear();
        Log::SetEcho(true);
        Time::Reset();
    }

    std::unique_ptr<SkeletonData> data = anim_fixtures::MakeTestSkeleton(true);
    Scene scene;
    AnimationSystem animation;
    GameObject* object = nullptr;
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonAnimationTest, BonePositionsFollowAMovedScaledAndMirroredObject) {
    ASSERT_TRUE(skeleton->valid());
    object->transform().SetPosition({10, 5, 0});
    object->transform().SetLocalScale({2, 2, 1});
    // The tip lies 3 m from the root in the skeleton's space, so at scale 2 it is at 10 + 3 * 2 =
    // 16.
    ExpectNear(skeleton->BonePosition("tip"), {16, 5, 0});
    Bone* tip = skeleton->FindBone("tip");
    ASSERT_NE(tip, nullptr);
    ExpectNear(tip->GetWorldPosition(object->transform()), {16, 5, 0});
    EXPECT_FLOAT_EQ(tip->worldX, 3) << "bone world values stay in the skeleton's space";

    // Half a turn about y mirrors the skeleton: the tip's 6 m now run to the left, 10 - 6 = 4.
    object->transform().SetLocalEulerAngles({0, 180, 0});
    ExpectNear(skeleton->BonePosition("tip"), {4, 5, 0});

    // Under a parent, and posed by an animation.
    GameObject* boat = scene.CreateObject("boat");
    boat->transform().SetPosition({0, -3, 0});
    object->transform().SetParent(&boat->transform(), false);
    object->transform().SetLocalEulerAngles({0, 0, 0});
    object->transform().SetLocalPosition({1, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    skeleton->SetAnimation(0, "swing", false);
    // After 1 s the arm stands at 90 degrees, which puts the tip at (1, 2) in the skeleton. The
    // object's local x of 1 and the boat's y of -3 make that (2, -1).
    scene.Frame(1);
    ExpectNear(skeleton->BonePosition("tip"), {2, -1, 0});
    // An unknown bone gives the object's own world position.
    ExpectNear(skeleton->BonePosition("nope"), {1, -3, 0});
}

TEST_F(SkeletonAnimationTest, TheAnimationStepAdvancesOnScaledTimeAndNotifies) {
    std::vector<std::string> done;
    skeleton->animationState().AddCompleteListener([&](const TrackEntry& e) { done.push_back(e.name()); });
    skeleton->SetAnimation(0, "swing", false);
    Time::timeScale = 0;
    scene.Frame(2);
    EXPECT_TRUE(done.empty()) << "frozen at time scale 0";
    Time::timeScale = 1;
    skeleton->timeScale = 2;
    // 0.25 s at the component's time scale of 2 is half of the 1 s swing, hence 45 degrees; the
    // next frame reaches its end and completes it.
    scene.Frame(0.25f);
    EXPECT_NEAR(skeleton->FindBone("arm")->rotation, 45, 1e-3f);
    scene.Frame(0.25f);
    EXPECT_EQ(done, (std::vector<std::string>{"swing"}));

    // Inactive skeletons do not advance.
    skeleton->SetAnimation(0, "swing", true);
    object->SetActive(false);
    scene.Frame(0.25f);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(skeleton->animationState().GetCurrent(0)->trackTime, 0);
}

TEST_F(SkeletonAnimationTest, InitializeStartsAFreshStateInTheInitialSkin) {
    int heard = 0;
    skeleton->animationState().AddCompleteListener([&](const TrackEntry&) { ++heard; });
    skeleton->SetAnimation(0, "swing", true);
    skeleton->initialSkinName = "boat2";
    skeleton->startingAnimation = "move";
    skeleton->Initialize(true);
    EXPECT_EQ(skeleton->skeleton().skinName(), "boat2");
    EXPECT_EQ(skeleton->animationState().GetCurrent(0)->name(), "move");
    // Two seconds cover the whole of "move" and would also complete the replaced "swing", so a
    // surviving listener would have been called.
    scene.Frame(1);
    scene.Frame(1);
    EXPECT_EQ(heard, 0) << "listeners of the old state are gone";

    EXPECT_FALSE(skeleton->SetSkin("boat7"));
    EXPECT_TRUE(skeleton->SetSkin("default"));
}

TEST_F(SkeletonAnimationTest, EachShownSlotDrawsOneQuadInSlotOrder) {
    // A camera at the origin showing 12 m above and below: 80 pixels per metre.
    const RenderView view = RenderView::Make({0, 0, -10}, {}, 12, 1080, 1920);
    DrawList list;
    skeleton->Draw(view, list);
    ASSERT_EQ(list.size(), 1u) << "the glow slot is empty in the setup pose";
    // The body is 1 x 2 m, pivot in the middle (a placeholder: its atlas is missing).
    const auto& body = list[0].corners;
    // Half of 1 m is 40 pixels and half of 2 m is 80, around the screen centre (540, 960). Corners
    // 0 and 2 are opposite each other, so their average further down is a quad's centre.
    EXPECT_NEAR(body[0].x, 540 - 40, 1e-2f);
    EXPECT_NEAR(body[0].y, 960 + 80, 1e-2f);
    EXPECT_NEAR(body[2].x, 540 + 40, 1e-2f);
    EXPECT_NEAR(body[2].y, 960 - 80, 1e-2f);

    skeleton->SetAnimation(1, "glowOn", false);
    // The full 0.5 s of "glowOn", at which its alpha key reaches 1.
    scene.Frame(0.5f);
    // Emptied before each Draw so the count belongs to that call alone.
    list.Clear();
    skeleton->Draw(view, list);
    ASSERT_EQ(list.size(), 2u);
    // The glow hangs on the arm (turned 45°), 0.5 m along it.
    const Vector2 mid = (list[1].corners[0] + list[1].corners[2]) * 0.5f;
    EXPECT_NEAR(mid.x, 540 + 80 * (1 + 0.5f * 0.70710678f), 1e-2f);
    EXPECT_NEAR(mid.y, 960 + 80 * (0.5f * 0.70710678f), 1e-2f);
    EXPECT_NEAR(list[1].color.a, 1, 1e-4f);

    // Transparent slots and slots off screen draw nothing.
    skeleton->skeleton().color.a = 0;
    list.Clear();
    skeleton->Draw(view, list);
    EXPECT_TRUE(list.empty());
    skeleton->skeleton().color.a = 1;
    // The view reaches 540 / 80 = 6.75 m to either side, so x = 100 is far outside it.
    object->transform().SetPosition({100, 0, 0});
    list.Clear();
    skeleton->Draw(view, list);
    EXPECT_TRUE(list.empty());
}

TEST_F(SkeletonAnimationTest, BoundsCoverTheShownAttachments) {
    const Bounds local = skeleton->localBounds();
    // Extents are half sizes, 0.5 by 1 for the 1 x 2 m body. The glow slot has no attachment in
    // the setup pose and adds nothing.
    EXPECT_NEAR(local.extents.x, 0.5f, 1e-4f);
    EXPECT_NEAR(local.extents.y, 1, 1e-4f);
    object->transform().SetLocalScale({3, 1, 1});
    object->transform().SetPosition({2, 0, 0});
    const Bounds world = skeleton->bounds();
    EXPECT_NEAR(world.extents.x, 1.5f, 1e-4f);
    EXPECT_NEAR(world.center.x, 2, 1e-4f);
}

} // namespace
