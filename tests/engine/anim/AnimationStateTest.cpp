/*
 * Exercises AnimationState on a small test skeleton: completion, looping, queuing, time scaling
 * and listeners. Each test gets a fresh fixture whose listener records completions in `done` as
 * "track:name", so "0:swing" means that swing finished on track 0. Step advances the clock and
 * then applies the pose, once per simulated frame. The timings rely on swing lasting one second.
 */
#include "TestSkeleton.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.AddCompleteListener(
            [this](const TrackEntry& e) { done.push_back(std::to_string(e.trackIndex) + ":" + e.name()); });
    }
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) {
            state.Update(dt);
            state.Apply(skeleton);
        }
    }

    // Declaration order matters: skeleton and state are built from *data, so it has to be
    // constructed before them and destroyed after them.
    std::unique_ptr<SkeletonData> data = anim_fixtures::MakeTestSkeleton();
    Skeleton skeleton{*data};
    AnimationState state{*data};
    std::vector<std::string> done;
};

TEST_F(AnimationStateTest, AOnceAnimationNotifiesOnceWhenItReachesItsEnd) {
    TrackEntry* e = state.SetAnimation(0, "swing", false);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name(), "swing");
    // Plays 0.8 s, just short of the end; the 0.2 s that follow reach it.
    Step(0.4f, 2);
    EXPECT_TRUE(done.empty());
    Step(0.2f);
    EXPECT_EQ(done, (std::vector<std::string>{"0:swing"})) << "exactly at the end";
    // Two more seconds past the end, in which no second notice may come.
    Step(0.5f, 4);
    EXPECT_EQ(done.size(), 1u);
    EXPECT_EQ(state.GetCurrent(0), e) << "a finished once animation stays, holding its last pose";
}

TEST_F(AnimationStateTest, ALoopingAnimationNotifiesAtTheEndOfEveryPass) {
    state.SetAnimation(2, "swing", true);
    // Twelve quarter-second steps make 3 s, so three passes. A quarter is exact in binary, so
    // rounding cannot shift the boundaries.
    Step(0.25f, 12);
    EXPECT_EQ(done, (std::vector<std::string>(3, "2:swing")));
    // A long frame that spans two passes reports both.
    Step(2);
    EXPECT_EQ(done.size(), 5u);
}

TEST_F(AnimationStateTest, TimeScalesMultiplyAndZeroFreezes) {
    state.SetAnimation(0, "swing", false);
    state.timeScale = 0;
    Step(5);
    EXPECT_TRUE(done.empty());
    state.timeScale = 2;
    // Half a second at scale 2 covers the whole second of swing.
    Step(0.5f);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(AnimationStateTest, SetAnimationReplacesAndUnknownNamesAreRefused) {
    state.SetAnimation(0, "swing", false);
    Step(0.9f);
    state.SetAnimation(0, "move", false);
    // Swing stood at 0.9 s, so without the replacement these 0.2 s would have carried it past its
    // end.
    Step(0.2f);
    EXPECT_TRUE(done.empty()) << "a replaced animation never completes";
    EXPECT_EQ(state.GetCurrent(0)->name(), "move");

    // The two refusals below log errors on purpose, so echo is off while the subscription counts
    // them.
    Log::SetEcho(false);
    std::vector<std::string> errors;
    const int id = Log::Subscribe([&](const LogRecord& r) { errors.emplace_back(r.text); });
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "fly", true, 0), nullptr);
    Log::Unsubscribe(id);
    Log::SetEcho(true);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(state.GetCurrent(0)->name(), "move") << "a refused name changes nothing";
}

TEST_F(AnimationStateTest, QueuedAnimationsStartWhenThePreviousEnds) {
    state.SetAnimation(0, "swing", false);
    state.AddAnimation(0, "move", true, 0);
    Step(0.6f);
    EXPECT_EQ(state.GetCurrent(0)->name(), "swing");
    // Makes 1.2 s in total: swing ends at 1.0 and move receives the remaining 0.2.
    Step(0.6f);
    ASSERT_EQ(state.GetCurrent(0)->name(), "move");
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.2f, 1e-5f) << "the time past the end carries over";
    EXPECT_EQ(done, (std::vector<std::string>{"0:swing"}));

    // After a looping entry, a queued one waits for the end of the current pass.
    state.AddAnimation(0, "swing", false, 0);
    // Brings move from 0.2 to 1.2 s, still inside its pass; the next second takes it to 2.2 s,
    // past the end, and swing follows.
    Step(1);
    EXPECT_EQ(state.GetCurrent(0)->name(), "move");
    Step(1);
    EXPECT_EQ(state.GetCurrent(0)->name(), "swing");

    // On an empty track a positive delay holds the start back, showing the setup pose meanwhile.
    state.AddAnimation(3, "glowOn", false, 0.5f);
    // Still below the 0.5 s delay. The next step reaches 0.75 s, which leaves 0.25 s of track time
    // for glowOn.
    Step(0.25f);
    EXPECT_EQ(skeleton.FindSlot("glow")->attachment, nullptr);
    Step(0.5f);
    EXPECT_NE(skeleton.FindSlot("glow")->attachment, nullptr);
    EXPECT_NEAR(state.GetCurrent(3)->trackTime, 0.25f, 1e-5f);
}

TEST_F(AnimationStateTest, ListenersMayChangeTracksFromInsideANotice) {
    // As a boss does: when "swing" ends, loop "move" on the same track; a second listener
    // clears another track.
    state.SetAnimation(0, "swing", false);
    state.SetAnimation(1, "glowOn", false);
    state.AddCompleteListener([this](const TrackEntry& e) {
        if (e.name() == "swing") state.SetAnimation(e.trackIndex, "move", true);
        if (e.name() == "glowOn") state.ClearTracks();
    });
    // glowOn completes within this half second while swing is only halfway, so ClearTracks drops
    // swing before it can finish.
    Step(0.5f);
    EXPECT_EQ(done, (std::vector<std::string>{"1:glowOn"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);

    state.SetAnimation(0, "swing", false);
    // Swing ends with nothing queued; the entry that the listener sets during the notice has to
    // survive the rest of the update.
    Step(1);
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->name(), "move");
    EXPECT_TRUE(state.GetCurrent(0)->loop);
}

TEST_F(AnimationStateTest, RemovedListenersHearNothingMoreEvenFromInsideTheirOwnCall) {
    int calls = 0;
    int id = 0;
    // `id` is captured by reference because its value is assigned only after the lambda has been
    // handed over.
    id = state.AddCompleteListener([&](const TrackEntry&) {
        ++calls;
        state.RemoveCompleteListener(id);
    });
    state.SetAnimation(0, "swing", true);
    Step(1, 3);
    EXPECT_EQ(calls, 1);
    // The fixture's own listener is unaffected by the removal: three passes, three notices.
    EXPECT_EQ(done.size(), 3u);
}

TEST_F(AnimationStateTest, EventsAreReportedWhenPlaybackPassesThem) {
    std::vector<std::string> events;
    state.AddEventListener(
        [&](const TrackEntry& e, const ClipEvent& ev) { events.push_back(e.name() + "/" + ev.name); });
    state.SetAnimation(0, "swing", true);
    // The event lies after 0.4 s and no later than 0.6 s. The final step runs from 0.6 to 1.6 s
    // and so meets it once more, in the second pass.
    Step(0.4f);
    EXPECT_TRUE(events.empty());
    Step(0.2f);
    EXPECT_EQ(events.size(), 1u);
    Step(1);
    EXPECT_EQ(events.size(), 2u) << "once per pass";
}

} // namespace
