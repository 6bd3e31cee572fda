/*
 * Drives one small dialog animator and checks how its states advance, how triggers, bools and exit
 * times switch them, and when clip events fire. The fixture builds a three-level object tree and a
 * controller whose clips key it; tests then move time with scene.Frame, which runs the
 * AnimationSystem in its Animation phase. Results are read back from transforms, sprite colour,
 * state info and recorded events. Much of the arithmetic rests on one rule: the first step after
 * the animator starts, or after Play, shows the start time without advancing.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A dialog's animator: "Open" scales the panel up over 0.5 s and then idles; the trigger
// "Closs" plays "Close" from any state, which fades the backdrop and ends in "Hidden".
class AnimatorTest : public ::testing::Test {
protected:
    // One test leaves Time::timeScale at 0, so the clock is reset on both sides of each test. Log
    // echo is switched off here and back on in TearDown.
    void SetUp() override {
        Time::Reset();
        Log::SetEcho(false);
        scene.AddSystem(FramePhase::Animation, &animation);
        dialog = scene.CreateObject("dialog");
        panel = scene.CreateObject("Panel", &dialog->transform());
        backdrop = scene.CreateObject("Bg", &panel->transform());
        sprite = backdrop->AddComponent<SpriteRenderer>();
        animator = dialog->AddComponent<Animator>();

        AnimatorController& c = animator->EditController();
        // Track paths are relative to the animator's object: "Panel" is its child, "Panel/Bg" its
        // grandchild and "" the dialog itself. An object renamed above needs the same change in
        // these paths.
        c.AddClip("open", 0.5f).Scale("Panel", {{0, {0, 0, 1}}, {0.5f, {1, 1, 1}}});
        c.AddClip("idle", 2, true).RotationZ("Panel", {{0, 0}, {2, 360}});
        // The event sits exactly at the clip's end, the same moment the exit to Hidden is due, so
        // both must happen in one step. Its callback writes to the fixture's events through this.
        c.AddClip("close", 0.25f)
            .Alpha("Panel/Bg", {{0, 1}, {0.25f, 0}})
            .Position("", {{0, {0, 0, 0}}, {0.25f, {0, -4, 0}}})
            .Event(0.25f, [this] { events.push_back("closed"); });
        // No call names a default state; the tests find the animator in Open, the one added first.
        c.AddState("Open", "open");
        c.AddState("Idle", "idle");
        c.AddState("Close", "close");
        c.AddState("Hidden");
        c.AddTrigger("Closs");
        c.AddBool("Enter");
        c.AddTransition("Open", "Idle").ExitTime(1);
        // With self transitions off, a trigger set while Close is playing cannot restart the fade.
        c.AddAnyStateTransition("Close").When("Closs").CanTransitionToSelf(false);
        c.AddTransition("Close", "Hidden").ExitTime(1);
        c.AddTransition("Idle", "Open").When("Enter");
        // Enter starts out false, so a test that wants to stay in Hidden must set it to true
        // first.
        c.AddTransition("Hidden", "Idle").WhenNot("Enter");
    }
    void TearDown() override {
        scene.Clear();
        Log::SetEcho(true);
        Time::Reset();
    }
    // The default step is exact in binary and divides the clips evenly: a quarter of Open's 0.5 s
    // and half of Close's 0.25 s. Sums of steps therefore land on the exit times without rounding.
    void Frame(float dt = 0.125f) { scene.Frame(dt); }
    std::string State() const {
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        return std::string(info.name);
    }

    Scene scene;
    AnimationSystem animation;
    GameObject* dialog = nullptr;
    GameObject* panel = nullptr;
    GameObject* backdrop = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, TheDefaultStateKeysChildrenAndAnExitTimeMovesOn) {
    EXPECT_EQ(State(), "Open");
    Frame();
    EXPECT_NEAR(panel->transform().localScale().x, 0, 1e-5f) << "the entry frame shows time 0";
    Frame();
    EXPECT_NEAR(panel->transform().localScale().x, 0.25f, 1e-5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    Frame();
    Frame();
    EXPECT_EQ(State(), "Open");
    // The first frame held time 0 and the next three reached 0.375 s; this one makes 0.5 s and
    // meets Open's exit time.
    Frame();
    EXPECT_EQ(State(), "Idle") << "normalised time 1 reached";
    // Idle keys only the rotation, so the scale stays as Open left it.
    EXPECT_NEAR(panel->transform().localScale().x, 1, 1e-5f);
    Frame(1);
    EXPECT_NEAR(panel->transform().localEulerAngles().z, 180, 1e-3f);
    // Idle is now at 2.5 s of a 2 s clip: the pose wraps to 0.5 s, which is 90 degrees, while
    // normalizedTime keeps counting passes and reads 1.25.
    Frame(1.5f);
    EXPECT_NEAR(panel->transform().localEulerAngles().z, 90, 1e-3f) << "a looping clip wraps";
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-5f);
}

TEST_F(AnimatorTest, ATriggerIsKeptUntilUsedThenConsumed) {
    Frame();
    // Keeps the animator in Hidden once Close ends; with Enter false it would go on to Idle and
    // blur what the trigger did.
    animator->SetBool("Enter", true);
    animator->SetTrigger("Closs");
    // Taken at the next animation step, from whatever state is playing.
    Frame();
    EXPECT_EQ(State(), "Close");
    EXPECT_NEAR(sprite->color.a, 1, 1e-5f);
    // Half of the 0.25 s clip: alpha falls from 1 to 0.5 and the dialog has moved half of its -4.
    Frame();
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(dialog->transform().localPosition().y, -2, 1e-5f);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}))
        << "an event at the very end fires on reaching it";
    EXPECT_EQ(State(), "Hidden");
    // A trigger still set here would pull the animator back into Close through the any-state
    // transition.
    Frame();
    EXPECT_EQ(State(), "Hidden") << "the trigger was used up";

    // A trigger that no transition can take waits; ResetTrigger drops it.
    animator->SetBool("Enter", false);
    // Enter was cleared first because Idle would otherwise leave for Open, hiding whether the
    // trigger was dropped.
    animator->Play("Idle", 0, 0);
    animator->SetTrigger("Closs");
    animator->ResetTrigger("Closs");
    Frame();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, BoolsHoldUntilChangedAndGateTransitions) {
    EXPECT_FALSE(animator->GetBool("Enter"));
    animator->Play("Hidden");
    animator->SetBool("Enter", true);
    EXPECT_TRUE(animator->GetBool("Enter"));
    Frame();
    EXPECT_EQ(State(), "Hidden") << "Hidden leaves only while Enter is false";
    animator->SetBool("Enter", false);
    Frame();
    EXPECT_EQ(State(), "Idle");
    // Open leaves by exit time alone, so the bool that is still true cannot move the animator on
    // again.
    animator->SetBool("Enter", true);
    Frame();
    EXPECT_EQ(State(), "Open");
    EXPECT_TRUE(animator->GetBool("Enter")) << "a bool is not used up";
}

TEST_F(AnimatorTest, PlayJumpsToANormalisedTimeAndHoldsItForOneStep) {
    animator->Play("Open", 0, 0.5f);
    EXPECT_NEAR(panel->transform().localScale().x, 0.5f, 1e-5f) << "posed at once";
    Frame();
    EXPECT_NEAR(panel->transform().localScale().x, 0.5f, 1e-5f) << "time runs from the next step";
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // One step adds 0.125 s of 0.5 s, taking normalised time from 0.5 to 0.75.
    Frame();
    EXPECT_NEAR(panel->transform().localScale().x, 0.75f, 1e-5f);

    // Without a time, a state already playing goes on; another one starts at 0.
    animator->Play("Open");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
    animator->Play("Idle");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    // Unknown states and layers change nothing.
    animator->Play("Gone", 0, 0.2f);
    animator->Play("Open", 1, 0.2f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ClipLengthsSpeedsAndTheStateInfo) {
    EXPECT_FLOAT_EQ(animator->GetClipLength("close"), 0.25f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("nope"), 0);
    // Read before any frame has run: the default state is already current.
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(info.loop);
    EXPECT_EQ(animator->GetCurrentClip()->name, "open");

    // The first frame only holds time 0; the second adds 0.125 s times 2, which is 0.25 s or half
    // the clip.
    animator->speed = 2;
    Frame();
    Frame();
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->speed = 0;
    Frame();
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    animator->Play("Hidden", 0, 0);
    EXPECT_EQ(animator->GetCurrentClip(), nullptr);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1) << "an empty state lasts a second";
}

// Switching the object off and on resets the parameters as well as the state, unless
// keepAnimatorStateOnDisable is set before it goes off.
TEST_F(AnimatorTest, ReEnablingStartsOverFromTheDefaultState) {
    animator->Play("Idle", 0, 0.3f);
    animator->SetBool("Enter", true);
    dialog->SetActive(false);
    dialog->SetActive(true);
    EXPECT_EQ(State(), "Open");
    EXPECT_FALSE(animator->GetBool("Enter"));

    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Idle", 0, 0.3f);
    dialog->SetActive(false);
    dialog->SetActive(true);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    Time::timeScale = 0;
    Frame();
    Frame();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    // The paused frames already used up the held first step, so this frame advances by its full
    // 0.125 s, a quarter of Open.
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    Frame();
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndMayStopTheStep) {
    GameObject* spinner = scene.CreateObject("spinner");
    auto* a = spinner->AddComponent<Animator>();
    int ticks = 0;
    float seen = -1;
    AnimatorController& c = a->EditController();
    c.AddClip("spin", 1, true)
        .Event(0.5f, [&] { ++ticks; })
        .Float("", [&](GameObject&, float v) { seen = v; }, {{0, 0}, {1, 10}});
    c.AddState("Spin", "spin");
    std::vector<std::string> heard;
    // The listener hears events that also carry their own callback, so its count has to match
    // ticks.
    a->AddEventListener([&](const AnimatorEvent& e) { heard.push_back(e.name); });
    scene.Frame(0.25f);
    // The first frame held time 0, so this one runs from 0 to 0.75 s, passing the event at 0.5 s
    // once; the float track gives 7.5 there.
    scene.Frame(0.75f);
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(seen, 7.5f, 1e-4f);
    // From 0.75 s to 1.75 s the looping clip passes its event once more, at 1.5 s.
    scene.Frame(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(heard.size(), 2u);

    // An event that switches its object off ends the animator's step there.
    c.AddClip("once", 1).Event(0.5f, [&] { spinner->SetActive(false); }).Event(0.6f, [&] { ++ticks; });
    c.AddState("Once", "once");
    a->Play("Once", 0, 0);
    scene.Frame(0.1f);
    // This single step runs from 0 to 1 s across both events. The one at 0.5 s deactivates the
    // object, so the one at 0.6 s must not raise ticks.
    scene.Frame(1);
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(ticks, 2);
}

TEST_F(AnimatorTest, SharedControllersAndUnknownParameters) {
    AnimatorController shared;
    shared.AddClip("bob", 1, true).Position("", {{0, {0, 0, 0}}, {1, {0, 2, 0}}});
    shared.AddState("Bob", "bob");
    shared.AddTrigger("magnify");
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    auto* first = a->AddComponent<Animator>(&shared);
    b->AddComponent<Animator>(&shared);
    // Only the first animator is moved. Its held step shows y = 1, halfway to 2, while the second
    // shows its own time 0.
    first->Play("Bob", 0, 0.5f);
    scene.Frame(0.125f);
    EXPECT_NEAR(a->transform().localPosition().y, 1, 1e-5f);
    EXPECT_NEAR(b->transform().localPosition().y, 0, 1e-5f) << "each animator keeps its own time";

    std::vector<std::string> warnings;
    // Subscribed around the one call, so that no other log line enters the count.
    const int id = Log::Subscribe([&](const LogRecord& r) { warnings.emplace_back(r.text); });
    first->SetTrigger("shrink");
    Log::Unsubscribe(id);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'shrink' does not exist"), std::string::npos);
}

} // namespace
