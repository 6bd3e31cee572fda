/*
 * Checks how anchors, pivots, offsets and the canvas scale turn into screen pixels. The first part
 * runs each check over several screen shapes, where the canvas derives a scale factor from the
 * 1080 x 1920 reference and widgets are expected at their unit distances times that factor. The
 * second part looks at single RectTransforms: offsets, rotation and scale about the pivot,
 * nesting, and the two-way link with the Transform, which a rebuild or a frame step brings up to
 * date. The last test uses a world-space canvas, whose mapping to the screen is static and has to
 * be put back afterwards.
 */
#include "UiTestScene.h"

#include "engine/core/Screen.h"
#include "engine/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using uitest::UiScene;

// The first three numbers are the input; scale and canvasSize are the expected results. A match of
// 0 scales by width and 1 by height: 1440 x 1920 gives 1440 / 1080 = 1.3333 and a canvas of 1080 x
// 1440, or 1920 / 1920 = 1 and a canvas of 1440 x 1920.
struct AspectCase {
    const char* name;
    int width;
    int height;
    float match;
    float scale;
    Vector2 canvasSize;
};

class CanvasScalerTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(CanvasScalerTest, ScaleFactorAndCanvasSizeFollowTheScreen) {
    const AspectCase& c = GetParam();
    UiScene ui(c.width, c.height);
    // Set after the scene exists, so the scale read next must already follow the new value.
    ui.canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-3f);
    Rect r = ui.root()->rect();
    EXPECT_NEAR(r.width, c.canvasSize.x, 0.5f);
    EXPECT_NEAR(r.height, c.canvasSize.y, 0.5f);
    // The canvas covers the screen exactly.
    Rect s = ui.root()->ScreenRect();
    EXPECT_NEAR(s.x, 0, 1e-2f);
    EXPECT_NEAR(s.y, 0, 1e-2f);
    EXPECT_NEAR(s.width, c.width, 1e-2f);
    EXPECT_NEAR(s.height, c.height, 1e-2f);
}

TEST_P(CanvasScalerTest, AnchoredWidgetsKeepTheirCornerAndScale) {
    const AspectCase& c = GetParam();
    UiScene ui(c.width, c.height);
    ui.canvas->matchWidthOrHeight = c.match;
    const float s = ui.canvas->scaleFactor();
    const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);

    // Top-right corner button, pivot on its own top-right corner.
    RectTransform* corner = ui.Rect("corner", {1, 1}, {200, 100}, {-20, -30}, nullptr, {1, 1});
    Rect a = corner->ScreenRect();
    // Offsets are in canvas units and shrink or grow with the scale. At 1.3333 on a 1440 wide
    // screen the right edge is at 1440 - 26.67 = 1413.33.
    EXPECT_NEAR(a.xMax(), W - 20 * s, 0.01f);
    EXPECT_NEAR(a.yMax(), H - 30 * s, 0.01f);
    EXPECT_NEAR(a.width, 200 * s, 0.01f);
    EXPECT_NEAR(a.height, 100 * s, 0.01f);

    // A bar along the bottom edge, stretched with 20 units free on both sides.
    RectTransform* bar = ui.Rect("bar", {0, 0}, {-40, 100}, {0, 0}, nullptr, {0.5f, 0});
    // Once the anchors span the full width, the size of -40 is relative to that span: the bar is
    // 40 units narrower than the canvas, and the centred pivot splits this into 20 on each side.
    bar->anchorMax = {1, 0};
    Rect b = bar->ScreenRect();
    EXPECT_NEAR(b.x, 20 * s, 0.01f);
    EXPECT_NEAR(b.xMax(), W - 20 * s, 0.01f);
    EXPECT_NEAR(b.y, 0, 0.01f);
    EXPECT_NEAR(b.height, 100 * s, 0.01f);

    // Centre anchor, pivot at the lower left: the lower-left corner sits at the centre + offset.
    RectTransform* mid = ui.Rect("mid", {0.5f, 0.5f}, {50, 60}, {10, -10}, nullptr, {0, 0});
    Rect m = mid->ScreenRect();
    EXPECT_NEAR(m.x, W / 2 + 10 * s, 0.01f);
    EXPECT_NEAR(m.y, H / 2 - 10 * s, 0.01f);
}

// In the mixed case the two ratios are blended geometrically: width gives 1, height gives 2340 /
// 1920 = 1.21875, and the square root is 1.1040. The canvas is then 1080 / 1.1040 = 978.3 wide. A
// plain average would give 1.1094.
INSTANTIATE_TEST_SUITE_P(
    Aspects, CanvasScalerTest,
    ::testing::Values(AspectCase{"Reference_9x16", 1080, 1920, 0, 1, {1080, 1920}},
                      AspectCase{"Tall_9x19_5", 1080, 2340, 0, 1, {1080, 2340}},
                      AspectCase{"Tablet_3x4", 1440, 1920, 0, 1.3333f, {1080, 1440}},
                      AspectCase{"Tablet_3x4_MatchHeight", 1440, 1920, 1, 1, {1440, 1920}},
                      AspectCase{"Small_9x16", 720, 1280, 0, 0.6667f, {1080, 1920}},
                      AspectCase{"Tall_Mixed", 1080, 2340, 0.5f, 1.1040f, {978.3f, 2119.6f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    UiScene ui;
    RectTransform* rt = ui.Rect("r", {0, 0}, {100, 50}, {100, 100}, nullptr, {0.5f, 0.5f});
    rt->anchorMax = {1, 1};
    rt->SetOffsetMin({10, 20});
    // Both offsets are read back after this second call, so setting the upper corner must leave
    // the lower one where it was.
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    Rect s = rt->ScreenRect();
    EXPECT_NEAR(s.x, 10, 1e-3f);
    EXPECT_NEAR(s.y, 20, 1e-3f);
    EXPECT_NEAR(s.xMax(), 1080 - 30, 1e-3f);
    EXPECT_NEAR(s.yMax(), 1920 - 40, 1e-3f);
}

TEST(RectTransformTest, RotationAndScaleComeFromTheTransformAboutThePivot) {
    UiScene ui;
    RectTransform* rt = ui.Rect("r", {0.5f, 0.5f}, {200, 100}, {}, nullptr, {0, 0});
    // A positive angle turns counter-clockwise. Corner 0 is the lower left and corner 3 the lower
    // right, so the 200 wide bottom edge now ends at 960 + 200 = 1160.
    rt->transform()->SetLocalEulerAngles({0, 0, 90});
    Vector2 c[4];
    rt->GetScreenCorners(c);
    // Lower-left stays at the pivot; the width now points up.
    EXPECT_NEAR(c[0].x, 540, 1e-2f);
    EXPECT_NEAR(c[0].y, 960, 1e-2f);
    EXPECT_NEAR(c[3].x, 540, 1e-2f);
    EXPECT_NEAR(c[3].y, 1160, 1e-2f);

    rt->transform()->SetLocalEulerAngles({0, 0, 0});
    // The pivot is the lower-left corner, so x stays at 540 while the size becomes 200 * 2 by 100
    // * 0.5.
    rt->transform()->SetLocalScale({2, 0.5f, 1});
    Rect s = rt->ScreenRect();
    EXPECT_NEAR(s.x, 540, 1e-2f);
    EXPECT_NEAR(s.width, 400, 1e-2f);
    EXPECT_NEAR(s.height, 50, 1e-2f);
}

TEST(RectTransformTest, ChildrenFollowTheirParentRect) {
    UiScene ui(1440, 1920);
    const float s = ui.canvas->scaleFactor();
    RectTransform* panel = ui.Rect("panel", {0.5f, 0.5f}, {600, 400}, {0, 100});
    // Anchor and pivot are both top left, so the child's corner is measured straight from the
    // panel's corner, with the canvas scale applied to the 10 units.
    RectTransform* child = ui.Rect("child", {0, 1}, {100, 100}, {10, -10}, panel, {0, 1});
    Rect p = panel->ScreenRect();
    Rect c = child->ScreenRect();
    EXPECT_NEAR(c.x, p.x + 10 * s, 1e-2f);
    EXPECT_NEAR(c.yMax(), p.yMax() - 10 * s, 1e-2f);
    EXPECT_NEAR(c.width, 100 * s, 1e-2f);
}

TEST(RectTransformTest, WorldPositionOfAnOverlayWidgetIsItsScreenPixel) {
    UiScene ui(1440, 1920);
    RectTransform* rt = ui.Rect("r", {1, 0}, {100, 100}, {-50, 50});
    // Runs the layout first so that the Transform holds the position that follows from the
    // anchors.
    LayoutRebuilder::ForceRebuildLayoutImmediate(ui.root());
    Vector3 world = rt->transform()->position();
    Vector2 pivot = rt->ScreenMatrix().Apply({0, 0});
    EXPECT_NEAR(world.x, pivot.x, 1e-2f);
    EXPECT_NEAR(world.y, pivot.y, 1e-2f);
    EXPECT_NEAR(world.x, 1440 - 50 * ui.canvas->scaleFactor(), 1e-2f);
}

TEST(RectTransformTest, MovingTheTransformDirectlyMovesTheWidget) {
    UiScene ui;
    RectTransform* rt = ui.Rect("r", {0.5f, 0.5f}, {100, 100}, {0, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(ui.root());
    // Written past the RectTransform. The next step has to carry it back into anchoredPosition,
    // and with the anchor at the centre of the parent both have the same value.
    rt->transform()->SetLocalPosition({30, -20, 0});
    ui.harness->Step();
    EXPECT_EQ(rt->anchoredPosition, Vector2(30, -20));
    // And a later change of the anchored position still wins over the old Transform value.
    rt->anchoredPosition = {5, 5};
    ui.harness->Step();
    EXPECT_NEAR(rt->transform()->localPosition().x, 5, 1e-4f);
    EXPECT_NEAR(rt->ScreenRect().center().x, 545, 1e-3f);
}

TEST(RectTransformTest, WorldSpaceCanvasDrawsThroughTheCameraMap) {
    UiScene ui;
    GameObject* go = ui.scene().CreateObject("Label");
    auto* c = go->AddComponent<Canvas>();
    c->renderMode = Canvas::RenderMode::WorldSpace;
    RectTransform* rt = c->rectTransform();
    rt->sizeDelta = {100, 50};
    go->transform().SetLocalPosition({2, 3, 0});
    go->transform().SetLocalScale({0.01f, 0.01f, 1});
    // 80 pixels per metre, world origin at the screen centre.
    Canvas::SetWorldToScreen({80, 0, 0, 80, 540, 960});
    // The object's scale of 0.01 turns canvas units into metres before the camera map applies: 100
    // * 0.01 * 80 = 80 pixels wide, centred on (700, 1200).
    Rect s = rt->ScreenRect();
    EXPECT_NEAR(s.center().x, 540 + 2 * 80, 1e-2f);
    EXPECT_NEAR(s.center().y, 960 + 3 * 80, 1e-2f);
    EXPECT_NEAR(s.width, 100 * 0.01f * 80, 1e-2f);
    // The map is static, so leaving it set would carry this camera over into later tests.
    Canvas::SetWorldToScreen({});
}

} // namespace
