/*
 * Checks SpriteRenderer without a window: a renderer writes into a DrawList, and the tests read
 * the recorded command instead of pixels. The fixture sets up a scene with an orthographic camera
 * and keeps its view; each test adds objects, and most go through Drawn(), which leaves the
 * command in `list` for further checks. Corner positions are pixels from the screen centre with y
 * pointing up, at a scale of 80 pixels per metre.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 160x80 px sprite at 80 px per metre: 2 m wide, 1 m tall.
Sprite MakeSprite(Vector2 pivot) {
    Sprite s;
    s.name = "fish";
    s.texture = Textures::Intern("/tmp/sprite-test.png", 512, 512);
    // The rectangle starts away from the texture's origin, so a draw command that lost the offset
    // would fail the comparison of its source with the sprite's rect.
    s.rect = {10, 20, 160, 80};
    s.pivot = pivot;
    s.pixelsPerUnit = 80;
    return s;
}

// The tolerance is a hundredth of a pixel, which leaves room for float rounding in rotations such
// as 90 degrees. `what` names the corner in the failure message.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-2f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-2f) << what;
}

class SpriteRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        // The orthographic size is half the visible height in metres. Half the screen is 960 px,
        // so 960 / 12 gives 80 px per metre, and all expected corners in these tests depend on
        // that number.
        cam->AddComponent<Camera>()->orthographicSize = 12;
        // Taken after the position and size are set, so that the view reflects both.
        view = Camera::main()->View();
    }

    // The corners drawn for `r`, in the draw list's order (source top-left, top-right,
    // bottom-right, bottom-left), relative to the screen centre in pixels.
    std::array<Vector2, 4> Drawn(const SpriteRenderer& r) {
        // Without clearing, list[0] would still be the command of an earlier draw, and callers
        // look at list[0] after this returns.
        list.Clear();
        r.Draw(view, list);
        EXPECT_EQ(list.size(), 1u);
        std::array<Vector2, 4> c{};
        // The expectation above does not stop the function, so an empty list has to be caught here
        // before list[0] is read. The caller then gets four zero corners and reports further
        // mismatches instead of crashing.
        if (list.empty()) return c;
        for (std::size_t i = 0; i < 4; ++i) c[i] = list[0].corners[i] - Vector2{540, 960};
        return c;
    }

    Scene scene;
    RenderView view;
    DrawList list;
};

TEST_F(SpriteRendererTest, UnturnedSpriteSitsOnItsPivot) {
    Sprite sprite = MakeSprite({0.25f, 0});
    GameObject* o = scene.CreateObject("o");
    auto* r = o->AddComponent<SpriteRenderer>(&sprite);
    const auto c = Drawn(*r);
    // 2 m x 1 m at 80 px/m, a quarter of the width left of the pivot, all of it above.
    ExpectNear(c[0], {-40, 80}, "top left");
    // The width is 160 px on screen. A pivot at 0.25 puts 40 px on the left and 120 px on the
    // right; a pivot y of 0 puts the whole 80 px above.
    ExpectNear(c[1], {120, 80}, "top right");
    ExpectNear(c[2], {120, 0}, "bottom right");
    ExpectNear(c[3], {-40, 0}, "bottom left");
    EXPECT_EQ(list[0].kind, DrawKind::TexturedQuad);
    EXPECT_EQ(list[0].texture, sprite.texture);
    EXPECT_EQ(list[0].source, sprite.rect);
}

TEST_F(SpriteRendererTest, CornersFollowRotationMirroringAndParentScale) {
    // Each expected list follows the source corners, not the screen corners, so a mirrored picture
    // shows up as swapped x values. For the left turn, the top-left corner is (-80, 40) from the
    // pivot, which rotates to (-40, -80); the child's 1 m offset adds 80 px to x and gives (40,
    // -80).
    struct Case {
        const char* name;
        Vector3 parentScale;
        Vector3 parentEuler;
        Vector3 childEuler;
        bool flipX;
        std::array<Vector2, 4> expected;
    };
    // The sprite: 2 m x 1 m, pivot in the middle; the child sits 1 m right of its parent.
    const Case cases[] = {
        {"plain", {1, 1, 1}, {}, {}, false, {{{0, 40}, {160, 40}, {160, -40}, {0, -40}}}},
        {"turned 90 degrees left",
         {1, 1, 1},
         {},
         {0, 0, 90},
         false,
         {{{40, -80}, {40, 80}, {120, 80}, {120, -80}}}},
        {"mirrored by y 180",
         {1, 1, 1},
         {},
         {0, 180, 0},
         false,
         {{{160, 40}, {0, 40}, {0, -40}, {160, -40}}}},
        {"flipX", {1, 1, 1}, {}, {}, true, {{{160, 40}, {0, 40}, {0, -40}, {160, -40}}}},
        {"parent mirrored",
         {1, 1, 1},
         {0, 180, 0},
         {},
         false,
         {{{0, 40}, {-160, 40}, {-160, -40}, {0, -40}}}},
        {"parent scaled", {2, 0.5f, 1}, {}, {}, false, {{{0, 20}, {320, 20}, {320, -20}, {0, -20}}}},
    };
    Sprite sprite = MakeSprite({0.5f, 0.5f});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* parent = scene.CreateObject("parent");
        // The parent's scale acts on the child's offset as well as on its picture. With x scale 2
        // the child's centre moves to 160 px and the half width grows to 160 px, so the picture
        // spans 0 to 320; y scale 0.5 halves the height to 40 px.
        parent->transform().SetLocalScale(k.parentScale);
        parent->transform().SetLocalEulerAngles(k.parentEuler);
        GameObject* child = scene.CreateObject("child", &parent->transform());
        child->transform().SetLocalPosition({1, 0, 0});
        child->transform().SetLocalEulerAngles(k.childEuler);
        auto* r = child->AddComponent<SpriteRenderer>(&sprite);
        r->flipX = k.flipX;
        const auto c = Drawn(*r);
        for (std::size_t i = 0; i < 4; ++i) ExpectNear(c[i], k.expected[i], "corner");
        parent->SetActive(false);
    }
}

TEST_F(SpriteRendererTest, BoundsCoverTheTurnedPicture) {
    Sprite sprite = MakeSprite({0.5f, 0.5f});
    GameObject* o = scene.CreateObject("o");
    o->transform().SetPosition({3, -2, 0});
    o->transform().SetEulerAngles({0, 0, 90});
    auto* r = o->AddComponent<SpriteRenderer>(&sprite);
    const Bounds b = r->bounds();
    EXPECT_NEAR(b.center.x, 3, 1e-4f);
    EXPECT_NEAR(b.center.y, -2, 1e-4f);
    // The quarter turn swaps the sides: the 1 m height now lies along x and the 2 m width along y.
    // Extents are half sizes, hence 0.5 and 1.
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-4f);
}

TEST_F(SpriteRendererTest, PlaceholderDrawsASolidRectangleOfItsSize) {
    const Sprite* p = Sprite::Placeholder(1.5f, 0.5f, Color(0, 0.5f, 1, 1));
    // Compares pointers, not contents: asking twice with the same size and colour must return the
    // same sprite object.
    EXPECT_EQ(p, Sprite::Placeholder(1.5f, 0.5f, Color(0, 0.5f, 1, 1))) << "equal placeholders are shared";
    EXPECT_NE(p, Sprite::Placeholder(1.5f, 0.5f, Color::red()));
    EXPECT_NEAR(p->size().x, 1.5f, 1e-5f);
    EXPECT_NEAR(p->size().y, 0.5f, 1e-5f);

    GameObject* o = scene.CreateObject("o");
    auto* r = o->AddComponent<SpriteRenderer>(p);
    r->color = Color(1, 1, 1, 0.5f);
    const auto c = Drawn(*r);
    EXPECT_EQ(list[0].kind, DrawKind::SolidQuad);
    // The sprite's own colour is multiplied by the renderer's, channel by channel: alpha is 1 *
    // 0.5, and the white tint leaves red, green and blue as they were.
    EXPECT_EQ(list[0].color, Color(0, 0.5f, 1, 0.5f));
    // The placeholder's pivot is its middle, so the corner lies half its size away: 0.75 m * 80 =
    // 60 and 0.25 m * 80 = 20.
    ExpectNear(c[1], {60, 20}, "top right");
}

TEST_F(SpriteRendererTest, FlashComesFromThePropertyBlock) {
    Sprite sprite = MakeSprite({0.5f, 0.5f});
    GameObject* o = scene.CreateObject("o");
    auto* r = o->AddComponent<SpriteRenderer>(&sprite);
    MaterialPropertyBlock mpb;
    mpb.SetFloat("_FillPhase", 0.5f);
    mpb.SetColor("_FillColor", Color::red());
    r->SetPropertyBlock(mpb);
    Drawn(*r);
    EXPECT_FLOAT_EQ(list[0].flash, 0.5f);
    EXPECT_EQ(list[0].flashColor, Color::red());

    // Turning the flash off again is a block without the phase (or with 0).
    mpb.SetFloat("_FillPhase", 0);
    r->SetPropertyBlock(mpb);
    Drawn(*r);
    EXPECT_FLOAT_EQ(list[0].flash, 0);
    MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    // A phase of 0 switches off only the effect; the colour stays in the block and can be read
    // back.
    EXPECT_EQ(read.GetColor("_FillColor"), Color::red());

    mpb.SetFloat("_Glow", 1);
    // The two fill properties set earlier are not counted, so only the last name makes up the 1.
    EXPECT_EQ(mpb.UnknownCount(), 1);
}

TEST_F(SpriteRendererTest, NothingIsDrawnWithoutASpriteOrWhenTransparent) {
    Sprite sprite = MakeSprite({0.5f, 0.5f});
    GameObject* o = scene.CreateObject("o");
    auto* r = o->AddComponent<SpriteRenderer>();
    // Draw is called directly because Drawn() expects exactly one command. The list is not cleared
    // between the two calls, so the single check at the end covers both the missing sprite and the
    // zero alpha.
    r->Draw(view, list);
    r->sprite = &sprite;
    r->color.a = 0;
    r->Draw(view, list);
    EXPECT_TRUE(list.empty());
}

} // namespace
