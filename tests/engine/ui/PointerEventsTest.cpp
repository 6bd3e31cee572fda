/*
 * Feeds simulated pointer input into a small UI scene and checks which objects react. Gesture runs
 * its own frames, while PointerDown, PointerMove and PointerUp are followed by an explicit Step
 * that handles them; after that a test reads a click counter, a tint or an event log. The button
 * tests share one centred button and vary what covers, disables or hides it. The remaining tests
 * look objects up by name or path, change listeners in the middle of a call, and record the order
 * of events in taps and drags.
 */
#include "UiTestScene.h"

#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

// The button sits in the middle of the reference screen: x 440..640, y 910..1010.
class ButtonClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        button = ui.MakeButton("btnStart", {0.5f, 0.5f}, {200, 100});
        // GoogleTest builds a new fixture object for each test, so the count starts at 0 every
        // time.
        button->onClick.AddListener([this] { ++clicks; });
    }
    UiScene ui;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonClickTest, PressAndReleaseInsideClicks) {
    ui.Gesture({540, 960}, {560, 970}, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, ReleaseOutsideDoesNotClick) {
    // The press is on the button, but the release at y 1300 is 290 above its top edge at 1010.
    ui.Gesture({540, 960}, {540, 1300}, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClickTest, PressOutsideThenReleaseInsideDoesNotClick) {
    ui.Gesture({540, 1300}, {540, 960}, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClickTest, PressAndReleaseInOneFrameClicks) {
    // Both events arrive before the frame runs. The press has to be handled as well as the
    // release, or a quick tap would be lost.
    ui.harness->PointerDown({540, 960});
    ui.harness->PointerUp({540, 960});
    ui.harness->Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, NotInteractableIgnoresTheTapAndLooksDisabled) {
    button->interactable = false;
    ui.harness->Step();
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    auto* image = button->GetComponent<Image>();
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    // No separate Step here: the gesture's own frames must be enough to leave the disabled state,
    // count the tap and bring back the normal tint.
    button->interactable = true;
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
}

TEST_F(ButtonClickTest, PressedStateTintsWhileHeldInside) {
    auto* image = button->GetComponent<Image>();
    ui.harness->PointerDown({540, 960});
    ui.harness->Step();
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    // Still held, but now far above the button's top edge at 1010, so the pressed tint has to go
    // before any release.
    ui.harness->PointerMove({540, 1400});
    ui.harness->Step();
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    ui.harness->PointerUp({540, 1400});
    ui.harness->Step();
}

TEST_F(ButtonClickTest, AnImageOnTopBlocksTheTap) {
    // The cover spans x 340..740 and y 760..1160, which hides the whole button. It is created
    // after the button and so lies over it.
    ui.Panel("cover", {0.5f, 0.5f}, {400, 400});
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    // The hook obeys the same rule as a real tap: it refuses a covered button and logs the name of
    // the object that was hit instead.
    EXPECT_FALSE(UiTest::Click(ui.scene(), "btnStart"));
    EXPECT_FALSE(UiTest::IsReachable(ui.scene(), "btnStart"));
    EXPECT_TRUE(ui.harness->LogContains("went to cover"));
}

TEST_F(ButtonClickTest, ACoverThatIsNoRaycastTargetLetsTheTapThrough) {
    ui.Panel("cover", {0.5f, 0.5f}, {400, 400})->raycastTarget = false;
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, CanvasGroupWithoutRaycastBlockingLetsTheTapThrough) {
    Image* cover = ui.Panel("cover", {0.5f, 0.5f}, {400, 400});
    // The group sits on the cover itself and so governs the image on its own object.
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
    // Blocking again must work on a group already in use: the second tap is stopped and the count
    // stays at 1.
    group->blocksRaycasts = true;
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, CanvasGroupNotInteractableDisablesButtonsBelow) {
    // The group is on the canvas object above the button. The button's own interactable flag stays
    // on, so the refusal comes from the group alone.
    auto* group = ui.canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(UiTest::Press(ui.scene(), "btnStart"));
}

TEST_F(ButtonClickTest, AHigherSortingCanvasIsOnTop) {
    GameObject* dialogs = ui.scene().CreateObject("Dialogs");
    auto* top = dialogs->AddComponent<Canvas>();
    top->sortingOrder = 10;
    GameObject* blocker = ui.scene().CreateObject("blocker", &dialogs->transform());
    RectTransform::Of(blocker)->Stretch();
    // A fully transparent image still catches taps; what counts is that it is a raycast target,
    // not that it can be seen.
    blocker->AddComponent<Image>()->color = Color::clear();
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    // Now below the button's canvas, the same blocker no longer gets the tap, so the order has to
    // be read anew after a change.
    top->sortingOrder = -1;
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, ALabelOnTheButtonPassesTheTapToIt) {
    // The label is a child of the button and as large as the button, so the tap lands within both.
    ui.Label("label", "Start", {200, 100}, button->rectTransform());
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, HiddenButtonIsNotClicked) {
    button->gameObject()->SetActive(false);
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(UiTest::Click(ui.scene(), "btnStart"));
}

TEST_F(ButtonClickTest, PointerOverUiIsReportedForGameCode) {
    ui.harness->PointerDown({540, 960});
    ui.harness->Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    ui.harness->PointerUp({540, 960});
    ui.harness->Step();
    // A second press, away from the button and on empty screen. The first one was released above,
    // so the answer must come from this press and not be left over from the last.
    ui.harness->PointerDown({100, 100});
    ui.harness->Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    ui.harness->PointerUp({100, 100});
    ui.harness->Step();
}

TEST(UiTestHooks, FindClickAndReadByNameOrPath) {
    UiScene ui;
    RectTransform* dialog = ui.Rect("Setting", {0.5f, 0.5f}, {800, 800});
    // Anchored to the dialog's top right corner and moved in by half its size: the dialog spans x
    // 140..940 and y 560..1360, which puts the button's centre at (890, 1310).
    Button* close = ui.MakeButton("closs", {1, 1}, {100, 100}, {-50, -50}, dialog);
    ui.Label("title", "设置", {400, 80}, dialog);
    int closed = 0;
    close->onClick.AddListener([&] { ++closed; });

    EXPECT_EQ(UiTest::FindButton(ui.scene(), "closs"), close);
    EXPECT_EQ(UiTest::FindButton(ui.scene(), "Setting/closs"), close);
    EXPECT_EQ(UiTest::FindButton(ui.scene(), "Setting/nothing"), nullptr);
    EXPECT_EQ(UiTest::TextOf(ui.scene(), "Setting/title"), "设置");
    // Click and Press each reach the listener once, which makes the count 2.
    EXPECT_TRUE(UiTest::Click(ui.scene(), "Setting/closs"));
    EXPECT_TRUE(UiTest::Press(ui.scene(), "closs"));
    EXPECT_EQ(closed, 2);

    // Hiding the dialog hides its children too: the button's own object was not switched off, yet
    // the lookup no longer finds it.
    dialog->gameObject()->SetActive(false);
    EXPECT_EQ(UiTest::FindButton(ui.scene(), "closs"), nullptr);
    EXPECT_FALSE(UiTest::Click(ui.scene(), "closs"));
    EXPECT_EQ(closed, 2);
}

TEST(UiTestHooks, HarnessTapAtTheButtonsCentreClicks) {
    // The screen is wider than the 1080 x 1920 reference, so a canvas position need not equal a
    // screen position. The tap therefore takes its point from ScreenCenter and not from the
    // anchored {100, 100}.
    UiScene ui(1440, 1920);
    Button* b = ui.MakeButton("btn", {0, 0}, {120, 80}, {100, 100});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    ui.harness->Tap(UiTest::ScreenCenter(ui.scene(), "btn"));
    ui.harness->Step();
    EXPECT_EQ(clicks, 1);
}

TEST(UiEventTest, ListenersMayRemoveThemselvesWhileCalled) {
    UiScene ui;
    Button* b = ui.MakeButton("b", {0.5f, 0.5f}, {100, 100});
    std::vector<std::string> calls;
    // The running listener clears the list it is called from and then still uses its captures, so
    // the event must keep it alive until it returns. "second" is removed before its turn and must
    // not run, and "later" has to wait for the next click.
    b->onClick.AddListener([&] {
        calls.push_back("first");
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([&] { calls.push_back("later"); });
    });
    b->onClick.AddListener([&] { calls.push_back("second"); });
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "later"}));
}

// Records the events it gets, for checking the order and the drag hand-over.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Has to be set before the first event, as the handlers use it without a null check.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back(name() + ":begin"); }
    void OnDrag(PointerEventData&) override { log->push_back(name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(name() + ":end"); }
};

TEST(PointerEventsTest, SmallMovesStayATapAndLongMovesBecomeADrag) {
    UiScene ui;
    std::vector<std::string> log;
    Image* pad = ui.Panel("pad", {0.5f, 0.5f}, {600, 600});
    pad->gameObject()->AddComponent<Recorder>()->log = &log;

    // A move of (5, 2) is about 5.4 long and stays below the drag threshold, so no drag events
    // appear.
    ui.Gesture({540, 960}, {545, 962}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"pad:down", "pad:up", "pad:click"}));

    log.clear();
    ui.Gesture({540, 960}, {540, 1100}, 2);
    // The 140 long move comes in two steps: the drag begins once and is then reported for each
    // step. The click still arrives because the release at y 1100 is on the pad, which reaches up
    // to 1260, and the end of the drag comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"pad:down", "pad:begin", "pad:drag", "pad:drag", "pad:up",
                                             "pad:click", "pad:end"}));
}

TEST(PointerEventsTest, DraggingAListCancelsThePressOnItsEntry) {
    UiScene ui;
    RectTransform* view = ui.Rect("view", {0.5f, 0.5f}, {400, 600});
    view->gameObject()->AddComponent<Image>();
    RectTransform* content = ui.Rect("content", {0.5f, 1}, {400, 1200}, {}, view, {0.5f, 1});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    Button* entry = ui.MakeButton("entry", {0.5f, 1}, {400, 100}, {0, -50}, content);
    int clicks = 0;
    entry->onClick.AddListener([&] { ++clicks; });
    // The entry fills the top 100 units of the view, so this is (540, 1210).
    Vector2 at = UiTest::ScreenCenter(ui.scene(), "entry");

    // The list follows the finger, so the entry is still under it at the release. Only cancelling
    // the press when the drag starts keeps this from counting as a click.
    ui.Gesture(at, at + Vector2{0, 150}, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->anchoredPosition->y, 100);
}

} // namespace
