/*
 * Checks when routines and delayed calls run, by counting frames of known length. A host component
 * on one object starts them, scene.Frame resumes them, and they report through counters, frame
 * numbers or a log that the test owns. A routine's first step runs inside StartRoutine, and each
 * later step runs in a frame once its wait is over. State goes into the coroutines as reference
 * parameters, so the variables must outlive the frames that use them.
 */
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Starts the routines and supplies Tick as a member function that Invoke and InvokeRepeating can
// call; calls tells how often it ran.
struct Host : Component {
    int calls = 0;
    void Tick() { ++calls; }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        owner = scene.CreateObject("owner");
        host = owner->AddComponent<Host>();
    }
    void TearDown() override { Time::Reset(); }
    // With the default step, n frames make n tenths of a second, which is how the waits in the
    // tests are counted.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Frame(dt);
    }
    Scene scene;
    GameObject* owner = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

// Keeps only a reference to the log across its waits, so the caller's vector has to live as long
// as the routine.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await NextFrame{};
    log.push_back("second");
    co_await Seconds{0.25f};
    log.push_back("after seconds");
}

// The second step runs in frame 1 at 0.1 s, so the 0.25 s wait ends at 0.35 s. Frames 2 and 3
// stand at 0.2 and 0.3 s and do nothing; frame 4 at 0.4 s finishes the routine, which then no
// longer counts as running.
TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    host->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(log.back(), "second");
    Frames(2);
    EXPECT_EQ(log.back(), "second");
    Frames(1);
    EXPECT_EQ(log.back(), "after seconds");
    EXPECT_EQ(host->RunningRoutines(), 0);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsRun) {
    bool scaledDone = false;
    bool realDone = false;
    // The flag is a parameter and not a capture because the closure is destroyed right after this
    // statement, while parameters are kept in the coroutine itself.
    host->StartRoutine([](bool& done) -> Routine {
        co_await Seconds{0.5f};
        done = true;
    }(scaledDone));
    host->StartRoutine([](bool& done) -> Routine {
        co_await RealSeconds{0.5f};
        done = true;
    }(realDone));
    host->Invoke(&Host::Tick, 0.3f);
    Time::timeScale = 0;
    // One second of real time passes with scaled time at a standstill, so only the RealSeconds
    // wait ends. Invoke counts scaled time too and stays pending.
    Frames(10);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(host->calls, 0);
    Time::timeScale = 1;
    // Half a second of scaled time is just enough for the 0.5 s wait, and it passes the 0.3 s of
    // the delayed call on the way.
    Frames(5);
    EXPECT_TRUE(scaledDone);
    EXPECT_EQ(host->calls, 1);
}

TEST_F(RoutineTest, WaitForSecondsEndsOnTheExpectedFrame) {
    // 60 frames of 1/60 s make one second despite float rounding.
    int frame = -1;
    host->StartRoutine([](int& at) -> Routine {
        co_await Seconds{1.0f};
        at = Time::frameCount;
    }(frame));
    // One frame more than needed, so that a wait ending late because the sum fell just short of
    // 1.0 shows up as 61 instead of leaving the -1.
    Frames(61, 1 / 60.0f);
    EXPECT_EQ(frame, 60);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesDisableDoesNot) {
    int ticks = 0;
    host->StartRoutine([](int& n) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++n;
        }
    }(ticks));
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    // Deactivation ends the routine for good. Activating the object again does not bring it back,
    // so the count stays at 2.
    owner->SetActive(false);
    owner->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(host->RunningRoutines(), 0);
}

TEST_F(RoutineTest, StartOnInactiveObjectDoesNothing) {
    owner->SetActive(false);
    bool ran = false;
    // Calling the lambda only creates the routine; its body starts inside StartRoutine. On an
    // inactive object that never happens, and the returned handle is empty.
    RoutineHandle h = host->StartRoutine([](bool& r) -> Routine {
        r = true;
        co_return;
    }(ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    int a = 0, b = 0;
    auto counter = [](int& n) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++n;
        }
    };
    // Both counters stand at 1 after one frame. Stopping by handle ends only the first, so the
    // next frame leaves a at 1 and brings b to 2.
    RoutineHandle ha = host->StartRoutine(counter(a));
    host->StartRoutine(counter(b));
    Frames(1);
    host->StopRoutine(ha);
    // The handle reads as ended straight away, without waiting for a frame.
    EXPECT_FALSE(ha);
    Frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllRoutines();
    Frames(1);
    EXPECT_EQ(b, 2);
}

TEST_F(RoutineTest, RoutineStoppedDuringItsOwnStepFinishesTheStep) {
    std::vector<std::string> steps;
    RoutineHandle self;
    // The handle is passed by reference because it is assigned only after StartRoutine returns,
    // and the first step runs before that. Waiting a frame first makes sure that me is filled in
    // when the routine stops itself.
    self = host->StartRoutine([](Host* h, RoutineHandle& me, std::vector<std::string>& s) -> Routine {
        co_await NextFrame{};
        // A running coroutine cannot be torn down under its own feet, so the stop takes effect at
        // the next wait: the rest of this step still runs and the step after it does not.
        h->StopRoutine(me);
        s.push_back("rest of step");
        co_await NextFrame{};
        s.push_back("never");
    }(host, self, steps));
    Frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"rest of step"}));
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    log.push_back("child end");
}

// The child starts within the parent's own step, and when it ends the parent goes on in that same
// frame, so nesting adds no frame of delay.
TEST_F(RoutineTest, NestedRoutineResumesParentWhenDone) {
    host->StartRoutine([](std::vector<std::string>& l) -> Routine {
        l.push_back("parent");
        co_await Child(l);
        l.push_back("parent again");
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child start"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child start", "child end", "parent again"}));
}

TEST_F(RoutineTest, WaitUntilAndWhileTestFromTheNextFrame) {
    bool flag = true;
    int untilAt = 0, whileAt = 0;
    host->StartRoutine([](bool& f, int& at) -> Routine {
        // The condition is already true, yet the wait ends in frame 1 and not inside StartRoutine,
        // because it is first tested in the next frame.
        co_await WaitUntil{[&f] { return f; }};
        at = Time::frameCount;
    }(flag, untilAt));
    host->StartRoutine([](bool& f, int& at) -> Routine {
        co_await WaitWhile{[&f] { return f; }};
        at = Time::frameCount;
    }(flag, whileAt));
    Frames(2);
    EXPECT_EQ(untilAt, 1);
    EXPECT_EQ(whileAt, 0);
    flag = false;
    // The flag was cleared between frames 2 and 3, so frame 3 is the first to find that the wait
    // may end.
    Frames(1);
    EXPECT_EQ(whileAt, 3);
}

// The inner routine takes its first step at once, but its wait is not satisfied by the frame that
// is already running. That is why the count is 1 after the first frame and 2 only after the
// second.
TEST_F(RoutineTest, RoutineStartedInsideARoutineWaitsItsOwnTurn) {
    int inner = 0;
    host->StartRoutine([](Host* h, int& n) -> Routine {
        co_await NextFrame{};
        h->StartRoutine([](int& m) -> Routine {
            ++m;
            co_await NextFrame{};
            ++m;
        }(n));
    }(host, inner));
    Frames(1);
    EXPECT_EQ(inner, 1);
    Frames(1);
    EXPECT_EQ(inner, 2);
}

// If a new wait were served in the same end-of-frame pass, both entries would be 1. The third
// frame adds nothing, since the routine has finished.
TEST_F(RoutineTest, EndOfFrameStartedAtEndOfFrameWaitsForNextFrame) {
    std::vector<int> frames;
    host->StartRoutine([](std::vector<int>& f) -> Routine {
        co_await EndOfFrame{};
        f.push_back(Time::frameCount);
        co_await EndOfFrame{};
        f.push_back(Time::frameCount);
    }(frames));
    Frames(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, DelayedCallsOnceRepeatingAndCancelled) {
    // The first number is the delay and the second the interval, so calls fall at 0.2 s and 0.5 s.
    // The next would be due at 0.8 s, but the call is cancelled before that.
    host->InvokeRepeating(&Host::Tick, 0.2f, 0.3f);
    EXPECT_TRUE(host->IsInvoking(&Host::Tick));
    Frames(2); // 0.2 s
    EXPECT_EQ(host->calls, 1);
    Frames(3); // 0.5 s
    EXPECT_EQ(host->calls, 2);
    host->CancelInvoke(&Host::Tick);
    Frames(10);
    EXPECT_EQ(host->calls, 2);
    EXPECT_FALSE(host->IsInvoking());
}

/// Counts its calls in a number that outlives it.
struct Counter : Component {
    // Tick dereferences this without a check, so a test has to set it before the first delayed
    // call is due.
    int* calls = nullptr;
    void Tick() { ++*calls; }
};

// A single call, a repeating call and a routine all wait on the doomed component. The object is
// gone after the first frame at 0.1 s, before the earliest of them is due at 0.2 s, so none may
// run.
TEST_F(RoutineTest, DelayedCallsEndWithTheirObject) {
    int gone = 0;
    int kept = 0;
    Counter* doomed = scene.CreateObject("doomed")->AddComponent<Counter>();
    doomed->calls = &gone;
    Counter* other = scene.CreateObject("other")->AddComponent<Counter>();
    other->calls = &kept;
    doomed->Invoke(&Counter::Tick, 0.5f);
    doomed->InvokeRepeating(&Counter::Tick, 0.2f, 0.2f);
    // Due at the same moment as the doomed single call, so it shows that removing one object's
    // calls leaves those of another alone.
    other->Invoke(&Counter::Tick, 0.5f);
    doomed->StartRoutine([](int& count) -> Routine {
        co_await Seconds{0.3f};
        ++count;
    }(gone));
    GameObject::Destroy(doomed->gameObject());
    Frames(10);
    EXPECT_EQ(gone, 0) << "a call ran on a destroyed component";
    EXPECT_EQ(kept, 1) << "the call of the object that stays still runs";
}

#ifndef NDEBUG
TEST_F(RoutineTest, ExceptionEscapingARoutineReachesTheFrameLoop) {
    host->StartRoutine([]() -> Routine {
        // Waiting first moves the throw out of StartRoutine and into a frame, where it has to pass
        // through scene.Frame to the caller.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }());
    EXPECT_THROW(scene.Frame(0.1f), std::runtime_error);
}
#endif

} // namespace
