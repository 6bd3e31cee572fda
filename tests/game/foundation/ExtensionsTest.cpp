/*
 * Exercises the transform and animator helpers on small scenes built for each test. The transform
 * tests give parents a position, scale or rotation of their own, so that world and local values
 * differ and a mix-up shows. Results are read back from the transforms within a small tolerance,
 * and the helpers are also called with null.
 */
#include "game/foundation/Extensions.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(ExtensionsTest, SetXAndSetYChangeOneWorldCoordinateUnderAnyParent) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().SetPosition({3, 4, 5});
    parent->transform().SetLocalScale({2, 2, 2});
    // Turned 90 degrees, the parent's x axis runs along world y, so a helper that wrote the local
    // x instead of the world one would move the wrong coordinate.
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* hook = scene.CreateObject("hook", &parent->transform());
    hook->transform().SetLocalPosition({1, 1, 0});
    const Vector3 before = hook->transform().position();

    game::SetX(&hook->transform(), -7);
    ExpectNear(hook->transform().position(), {-7, before.y, before.z});
    game::SetY(hook->transform(), 12.5f);
    ExpectNear(hook->transform().position(), {-7, 12.5f, before.z});
    // Null transforms are accepted and ignored; returning without a crash is the whole check.
    game::SetX(nullptr, 1);
    game::SetY(static_cast<Transform*>(nullptr), 1);
}

TEST(ExtensionsTest, ResetParentDropsTheWorldPlacementAndResetsTheLocalOne) {
    Scene scene;
    GameObject* row = scene.CreateObject("row");
    row->transform().SetPosition({5, -40, 0});
    row->transform().SetLocalScale({0.5f, 0.5f, 1});
    row->transform().SetLocalEulerAngles({0, 0, 30});
    GameObject* content = scene.CreateObject("content");
    content->transform().SetPosition({1, 2, 0});
    content->transform().SetLocalEulerAngles({0, 0, 45});

    game::ResetParent(&row->transform(), &content->transform());
    EXPECT_EQ(row->transform().parent(), &content->transform());
    ExpectNear(row->transform().localPosition(), {0, 0, 0});
    ExpectNear(row->transform().localScale(), {1, 1, 1});
    ExpectNear(row->transform().localEulerAngles(), {0, 0, 0});
    // With a zero local offset and no rotation of its own, the row takes on the content's world
    // placement, (1, 2, 0) at 45 degrees.
    ExpectNear(row->transform().position(), {1, 2, 0});
    ExpectNear(row->transform().eulerAngles(), {0, 0, 45});

    // A null parent makes the row a root, whose local zero is the world origin.
    game::ResetParent(&row->transform(), nullptr);
    EXPECT_EQ(row->transform().parent(), nullptr);
    ExpectNear(row->transform().position(), {0, 0, 0});
    game::ResetParent(nullptr, &content->transform());
}

TEST(ExtensionsTest, CurAnimationClipLengthIsTheLengthOfTheStatePlaying) {
    Scene scene;
    GameObject* o = scene.CreateObject("ani");
    auto* animator = o->AddComponent<Animator>();
    AnimatorController& c = animator->EditController();
    c.AddClip("short", 0.4f);
    c.AddClip("long", 2.5f, true);
    c.AddState("A", "short");
    c.AddState("B", "long");
    // Nothing has been played yet, so the first state added, A, is current and its 0.4 s clip
    // counts.
    EXPECT_FLOAT_EQ(game::CurAnimationClipLength(animator), 0.4f);
    animator->Play("B", 0, 0);
    EXPECT_FLOAT_EQ(game::CurAnimationClipLength(animator), 2.5f);
    EXPECT_FLOAT_EQ(game::CurAnimationClipLength(nullptr), 0);
}

} // namespace
