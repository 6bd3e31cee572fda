/*
 * Drives a slider and a scrolling list with simulated pointer input and checks the values and
 * positions that result. Each fixture builds its widget by hand from plain rects, so the expected
 * numbers follow from the sizes given in SetUp. Tests either send gestures or set values from
 * code, run frames where the widget needs them, and compare the value, the anchors or the
 * content's position.
 */
#include "UiTestScene.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

// A 400 x 40 bar centred on the reference screen (x 340..740), value 0..10.
class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RectTransform* bar = ui.Rect("blood", {0.5f, 0.5f}, {400, 40});
        bar->gameObject()->AddComponent<Image>();
        RectTransform* fillArea = ui.Rect("Fill Area", {0, 0}, {}, {}, bar);
        fillArea->Stretch();
        RectTransform* fill = ui.Rect("Fill", {0, 0}, {}, {}, fillArea);
        fill->Stretch();
        fill->gameObject()->AddComponent<Image>();
        RectTransform* handleArea = ui.Rect("Handle Slide Area", {0, 0}, {}, {}, bar);
        handleArea->Stretch();
        RectTransform* handle = ui.Rect("Handle", {0, 0}, {20, 0}, {}, handleArea);
        // Anchored to the full height of its parent with a fixed width of 20; the slider then
        // moves it by its horizontal anchors.
        handle->anchorMax = {0, 1};
        slider = bar->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->maxValue = 10;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    // Screen x for a fraction of the bar: 0.25 gives 440. Fractions outside 0..1 give points
    // beyond its ends.
    float X(float fraction) { return 340 + 400 * fraction; }

    // Declared before the scene and so destroyed after it, since the slider's listener writes into
    // it.
    std::vector<float> changes;
    UiScene ui;
    Slider* slider = nullptr;
};

TEST_F(SliderTest, PressSetsTheValueAndDragFollowsThePointer) {
    ui.harness->PointerDown({X(0.25f), 960});
    ui.harness->Step();
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    // No drag threshold: the first small move already moves the value.
    ui.harness->PointerMove({X(0.25f) + 4, 960});
    ui.harness->Step();
    EXPECT_NEAR(slider->value(), 2.6f, 1e-4f);
    // y 990 is above the bar, which ends at 980. A drag that began on it goes on, and only x
    // counts.
    ui.harness->PointerMove({X(0.75f), 990});
    ui.harness->Step();
    ui.harness->PointerUp({X(0.75f), 990});
    ui.harness->Step();
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_FLOAT_EQ(changes.back(), 7.5f);
    ui.harness->Step();
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax->x, 0.75f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin->x, 0.75f);
}

TEST_F(SliderTest, DraggingPastTheEndsClamps) {
    // X(1.5) is 940, which would be a value of 15 without the clamp; X(-2) below lies off the
    // screen at -460.
    ui.Gesture({X(0.5f), 960}, {X(1.5f), 960}, 3);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    ui.Gesture({X(0.5f), 960}, {X(-2), 960}, 3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(SliderTest, WholeNumbersRound) {
    slider->wholeNumbers = true;
    // 0.33 of the bar is 3.3, which rounds to 3.
    ui.Gesture({X(0.33f), 960}, {X(0.33f), 960});
    EXPECT_FLOAT_EQ(slider->value(), 3);
}

TEST_F(SliderTest, NotInteractableShowsButIgnoresThePointer) {
    slider->interactable = false;
    // The flag shuts out the pointer only: code can still set the value. The tap below would have
    // made it 9.
    slider->SetValue(4);
    ui.Gesture({X(0.9f), 960}, {X(0.9f), 960});
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST_F(SliderTest, ValuesAreKeptWithinTheLimits) {
    slider->SetValue(25);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetValue(6);
    // Drops the notifications so far, so that the list shows whether setting the same value again
    // sends another.
    changes.clear();
    slider->SetValue(6);
    EXPECT_TRUE(changes.empty());
    // A boss bar: the maximum and the value set together, then counted down.
    slider->maxValue = 3;
    // Lowering the maximum pulls the value of 6 down at once, without a frame in between.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->SetValue(slider->value() - 1);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 2.0f / 3);
    slider->SetValueWithoutNotify(1);
    // The last entry is still the 2 from the step before, so the silent change to 1 was not
    // reported.
    EXPECT_FLOAT_EQ(changes.back(), 2);
}

// A 400 x 600 viewport in the middle of the reference screen (y 660..1260) with a list
// 1200 tall anchored at its top.
class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = ui.Rect("view", {0.5f, 0.5f}, {400, 600});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        // Anchor and pivot are both at the top, so y 0 shows the start of the list. With 1200 of
        // content in a 600 high view, y 600 shows its end.
        content = ui.Rect("content", {0.5f, 1}, {400, 1200}, {}, view, {0.5f, 1});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Without coasting, the content stops where the finger leaves it and positions can be
        // compared exactly.
        scroll->inertia = false;
    }
    UiScene ui;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DragMovesTheContentWithTheFinger) {
    ui.Gesture({540, 800}, {540, 1100}, 3);
    EXPECT_FLOAT_EQ(content->anchoredPosition->y, 300);
    EXPECT_FLOAT_EQ(content->anchoredPosition->x, 0);
    // The normalized position runs the other way from y: 1 is the top and 0 the bottom, so 300 of
    // 600 gives 1 - 0.5.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollTest, ClampedAtBothEnds) {
    // 1200 of finger travel is twice the 600 the content can move.
    ui.Gesture({540, 700}, {540, 1900}, 4);
    EXPECT_FLOAT_EQ(content->anchoredPosition->y, 600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    ui.Gesture({540, 1200}, {540, 100}, 4);
    EXPECT_FLOAT_EQ(content->anchoredPosition->y, 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, NormalizedPositionMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) x 600 = 450.
    EXPECT_FLOAT_EQ(content->anchoredPosition->y, 450);
    scroll->SetVerticalNormalizedPosition(2);
    ui.harness->Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition->y, 0);
}

TEST_F(ScrollTest, ShortContentStaysAtTheTop) {
    content->sizeDelta = {400, 300};
    // Content shorter than the view has no room to scroll, so even an offset set from code is
    // taken back in the next frame.
    content->anchoredPosition = {0, 50};
    ui.harness->Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition->y, 0);
    ui.Gesture({540, 800}, {540, 1100}, 3);
    EXPECT_FLOAT_EQ(content->anchoredPosition->y, 0);
}

TEST_F(ScrollTest, InertiaCoastsAfterAFlickAndStops) {
    scroll->inertia = true;
    ui.harness->PointerDown({540, 700});
    ui.harness->Step();
    for (int i = 1; i <= 3; ++i) {
        // 40 units per frame for three frames gives the flick its speed. The release is at the
        // last of these points, 820, and adds no movement of its own.
        ui.harness->PointerMove({540, 700.0f + 40 * i});
        ui.harness->Step();
    }
    ui.harness->PointerUp({540, 820});
    ui.harness->Step();
    float released = content->anchoredPosition->y;
    ui.harness->Step(10);
    float later = content->anchoredPosition->y;
    // The content moves on with no finger down; 480 of its 600 range is still left after the 120
    // of the flick.
    EXPECT_GT(later, released + 10);
    ui.harness->StepSeconds(5);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(content->anchoredPosition->y, 600);
}

TEST_F(ScrollTest, MaskClipsThePointerToTheViewport) {
    // The entry's centre is 1000 below the top of the list, at screen y 260 while the view starts
    // at 660. Scrolled to the end it is 600 higher, at 860, and inside the view.
    Button* below = ui.MakeButton("entry", {0.5f, 1}, {400, 100}, {0, -1000}, content);
    int clicks = 0;
    below->onClick.AddListener([&] { ++clicks; });
    // The entry lies below the viewport: hidden, and a tap where it would be misses it.
    EXPECT_FALSE(UiTest::Click(ui.scene(), "entry"));
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_TRUE(UiTest::Click(ui.scene(), "entry"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
