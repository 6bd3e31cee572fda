/*
 * Checks that UI drawing which reuses kept results gives exactly what drawing from scratch gives.
 * Two equal scenes go through the same frames and the same single change; one then draws from what
 * it kept, while the other has its caches marked invalid first. Their draw commands are turned
 * into text and compared, and the text must also differ from the one before the change. The list
 * of cases covers changes to the image, its transform and parents, the sprite it points to, the
 * mask, the canvas group and the screen.
 */
#include "DrawCommandsText.h"
#include "UiTestScene.h"

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiOverlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

// Sprites of a made-up atlas (texture 7): a nine-slice frame, a plain icon, and a placeholder.
struct Sprites {
    // The sprites are plain values that the cases edit in place. The images hold only pointers to
    // them, so such an edit leaves the image itself untouched.
    Sprite frame{"frame", 7, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {12, 12, 12, 12}, Color::white()};
    Sprite icon{"icon", 7, {64, 0, 32, 48}, {0.5f, 0.5f}, 100, {}, Color::white()};
    Sprite solid{"solid", kNoTexture, {0, 0, 10, 10}, {0.5f, 0.5f}, 100, {}, Color(1, 0, 0, 1)};
};

// A masked panel under a canvas group holding a sliced frame, a radial fill, an
// aspect-kept icon, a placeholder-coloured image and one the mask hides; a turned image in a
// stretched holder; one near the top of the screen. Drawn through a real render world.
struct DrawScene {
    Sprites& sprites;
    UiScene ui;
    RenderWorld world;
    UiOverlay overlay;
    CanvasGroup* group = nullptr;
    RectTransform* panel = nullptr;
    Image* frame = nullptr;
    Image* fill = nullptr;
    Image* icon = nullptr;
    Image* solid = nullptr;
    Image* outside = nullptr;
    Image* turned = nullptr;
    Image* top = nullptr;

    explicit DrawScene(Sprites& s) : sprites(s) {
        // The world draws the scene and the overlay adds the UI to its draw list, which is what
        // Frame reads.
        world.Attach(ui.scene());
        world.AddOverlay(&overlay);
        // The mask covers 600 x 600 around the screen's centre, so x 240..840 and y 660..1260.
        panel = ui.Rect("panel", {0.5f, 0.5f}, {600, 600});
        group = panel->gameObject()->AddComponent<CanvasGroup>();
        panel->gameObject()->AddComponent<RectMask2D>();
        frame = ui.Panel("frame", {0.5f, 0.5f}, {300, 200}, {-100, 100}, panel);
        frame->sprite = &sprites.frame;
        frame->type = Image::Type::Sliced;
        fill = ui.Panel("fill", {0.5f, 0.5f}, {160, 160}, {150, -150}, panel);
        fill->sprite = &sprites.icon;
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Radial360;
        fill->fillAmount = 0.6f;
        // The sprite is 32 x 48, upright, while the box is 200 x 100 and lies flat, so keeping the
        // aspect or letting it go gives clearly different quads.
        icon = ui.Panel("icon", {0.5f, 0.5f}, {200, 100}, {-150, -150}, panel);
        icon->sprite = &sprites.icon;
        icon->preserveAspect = true;
        solid = ui.Panel("solid", {0.5f, 0.5f}, {80, 80}, {200, 200}, panel);
        solid->sprite = &sprites.solid;
        // Past the mask's right edge: left out while the mask clips.
        outside = ui.Panel("outside", {0.5f, 0.5f}, {80, 80}, {400, 0}, panel);
        // A quarter turn inside a stretched holder: its map has off-diagonal terms only.
        RectTransform* holder = ui.Rect("holder", {0.5f, 0.5f}, {100, 100}, {0, -700});
        holder->transform()->SetLocalScale({2, 1, 1});
        turned = ui.Panel("turned", {0.5f, 0.5f}, {100, 40}, {}, holder);
        turned->sprite = &sprites.icon;
        // Turning by -90 instead covers the same area and differs only in the signs of the map.
        // TurnedTheOtherWay relies on this to show that the signs are compared too.
        turned->transform()->SetLocalRotation(Quaternion::Euler({0, 0, 90}));
        // Near the top of the screen, placed from the bottom-left corner.
        top = ui.Panel("top", {0, 0}, {80, 80}, {100, 1880});
    }
    // Runs before the members are destroyed, so the world lets go of the scene while scene and
    // overlay still exist.
    ~DrawScene() { world.Detach(); }

    // Drops what the overlay kept: the next frame builds every image afresh.
    void Forget() {
        // An image added to the scene must be listed here as well; otherwise the fresh scene would
        // draw it from its cache and a stale result could pass on both sides.
        for (Image* image : {frame, fill, icon, solid, outside, turned, top}) image->drawCache().valid = false;
    }

    // Every field of every command, floats by their bits.
    std::string Frame() {
        // Runs one frame per call, so both scenes need the same number of calls to keep the same
        // history.
        ui.harness->Step();
        return uitest::DrawCommandsText(world.drawList());
    }
};

struct ChangeCase {
    const char* name;
    // Runs once for each of the two scenes, which share the sprites and the screen. It must
    // therefore set fixed values: adding to a sprite's border, say, would count twice.
    std::function<void(DrawScene&)> apply;
};

// Lets GoogleTest show the name of the change when a case fails.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class UiDrawCacheTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    // The screen size is static and would carry over from ScreenResized or ScreenShortened into
    // later tests. The scenes are locals of the test body and are already gone by now.
    void TearDown() override { Screen::Reset(); }
    // Owned by the fixture, so the sprites outlive the scenes whose images point to them.
    Sprites sprites;
};

// Two scenes with the same history, changed after two frames: the one that draws from what it
// kept gives what the one that builds everything afresh gives, and the change shows.
TEST_P(UiDrawCacheTest, KeptDrawsFollowEveryChange) {
    DrawScene kept(sprites);
    DrawScene fresh(sprites);
    kept.Frame();
    fresh.Frame();
    // The first frame fills the caches and this second one can draw from them, so the comparison
    // starts from a scene that is already reusing its results.
    const std::string before = kept.Frame();
    fresh.Frame();
    // Both scenes are changed before either draws again, because a shared sprite or screen edit
    // reaches both at once.
    GetParam().apply(kept);
    GetParam().apply(fresh);
    const std::string after = kept.Frame();
    // Only now, after the change, so that until this frame the two scenes have been treated alike.
    fresh.Forget();
    // Guards the case itself: a change with no visible effect would pass the comparison below even
    // if the cache missed it.
    EXPECT_NE(after, before) << "the change does not show";
    EXPECT_EQ(after, fresh.Frame());
}

// Several cases write to something the image only refers to, such as a sprite's border, the
// group's alpha or the parent's size. Comparing the image's own fields or its sprite pointer would
// miss these. A new property that affects drawing needs its own case here, with a unique name of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, UiDrawCacheTest,
    ::testing::Values(
        ChangeCase{"Moved", [](DrawScene& s) { s.frame->rectTransform()->anchoredPosition = {-90, 100}; }},
        ChangeCase{"Resized", [](DrawScene& s) { s.frame->rectTransform()->sizeDelta = {310, 200}; }},
        ChangeCase{"ParentMoved", [](DrawScene& s) { s.panel->anchoredPosition = {5, 0}; }},
        ChangeCase{"MovedOnItsTransform",
                   [](DrawScene& s) { s.icon->transform()->SetLocalPosition({-140, -150, 0}); }},
        ChangeCase{"Raised", [](DrawScene& s) { s.frame->rectTransform()->anchoredPosition = {-100, 110}; }},
        ChangeCase{"Stretched", [](DrawScene& s) { s.fill->transform()->SetLocalScale({1, 1.5f, 1}); }},
        ChangeCase{"TurnedTheOtherWay",
                   [](DrawScene& s) { s.turned->transform()->SetLocalRotation(Quaternion::Euler({0, 0, -90})); }},
        ChangeCase{"Rotated",
                   [](DrawScene& s) { s.icon->transform()->SetLocalRotation(Quaternion::Euler({0, 0, 30})); }},
        ChangeCase{"Scaled", [](DrawScene& s) { s.fill->transform()->SetLocalScale({1.5f, 1, 1}); }},
        ChangeCase{"PivotMoved", [](DrawScene& s) { s.icon->rectTransform()->pivot = {0, 0.5f}; }},
        ChangeCase{"ScreenResized",
                   [](DrawScene& s) {
                       // Both sides shrink to two thirds of 1080 x 1920, so the screen keeps its
                       // proportions.
                       Screen::width = 720;
                       Screen::height = 1280;
                       (void)s;
                   }},
        ChangeCase{"Recoloured", [](DrawScene& s) { s.frame->color = Color(0, 1, 0, 1); }},
        ChangeCase{"Tinted", [](DrawScene& s) { s.frame->SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }},
        ChangeCase{"GroupFaded", [](DrawScene& s) { s.group->alpha = 0.5f; }},
        ChangeCase{"SpriteSwapped", [](DrawScene& s) { s.icon->sprite = &s.sprites.frame; }},
        ChangeCase{"OverrideSprite", [](DrawScene& s) { s.icon->overrideSprite = &s.sprites.frame; }},
        ChangeCase{"SpriteAreaEdited", [](DrawScene& s) { s.sprites.icon.rect.x = 96; }},
        ChangeCase{"SpriteBorderLeft", [](DrawScene& s) { s.sprites.frame.border.left = 20; }},
        ChangeCase{"SpriteBorderBottom", [](DrawScene& s) { s.sprites.frame.border.bottom = 20; }},
        ChangeCase{"SpriteBorderRight", [](DrawScene& s) { s.sprites.frame.border.right = 20; }},
        ChangeCase{"SpriteBorderTop", [](DrawScene& s) { s.sprites.frame.border.top = 20; }},
        ChangeCase{"SpriteResolutionEdited", [](DrawScene& s) { s.sprites.frame.pixelsPerUnit = 50; }},
        ChangeCase{"SpriteTextureEdited", [](DrawScene& s) { s.sprites.icon.texture = 8; }},
        ChangeCase{"PlaceholderRecoloured",
                   [](DrawScene& s) { s.sprites.solid.placeholderColor = Color(0, 0, 1, 1); }},
        ChangeCase{"TypeChanged", [](DrawScene& s) { s.frame->type = Image::Type::Simple; }},
        ChangeCase{"FillAmount", [](DrawScene& s) { s.fill->fillAmount = 0.3f; }},
        ChangeCase{"FillMethod", [](DrawScene& s) { s.fill->fillMethod = Image::FillMethod::Vertical; }},
        ChangeCase{"FillOrigin", [](DrawScene& s) { s.fill->fillOrigin = Image::RadialTop; }},
        ChangeCase{"FillDirection", [](DrawScene& s) { s.fill->fillClockwise = false; }},
        ChangeCase{"AspectLetGo", [](DrawScene& s) { s.icon->preserveAspect = false; }},
        ChangeCase{"CentreLeftOut", [](DrawScene& s) { s.frame->fillCenter = false; }},
        ChangeCase{"SliceScale", [](DrawScene& s) { s.frame->pixelsPerUnitMultiplier = 2; }},
        ChangeCase{"MaskShrunk", [](DrawScene& s) { s.panel->sizeDelta = {300, 600}; }},
        ChangeCase{"MaskRemoved",
                   [](DrawScene& s) { s.panel->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false); }},
        ChangeCase{"ScreenShortened",
                   [](DrawScene& s) {
                       // Only the height changes here, and with it the proportions of the screen,
                       // unlike in ScreenResized.
                       Screen::height = 1800;
                       (void)s;
                   }},
        ChangeCase{"ImageDisabled", [](DrawScene& s) { s.frame->SetEnabled(false); }},
        ChangeCase{"ImageHidden", [](DrawScene& s) { s.icon->gameObject()->SetActive(false); }},
        ChangeCase{"SiblingOrder", [](DrawScene& s) { s.solid->transform()->SetAsFirstSibling(); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

} // namespace
