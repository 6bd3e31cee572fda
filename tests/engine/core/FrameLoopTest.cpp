/*
 * Checks the order in which a scene calls its components, systems and routines. Small components
 * append a text such as "a:update" to the shared list gEvents, and the tests compare that list
 * with the exact sequence expected after calls to scene.Frame. Since the list and Time are global,
 * the fixture resets both, and tests clear the list midway so that a comparison covers only the
 * step just taken. Other tests look at references, update list sizes, time counters and searches
 * instead of the recorded order.
 */
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Global so that components created by the scene and routines without captures can all write to
// one list, which is what makes their relative order visible.
std::vector<std::string> gEvents;

// Overrides each lifecycle hook these tests follow and changes nothing but the list, so a missing
// or repeated call shows up as a missing or repeated entry.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { gEvents.push_back(tag_ + ":awake"); }
    void OnEnable() override { gEvents.push_back(tag_ + ":enable"); }
    void Start() override { gEvents.push_back(tag_ + ":start"); }
    void Update() override { gEvents.push_back(tag_ + ":update"); }
    void LateUpdate() override { gEvents.push_back(tag_ + ":late"); }
    void OnDisable() override { gEvents.push_back(tag_ + ":disable"); }
    void OnDestroy() override { gEvents.push_back(tag_ + ":destroy"); }

private:
    std::string tag_;
};

class RenderProbe : public FrameSystem {
public:
    void RunPhase(Scene&, FramePhase phase) override {
        // Records only the render phase, placing it between the late updates and the end-of-frame
        // routines in the expected lists.
        if (phase == FramePhase::Render) gEvents.push_back("render");
    }
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        gEvents.clear();
    }
    void TearDown() override { Time::Reset(); }
    Scene scene;
};

// Covers one whole frame of a living object and then the frame in which it is destroyed.
TEST_F(FrameLoopTest, LifecycleCallsRunInFrameOrder) {
    RenderProbe probe;
    scene.AddSystem(FramePhase::Render, &probe);
    GameObject* o = scene.CreateObject("a");
    auto* rec = o->AddComponent<Recorder>("a");
    // The lambda captures nothing on purpose. The closure is a temporary that dies at the end of
    // this statement while the coroutine lives on, so captured variables would dangle; routines
    // that need state take it as parameters instead.
    rec->StartRoutine([]() -> Routine {
        for (;;) {
            co_await EndOfFrame{};
            gEvents.push_back("endOfFrame");
        }
    }());
    // Awake and OnEnable have run inside AddComponent, while Start waits for the first frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a:awake", "a:enable"}));

    gEvents.clear();
    scene.Frame(1 / 60.0f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a:start", "a:update", "a:late", "render", "endOfFrame"}));

    gEvents.clear();
    // Only marks the object. Its disable and destroy calls come at the end of the next frame,
    // after its routine has run once more.
    GameObject::Destroy(o);
    scene.Frame(1 / 60.0f);
    // A destroyed object gets no more updates, but it and its routines last until the frame ends.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"render", "endOfFrame", "a:disable", "a:destroy"}));
}

TEST_F(FrameLoopTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* o = scene.CreateObject("a");
    // Switched off before the component is added, so that not even Awake runs inside AddComponent.
    o->SetActive(false);
    o->AddComponent<Recorder>("a");
    scene.Frame(0.1f);
    EXPECT_TRUE(gEvents.empty());

    o->SetActive(true);
    scene.Frame(0.1f);
    // The second switch off and on gives a disable and an enable but no second awake, which
    // happens once in a component's life.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late",
                                                 "a:disable", "a:enable"}));
}

// A child has its own active flag and an effective state that also depends on its parents. The
// flag stays true throughout, and it is the parent's activation that wakes the child's component,
// at once and without a frame.
TEST_F(FrameLoopTest, ChildOfInactiveParentIsInactiveInHierarchy) {
    GameObject* parent = scene.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = scene.CreateObject("c", &parent->transform());
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(gEvents.empty());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c:awake", "c:enable"}));
}

// Adding a component in the middle of a frame wakes and enables it immediately, but its Start,
// Update and LateUpdate all wait for the next frame, so it never sees half a frame.
TEST_F(FrameLoopTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            // Without this guard the second frame would add another recorder and put its awake and
            // enable into the list.
            if (spawned) return;
            spawned = true;
            gameObject()->AddComponent<Recorder>("late");
        }
    };
    GameObject* o = scene.CreateObject("a");
    o->AddComponent<Spawner>();
    scene.Frame(0.1f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"late:awake", "late:enable"}));
    gEvents.clear();
    scene.Frame(0.1f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"late:start", "late:update", "late:late"}));
}

TEST_F(FrameLoopTest, ObjectMadeAndDestroyedInOneUpdateNeverStarts) {
    // Its start was queued for the next frame; the queue must let go of it when it dies.
    struct Spawner : Component {
        void Update() override {
            // The list doubles as the guard: it is empty only before the first spawn. The second
            // frame therefore adds nothing of its own and shows whether a leftover start still
            // fires.
            if (!gEvents.empty()) return;
            GameObject* brief = gameObject()->scene().CreateObject("brief");
            brief->AddComponent<Recorder>("brief");
            GameObject::Destroy(brief);
        }
    };
    scene.CreateObject("a")->AddComponent<Spawner>();
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"brief:awake", "brief:enable", "brief:disable", "brief:destroy"}));
}

// The routine counts once inside StartRoutine and once in each of the two frames, which gives 3
// although the component is disabled all along.
TEST_F(FrameLoopTest, DisabledComponentSkipsUpdatesButKeepsRoutines) {
    GameObject* o = scene.CreateObject("a");
    auto* rec = o->AddComponent<Recorder>("a");
    int ticks = 0;
    rec->StartRoutine([](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    }(ticks));
    rec->SetEnabled(false);
    // Cleared after the disable, because that call is itself recorded.
    gEvents.clear();
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_TRUE(gEvents.empty());
    EXPECT_EQ(ticks, 3);
}

// A Ref still reads as set after Destroy, since the object lives until the frame ends, and reads
// null from then on.
TEST_F(FrameLoopTest, RefReadsNullAfterDestructionAtEndOfFrame) {
    GameObject* o = scene.CreateObject("a");
    auto* rec = o->AddComponent<Recorder>("a");
    Ref<GameObject> objectRef(o);
    Ref<Recorder> componentRef(rec);
    GameObject::Destroy(o);
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(o->isDestroying());
    scene.Frame(0.1f);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    // A new object may reuse the slot; the old reference stays null.
    scene.CreateObject("b");
    EXPECT_FALSE(objectRef);
}

TEST_F(FrameLoopTest, DestroyingParentDestroysChildrenOnce) {
    GameObject* parent = scene.CreateObject("p");
    GameObject* child = scene.CreateObject("c", &parent->transform());
    child->AddComponent<Recorder>("c");
    // The child is marked on its own and again as part of its parent. It must still get a single
    // destroy call.
    GameObject::Destroy(child);
    GameObject::Destroy(parent);
    scene.Frame(0.1f);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "c:destroy"), 1);
    EXPECT_TRUE(scene.roots().empty());
}

// Runs an action on its Update, then records its own update.
class Switcher : public Component {
public:
    Switcher(std::string tag, std::function<void()> action)
        : tag_(std::move(tag)), action_(std::move(action)) {}
    // The event is added before the action runs, so whatever the action triggers is listed after
    // it: a:update comes before x:enable.
    void Update() override {
        gEvents.push_back(tag_ + ":update");
        if (action_) action_();
    }

private:
    std::string tag_;
    std::function<void()> action_;
};

// Overrides nothing, so the scene finds out on the first call that it has no update of its own.
class Quiet : public Component {};

TEST_F(FrameLoopTest, WhatAnUpdateSwitchesOnOrOffCountsFromTheComponentAfterIt) {
    // Made in this order: x, then a (which switches the others), then b and c.
    std::function<void()> action;
    GameObject* o = scene.CreateObject("o");
    auto* x = o->AddComponent<Recorder>("x");
    // Captures the action by reference, so the test can replace or empty it between frames while
    // the component stays the same.
    o->AddComponent<Switcher>("a", [&] {
        if (action) action();
    });
    auto* b = o->AddComponent<Recorder>("b");
    auto* c = o->AddComponent<Recorder>("c");
    // Uses up the Start calls, so that the lists compared later hold only updates and switches.
    scene.Frame(0.1f);
    x->SetEnabled(false);
    b->SetEnabled(false);
    gEvents.clear();
    action = [&] {
        x->SetEnabled(true);  // before a: its turn has passed
        b->SetEnabled(true);  // after a: still to come this frame
        c->SetEnabled(false); // after a: no longer due
    };
    // x is enabled too late for its update but in time for the late updates of the same frame, so
    // it shows x:late without x:update. c loses both its update and its late update.
    scene.Frame(0.1f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a:update", "x:enable", "b:enable", "c:disable", "b:update",
                                                 "x:late", "b:late"}));
    action = nullptr;
    gEvents.clear();
    // Updates follow the order of creation again: x comes first although it rejoined last.
    scene.Frame(0.1f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"x:update", "a:update", "b:update", "x:late", "b:late"}));
}

TEST_F(FrameLoopTest, ComponentsWithoutUpdatesLeaveTheUpdateListsAndOthersJoinAndLeaveWithTheirObject) {
    GameObject* o = scene.CreateObject("o");
    o->AddComponent<Quiet>();
    o->AddComponent<Recorder>("r");
    // The frame is needed before counting, because a component without an update leaves the list
    // only after it has been called once.
    scene.Frame(0.1f);
    EXPECT_EQ(scene.updateListSize(), 1u) << "the quiet one was called once and dropped";
    EXPECT_EQ(scene.lateUpdateListSize(), 1u);
    o->SetActive(false);
    EXPECT_EQ(scene.updateListSize(), 0u);
    o->SetActive(true);
    EXPECT_EQ(scene.updateListSize(), 1u);
    GameObject::Destroy(o);
    EXPECT_EQ(scene.updateListSize(), 0u) << "leaves as soon as it is marked for destruction";
    gEvents.clear();
    // The lists are already empty of the object, so the frame brings only the delayed disable and
    // destroy.
    scene.Frame(0.1f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r:disable", "r:destroy"}));
}

// Frame takes real seconds. At scale 0.5 each 0.2 s step counts as 0.1 s of scaled time, so two
// frames give 0.2 s scaled and 0.4 s real.
TEST_F(FrameLoopTest, TimeCountsScaledAndRealSeconds) {
    Time::timeScale = 0.5f;
    scene.Frame(0.2f);
    scene.Frame(0.2f);
    EXPECT_EQ(Time::frameCount, 2);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.2f);
    EXPECT_NEAR(Time::time, 0.2, 1e-6);
    EXPECT_NEAR(Time::unscaledTime, 0.4, 1e-6);
}

TEST_F(FrameLoopTest, FindByNameTagAndType) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b", &a->transform());
    b->SetTag("GameController");
    b->AddComponent<Recorder>("b");
    EXPECT_EQ(scene.Find("b"), b);
    EXPECT_EQ(scene.FindWithTag("GameController"), b);
    EXPECT_NE(scene.FindObjectOfType<Recorder>(), nullptr);
    // Only the parent is switched off, yet the searches skip the child as well, so they go by the
    // state in the hierarchy. Passing true includes inactive objects.
    a->SetActive(false);
    EXPECT_EQ(scene.Find("b"), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(scene.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Recorder>(true), nullptr);
}

} // namespace
