/*
 * Builds small UI scenes, steps them one frame and checks the draw commands that a UiOverlay adds
 * to a RenderWorld: their order, pixel positions, clipping, colours and text. The fixture attaches
 * the world to the scene and registers the overlay before each test; a test then creates objects,
 * calls Frame() and reads the list. Expected positions are in screen pixels with y growing
 * upwards, on a default screen whose centre is (540, 960). The last test measures memory
 * allocations over many frames instead of the picture.
 */
#include "UiTestScene.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/testing/alloc/AllocationCount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

class UiOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Attach(ui.scene());
        world.AddOverlay(&overlay);
    }
    // Detaches while the scene and the overlay still exist; the members are destroyed only after
    // this, the overlay first and the scene last.
    void TearDown() override { world.Detach(); }
    // Steps the harness once, so changes made since the last call are in the result. The list is
    // returned by reference, so a value that must outlast the next step has to be copied out
    // first, as Texts does.
    const DrawList& Frame() {
        ui.harness->Step();
        return world.drawList();
    }
    std::vector<std::string> Texts(const DrawList& list) {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.commands()) {
            if (c.kind == DrawKind::Text) out.emplace_back(list.Text(c));
        }
        return out;
    }

    UiScene ui;
    RenderWorld world;
    UiOverlay overlay;
};

TEST_F(UiOverlayTest, ParentsDrawUnderTheirChildrenInScreenPixels) {
    Image* panel = ui.Panel("panel", {0.5f, 0.5f}, {400, 200});
    panel->color = Color(0, 0, 1, 1);
    Text* label = ui.Label("label", "Hello", {400, 100}, panel->rectTransform());
    label->alignment = TextAnchor::MiddleCenter;
    label->fontSize = 40;
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 2u);
    const DrawCommand& quad = list[0];
    EXPECT_EQ(quad.kind, DrawKind::SolidQuad);
    EXPECT_EQ(quad.color, Color(0, 0, 1, 1));
    // Top-left, top-right, bottom-right, bottom-left.
    EXPECT_EQ(quad.corners[0], Vector2(340, 1060));
    // The panel is centred on (540, 960) and measures 400x200, so it spans x 340 to 740 and y 860
    // to 1060.
    EXPECT_EQ(quad.corners[2], Vector2(740, 860));
    const DrawCommand& text = list[1];
    EXPECT_EQ(text.kind, DrawKind::Text);
    EXPECT_EQ(list.Text(text), "Hello");
    EXPECT_FLOAT_EQ(text.pixelSize, 40);
    EXPECT_EQ(text.alignment, TextAlignment::Center);
    EXPECT_NEAR(text.box.center().y, 960, 1e-3f);
}

TEST_F(UiOverlayTest, TextScalesWithTheCanvas) {
    // This test needs its own world and overlay, because the fixture's are tied to the default
    // scene. The canvas scales by width here: 1440 / 1080 = 4/3, so a font size of 30 becomes 40
    // pixels.
    UiScene tablet(1440, 1920);
    RenderWorld w;
    UiOverlay o;
    w.Attach(tablet.scene());
    w.AddOverlay(&o);
    tablet.Label("label", "x", {100, 100})->fontSize = 30;
    tablet.harness->Step();
    ASSERT_EQ(w.drawList().size(), 1u);
    EXPECT_NEAR(w.drawList()[0].pixelSize, 40, 1e-3f);
    w.Detach();
}

TEST_F(UiOverlayTest, CanvasesDrawInSortingOrder) {
    ui.Label("hud", "hud", {100, 100});
    GameObject* dialogs = ui.scene().CreateObject("Dialogs");
    dialogs->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* title = ui.scene().CreateObject("title", &dialogs->transform());
    title->AddComponent<Text>()->text = "dialog";
    EXPECT_EQ(Texts(Frame()), (std::vector<std::string>{"hud", "dialog"}));
    // Raising this canvas from below 5 to 9 must reorder the next frame without rebuilding either
    // canvas.
    ui.canvas->sortingOrder = 9;
    EXPECT_EQ(Texts(Frame()), (std::vector<std::string>{"dialog", "hud"}));
}

TEST_F(UiOverlayTest, MasksClipTheirChildrenAndCullWhatIsOutside) {
    Image* view = ui.Panel("view", {0.5f, 0.5f}, {400, 600});
    view->gameObject()->AddComponent<RectMask2D>();
    ui.Panel("inside", {0.5f, 1}, {400, 100}, {0, -50}, view->rectTransform());
    // Its centre lies 2000 below the view's top edge and the view is only 600 high, so it is
    // wholly outside and gets no command: four panels give three.
    ui.Panel("outside", {0.5f, 1}, {400, 100}, {0, -2000}, view->rectTransform());
    ui.Panel("after", {0, 0}, {50, 50}, {25, 25});
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 3u);
    // The mask clips its children, not the image on its own object, and the clipping ends with its
    // subtree, so the panel drawn after it is unclipped too. The clip is the view's rectangle: 540
    // - 200 = 340 and 960 - 300 = 660.
    EXPECT_FALSE(list[0].clipped);
    EXPECT_TRUE(list[1].clipped);
    EXPECT_EQ(list[1].clip, (Rect{340, 660, 400, 600}));
    EXPECT_FALSE(list[2].clipped);
}

TEST_F(UiOverlayTest, GroupAlphaFadesAndHidesWholeSubtrees) {
    Image* panel = ui.Panel("panel", {0.5f, 0.5f}, {400, 200});
    panel->color = Color(1, 1, 1, 0.8f);
    ui.Panel("child", {0.5f, 0.5f}, {10, 10}, {}, panel->rectTransform());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 2u);
    // The group's alpha multiplies each graphic's own: 0.8 * 0.5 = 0.4 for the panel and 1 * 0.5 =
    // 0.5 for the child. The panel's own 0.8 is not handed down to the child.
    EXPECT_FLOAT_EQ(list[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(list[1].color.a, 0.5f);
    // At zero alpha the subtree must give no commands at all, rather than invisible ones.
    group->alpha = 0;
    EXPECT_TRUE(Frame().empty());
}

TEST_F(UiOverlayTest, SlicedSpritesBecomeNineTexturedQuads) {
    Sprite sprite;
    sprite.texture = 3;
    sprite.rect = {100, 200, 60, 30};
    sprite.border = {10, 10, 10, 10};
    Image* image = ui.Panel("frame", {0.5f, 0.5f}, {300, 200});
    image->sprite = &sprite;
    image->type = Image::Type::Sliced;
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 9u);
    float area = 0;
    for (const DrawCommand& c : list.commands()) {
        EXPECT_EQ(c.kind, DrawKind::TexturedQuad);
        EXPECT_EQ(c.texture, 3u);
        area += c.source.width * c.source.height;
    }
    // Borders of 10 cut the 60x30 picture into columns of 10, 40 and 10 and rows of 10, 10 and 10.
    // The nine source areas must add up to the whole 1800, so a lost or doubled piece shows up
    // here.
    EXPECT_NEAR(area, 60 * 30, 1e-2f);
    // The first piece is the bottom-left corner: the bottom-left of the picture, whose rows
    // count from the image's top.
    EXPECT_EQ(list[0].source, (Rect{100, 220, 10, 10}));
    // Corner 3 is the bottom-left one: 540 - 150 = 390 and 960 - 100 = 860.
    EXPECT_EQ(list[0].corners[3], Vector2(390, 860));
}

TEST_F(UiOverlayTest, ShadowDrawsUnderTheTextAndTheOutlineGoesWithIt) {
    Text* t = ui.Label("price", "c 120", {300, 60});
    t->color = Color(1, 1, 0, 1);
    t->shadow.enabled = true;
    t->shadow.distance = {3, -3};
    t->outline.enabled = true;
    t->outline.color = Color(0, 0, 0, 1);
    t->outline.distance = {2, -2};
    const DrawList& list = Frame();
    // Two commands, not three: the shadow is a text of its own, while the outline travels as a
    // colour and a width in the main text's command.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].color, t->shadow.color);
    EXPECT_FLOAT_EQ(list[0].box.x, list[1].box.x + 3);
    EXPECT_FLOAT_EQ(list[0].box.y, list[1].box.y - 3);
    EXPECT_EQ(list[1].color, Color(1, 1, 0, 1));
    EXPECT_EQ(list[1].outlineColor, Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(list[1].outlineWidth, 2);
}

TEST_F(UiOverlayTest, WorldSpaceCanvasFollowsTheMainCamera) {
    GameObject* cam = ui.scene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>(); // 12 m above and below the centre: 80 pixels per metre
    GameObject* label = ui.scene().CreateObject("price");
    label->transform().SetPosition({2, 3, 0});
    label->transform().SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = label->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->rectTransform()->sizeDelta = {200, 100};
    Text* t = label->AddComponent<Text>();
    t->text = "+5";
    t->fontSize = 50;
    const DrawList& list = Frame();
    ASSERT_EQ(Texts(list), (std::vector<std::string>{"+5"}));
    const DrawCommand& c = list[list.size() - 1];
    // The canvas scale of 0.01 turns 50 units into 0.5 m, which is 40 pixels at 80 pixels per
    // metre.
    EXPECT_NEAR(c.pixelSize, 50 * 0.01f * 80, 1e-3f);
    // The label stands 2 m right of the camera, 160 pixels from the centre. Its box is 200 * 0.01
    // = 2 m wide, so the left edge lies another 80 pixels back, at 620.
    EXPECT_NEAR(c.box.x, 540 + 160 - 80, 1e-2f);
    // Moving the camera 1 m to the right shifts the label 80 pixels to the left, from 620 to 540.
    cam->transform().SetPosition({1, 0, -10});
    EXPECT_NEAR(Frame()[list.size() - 1].box.x, 540 + 80 - 80, 1e-2f);
}

TEST_F(UiOverlayTest, ADisabledCanvasIsNeitherDrawnNorTouched) {
    Button* b = ui.MakeButton("b", {0.5f, 0.5f}, {200, 100});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    ui.canvas->SetEnabled(false);
    EXPECT_TRUE(Frame().empty());
    // The gesture starts and ends at the button's centre, where an enabled canvas would have the
    // button under it.
    ui.Gesture({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    ui.canvas->SetEnabled(true);
    EXPECT_FALSE(Frame().empty());
}

TEST_F(UiOverlayTest, HiddenAndDisabledGraphicsAreNotDrawn) {
    Image* a = ui.Panel("a", {0.5f, 0.5f}, {10, 10});
    Image* b = ui.Panel("b", {0.5f, 0.5f}, {10, 10});
    // The two ways to hide a graphic are tested together: switching off its object, and disabling
    // only the component.
    a->gameObject()->SetActive(false);
    b->SetEnabled(false);
    EXPECT_TRUE(Frame().empty());
}

// A steady screen: a list in a scroll view with a layout group, buttons with labels, a
// slider, a counting label, and a finger dragging the list up and down.
TEST_F(UiOverlayTest, SteadyUiFramesAllocateNothing) {
    Image* view = ui.Panel("view", {0.5f, 0.5f}, {600, 800});
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = ui.Rect("content", {0.5f, 1}, {600, 0}, {}, view->rectTransform(), {0.5f, 1});
    auto* v = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->childForceExpandHeight = false;
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    for (int i = 0; i < 30; ++i) {
        Button* b = ui.MakeButton("row" + std::to_string(i), {0.5f, 0.5f}, {600, 90}, {}, content);
        ui.Label("name", "Clownfish " + std::to_string(i), {500, 80}, b->rectTransform());
    }
    // 30 rows of 90 with 29 gaps of 10 take 2990, so a height of 3000 holds them and far exceeds
    // the view's 800.
    content->sizeDelta = {content->sizeDelta->x, 30 * 100};
    RectTransform* bar = ui.Rect("bar", {0.5f, 0}, {500, 40}, {0, 100});
    RectTransform* fill = ui.Rect("fill", {0, 0}, {}, {}, bar);
    fill->gameObject()->AddComponent<Image>();
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->interactable = false;
    Text* timer = ui.Label("timer", "5.00", {200, 60});
    timer->resizeTextForBestFit = true;
    const char* times[] = {"4.98", "4.97", "4.95", "4.93"};

    int frame = 0;
    auto step = [&] {
        ++frame;
        // The text differs from the previous frame's each time, so the best-fit label has real
        // work in every measured frame.
        timer->text = times[frame % 4];
        slider->SetValue(static_cast<float>(frame % 10) / 10);
        float y = 400 + static_cast<float>(frame % 40) * 10;
        if (frame % 40 == 0) ui.harness->PointerDown({540, y});
        if (frame % 40 == 39) {
            ui.harness->PointerUp({540, y});
        } else {
            ui.harness->PointerMove({540, y});
        }
        ui.harness->Step();
    };
    // Warm-up, so that buffers can grow to their working size before counting starts. 200 is a
    // multiple of the periods 4, 10 and 40 used in step, so the measured run gets the same inputs
    // in the same order.
    for (int i = 0; i < 200; ++i) step();
    // An empty picture would make the zero below prove nothing.
    ASSERT_FALSE(world.drawList().empty());

    const uint64_t before = engine::AllocationCount();
    for (int i = 0; i < 200; ++i) step();
    EXPECT_EQ(engine::AllocationCount() - before, 0u);
}

} // namespace
