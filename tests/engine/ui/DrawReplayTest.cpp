/*
 * Checks that a canvas replayed from the commands it kept draws the same as one walked again. Each
 * case builds two equal scenes, draws one with replay on and the other with it off, applies one
 * change to both and compares the texts of their draw lists. The audit test runs a single scene
 * for thirty frames and reads the overlay's counters. The replay switches, the counters, the
 * screen size and the world-to-screen mapping are static, so scenes and tests share them.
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
#include <ostream>
#include <string>

namespace {

using namespace engine;
using uitest::UiScene;

// Both scenes of a case point at one set, so an edit made in place reaches both. Such edits assign
// fixed values, so applying a case to each scene in turn leaves the same sprites as applying it
// once.
struct Sprites {
    Sprite frame{"frame", 7, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {12, 12, 12, 12}, Color::white()};
    Sprite icon{"icon", 7, {64, 0, 32, 48}, {0.5f, 0.5f}, 100, {}, Color::white()};
};

// A masked panel under a canvas group (under another one on the canvas) holding a sliced
// frame, a filled icon, a wrapped label with an outline and a shadow and a best-fitted one; a
// nested canvas sorting on its own with a plain image; a second canvas that hangs in the world
// under a plain object. Drawn through a real render world.
struct ReplayScene {
    // Not owned: the images keep pointers into it, so it has to outlive the scene.
    Sprites& sprites;
    // Comes before the members below because their initialisers build objects in its scene.
    UiScene ui;
    RenderWorld world;
    UiOverlay overlay;
    RectTransform* panel = ui.Rect("panel", {0.5f, 0.5f}, {700, 700});
    CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectMask2D* mask = panel->gameObject()->AddComponent<RectMask2D>();
    Image* frame = ui.Panel("frame", {0.5f, 0.5f}, {300, 200}, {-100, 100}, panel);
    Image* icon = ui.Panel("icon", {0.5f, 0.5f}, {160, 160}, {150, -150}, panel);
    Text* label = ui.Label("label", "two\nlines of text here", {200, 40}, panel);
    Text* fitted = ui.Label("fitted", "best fit here", {200, 50}, panel);
    // Reaches 150 past the 700 wide panel on each side, so the mask has something to cut and
    // taking it away shows.
    Image* wide = ui.Panel("wide", {0.5f, 0.5f}, {1000, 40}, {0, -300}, panel);
    RectTransform* nestedRoot = ui.Rect("nested", {0.5f, 0.5f}, {200, 200}, {0, 600});
    Canvas* nested = nestedRoot->gameObject()->AddComponent<Canvas>();
    Image* inNested = ui.Panel("inNested", {0.5f, 0.5f}, {100, 100}, {}, nestedRoot);
    GameObject* holder = ui.scene().CreateObject("holder");
    GameObject* worldCanvasObject = ui.scene().CreateObject("worldCanvas", &holder->transform());
    Canvas* worldCanvas = worldCanvasObject->AddComponent<Canvas>();
    // Made in the constructor, once its canvas has been switched to world space and sized.
    Image* inWorld = nullptr;

    explicit ReplayScene(Sprites& s) : sprites(s) {
        world.Attach(ui.scene());
        world.AddOverlay(&overlay);
        frame->sprite = &sprites.frame;
        frame->type = Image::Type::Sliced;
        icon->sprite = &sprites.icon;
        icon->type = Image::Type::Filled;
        icon->fillAmount = 0.6f;
        label->outline.enabled = true;
        label->shadow.enabled = true;
        label->alignment = TextAnchor::MiddleCenter;
        group->alpha = 0.8f;
        // A group above the panel's own, so that the GroupIgnoresParents case has a parent group
        // to ignore.
        ui.canvasObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
        fitted->resizeTextForBestFit = true;
        // Drawn first, on its own.
        nested->overrideSorting = true;
        nested->sortingOrder = -1;
        worldCanvas->renderMode = Canvas::RenderMode::WorldSpace;
        RectTransform* wrt = worldCanvas->rectTransform();
        wrt->sizeDelta = {300, 300};
        // At this scale the 300 by 300 canvas spans 3 by 3 units of the world.
        worldCanvasObject->transform().SetLocalScale({0.01f, 0.01f, 1});
        inWorld = ui.Panel("inWorld", {0.5f, 0.5f}, {100, 100}, {}, wrt);
        // The mapping is static, so setting it here also undoes what an earlier WorldToScreen case
        // left behind.
        Canvas::SetWorldToScreen({100, 0, 0, 100, 540, 960});
    }
    // Detaches while everything is still alive: the members go only after this body, the overlay
    // first, then the world, then ui.
    ~ReplayScene() { world.Detach(); }

    // Every field of every command, floats by their bits.
    std::string Frame() {
        // The replay switch has to be set before this step, as the list read below is the one
        // drawn by then.
        ui.harness->Step();
        return uitest::DrawCommandsText(world.drawList());
    }
};

struct DrawCase {
    const char* name;
    std::function<void(ReplayScene&)> apply;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawReplayTest : public ::testing::TestWithParam<DrawCase> {
protected:
    // Puts back the static state a case leaves changed: the screen size after ScreenSize, and the
    // replay switch, which the frames lambda leaves off.
    void TearDown() override {
        Screen::Reset();
        UiOverlay::SetReplay(true);
    }
    // GoogleTest makes a new fixture for each case, so edits to the sprites do not reach the next
    // one, and as a member this outlives the scenes in the test body.
    Sprites sprites;
};

// Two scenes with the same history, one replaying what its canvases kept, the other drawing
// every canvas afresh; after the change both give the same commands, and the change shows.
TEST_P(DrawReplayTest, AReplayedCanvasDrawsWhatDrawingItAfreshDraws) {
    ReplayScene kept(sprites);
    ReplayScene fresh(sprites);
    // Draws one frame of each scene and returns the text of the kept one. The flag only decides
    // whether the two texts are compared; both scenes advance either way.
    auto frames = [&](bool step) {
        UiOverlay::SetReplay(true);
        std::string a = kept.Frame();
        UiOverlay::SetReplay(false);
        std::string b = fresh.Frame();
        if (step) {
            EXPECT_EQ(a, b);
        }
        return a;
    };
    // The first frames settle both scenes' layouts (each pass of one counts as a change for both).
    frames(false);
    frames(false);
    // Read after the settling frames, so that only the next frame counts. The kept scene has three
    // canvases, its own, the nested one and the one in the world, and a steady frame must replay
    // them all, hence the 3.
    const uint64_t replayed = UiOverlay::replayedCanvases();
    const std::string before = frames(true);
    ASSERT_GE(UiOverlay::replayedCanvases(), replayed + 3) << "a steady canvas is walked again";
    GetParam().apply(kept);
    GetParam().apply(fresh);
    const std::string after = frames(true);
    // Without this check a change that alters nothing on screen would pass while testing nothing.
    EXPECT_NE(after, before) << "the change does not show";
}

Transform* T(Component* c) { return c->transform(); }

// A case has to alter the drawn output, so a new one needs a value other than the one ReplayScene
// sets, as FillAmount goes from 0.6 to 0.3.
INSTANTIATE_TEST_SUITE_P(
    Changes, DrawReplayTest,
    ::testing::Values(
        DrawCase{"Color", [](ReplayScene& s) { s.frame->color = Color(1, 0, 0, 1); }},
        DrawCase{"Tint", [](ReplayScene& s) { s.frame->SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }},
        DrawCase{"ImageType", [](ReplayScene& s) { s.frame->type = Image::Type::Simple; }},
        DrawCase{"FillCenter", [](ReplayScene& s) { s.frame->fillCenter = false; }},
        DrawCase{"PixelsPerUnit", [](ReplayScene& s) { s.frame->pixelsPerUnitMultiplier = 2; }},
        DrawCase{"FillAmount", [](ReplayScene& s) { s.icon->fillAmount = 0.3f; }},
        DrawCase{"FillMethod", [](ReplayScene& s) { s.icon->fillMethod = Image::FillMethod::Vertical; }},
        DrawCase{"FillOrigin", [](ReplayScene& s) { s.icon->fillOrigin = Image::Right; }},
        DrawCase{"PreserveAspect",
                 [](ReplayScene& s) {
                     s.icon->type = Image::Type::Simple;
                     // The 32 by 48 sprite does not have the shape of its 160 by 160 rect, so
                     // keeping its aspect changes the size drawn.
                     s.icon->preserveAspect = true;
                 }},
        DrawCase{"Sprite", [](ReplayScene& s) { s.frame->sprite = &s.sprites.icon; }},
        DrawCase{"SpriteEditedInPlace", [](ReplayScene& s) { s.sprites.icon.rect.x = 70; }},
        // A counted change on the other canvas makes this one compare all it kept.
        DrawCase{"SpriteEditedWithAChangeElsewhere",
                 [](ReplayScene& s) {
                     s.inWorld->color = Color(0, 1, 0, 1);
                     s.sprites.frame.rect.y = 4;
                 }},
        DrawCase{"Text", [](ReplayScene& s) { s.label->text = "other"; }},
        DrawCase{"Font", [](ReplayScene& s) { s.label->font = "bold"; }},
        DrawCase{"FontSize", [](ReplayScene& s) { s.label->fontSize = 40; }},
        DrawCase{"Alignment", [](ReplayScene& s) { s.label->alignment = TextAnchor::UpperLeft; }},
        DrawCase{"LineSpacing", [](ReplayScene& s) { s.label->lineSpacing = 2; }},
        DrawCase{"Overflow",
                 [](ReplayScene& s) { s.label->horizontalOverflow = Text::HorizontalWrapMode::Overflow; }},
        DrawCase{"Truncate", [](ReplayScene& s) { s.label->verticalOverflow = Text::VerticalWrapMode::Truncate; }},
        DrawCase{"BestFit", [](ReplayScene& s) { s.fitted->resizeTextForBestFit = false; }},
        DrawCase{"BestFitMin", [](ReplayScene& s) { s.fitted->resizeTextMinSize = 30; }},
        DrawCase{"BestFitMax", [](ReplayScene& s) { s.fitted->resizeTextMaxSize = 12; }},
        DrawCase{"TextColor", [](ReplayScene& s) { s.label->color = Color(0, 0, 1, 1); }},
        DrawCase{"Outline", [](ReplayScene& s) { s.label->outline.enabled = false; }},
        DrawCase{"OutlineColor", [](ReplayScene& s) { s.label->outline.color = Color(1, 0, 0, 1); }},
        DrawCase{"OutlineDistance", [](ReplayScene& s) { s.label->outline.distance = {4, -4}; }},
        DrawCase{"Shadow", [](ReplayScene& s) { s.label->shadow.enabled = false; }},
        DrawCase{"ShadowColor", [](ReplayScene& s) { s.label->shadow.color = Color(1, 0, 0, 1); }},
        DrawCase{"ShadowDistance", [](ReplayScene& s) { s.label->shadow.distance = {6, -6}; }},
        DrawCase{"GroupAlpha", [](ReplayScene& s) { s.group->alpha = 0.5f; }},
        DrawCase{"GroupIgnoresParents", [](ReplayScene& s) { s.group->ignoreParentGroups = true; }},
        DrawCase{"GroupDisabled", [](ReplayScene& s) { s.group->SetEnabled(false); }},
        DrawCase{"MaskDisabled", [](ReplayScene& s) { s.mask->SetEnabled(false); }},
        DrawCase{"ImageDisabled", [](ReplayScene& s) { s.frame->SetEnabled(false); }},
        DrawCase{"ObjectDeactivated", [](ReplayScene& s) { s.icon->gameObject()->SetActive(false); }},
        DrawCase{"SiblingOrder", [](ReplayScene& s) { T(s.icon)->SetSiblingIndex(0); }},
        DrawCase{"Moved", [](ReplayScene& s) { s.icon->rectTransform()->anchoredPosition = {0, 0}; }},
        DrawCase{"Turned", [](ReplayScene& s) { T(s.frame)->SetLocalEulerAngles({0, 0, 30}); }},
        DrawCase{"Scaled", [](ReplayScene& s) { T(s.frame)->SetLocalScale({2, 1, 1}); }},
        DrawCase{"NestedDrawnInItsParent", [](ReplayScene& s) { s.nested->overrideSorting = false; }},
        DrawCase{"NestedSortingOrder", [](ReplayScene& s) { s.nested->sortingOrder = 1; }},
        DrawCase{"CanvasScale", [](ReplayScene& s) { s.ui.canvas->referenceResolution = {720, 1280}; }},
        DrawCase{"ScreenSize", [](ReplayScene&) { Screen::width = 720; }},
        DrawCase{"WorldCanvasParentMoved", [](ReplayScene& s) { s.holder->transform().SetLocalPosition({1, 0, 0}); }},
        DrawCase{"WorldToScreen", [](ReplayScene&) { Canvas::SetWorldToScreen({50, 0, 0, 50, 540, 960}); }},
        DrawCase{"ImageAdded",
                 [](ReplayScene& s) {
                     // Added after the canvas has kept commands for a tree without this image, so
                     // replaying those would leave it out.
                     s.ui.Panel("late", {0.5f, 0.5f}, {50, 50}, {200, 200}, s.panel)->sprite = &s.sprites.icon;
                 }}));

// The audit draws every canvas anyway and finds each one it could have replayed unchanged.
TEST(DrawReplayAuditTest, CanvasesFoundUnchangedAppendWhatTheyAppendedBefore) {
    Sprites sprites;
    ReplayScene s(sprites);
    UiOverlay::SetReplayAudit(true);
    // The counters are static and may hold counts from earlier tests, so the checks compare with
    // their values at the start.
    const uint64_t failures = UiOverlay::replayAuditFailures();
    const uint64_t replayed = UiOverlay::replayedCanvases();
    for (int frame = 0; frame < 30; ++frame) {
        // The label changes on frames 3, 13 and 23 (short, longer, short) and the image's alpha on
        // frames 7, 17 and 27 (0.5, 1, 0.5). The frames between them change nothing and give the
        // canvases a chance to be found unchanged.
        if (frame % 10 == 3) s.label->text = frame % 20 == 3 ? "short" : "a good deal longer";
        if (frame % 10 == 7) s.frame->color = Color(1, 1, 1, frame % 20 == 7 ? 0.5f : 1);
        s.Frame();
    }
    UiOverlay::SetReplayAudit(false);
    EXPECT_EQ(UiOverlay::replayAuditFailures(), failures);
    // Thirty frames of three canvases give 90 chances. The bound matters because an audit that
    // found no canvas unchanged would have no failures to report either.
    EXPECT_GT(UiOverlay::replayedCanvases(), replayed + 40);
}

} // namespace
