/*
 * Checks which pairs of areas are reported as overlapping, when and to whom. The fixture adds a
 * TriggerSystem to a scene, and Listener components write each report into the shared gHits, which
 * SetUp empties. A test places circles and boxes, runs a frame and counts: a new pair normally
 * gives one hit for each listener on either object, and a lasting pair gives none. Other tests ask
 * the colliders directly for their shapes or their order, and the last compares the system with a
 * plain test of each pair.
 */
#include "engine/physics/TriggerSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <tuple>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Holds copies of the names and the tag, so a hit can still be read after its objects are
// destroyed.
struct Hit {
    std::string self;
    std::string other;
    std::string otherTag;
};

std::vector<Hit> gHits;

class Listener : public Component {
public:
    std::function<void(Collider2D*)> onEnter;
    void OnTriggerEnter2D(Collider2D* other) override {
        gHits.push_back({gameObject()->name(), other->gameObject()->name(), other->gameObject()->tag()});
        // The hit is written down before the handler runs, so it stays even if the handler
        // switches objects off.
        if (onEnter) onEnter(other);
    }
};

class TriggerSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        gHits.clear();
        scene.AddSystem(FramePhase::Triggers, &triggers);
    }
    // triggers is declared after scene and so is destroyed before it; emptying the scene here lets
    // its objects go while both still exist.
    void TearDown() override { scene.Clear(); }

    GameObject* Circle(const std::string& name, Vector2 at, float radius) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<CircleCollider2D>(radius);
        o->AddComponent<Listener>();
        return o;
    }
    GameObject* Box(const std::string& name, Vector2 at, Vector2 size) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider2D>(size);
        o->AddComponent<Listener>();
        return o;
    }
    void Frame() { scene.Frame(1.0f / 60); }

    Scene scene;
    TriggerSystem triggers;
};

TEST_F(TriggerSystemTest, FirstOverlapReachesBothObjectsOnceWithTheOtherCollider) {
    GameObject* hook = Circle("hook", {0, 0}, 0.5f);
    GameObject* fish = Box("fish", {0.8f, 0}, {1, 1});
    fish->SetTag("Item");
    // Two listeners on one object are each told, so this single pair gives three hits. The circle
    // reaches x = 0.5 and the box starts at 0.8 - 0.5 = 0.3.
    auto* second = hook->AddComponent<Listener>();
    (void)second;

    Frame();
    ASSERT_EQ(gHits.size(), 3u);
    EXPECT_EQ(gHits[0].self, "hook");
    EXPECT_EQ(gHits[0].other, "fish");
    EXPECT_EQ(gHits[0].otherTag, "Item");
    EXPECT_EQ(gHits[1].self, "hook");
    EXPECT_EQ(gHits[2].self, "fish");
    EXPECT_EQ(gHits[2].other, "hook");

    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(gHits.size(), 3u) << "a lasting overlap is reported only once";
    // Pairs are counted here, not reports: three hits came from one overlap.
    EXPECT_EQ(triggers.OverlapCount(), 1u);
}

TEST_F(TriggerSystemTest, OverlapsAreReportedInTheTriggerStepBeforeUpdate) {
    struct Order : Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("update"); }
        void OnTriggerEnter2D(Collider2D*) override { log->push_back("enter"); }
    };
    std::vector<std::string> log;
    GameObject* a = Circle("a", {0, 0}, 1);
    Circle("b", {10, 0}, 1);
    a->AddComponent<Order>()->log = &log;
    Frame();
    // Drops the "update" of the first frame, in which the two circles were still 10 apart.
    log.clear();
    scene.Find("b")->transform().SetPosition({0.5f, 0, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "update"}));
}

TEST_F(TriggerSystemTest, SeparationIsForgottenSoAReEntryReportsAgain) {
    Circle("hook", {0, 0}, 0.5f);
    // The radii add up to 1, so 0.9 overlaps, 1.1 is apart and 0.2 overlaps again.
    GameObject* fish = Circle("fish", {0.9f, 0}, 0.5f);
    Frame();
    EXPECT_EQ(gHits.size(), 2u);

    fish->transform().SetPosition({1.1f, 0, 0});
    Frame();
    EXPECT_EQ(triggers.OverlapCount(), 0u);
    EXPECT_EQ(gHits.size(), 2u);

    fish->transform().SetPosition({0.2f, 0, 0});
    Frame();
    EXPECT_EQ(gHits.size(), 4u);
}

TEST_F(TriggerSystemTest, DisabledCollidersAndInactiveObjectsTakeNoPart) {
    Circle("hook", {0, 0}, 1);
    GameObject* fish = Circle("fish", {0.5f, 0}, 1);
    GameObject* other = Circle("other", {-0.5f, 0}, 1);
    // Two ways of being left out are tried at once: a collider switched off on an active object,
    // and a whole object switched off.
    fish->GetComponent<Collider2D>()->SetEnabled(false);
    other->SetActive(false);
    Frame();
    EXPECT_TRUE(gHits.empty());

    fish->GetComponent<Collider2D>()->SetEnabled(true);
    Frame();
    EXPECT_EQ(gHits.size(), 2u);

    // Switching off and on again while overlapping counts as a new overlap, as it ended.
    fish->GetComponent<Collider2D>()->SetEnabled(false);
    // This frame runs with the collider off, so the step sees the pair end; the next overlap is
    // then a new one.
    Frame();
    fish->GetComponent<Collider2D>()->SetEnabled(true);
    other->SetActive(true);
    Frame();
    // fish-hook again, and the now active object meets both.
    EXPECT_EQ(gHits.size(), 2u + 6u);
}

TEST_F(TriggerSystemTest, APairNeedsOneTriggerAndTwoObjects) {
    GameObject* a = Circle("a", {0, 0}, 1);
    GameObject* b = Circle("b", {0.5f, 0}, 1);
    a->GetComponent<Collider2D>()->isTrigger = false;
    b->GetComponent<Collider2D>()->isTrigger = false;
    // With this one all the areas of a and b are solid; c keeps two triggers that overlap each
    // other but belong to one object.
    a->AddComponent<BoxCollider2D>(Vector2{1, 1})->isTrigger = false;
    GameObject* c = Circle("c", {50, 0}, 1);
    c->AddComponent<BoxCollider2D>(Vector2{1, 1});
    Frame();
    EXPECT_TRUE(gHits.empty()) << "two solid areas, and two areas of one object, do not report";

    b->GetComponent<Collider2D>()->isTrigger = true;
    Frame();
    // b's trigger meets a's circle and a's box: two pairs, each told to both objects.
    EXPECT_EQ(gHits.size(), 4u);
}

TEST_F(TriggerSystemTest, AHandlerThatSwitchesTheOtherOffStopsItsReport) {
    GameObject* hook = Circle("hook", {0, 0}, 1);
    GameObject* fish = Circle("fish", {0.5f, 0}, 1);
    // The hook hears first and switches the fish off, so the fish's own report, due in the same
    // step, is dropped.
    hook->GetComponent<Listener>()->onEnter = [](Collider2D* other) {
        other->gameObject()->SetActive(false);
    };
    Frame();
    ASSERT_EQ(gHits.size(), 1u);
    EXPECT_EQ(gHits[0].self, "hook");
    EXPECT_FALSE(fish->activeSelf());
}

TEST_F(TriggerSystemTest, ADestroyedColliderLeavesNoPairForItsSuccessor) {
    Circle("hook", {0, 0}, 1);
    GameObject* fish = Circle("fish", {0.5f, 0}, 1);
    Frame();
    ASSERT_EQ(gHits.size(), 2u);
    GameObject::Destroy(fish);
    // The frame lets the destruction take effect and the step run before the next circle is made.
    Frame();
    // A new collider may take the freed slot; it is still a new overlap.
    Circle("fish2", {0.5f, 0}, 1);
    Frame();
    ASSERT_EQ(gHits.size(), 4u);
    EXPECT_EQ(gHits[3].self, "fish2");
}

TEST_F(TriggerSystemTest, TheActiveAreasKeepTheOrderOfTheirSlotsAsAreasComeAndGo) {
    std::vector<GameObject*> areas;
    for (int i = 0; i < 4; ++i) areas.push_back(Circle(("a" + std::to_string(i)).c_str(), {10.0f * i, 0}, 1));
    // Gives two lists that must agree: the active areas picked out of all slots in slot order, and
    // the list of active ones as it is kept. Both sources can hold areas of other scenes, so those
    // are filtered out.
    auto order = [this] {
        std::vector<const Collider2D*> slots;
        for (const Collider2D* c : Collider2D::All()) {
            if (c->isActiveAndEnabled() && &c->gameObject()->scene() == &scene) slots.push_back(c);
        }
        std::vector<const Collider2D*> active;
        for (const Component* c : Collider2D::Active().items()) {
            if (&c->gameObject()->scene() == &scene) active.push_back(static_cast<const Collider2D*>(c));
        }
        return std::pair{slots, active};
    };
    // Leaves a0, a2 and a3 active, while a1 still holds its slot.
    areas[1]->SetActive(false);
    auto [slots, active] = order();
    EXPECT_EQ(active, slots) << "an inactive one leaves";
    // The last slot's area takes the freed slot: it moves up in the active list too.
    GameObject::Destroy(areas[0]);
    Frame();
    std::tie(slots, active) = order();
    EXPECT_EQ(active.size(), 2u);
    EXPECT_EQ(active, slots);
    // With a3 now in the first slot, a1 has to come back between a3 and a2; adding it at the end
    // would break the order.
    areas[1]->SetActive(true);
    std::tie(slots, active) = order();
    EXPECT_EQ(active, slots);
    EXPECT_EQ(active.size(), 3u);
}

// One box and one circle with the answer expected of them; name becomes the last part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct ShapeCase {
    const char* name;
    Vector2 boxAt;
    Vector2 boxSize;
    float boxAngle;
    Vector3 boxScale;
    Vector2 circleAt;
    float radius;
    bool overlap;
};

class CircleBoxTest : public TriggerSystemTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(CircleBoxTest, OverlapFollowsTheWorldShapes) {
    const ShapeCase& c = GetParam();
    GameObject* box = Box("box", c.boxAt, c.boxSize);
    box->transform().SetLocalEulerAngles({0, 0, c.boxAngle});
    box->transform().SetLocalScale(c.boxScale);
    GameObject* circle = Circle("circle", c.circleAt, c.radius);
    // Asks the collider directly first, so that a failure tells whether the shape test or the step
    // that follows is at fault.
    EXPECT_EQ(box->GetComponent<Collider2D>()->IsTouching(*circle->GetComponent<Collider2D>()), c.overlap);
    Frame();
    EXPECT_EQ(gHits.size(), c.overlap ? 2u : 0u);
}

// The corner cases measure from the box's corner at (1, 1): a circle at 1.4 is 0.4 * sqrt(2) =
// 0.57 away, beyond its radius of 0.5, while one at 1.3 is 0.42 away and touches. On the box
// turned by 45 degrees the point (1.3, 1.3) lies 1.84 from the middle, straight out from an edge
// at 1, which leaves a gap of 0.84.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CircleBoxTest,
    ::testing::Values(ShapeCase{"side", {0, 0}, {2, 2}, 0, {1, 1, 1}, {1.4f, 0}, 0.5f, true},
                      ShapeCase{"sideApart", {0, 0}, {2, 2}, 0, {1, 1, 1}, {1.6f, 0}, 0.5f, false},
                      // Near the corner the box's rounded distance matters, not its bounding box.
                      ShapeCase{"cornerGap", {0, 0}, {2, 2}, 0, {1, 1, 1}, {1.4f, 1.4f}, 0.5f, false},
                      ShapeCase{"cornerTouch", {0, 0}, {2, 2}, 0, {1, 1, 1}, {1.3f, 1.3f}, 0.5f, true},
                      // Turned 45°, the corner reaches sqrt(2) along x.
                      ShapeCase{"rotatedCorner", {0, 0}, {2, 2}, 45, {1, 1, 1}, {1.8f, 0}, 0.5f, true},
                      ShapeCase{"rotatedEdge", {0, 0}, {2, 2}, 45, {1, 1, 1}, {1.3f, 1.3f}, 0.5f, false},
                      // Scale stretches the box: 4 wide at scale 2.
                      ShapeCase{"scaled", {0, 0}, {2, 2}, 0, {2, 1, 1}, {2.4f, 0}, 0.5f, true},
                      ShapeCase{"scaledNotY", {0, 0}, {2, 2}, 0, {2, 1, 1}, {0, 1.6f}, 0.5f, false},
                      // A mirrored box (negative scale) covers the same area.
                      ShapeCase{"mirrored", {5, 5}, {2, 2}, 0, {-1, 1, 1}, {6.4f, 5}, 0.5f, true},
                      ShapeCase{"inside", {0, 0}, {4, 4}, 30, {1, 1, 1}, {0.2f, -0.3f}, 0.1f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerSystemTest, ShapesFollowParentsOffsetsAndMirroring) {
    GameObject* fish = scene.CreateObject("fish");
    GameObject* body = scene.CreateObject("body", &fish->transform());
    auto* area = body->AddComponent<CircleCollider2D>(0.5f, Vector2{1, 0});
    fish->transform().SetPosition({10, -20, 0});
    fish->transform().SetLocalScale({2, 2, 1});

    Shape2D s = area->WorldShape();
    // The offset is scaled with the object: 10 + 2 * 1 = 12, and the radius becomes 0.5 * 2 = 1.
    EXPECT_NEAR(s.center.x, 12, 1e-4f);
    EXPECT_NEAR(s.center.y, -20, 1e-4f);
    EXPECT_NEAR(s.radius, 1, 1e-4f);

    // Turned to swim right, the offset flips to the other side.
    fish->transform().SetLocalEulerAngles({0, 180, 0});
    s = area->WorldShape();
    // The half turn about y makes the scaled offset -2, so the centre moves to 10 - 2 = 8 while
    // the radius stays positive.
    EXPECT_NEAR(s.center.x, 8, 1e-4f);
    EXPECT_NEAR(s.radius, 1, 1e-4f);

    // Uneven scale keeps a circle of the larger factor.
    fish->transform().SetLocalEulerAngles({0, 0, 0});
    fish->transform().SetLocalScale({1, 3, 1});
    // The larger of the factors 1 and 3 counts: 0.5 * 3 = 1.5.
    EXPECT_NEAR(area->WorldShape().radius, 1.5f, 1e-4f);
}

TEST_F(TriggerSystemTest, BoxesTurnWithTheirObject) {
    GameObject* a = Box("a", {0, 0}, {4, 0.2f});
    GameObject* b = Box("b", {0, 1.5f}, {0.2f, 0.2f});
    Frame();
    EXPECT_TRUE(gHits.empty());
    // Lying flat, a reaches up to y = 0.1 and b begins at 1.4; upright, a reaches y = 2 and covers
    // b.
    a->transform().SetLocalEulerAngles({0, 0, 90});
    Frame();
    EXPECT_EQ(gHits.size(), 2u);
    (void)b;
}

TEST_F(TriggerSystemTest, SweepFindsExactlyThePairsABruteForceFinds) {
    // The fixed seed keeps the layout the same from run to run with one standard library.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-20, 20);
    std::uniform_real_distribution<float> size(0.2f, 3);
    std::uniform_real_distribution<float> angle(0, 360);
    std::vector<Collider2D*> all;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = scene.CreateObject("o" + std::to_string(i));
        o->transform().SetPosition({pos(rng), pos(rng), 0});
        o->transform().SetLocalEulerAngles({0, 0, angle(rng)});
        // Circles and boxes take turns, so pairs of like and of unlike shapes occur. Each object
        // has one area, so no pair has to be left out for belonging to one object.
        if (i % 2) {
            all.push_back(o->AddComponent<CircleCollider2D>(size(rng) / 2));
        } else {
            all.push_back(o->AddComponent<BoxCollider2D>(Vector2{size(rng), size(rng)}));
        }
    }
    std::size_t expected = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // j starts after i, so each pair is counted once, as OverlapCount does.
        for (std::size_t j = i + 1; j < all.size(); ++j) expected += all[i]->IsTouching(*all[j]) ? 1 : 0;
    }
    // Makes sure the layout holds enough overlaps; with none at all, a step that finds nothing
    // would pass.
    ASSERT_GT(expected, 20u);
    // Called directly rather than through a frame; these objects have no listeners, so just the
    // count is compared.
    triggers.Step(scene);
    EXPECT_EQ(triggers.OverlapCount(), expected);
}

} // namespace
