/*
 * Tests a Skeleton posed by an AnimationState, and the SkeletonData both are built from. The
 * fixture gives each test its own three objects; Step advances the state and writes its pose into
 * the skeleton, whose bones and slots are then compared with values worked out by hand. One test
 * compares with a second skeleton instead, to check what is kept between posings. The
 * SkeletonDataTest cases pose nothing: they feed descriptions to Parse and Read and look at the
 * result or the error text.
 */
#include "TestSkeleton.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <string>

using namespace engine;

namespace {

void ExpectAt(const Bone* bone, float x, float y) {
    // On a missing bone this leaves only the helper; the calling test runs on.
    ASSERT_NE(bone, nullptr);
    EXPECT_NEAR(bone->worldX, x, 1e-4f) << bone->name();
    EXPECT_NEAR(bone->worldY, y, 1e-4f) << bone->name();
}

class SkeletonTest : public ::testing::Test {
protected:
    // Must stay ahead of the other two: skeleton and state are built from *data, and members are
    // initialised in the order they are declared.
    std::unique_ptr<SkeletonData> data = anim_fixtures::MakeTestSkeleton();
    Skeleton skeleton{*data};
    AnimationState state{*data};

    void Step(float dt) {
        // Apply uses the time Update has just set; the other way round the skeleton would lag one
        // step behind.
        state.Update(dt);
        state.Apply(skeleton);
    }
};

TEST_F(SkeletonTest, SetupPoseChainsParentTransforms) {
    ExpectAt(skeleton.FindBone("arm"), 1, 0);
    ExpectAt(skeleton.FindBone("tip"), 3, 0);
    EXPECT_EQ(skeleton.FindBone("nope"), nullptr);
    ASSERT_NE(skeleton.FindSlot("body")->attachment, nullptr);
    EXPECT_EQ(skeleton.FindSlot("body")->attachment->spriteName, "body");
    EXPECT_EQ(skeleton.FindSlot("glow")->attachment, nullptr);
    EXPECT_FLOAT_EQ(skeleton.FindSlot("glow")->color.g, 128 / 255.0f);
}

TEST_F(SkeletonTest, RotationIsExactAtKeysAndLinearBetween) {
    state.SetAnimation(0, "swing", false);
    struct Case {
        float dt;
        float angle;
    };
    // Time 0, 0.5, 1, then held at the end of a once animation.
    for (Case c : {Case{0, 0}, Case{0.5f, 45}, Case{0.5f, 90}, Case{0.7f, 90}}) {
        Step(c.dt);
        const float r = c.angle * 3.14159265f / 180;
        EXPECT_NEAR(skeleton.FindBone("arm")->rotation, c.angle, 1e-3f);
        // The tip lies 2 m from the arm's joint at (1, 0) in the direction of the angle: about
        // (2.41, 1.41) at 45 degrees and (1, 2) at 90.
        ExpectAt(skeleton.FindBone("tip"), 1 + 2 * std::cos(r), 2 * std::sin(r));
    }
}

TEST_F(SkeletonTest, TranslateAndScaleAddToAndMultiplyTheSetupPose) {
    state.SetAnimation(0, "move", false);
    Step(1);
    ExpectAt(skeleton.FindBone("bone"), 2, -1);
    EXPECT_NEAR(skeleton.FindBone("arm")->scaleX, 2, 1e-5f);
    // The tip sits 2 m along the arm, which is stretched twice along x.
    ExpectAt(skeleton.FindBone("tip"), 2 + 1 + 4, -1);
}

TEST_F(SkeletonTest, LoopingWrapsAndOnceHolds) {
    state.SetAnimation(0, "swing", true);
    // swing turns 90 degrees in 1 s. 1.25 s is 0.25 s into the second pass and 2 s more are two
    // whole passes, so both checks expect 90 * 0.25 = 22.5.
    Step(1.25f);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 22.5f, 1e-3f);
    Step(2);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 22.5f, 1e-3f);

    state.SetAnimation(0, "swing", false);
    Step(3.25f);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 90, 1e-3f);
}

TEST_F(SkeletonTest, AttachmentKeysAreSteppedAndKeepTheSetupBeforeTheFirstKey) {
    state.SetAnimation(0, "blink", true);
    struct Case {
        float dt;
        bool shown;
    };
    // The steps add up to 0.1, 0.3, 0.7, 0.8, 1.1 and 1.2 s. The picture goes between the first
    // two and comes back between 0.7 and 0.8; a picture cannot be blended, so it changes at a key
    // and holds until the next.
    for (Case c : {Case{0.1f, true}, Case{0.2f, false}, Case{0.4f, false}, Case{0.1f, true}, Case{0.3f, true},
                   Case{0.1f, true}}) {
        Step(c.dt);
        EXPECT_EQ(skeleton.FindSlot("body")->attachment != nullptr, c.shown)
            << "at " << state.GetCurrent(0)->trackTime;
    }
}

TEST_F(SkeletonTest, HigherTracksOverrideWhatTheyKeyAndClearingRestoresTheSetup) {
    state.SetAnimation(0, "swing", true);
    state.SetAnimation(1, "glowOn", false);
    Step(0.25f);
    // swing alone would stand at 22.5 after 0.25 s, so 45 can only come from track 1.
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 45, 1e-3f) << "track 1 wins over track 0";
    const Slot* glow = skeleton.FindSlot("glow");
    ASSERT_NE(glow->attachment, nullptr);
    EXPECT_NEAR(glow->color.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(glow->color.g, 1) << "a colour key replaces the setup tint";

    state.ClearTrack(1);
    Step(0.25f);
    // Again 45, but now from swing at 0.5 s; it is the glow's lost picture and restored tint that
    // show track 1 has let go.
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 45, 1e-3f) << "track 0 at 0.5 s";
    EXPECT_EQ(glow->attachment, nullptr);
    EXPECT_FLOAT_EQ(glow->color.g, 128 / 255.0f);

    state.ClearTracks();
    Step(0.1f);
    EXPECT_EQ(skeleton.FindBone("arm")->rotation, 0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, SkinsSwapAttachmentsAndFallBackToDefault) {
    state.SetAnimation(1, "glowOn", true);
    Step(0.1f);
    ASSERT_TRUE(skeleton.SetSkin("boat2"));
    EXPECT_EQ(skeleton.skinName(), "boat2");
    // Read without a Step in between: SetSkin itself exchanges the pictures on show.
    const Attachment* body = skeleton.FindSlot("body")->attachment;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->spriteName, "body2");
    EXPECT_FLOAT_EQ(body->width, 3);
    ASSERT_NE(skeleton.FindSlot("glow")->attachment, nullptr);
    EXPECT_EQ(skeleton.FindSlot("glow")->attachment->spriteName, "glow") << "boat2 has no glow: default's";
    Step(0.1f);
    EXPECT_EQ(skeleton.FindSlot("body")->attachment->spriteName, "body2") << "the skin stays through poses";

    EXPECT_FALSE(skeleton.SetSkin("boat9"));
    EXPECT_EQ(skeleton.skinName(), "boat2");
    ASSERT_TRUE(skeleton.SetSkin("default"));
    EXPECT_EQ(skeleton.FindSlot("body")->attachment->spriteName, "body");
}

// Each bone's cosine and sine and each slot's setup picture are kept between posings; every
// change that decides them must give what a skeleton working them out afresh gives.
TEST_F(SkeletonTest, KeptTurnsAndSetupPicturesFollowEveryChangeThatDecidesThem) {
    // Points into the bones vector, so it is looked up again after the push_back below, which may
    // move the storage.
    Bone* arm = skeleton.FindBone("arm");
    // The same bones worked out by a skeleton whose kept values are those of the setup pose.
    auto expectAsAFreshSkeleton = [&] {
        Skeleton fresh(*data);
        fresh.bones() = skeleton.bones();
        fresh.UpdateWorldTransform();
        ASSERT_EQ(fresh.bones().size(), skeleton.bones().size());
        for (std::size_t i = 0; i < fresh.bones().size(); ++i) {
            const Bone& want = fresh.bones()[i];
            const Bone& got = skeleton.bones()[i];
            const float w[] = {want.a, want.b, want.c, want.d, want.worldX, want.worldY};
            const float g[] = {got.a, got.b, got.c, got.d, got.worldX, got.worldY};
            for (std::size_t k = 0; k < 6; ++k) {
                // 0 and -0 compare equal, so the sign is checked apart from the value. Values must
                // match exactly, not nearly.
                EXPECT_EQ(std::signbit(g[k]), std::signbit(w[k])) << want.name() << " value " << k;
                EXPECT_EQ(g[k], w[k]) << want.name() << " value " << k;
            }
        }
    };
    // The cases run in this order on one skeleton and build on each other: 0.25 s gives 22.5
    // degrees, 0.5 s more gives 67.5, and the third goes back to 22.5. Reordering them changes
    // what they test.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"turned by an animation", [&] { Step(0.25f); }},
        {"turned further", [&] { Step(0.5f); }},
        {"turned back to an earlier angle",
         [&] {
             state.GetCurrent(0)->trackTime = 0.25f;
             state.Apply(skeleton);
         }},
        {"set to minus zero from outside",
         [&] {
             // UpdateWorldTransform is called alone because Apply would write the animation's
             // angle over this one. b carries the sine negated, so a sine of -0 makes it +0.
             arm->rotation = -0.0f;
             skeleton.UpdateWorldTransform();
             EXPECT_FALSE(std::signbit(arm->b)) << "a turn of -0 gives a sine of -0";
         }},
        {"set to zero again",
         [&] {
             // Coming straight after -0, this catches a kept turn that is compared by ==, which
             // takes both zeros for the same angle and would leave b at +0.
             arm->rotation = 0.0f;
             skeleton.UpdateWorldTransform();
             EXPECT_TRUE(std::signbit(arm->b));
         }},
        {"a bone added from outside",
         [&] {
             // A copy of the tip, parent included, becomes a fourth bone the data does not list;
             // values kept for only as many bones as the data has would fall short.
             Bone extra = skeleton.bones()[2];
             extra.rotation = 30;
             skeleton.bones().push_back(extra);
             arm = skeleton.FindBone("arm");
             skeleton.UpdateWorldTransform();
         }},
    };
    state.SetAnimation(0, "swing", true);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        c.change();
        expectAsAFreshSkeleton();
    }

    // The setup picture follows the skin, and a slot given another slot's description.
    ASSERT_TRUE(skeleton.SetSkin("boat2"));
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("body")->attachment->spriteName, "body2");
    // Slot 0 now reads the glow's description, so a setup picture remembered for its former
    // description would be out of date.
    skeleton.slots()[0].data = &data->slots()[1];
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.slots()[0].attachmentName, -1) << "the glow's setup shows nothing";
    EXPECT_EQ(skeleton.slots()[0].attachment, nullptr);
    skeleton.slots()[1].data = &data->slots()[0];
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.slots()[1].attachmentName, 0);
    // The picture's name comes from the borrowed description, but it is looked up under the slot's
    // own index: slot 1, name 0.
    EXPECT_EQ(skeleton.slots()[1].attachment, data->GetAttachment(skeleton.skin(), 1, 0));
}

TEST(SkeletonDataTest, BrokenDescriptionsAreRefusedNamingTheFault) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"bones": []})", "at least one bone"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "bone \"b\""},
        {R"({"bones": [{"name": "a"}, {"name": "b"}]})", "only the first bone"},
        {R"({"bones": [{"name": "a", "x": "left"}]})", "\"x\" is not a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "slot \"s\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", "colour"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"q": {}}}})", "no slot \"q\""},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"leg": {}}}}})", "animation \"run\""},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"duration": -1}}})", "negative duration"},
        {"{\"bones\": [", "test"},
    };
    for (const Case& c : cases) {
        // New for each case, so text left by an earlier one cannot satisfy the search.
        std::string error;
        EXPECT_EQ(SkeletonData::Parse(c.json, "test", error, false), nullptr) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(SkeletonDataTest, KeysOutOfOrderAreSortedAndLookupsWork) {
    std::string error;
    auto data = SkeletonData::Parse(R"({"bones": [{"name": "a"}],
        "animations": {"spin": {"duration": 2, "bones": {"a": {"rotate": [
            {"time": 2, "angle": 20}, {"time": 0, "angle": 0}]}}}}})",
                                    "test", error, false);
    ASSERT_TRUE(data) << error;
    const SkeletonClip* spin = data->FindAnimation("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_FLOAT_EQ(spin->timelines[0].Evaluate(1)[0], 10);
    // The description lists no skins, yet a default one exists at index 0.
    EXPECT_EQ(data->FindSkin("default"), 0);
    EXPECT_EQ(data->FindAnimation("walk"), nullptr);
}

// Parse starts from text and Read from JSON already parsed; both have to end in the same data and
// report faults under the name they are given.
TEST(SkeletonDataTest, ADescriptionMadeAsDataReadsAsItsTextDoes) {
    const nlohmann::json description = nlohmann::json::parse(anim_fixtures::kTestSkeleton);
    std::string error;
    auto fromText = SkeletonData::Parse(anim_fixtures::kTestSkeleton, "test", error, false);
    auto fromData = SkeletonData::Read(description, "test", error, false);
    ASSERT_TRUE(fromText && fromData) << error;
    ASSERT_EQ(fromData->bones().size(), 3u);
    EXPECT_EQ(fromData->bones()[2].name, "tip");
    // A description names the parent; the data keeps its index, here 1 for the arm.
    EXPECT_EQ(fromData->bones()[2].parent, 1);
    EXPECT_FLOAT_EQ(fromData->bones()[1].length, 2);
    EXPECT_EQ(fromData->slots().size(), fromText->slots().size());
    EXPECT_EQ(fromData->attachments().size(), fromText->attachments().size());
    EXPECT_EQ(fromData->animations().size(), fromText->animations().size());

    nlohmann::json broken = description;
    broken["bones"][1]["x"] = "left";
    EXPECT_EQ(SkeletonData::Read(broken, "made in code", error, false), nullptr);
    EXPECT_NE(error.find("made in code bone \"arm\": \"x\" is not a number"), std::string::npos) << error;
}

} // namespace
