/*
 * Renders a scene of a camera, sprites and a label into a pixel surface and checks that world
 * positions and sorting orders end up where they should. The fixture makes the scene active, gives
 * it a tagged camera and attaches the RenderWorld; a test then adds its objects and calls
 * scene.Frame once, which leaves the finished picture in the surface for PixelAt. Pixel rows count
 * upwards from the bottom.
 */
#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

bool Near(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f;
}

// A whole frame through the scene: camera, renderers, the render world, the surface. The
// screen is 108x192 with 24 m of view height, so 8 pixels per metre, the camera at the middle.
class SceneFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(surface.ok());
        // The screen size is shared static state, so TearDown resets it for the tests that follow.
        Screen::width = 108;
        Screen::height = 192;
        scene.MakeActive();
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = background;
        world.Attach(scene);
    }
    void TearDown() override {
        world.Detach();
        Screen::Reset();
    }

    const Color background = Color::FromBytes(0, 0, 80);
    // Declared before the services, which are given its address, so it is built before them and
    // destroyed after them.
    SurfaceRenderer surface{108, 192};
    Services services{{.renderer = &surface}};
    Scene scene;
    RenderWorld world;
};

TEST_F(SceneFrameTest, WorldUpIsScreenUpAndSortingOrderStacks) {
    GameObject* high = scene.CreateObject("high");
    high->transform().SetPosition({-4, 8, 0});
    high->AddComponent<SpriteRenderer>(Sprite::Placeholder(2, 2, Color::red()));
    GameObject* under = scene.CreateObject("under");
    under->transform().SetPosition({4, -8, 0});
    under->AddComponent<SpriteRenderer>(Sprite::Placeholder(2, 2, Color::white()))->sortingOrder = 1;
    GameObject* over = scene.CreateObject("over");
    over->transform().SetPosition({4, -8, 0});
    over->AddComponent<SpriteRenderer>(Sprite::Placeholder(1, 1, Color::red()))->sortingOrder = 2;
    scene.Frame(1 / 60.0f);
    // World (-4, 8) is screen (22, 160): near the top on the left.
    EXPECT_TRUE(Near(surface.PixelAt(22, 160), Color::red()));
    // The red square would be here if y were flipped, and at the next point if x were.
    EXPECT_TRUE(Near(surface.PixelAt(22, 32), background));
    EXPECT_TRUE(Near(surface.PixelAt(86, 160), background));
    // World (4, -8) is screen (86, 32): the smaller red square lies over the white one.
    EXPECT_TRUE(Near(surface.PixelAt(86, 32), Color::red()));
    // The white square spans 16 pixels, x 78 to 94 and y 24 to 40, the red one 8, from (82, 28) to
    // (90, 36), so this point is white alone.
    EXPECT_TRUE(Near(surface.PixelAt(80, 27), Color::white()));
}

TEST_F(SceneFrameTest, WorldLabelIsDrawnAtItsObject) {
    GameObject* label = scene.CreateObject("label");
    label->transform().SetPosition({0, 6, 0});
    auto* text = label->AddComponent<TextRenderer>();
    text->SetText("50m");
    text->fontSize = 2;
    scene.Frame(1 / 60.0f);
    // The label's height of 6 m is row 96 + 48 = 144. Ink within 11 rows of it counts as near, and
    // one pixel anywhere else fails the test.
    int inkedNear = 0;
    int inkedFar = 0;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 108; ++x) {
            if (Near(surface.PixelAt(x, y), background)) continue;
            (std::abs(y - 144) < 12 ? inkedNear : inkedFar) += 1;
        }
    }
    EXPECT_GT(inkedNear, 20);
    EXPECT_EQ(inkedFar, 0);
}

} // namespace
