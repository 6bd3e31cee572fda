/*
 * Covers the camera's conversions between world, screen and viewport space, and the choice of the
 * main camera. The fixture builds one tagged orthographic camera ten units in front of the z = 0
 * plane. Tests then change transforms, size, screen, tags, depth or active state and ask again
 * straight away, so an answer kept from before a change would fail. Screen size is global, so it
 * is reset around each test.
 */
#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        GameObject* o = scene.CreateObject("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
        // Half the visible height in world units: on a screen 1920 px high this gives 1920 / (2 *
        // 12) = 80 px per unit. Most expected numbers below rest on it.
        camera->orthographicSize = 12;
    }
    void TearDown() override { Screen::Reset(); }

    Scene scene;
    Camera* camera = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The z of a screen point is the distance in front of the camera, 0 - (-10) = 10, and it has to be
// passed back in to land on the same plane. The half width follows from the aspect: 12 * 1080 /
// 1920 = 6.75.
TEST_F(CameraTest, ReferenceScreenShowsEightyPixelsPerMetre) {
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 80);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    // The camera's position is the middle of the screen; one metre right and up is 80 px.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    ExpectNear(camera->WorldToScreenPoint({1, 1, 0}), {620, 1040, 10});
    // The top edge of the screen is 12 m above the camera, the right edge 6.75 m beside it.
    ExpectNear(camera->ScreenToWorldPoint({1080, 1920, 10}), {6.75f, 12, 0});
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {-6.75f, -12, 0});
}

// The last case is a landscape screen at 1080 / 16 = 67.5 px per unit. Its point lies 40 units
// left of the camera, so screen x is 960 - 2700 = -1740. Points off the screen must convert
// without being clamped, or the way back would fail.
TEST_F(CameraTest, ConversionsRoundTripWhereverTheCameraIs) {
    struct Case {
        Vector3 cameraPos;
        float size;
        int width, height;
        Vector3 world;
    };
    const Case cases[] = {
        {{0, 0, -10}, 12, 1080, 1920, {3.5f, -7.25f, 0}},
        {{2, -150, -10}, 12, 1080, 1920, {-4, -160, 0}},
        {{0, 0, -10}, 5, 720, 1280, {1, 2, 3}},
        {{10, 10, -1}, 8, 1920, 1080, {-30, 40, 5}},
    };
    for (const Case& c : cases) {
        Screen::width = c.width;
        Screen::height = c.height;
        camera->transform()->SetPosition(c.cameraPos);
        camera->orthographicSize = c.size;
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world);
        const Vector3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world);
        // Viewport values run from 0 to 1 across the screen, so the usual tolerance of 1e-3 would
        // let through an error of nearly 2 px on a height of 1920.
        ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-5f);
        ExpectNear(camera->ViewportToScreenPoint(viewport), screen);
        EXPECT_NEAR(screen.z, c.world.z - c.cameraPos.z, 1e-4f);
    }
}

TEST_F(CameraTest, ViewportSpansTheScreenFromBottomLeft) {
    camera->transform()->SetPosition({0, -50, -10});
    ExpectNear(camera->WorldToViewportPoint({0, -50, 0}), {0.5f, 0.5f, 10});
    // The top left corner: half a width left of the camera, and 12 above its y of -50.
    ExpectNear(camera->ViewportToWorldPoint({0, 1, 10}), {-6.75f, -38, 0});
    ExpectNear(camera->ScreenToViewportPoint({1080, 480, 0}), {1, 0.25f, 0});
    // In front of the camera means a positive distance along its forward axis.
    EXPECT_GT(Vector3::Dot(camera->forward(), Vector3{0, 0, 0} - camera->transform()->position()), 0);
}

TEST_F(CameraTest, RotatedCameraTurnsTheView) {
    // In the turned camera's own axes the world point (1, 0) is (0, -1), so it appears 80 px below
    // the centre: 960 - 80 = 880.
    camera->transform()->SetEulerAngles({0, 0, 90});
    // With the camera turned a quarter left, a point to its right shows below the centre.
    ExpectNear(camera->WorldToScreenPoint({1, 0, 0}), {540, 880, 10});
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({2, 3, 0})), {2, 3, 0});
}

TEST_F(CameraTest, TheKeptViewFollowsTheCameraItsRigTheSizeAndTheScreen) {
    // The camera hangs below a rig that follows the hook, as in the game.
    GameObject* rig = scene.CreateObject("rig");
    // The true keeps the camera's world position; the rig stands at the origin, so the view does
    // not move yet.
    camera->transform()->SetParent(&rig->transform(), true);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    rig->transform().SetPosition({0, -100, 0});
    ExpectNear(camera->WorldToScreenPoint({0, -100, 0}), {540, 960, 10});
    // One unit above the rig at -100 puts the camera at y = -99.
    camera->transform()->SetLocalPosition({0, 1, -10});
    ExpectNear(camera->WorldToScreenPoint({0, -99, 0}), {540, 960, 10});
    // Doubling the size halves the scale, 1920 / 48 = 40. Halving the screen below halves it
    // again, 960 / 48 = 20, and moves the centre to (270, 480).
    camera->orthographicSize = 24;
    EXPECT_FLOAT_EQ(camera->View().pixelsPerUnit, 40);
    Screen::width = 540;
    Screen::height = 960;
    EXPECT_FLOAT_EQ(camera->View().pixelsPerUnit, 20);
    ExpectNear(camera->WorldToScreenPoint({0, -99, 0}), {270, 480, 10});
    // The turn swings the camera's offset (0, 1) round to (-1, 0), so the centre of the screen now
    // shows (-1, -100). The forward axis is the axis of the turn and stays as it was.
    rig->transform().SetLocalEulerAngles({0, 0, 90});
    ExpectNear(camera->forward(), {0, 0, 1});
    ExpectNear(camera->WorldToScreenPoint({0, -99, 0}), camera->View().WorldToScreen({0, -99, 0}));
    ExpectNear(camera->ScreenToWorldPoint({270, 480, 10}), {-1, -100, 0});
}

TEST_F(CameraTest, MainIsTheActiveTaggedCameraOfLowestDepth) {
    EXPECT_EQ(Camera::main(), camera);

    GameObject* other = scene.CreateObject("Other");
    auto* untagged = other->AddComponent<Camera>();
    untagged->depth = -5;
    EXPECT_EQ(Camera::main(), camera) << "an untagged camera is never the main one";

    GameObject* second = scene.CreateObject("Second");
    second->SetTag("MainCamera");
    auto* lower = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera) << "equal depth: the first made wins";
    lower->depth = -1;
    EXPECT_EQ(Camera::main(), lower);

    second->SetActive(false);
    EXPECT_EQ(Camera::main(), camera);
    // This camera has had depth -5 all along, so the tag alone is enough to put it ahead.
    other->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), untagged) << "tagged later, it is the main one at once";
    other->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), camera);
    // No candidate is left: this one is disabled, the second is inactive and the other has lost
    // its tag.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// Each change that decides which camera is the main one, asked for right after it.
TEST_F(CameraTest, MainNoticesEveryChangeThatDecidesIt) {
    GameObject* rig = scene.CreateObject("Rig");
    GameObject* o = scene.CreateObject("Second", &rig->transform());
    o->SetTag("MainCamera");
    Camera* second = o->AddComponent<Camera>();
    // A higher depth puts it behind the fixture's camera, which therefore starts as the main one.
    second->depth = 1;
    Camera* third = nullptr;
    std::unique_ptr<Scene> other;
    struct Case {
        const char* change;
        std::function<void()> apply;
        // A function, not a pointer, because third is still null when the table is built; it is
        // read only after the change has been applied.
        std::function<Camera*()> expected;
    };
    // The steps build on each other and must stay in this order. Lowering the depth to -2, for
    // example, is what makes second the main camera whenever its rig is active and its tag is on.
    // Destroying an object takes its camera out of the choice at once, even before the next frame
    // runs. Creating a scene also makes it the active one, so with no camera in it there is no
    // main camera until MakeActive brings the first scene back.
    const std::vector<Case> cases = {
        {"the main one disabled", [&] { camera->SetEnabled(false); }, [&] { return second; }},
        {"enabled again", [&] { camera->SetEnabled(true); }, [&] { return camera; }},
        {"a depth lowered", [&] { second->depth = -2; }, [&] { return second; }},
        {"its rig deactivated", [&] { rig->SetActive(false); }, [&] { return camera; }},
        {"its rig activated", [&] { rig->SetActive(true); }, [&] { return second; }},
        {"its tag taken away", [&] { o->SetTag("Untagged"); }, [&] { return camera; }},
        {"tagged again", [&] { o->SetTag("MainCamera"); }, [&] { return second; }},
        {"a lower one made",
         [&] {
             GameObject* t = scene.CreateObject("Third");
             t->SetTag("MainCamera");
             third = t->AddComponent<Camera>();
             third->depth = -3;
         },
         [&] { return third; }},
        {"its object destroyed", [&] { GameObject::Destroy(third->gameObject()); }, [&] { return second; }},
        {"the destroyed one gone", [&] { scene.Frame(1 / 60.0f); }, [&] { return second; }},
        {"its camera alone destroyed", [&] { o->DestroyComponent(second); }, [&] { return camera; }},
        {"another scene shown", [&] { other = std::make_unique<Scene>(); }, [&] { return nullptr; }},
        {"this one shown again", [&] { scene.MakeActive(); }, [&] { return camera; }},
    };
    EXPECT_EQ(Camera::main(), camera);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // Asking after every step also means that an answer remembered from the step before is
        // there to go stale.
        EXPECT_EQ(Camera::main(), c.expected());
        EXPECT_EQ(Camera::main(), c.expected()) << "asked again with nothing changed";
    }
}

} // namespace
