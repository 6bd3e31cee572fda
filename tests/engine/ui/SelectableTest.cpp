/*
 * Checks what a Toggle and a Button show and report as their state changes: the check mark, the
 * swapped sprite or the tint. Input arrives as pointer gestures or by setting interactable, and
 * the look is read from the image once a frame has run.
 */
#include "UiTestScene.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

TEST(ToggleTest, ClickFlipsTheValueAndTheCheckMark) {
    std::vector<bool> values;
    UiScene ui;
    Image* box = ui.Panel("music", {0.5f, 0.5f}, {100, 100});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    Image* check = ui.Panel("check", {0.5f, 0.5f}, {60, 60}, {}, box->rectTransform());
    toggle->graphic = check;
    // Sets the starting value before the listener is added, so the recorded values come from the
    // two taps alone: false, then true.
    toggle->SetIsOnWithoutNotify(true);
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });

    ui.Gesture({540, 960}, {540, 960});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    ASSERT_TRUE(UiTest::FindToggle(ui.scene(), "music"));
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(values, (std::vector<bool>{false, true}));

    // A third tap would turn the toggle off again if it were still accepted.
    toggle->interactable = false;
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_TRUE(toggle->isOn());
}

TEST(SelectableTest, SpriteSwapShowsThePressedAndDisabledPictures) {
    UiScene ui;
    // Left empty because the checks compare only their addresses. They stand in for three
    // different pictures.
    Sprite normal, pressed, disabled;
    Button* b = ui.MakeButton("b", {0.5f, 0.5f}, {200, 100});
    auto* image = b->GetComponent<Image>();
    image->sprite = &normal;
    b->transition = Selectable::Transition::SpriteSwap;
    b->spriteState.pressedSprite = &pressed;
    b->spriteState.disabledSprite = &disabled;

    ui.harness->PointerDown({540, 960});
    ui.harness->Step();
    EXPECT_EQ(image->mainSprite(), &pressed);
    ui.harness->PointerUp({540, 960});
    ui.harness->Step();
    EXPECT_EQ(image->mainSprite(), &normal);
    b->interactable = false;
    ui.harness->Step();
    EXPECT_EQ(image->mainSprite(), &disabled);
    // The tint is left alone by a sprite swap.
    EXPECT_EQ(image->tint(), Color::white());
}

TEST(SelectableTest, TargetGraphicCanBeAnotherObject) {
    UiScene ui;
    RectTransform* area = ui.Rect("area", {0.5f, 0.5f}, {200, 100});
    // The clear image receives the pointer for the button, while the visible face is only drawn
    // and takes no raycasts.
    area->gameObject()->AddComponent<Image>()->color = Color::clear();
    auto* b = area->gameObject()->AddComponent<Button>();
    Image* face = ui.Panel("face", {0.5f, 0.5f}, {150, 80}, {}, area);
    face->raycastTarget = false;
    // The disabled tint must now go to the child's image instead of the one on the button's own
    // object.
    b->targetGraphic = face;
    b->interactable = false;
    ui.harness->Step();
    EXPECT_EQ(face->tint(), b->colors.disabledColor);
}

} // namespace
