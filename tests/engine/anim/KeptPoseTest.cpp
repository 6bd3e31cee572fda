/*
 * Checks that a skeleton whose pose is kept from frame to frame looks exactly as if it had just
 * been posed anew. The tests drive a SkeletonAnimation through Scene frames with an
 * AnimationSystem, then FreshPose poses a new skeleton from the same animation state and
 * PoseDifference compares the two bit for bit. The first test makes one change per case to a held
 * skeleton and steps once more; the others follow an animation past its end. Time is shared
 * between tests, so it is reset before and after use.
 */
#include "TestSkeleton.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Bit patterns tell 0 from -0, which == does not, and let a NaN match an identical NaN. memcpy
// reads them without breaking the aliasing rules.
uint32_t Bits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Every value a posing writes, bit for bit; "" when the two skeletons hold the same.
std::string PoseDifference(const Skeleton& got, const Skeleton& want) {
    std::ostringstream out;
    for (std::size_t i = 0; i < want.bones().size(); ++i) {
        const Bone& g = got.bones()[i];
        const Bone& w = want.bones()[i];
        // Local values and world values are both compared, so a posing that sets the first but
        // leaves the second stale still shows up.
        const float gv[] = {g.x, g.y, g.rotation, g.scaleX, g.scaleY, g.a, g.b, g.c, g.d, g.worldX, g.worldY};
        const float wv[] = {w.x, w.y, w.rotation, w.scaleX, w.scaleY, w.a, w.b, w.c, w.d, w.worldX, w.worldY};
        for (std::size_t k = 0; k < std::size(gv); ++k) {
            if (Bits(gv[k]) != Bits(wv[k]))
                out << "bone " << w.name() << " value " << k << ": " << gv[k] << " vs " << wv[k] << "; ";
        }
    }
    for (std::size_t i = 0; i < want.slots().size(); ++i) {
        const Slot& g = got.slots()[i];
        const Slot& w = want.slots()[i];
        // Attachments are compared by address, so both skeletons have to be built from the same
        // SkeletonData.
        if (g.attachmentName != w.attachmentName || g.attachment != w.attachment)
            out << "slot " << i << " picture; ";
        if (Bits(g.color.r) != Bits(w.color.r) || Bits(g.color.g) != Bits(w.color.g) ||
            Bits(g.color.b) != Bits(w.color.b) || Bits(g.color.a) != Bits(w.color.a)) {
            out << "slot " << i << " colour; ";
        }
    }
    return out.str();
}

// The pose worked out afresh, the plain way: a new skeleton in the same skin posed by the state.
Skeleton FreshPose(const SkeletonData& data, SkeletonAnimation& ani) {
    // The skin is set first so that Apply finds its pictures there. Apply runs without an Update,
    // so the state's time stays put and the result belongs to the frame just run.
    Skeleton fresh(data);
    fresh.SetSkin(ani.skeleton().skinName());
    ani.animationState().Apply(fresh);
    return fresh;
}

// One case: setUp runs before the first frame, change runs once the pose is held, and the next
// frame has to show the effect. Both are handed the case's own clip, which only the last case
// plays.
struct Change {
    const char* name;
    std::function<void(SkeletonAnimation&, SkeletonClip& ownClip)> setUp;
    std::function<void(SkeletonAnimation&, SkeletonClip& ownClip)> change;
};

void Swinging(SkeletonAnimation& ani, SkeletonClip&) { ani.SetAnimation(0, "swing", true); }

// A skeleton posed and then held (its time stopped) keeps its pose without being posed again;
// each kind of change below must still give, on the next animation step, exactly the pose a
// fresh posing gives.
TEST(KeptPoseTest, EveryChangeThatDecidesThePoseIsNoticed) {
    const std::unique_ptr<SkeletonData> data = anim_fixtures::MakeTestSkeleton();
    const std::vector<Change> changes = {
        {"time runs on", Swinging, [](SkeletonAnimation& a, SkeletonClip&) { a.timeScale = 1; }},
        {"another animation on the track", Swinging,
         [](SkeletonAnimation& a, SkeletonClip&) { a.SetAnimation(0, "move", true); }},
        {"the entry's animation swapped in place", Swinging,
         [&](SkeletonAnimation& a, SkeletonClip&) {
             // The entry and its time stay as they are and only the clip pointer differs, so
             // comparing entries and times alone would miss this change.
             a.animationState().GetCurrent(0)->animation = data->FindAnimation("glowOn");
         }},
        {"the track cleared", Swinging, [](SkeletonAnimation& a, SkeletonClip&) { a.ClearTrack(0); }},
        {"a higher track started", Swinging,
         [](SkeletonAnimation& a, SkeletonClip&) { a.SetAnimation(1, "glowOn", false); }},
        {"a waiting entry made due",
         [](SkeletonAnimation& a, SkeletonClip& own) {
             // Only 0.25 s passes before the hold, so the 5 s delay on track 1 is far from over
             // when the change cuts it to 0.
             Swinging(a, own);
             a.AddAnimation(1, "glowOn", false, 5);
         },
         [](SkeletonAnimation& a, SkeletonClip&) { a.animationState().GetCurrent(1)->delay = 0; }},
        {"the entry delayed from outside", Swinging,
         [](SkeletonAnimation& a, SkeletonClip&) { a.animationState().GetCurrent(0)->delay = 1; }},
        {"the entry's time set", Swinging,
         [](SkeletonAnimation& a, SkeletonClip&) { a.animationState().GetCurrent(0)->trackTime = 0.75f; }},
        {"the entry no longer looping",
         [](SkeletonAnimation& a, SkeletonClip& own) {
             Swinging(a, own);
             // After the first step it is at exactly the end of a pass: 0 in a loop, the end once.
             a.animationState().GetCurrent(0)->trackTime = 0.75f;
         },
         [](SkeletonAnimation& a, SkeletonClip&) { a.animationState().GetCurrent(0)->loop = false; }},
        {"a bone moved from outside", Swinging,
         [](SkeletonAnimation& a, SkeletonClip&) { a.FindBone("arm")->x = 7; }},
        {"a bone's world place written from outside", Swinging,
         [](SkeletonAnimation& a, SkeletonClip&) { a.FindBone("tip")->worldX = 9; }},
        {"a slot tinted from outside", Swinging,
         [](SkeletonAnimation& a, SkeletonClip&) {
             a.skeleton().FindSlot("body")->color = {1, 0, 0, 1};
         }},
        {"a slot's picture shown from outside", Swinging,
         [](SkeletonAnimation& a, SkeletonClip&) { a.skeleton().SetAttachment(1, 0); }},
        {"an animation made in code changed between frames",
         [](SkeletonAnimation& a, SkeletonClip& own) { a.animationState().SetAnimation(0, &own, true); },
         [](SkeletonAnimation&, SkeletonClip& own) { own.timelines[0].keys[0].value[0] = 40; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        Scene scene;
        AnimationSystem animation;
        scene.AddSystem(FramePhase::Animation, &animation);
        auto* ani = scene.CreateObject("angler")->AddComponent<SkeletonAnimation>(data.get());
        SkeletonClip own;
        own.name = "own";
        own.duration = 1;
        // The key angle goes from 10 to 20 over a second, so 12.5 is held at 0.25 s. The last case
        // raises the first key to 40, and the same moment must then give 40 - 20 * 0.25 = 35.
        own.timelines.push_back({ClipTimeline::Kind::Rotate, 1, {{0, {10, 0, 0, 0}}, {1, {20, 0, 0, 0}}}});
        c.setUp(*ani, own);

        scene.Frame(0.25f);
        // Stops this component's time alone, after one frame has posed it at 0.25 s. Two more
        // frames follow, so the pose is held over more than one step.
        ani->timeScale = 0;
        scene.Frame(0.25f);
        scene.Frame(0.25f);
        const std::string held = PoseDifference(ani->skeleton(), FreshPose(*data, *ani));
        if (!held.empty()) {
            ADD_FAILURE() << "held: " << held;
            continue;
        }

        c.change(*ani, own);
        // What the skeleton would show if this step left its posing out.
        const Skeleton unposed = ani->skeleton();
        scene.Frame(0.25f);
        const Skeleton want = FreshPose(*data, *ani);
        // Guards the case itself: if the skeleton matched the wanted pose even before the step,
        // leaving the posing out would pass too and the check below would prove nothing.
        if (PoseDifference(unposed, want).empty()) {
            ADD_FAILURE() << "the change must call for posing again";
            continue;
        }
        EXPECT_EQ(PoseDifference(ani->skeleton(), want), "");
        scene.Clear();
    }
    Time::Reset();
}

TEST(KeptPoseTest, AHeldPoseStaysThePlainPoseFrameAfterFrame) {
    const std::unique_ptr<SkeletonData> data = anim_fixtures::MakeTestSkeleton();
    Time::Reset();
    Scene scene;
    AnimationSystem animation;
    scene.AddSystem(FramePhase::Animation, &animation);
    auto* ani = scene.CreateObject("angler")->AddComponent<SkeletonAnimation>(data.get());
    // Played once and held at its end on track 0; track 1 plays, then stops; then the skin
    // changes under the held pose.
    ani->SetAnimation(0, "move", false);
    ani->SetAnimation(1, "glowOn", false);
    // Twelve frames of 0.3 s make 3.6 s, enough for the move to end and be held. Each round
    // compares before it changes anything, so the clearing at frame 6 is first seen at frame 7 and
    // the new skin at frame 9.
    for (int frame = 0; frame < 12; ++frame) {
        scene.Frame(0.3f);
        SCOPED_TRACE(frame);
        ASSERT_EQ(PoseDifference(ani->skeleton(), FreshPose(*data, *ani)), "");
        if (frame == 6) ani->ClearTrack(1);
        if (frame == 8) ani->SetSkin("boat2");
    }
    EXPECT_FLOAT_EQ(ani->FindBone("bone")->worldX, 4) << "the end of the move";
    scene.Clear();
    Time::Reset();
}

TEST(KeptPoseTest, ASkeletonWithoutSlotsHoldsItsPoseToo) {
    // As the stand-ins for missing art are: bones and timings, no pictures.
    std::string error;
    const std::unique_ptr<SkeletonData> data = SkeletonData::Parse(
        R"({"bones": [{"name": "bone"}, {"name": "tip", "parent": "bone", "x": 2}], "slots": [],
            "skins": {"default": {}},
            "animations": {"still": {"duration": 1, "bones": {}, "slots": {}, "events": []}}})",
        "bare", error, false);
    ASSERT_TRUE(data) << error;
    Time::Reset();
    Scene scene;
    AnimationSystem animation;
    scene.AddSystem(FramePhase::Animation, &animation);
    auto* ani = scene.CreateObject("bare")->AddComponent<SkeletonAnimation>(data.get());
    ani->SetAnimation(0, "still", false);
    // 3 s in all for a clip of 1 s, so the later frames only hold its end.
    for (int frame = 0; frame < 6; ++frame) scene.Frame(0.5f);
    EXPECT_EQ(PoseDifference(ani->skeleton(), FreshPose(*data, *ani)), "");
    ani->FindBone("tip")->x = 5;
    scene.Frame(0.5f);
    EXPECT_EQ(ani->FindBone("tip")->worldX, 2) << "posed again after the change";
    scene.Clear();
    Time::Reset();
}

} // namespace
