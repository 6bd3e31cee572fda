/*
 * Checks that a transform's position, turn, scale and map in the world follow from its local
 * values and those of its parents, and that values kept between reads are renewed after a change.
 * Objects are made in a Scene, changed through their Transform and read back, partly within a
 * tolerance and partly bit for bit. The version number a transform gives out ties the two sides
 * together: it must differ after a change that matters and stay after a write that changes
 * nothing. Reparenting is tried both with world values kept and with local values kept.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/SameBits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The tolerance is absolute, which suits the small coordinates used here.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldPositionFollowsParentTranslationRotationAndScale) {
    Scene scene;
    GameObject* parent = scene.CreateObject("p");
    GameObject* child = scene.CreateObject("c", &parent->transform());
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0, 0});
    // From local to world: (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and
    // moved to (10, 2, 0).
    ExpectNear(child->transform().position(), {10, 2, 0});
    // Writing a world position runs the same way backwards: (10, 4, 0) less the parent's place is
    // (0, 4, 0), turned back (4, 0, 0), and divided by the scale (2, 0, 0).
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition(), {2, 0, 0});
}

// The world values, read once so they are kept, must follow every change above them.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    struct Step {
        const char* name;
        std::function<void(Transform& root, Transform& mid, Transform& other)> change;
        Vector3 position; // of the leaf, whose local position is (1, 0, 0)
        float angleZ;     // of the leaf, degrees
        Vector3 scale;    // of the leaf
    };
    // The steps build on one another, so they can't be reordered or removed alone. Keeping its
    // world values under the unmoved other leaves the middle with local position (5, 0, 0), a turn
    // of 90 degrees and scale 2. Back under the root, at (5, 0, 0) with scale 2, it lands at x = 5
    // + 2 * 5 = 15 with scale 4, which puts the leaf 4 above it at (15, 4, 0).
    const Step steps[] = {
        {"as made", [](Transform&, Transform&, Transform&) {}, {1, 0, 0}, 0, {1, 1, 1}},
        {"root moved",
         [](Transform& r, Transform&, Transform&) {
             r.SetLocalPosition({5, 0, 0});
         },
         {6, 0, 0},
         0,
         {1, 1, 1}},
        {"middle turned",
         [](Transform&, Transform& m, Transform&) {
             m.SetLocalEulerAngles({0, 0, 90});
         },
         {5, 1, 0},
         90,
         {1, 1, 1}},
        {"root scaled",
         [](Transform& r, Transform&, Transform&) {
             // The middle sits at the root's own place, so the scale leaves it there and only
             // doubles the leaf's distance from it, from (5, 1, 0) to (5, 2, 0).
             r.SetLocalScale({2, 2, 2});
         },
         {5, 2, 0},
         90,
         {2, 2, 2}},
        {"middle moved under the other, world kept",
         [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, true); },
         {5, 2, 0},
         90,
         {2, 2, 2}},
        {"the other moved",
         [](Transform&, Transform&, Transform& o) {
             o.SetLocalPosition({0, 10, 0});
         },
         {5, 12, 0},
         90,
         {2, 2, 2}},
        {"middle back to the root keeping local values",
         [](Transform& r, Transform& m, Transform&) { m.SetParent(&r, false); },
         {15, 4, 0},
         90,
         {4, 4, 4}},
        {"middle made a root keeping local values",
         [](Transform&, Transform& m, Transform&) { m.SetParent(nullptr, false); },
         {5, 2, 0},
         90,
         {2, 2, 2}},
    };
    Scene scene;
    GameObject* root = scene.CreateObject("root");
    GameObject* other = scene.CreateObject("other");
    GameObject* mid = scene.CreateObject("mid", &root->transform());
    GameObject* leaf = scene.CreateObject("leaf", &mid->transform());
    leaf->transform().SetLocalPosition({1, 0, 0});
    Transform& t = leaf->transform();
    for (const Step& step : steps) {
        // Taken after the reads of the step before, so the leaf holds kept values that the coming
        // change has to make stale.
        const uint32_t before = t.worldVersion();
        step.change(root->transform(), mid->transform(), other->transform());
        // The first step changes nothing, so no new version is asked of it. The name is made a
        // std::string because comparing two char pointers would compare addresses.
        if (std::string(step.name) != "as made") {
            EXPECT_NE(t.worldVersion(), before) << step.name;
        }
        SCOPED_TRACE(step.name);
        ExpectNear(t.position(), step.position);
        EXPECT_NEAR(t.eulerAngles().z, step.angleZ, 1e-3f) << step.name;
        ExpectNear(t.lossyScale(), step.scale);
        ExpectNear(t.localToWorld().Apply({0, 0, 0}), step.position);
        // Taking the position away leaves just the turned and scaled x axis, so the map's columns
        // are compared with TransformPoint apart from the place.
        ExpectNear(t.localToWorld().Apply({1, 0, 0}) - step.position,
                   t.TransformPoint({1, 0, 0}) - step.position);
        // Read again: the kept values are the same.
        ExpectNear(t.position(), step.position);
    }
}

TEST(TransformTest, WritingTheSameValueKeepsTheWorldValues) {
    Scene scene;
    GameObject* root = scene.CreateObject("root");
    GameObject* leaf = scene.CreateObject("leaf", &root->transform());
    root->transform().SetLocalPosition({3, 0, 0});
    (void)leaf->transform().position();
    // The position is read just before this so that there is something kept; without that read the
    // version would have nothing to protect.
    const uint32_t version = leaf->transform().worldVersion();
    root->transform().SetLocalPosition({3, 0, 0});
    // A new object already has scale (1, 1, 1), so this too writes what is there.
    root->transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(leaf->transform().worldVersion(), version);
    // 0.0f and -0.0f compare equal as floats, so this change is noticed only if the old and new
    // values are compared by their bits.
    root->transform().SetLocalPosition({3, -0.0f, 0});
    EXPECT_NE(leaf->transform().worldVersion(), version) << "even the sign of a zero counts";
}

TEST(TransformTest, YRotationOf180MirrorsX) {
    Scene scene;
    GameObject* fish = scene.CreateObject("fish");
    GameObject* tail = scene.CreateObject("tail", &fish->transform());
    tail->transform().SetLocalPosition({1, 0.5f, 0});
    fish->transform().SetLocalEulerAngles({0, 180, 0});
    Vector3 p = tail->transform().position();
    EXPECT_NEAR(p.x, -1, 1e-4f);
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    // The angles must come back as the half turn about y that was written, not as another set that
    // gives the same turn, such as (180, 0, 180).
    ExpectNear(fish->transform().eulerAngles(), {0, 180, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{0, 0, 30}, Vector3{0, 180, 45}, Vector3{10, 20, 30}, Vector3{0, 0, 270}}) {
        Quaternion q = Quaternion::Euler(e);
        // Different angles can describe one turn, so the turns are compared by what they do to a
        // vector. Its three parts differ, so that a mixed up axis would show.
        ExpectNear(Quaternion::Euler(q.eulerAngles()) * Vector3{1, 2, 3}, q * Vector3{1, 2, 3});
    }
}

TEST(TransformTest, ReparentKeepsWorldOrLocalValues) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    GameObject* c = scene.CreateObject("c");
    a->transform().SetPosition({5, 5, 0});
    c->transform().SetPosition({1, 1, 0});

    c->transform().SetParent(&a->transform(), true);
    ExpectNear(c->transform().position(), {1, 1, 0});
    // The world place stays, so the local one becomes (1, 1, 0) - (5, 5, 0) = (-4, -4, 0).
    ExpectNear(c->transform().localPosition(), {-4, -4, 0});

    b->transform().SetLocalPosition({1, 1, 0});
    b->transform().SetParent(&a->transform(), false);
    // Here the local (1, 1, 0) stays and the object jumps to (5, 5, 0) + (1, 1, 0) = (6, 6, 0).
    ExpectNear(b->transform().position(), {6, 6, 0});
    EXPECT_EQ(a->transform().childCount(), 2u);
    EXPECT_EQ(a->transform().Find("b"), &b->transform());

    b->transform().SetParent(nullptr, true);
    ExpectNear(b->transform().position(), {6, 6, 0});
    // b is a root again beside a, while c is still under a and does not count.
    EXPECT_EQ(scene.roots().size(), 2u);
}

TEST(TransformTest, ParentingUnderOwnChildIsRefused) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b", &a->transform());
    // Accepting this would close a loop in which neither object hangs from a root; the call must
    // leave both parents as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST(TransformTest, ReparentUnderInactiveParentDeactivatesInHierarchy) {
    Scene scene;
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* o = scene.CreateObject("o");
    o->transform().SetParent(&hidden->transform());
    // o itself was never switched off; its state in the hierarchy comes from the parent, so it is
    // active again as soon as it leaves.
    EXPECT_FALSE(o->activeInHierarchy());
    o->transform().SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST(TransformTest, SiblingOrder) {
    Scene scene;
    GameObject* p = scene.CreateObject("p");
    GameObject* a = scene.CreateObject("a", &p->transform());
    GameObject* b = scene.CreateObject("b", &p->transform());
    // The children start as a, b and become b, a, which gives a the index 1.
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1u);
    a->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &a->transform());
}

// An unturned level's map is worked out the short way; it must be bit for bit the full
// formula's, signs of zero and mirroring scales included, or kept boxes and draws would move.
TEST(TransformTest, AnUnturnedLevelMapsBitForBitAsTheFullFormula) {
    struct Case {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const Case cases[] = {
        {{1, 2, 3}, {}, {1, 1, 1}},
        {{-0.0f, 0, -5}, {}, {-1, 2, 0.5f}},        // a mirroring scale: zeros turn negative
        {{0, 0, 0}, {}, {-0.0f, 0, -3}},            // signed zero scales
        {{4, 5, 6}, {-0.0f, 0, 0, 1}, {-2, 1, 1}},  // not quite unturned: the full formula
        {{4, 5, 6}, Quaternion::Euler({0, 0, 30}), {1, -1, 1}},
    };
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().SetLocalScale({1, -1, 1});
    GameObject* child = scene.CreateObject("child", &parent->transform());
    for (const Case& c : cases) {
        // The parent and the child get the same three local values, so one case tests a root's map
        // and a map built from two levels.
        for (Transform* t : {&parent->transform(), &child->transform()}) {
            t->SetLocalPosition(c.position);
            t->SetLocalRotation(c.rotation);
            t->SetLocalScale(c.scale);
        }
        // Read back from the child, so that the expected map starts from the very rotation the
        // transform holds.
        const Quaternion q = child->transform().localRotation();
        const Affine3 local = Affine3::Of(c.position, q, c.scale);
        // The parent's map comes first and takes the child's local map through Then; the other
        // order would give a different map.
        const Affine3 expected = Affine3::Of(c.position, parent->transform().localRotation(), c.scale).Then(local);
        const Affine3& got = child->transform().localToWorld();
        // The bytes are compared because == on floats would let -0.0f pass for 0.0f.
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << c.scale.x << " " << q.x;
        const Affine3& root = parent->transform().localToWorld(); // a root's map is its own
        EXPECT_EQ(std::memcmp(&root, &local, sizeof root), 0) << c.scale.x << " " << q.x;
    }
}

// World values worked out from the local values alone, the plain way, for comparing bits.
struct PlainWorld {
    // Climbs to the root by recursion and joins the maps on the way back down, each parent's map
    // before the local one.
    static Affine3 Map(const Transform& t) {
        const Affine3 local = Affine3::Of(t.localPosition(), t.localRotation(), t.localScale());
        return t.parent() ? Map(*t.parent()).Then(local) : local;
    }
    // Goes up one level only: the parent's TransformPoint takes the local position the rest of the
    // way into the world.
    static Vector3 Position(const Transform& t) {
        return t.parent() ? t.parent()->TransformPoint(t.localPosition()) : t.localPosition();
    }
    // The product is normalized at each level below the root, and a root's rotation is returned
    // untouched. Normalizing just once at the end would round differently and lose the equality of
    // bits.
    static Quaternion Rotation(const Transform& t) {
        return t.parent() ? (Rotation(*t.parent()) * t.localRotation()).normalized() : t.localRotation();
    }
    // The factors are multiplied axis by axis from the root down and the turns play no part, so
    // this is no exact measure of a turned and unevenly scaled branch.
    static Vector3 Scale(const Transform& t) {
        return t.parent() ? Vector3::Scale(Scale(*t.parent()), t.localScale()) : t.localScale();
    }
};

TEST(TransformTest, KeptValuesMatchThePlainFormulaBitForBitThroughMovesTurnsScalesAndReparenting) {
    // A small tree; random changes (most of them moves, which keep turns, scales and the
    // maps' columns), each followed by random reads of one kind of world value, so that every
    // mix of kept values meets every kind of change.
    Scene scene;
    std::vector<Transform*> nodes;
    // The parent of node i is node (i - 1) / 2, which is already in the list: 1 and 2 hang under
    // 0, 3 and 4 under 1, 5 and 6 under 2, and 7 under 3.
    for (int i = 0; i < 8; ++i) {
        GameObject* o = scene.CreateObject("n" + std::to_string(i), i == 0 ? nullptr : &nodes[(i - 1) / 2]->gameObject()->transform());
        nodes.push_back(&o->transform());
    }
    // The fixed seed makes a run repeatable, so the step and node in a failure message can be
    // found again. Adding or removing a call to pick shifts everything that follows.
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Gives -10.00 to 10.00 in steps of 0.01. Zero is among them, so a scale can also be zero or
    // negative.
    auto any = [&] { return static_cast<float>(pick(2001) - 1000) / 100; };
    // Marks the nodes whose place was read since their version last changed; a new version is
    // demanded of these nodes only.
    std::vector<bool> placeRead(nodes.size(), false);
    for (int step = 0; step < 3000; ++step) {
        Transform& t = *nodes[static_cast<std::size_t>(pick(8))];
        std::vector<uint32_t> versions;
        for (Transform* n : nodes) versions.push_back(n->worldVersion());
        // Of ten kinds, 0 to 4 are local moves, 5 a world move, 6 a turn, 7 a scale and 8 and 9 a
        // new parent, where 8 keeps the world values and 9 the local ones.
        const int kind = pick(10);
        bool changes = true;
        if (kind < 5) {
            t.SetLocalPosition({any(), any(), 0});
        } else if (kind == 5) {
            t.SetPosition({any(), any(), any()});
        } else if (kind == 6) {
            t.SetLocalEulerAngles({0, pick(2) ? 180.0f : 0.0f, any() * 10});
        } else if (kind == 7) {
            t.SetLocalScale({any(), any(), 1});
        } else {
            Transform* p = pick(4) == 0 ? nullptr : nodes[static_cast<std::size_t>(pick(8))];
            // The parent it already has, or one out of t's own branch, would change nothing, so
            // the call is skipped and no new version is expected.
            changes = p != t.parent() && !(p && p->IsChildOf(&t));
            if (changes) t.SetParent(p, kind == 8);
        }
        // Whatever had its place read sees its version rise when it or one above it changed.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Nodes outside the changed branch are passed over: nothing is asked of their
            // versions.
            if (!nodes[i]->IsChildOf(&t)) continue;
            if (changes && placeRead[i] && versions[i] == nodes[i]->worldVersion()) {
                ADD_FAILURE() << "step " << step << ": node " << i << " kept its version";
            }
            // Once the version has changed, further changes need not raise it again until the
            // place is read anew.
            if (versions[i] != nodes[i]->worldVersion()) placeRead[i] = false;
        }
        // Between 0 and 5 reads follow, so at times several changes pile up before anything is
        // read.
        for (int r = pick(6); r > 0; --r) {
            const std::size_t i = static_cast<std::size_t>(pick(8));
            const Transform& n = *nodes[i];
            switch (pick(4)) {
            case 0:
                ASSERT_TRUE(SameBits(n.localToWorld(), PlainWorld::Map(n))) << "step " << step << " node " << i;
                placeRead[i] = true;
                break;
            case 1:
                ASSERT_TRUE(SameBits(n.position(), PlainWorld::Position(n))) << "step " << step << " node " << i;
                placeRead[i] = true;
                break;
            case 2:
                // Reading a turn or a scale does not set placeRead, as the rise of the version is
                // promised only after a read of the place.
                ASSERT_TRUE(SameBits(n.rotation(), PlainWorld::Rotation(n))) << "step " << step << " node " << i;
                break;
            default:
                ASSERT_TRUE(SameBits(n.lossyScale(), PlainWorld::Scale(n))) << "step " << step << " node " << i;
                break;
            }
        }
    }
}

} // namespace
