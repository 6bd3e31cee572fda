/*
 * Checks the list of drawing commands from the Add calls to the cut that ClipTo makes, and then
 * the text measuring and frame recording that go with it. Commands are added to a DrawList,
 * sometimes under a clip, and read back by index, with text and font looked up through the list
 * that holds them. The clip tests add quads, lines and text first and call ClipTo last, since it
 * rewrites what the list already holds. The closing tests hand lists to a RecordingRenderer and
 * read its counts.
 */
#include "engine/render/DrawList.h"

#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace engine;

namespace {

TEST(DrawList, TextIsStoredWithItsCommand) {
    DrawList list;
    TextStyle style;
    style.font = "Title";
    list.AddText("1234567", style, {10, 20, 0, 0});
    list.AddText("深度", TextStyle{}, {0, 0, 100, 50});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.Text(list[0]), "1234567");
    EXPECT_EQ(list.Font(list[0]), "Title");
    EXPECT_EQ(list.Text(list[1]), "深度");
    EXPECT_EQ(list.Font(list[1]), "");
    // With no size of its own to go by, the text is anchored at the middle of its box: 0 + 100 / 2
    // = 50 and 0 + 50 / 2 = 25.
    EXPECT_EQ(list[1].corners[0], (Vector2{50, 25})) << "the box's centre";
}

// A command starts from nothing but what its own call sets, whatever the list held before
// (a clipped, outlined, wrapped label in the same slot), down to the padding.
TEST(DrawList, EveryCommandStartsBlank) {
    // The label is there to fill slot 0 with values the quad does not set. If the quad reused the
    // slot without blanking it, the old size, outline or alignment would show up in the compare.
    DrawList list;
    TextStyle style;
    style.pixelSize = 30;
    style.outlineColor = Color(1, 0, 0, 1);
    style.outlineWidth = 2;
    style.alignment = TextAlignment::Right;
    style.font = "Title";
    list.SetClip({5, 5, 10, 10});
    list.AddText("1234567", style, {10, 20, 30, 40});
    list.Clear();
    // The clip is switched off by its own call, because the expected command below has none.
    list.ClearClip();
    const std::array<Vector2, 4> corners{Vector2{1, 2}, Vector2{3, 2}, Vector2{3, 0}, Vector2{1, 0}};
    list.AddTexturedQuad(7, {1, 2, 3, 4}, corners, Color(0.5f, 0.5f, 0.5f, 1), Color(0, 1, 0, 1), 0.25f);
    ASSERT_EQ(list.size(), 1u);
    DrawCommand expected = DrawCommand(); // value-initialised: padding zero too
    expected.kind = DrawKind::TexturedQuad;
    expected.texture = 7;
    expected.source = {1, 2, 3, 4};
    expected.corners = corners;
    expected.color = Color(0.5f, 0.5f, 0.5f, 1);
    expected.flashColor = Color(0, 1, 0, 1);
    expected.flash = 0.25f;
    // Comparing raw bytes also covers fields that are not named here, so a field added to
    // DrawCommand later is checked without touching this test.
    EXPECT_EQ(std::memcmp(&list[0], &expected, sizeof expected), 0);
    EXPECT_EQ(list[0].textLength, 0u);
    EXPECT_EQ(list[0].pixelSize, 0);
    EXPECT_FALSE(list[0].clipped);
}

// A command takes the clip in force when it is added. The second rectangle still reports {5, 5,
// 10, 10} after ClearClip, so changing the clip later must not reach back into commands already in
// the list.
TEST(DrawList, ClipAppliesUntilCleared) {
    DrawList list;
    list.AddRect({0, 0, 1, 1}, Color::white());
    list.SetClip({5, 5, 10, 10});
    list.AddRect({0, 0, 1, 1}, Color::white());
    list.ClearClip();
    list.AddRect({0, 0, 1, 1}, Color::white());
    EXPECT_FALSE(list[0].clipped);
    EXPECT_TRUE(list[1].clipped);
    EXPECT_EQ(list[1].clip, (Rect{5, 5, 10, 10}));
    EXPECT_FALSE(list[2].clipped);
}

// A rectangle is given by its lower left corner and its size, with y up. Here the right edge is 10
// + 30 = 40 and the top edge 20 + 40 = 60, so the first corner, the top left, is (10, 60).
TEST(DrawList, RectCornersRunFromTopLeftClockwise) {
    DrawList list;
    list.AddRect({10, 20, 30, 40}, Color::white());
    EXPECT_EQ(list[0].corners[0], (Vector2{10, 60}));
    EXPECT_EQ(list[0].corners[1], (Vector2{40, 60}));
    EXPECT_EQ(list[0].corners[2], (Vector2{40, 20}));
    EXPECT_EQ(list[0].corners[3], (Vector2{10, 20}));
}

// The widths are full widths, so half of each goes to either side: 5 at the start and 2 at the
// end. The line runs straight up, which puts its left at negative x. The corners go start left,
// start right, end right, end left.
TEST(DrawList, LineCornersSpanItsWidths) {
    DrawList list;
    list.AddLine({0, 0}, {0, 100}, 10, 4, Color::white());
    const auto c = list[0].LineCorners();
    EXPECT_EQ(c[0], (Vector2{-5, 0}));
    EXPECT_EQ(c[1], (Vector2{5, 0}));
    EXPECT_EQ(c[2], (Vector2{2, 100}));
    EXPECT_EQ(c[3], (Vector2{-2, 100}));
}

// Screen corners (top left, top right, bottom right, bottom left) of an axis-aligned rectangle.
std::array<Vector2, 4> Box(float x0, float y0, float x1, float y1) {
    return {Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}, Vector2{x0, y0}};
}

// The tolerance is there because cut corners are worked out in floats. The name goes into the
// message, since many cases share this check.
void ExpectCorners(const std::array<Vector2, 4>& got, const std::array<Vector2, 4>& want, const char* name) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << name << " corner " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << name << " corner " << i;
    }
}

TEST(DrawListClip, QuadsAreCutToTheViewWithTheirSourceInProportion) {
    struct Case {
        const char* name;
        std::array<Vector2, 4> corners;
        Rect source;
        std::array<Vector2, 4> cutCorners;
        Rect cutSource;
    };
    // Each side loses the same fraction of the source as of the quad. Half off the left: x runs
    // from -50 to 50, so 50 of 100 pixels go, and 100 of the 200 source columns with them. Tall:
    // 900 of 2000 pixels are above the view, so the source starts at row 45 of 100, counted from
    // the top, and the 100 pixels that show take 5 rows.
    const Case cases[] = {
        {"inside", Box(10, 10, 90, 90), {0, 0, 8, 8}, Box(10, 10, 90, 90), {0, 0, 8, 8}},
        {"half off the left", Box(-50, 0, 50, 100), {0, 0, 200, 100}, Box(0, 0, 50, 100), {100, 0, 100, 100}},
        // Mirrored: the source's left edge is on the right, so the right half of the source goes.
        {"mirrored, half off the left",
         {Vector2{50, 100}, Vector2{-50, 100}, Vector2{-50, 0}, Vector2{50, 0}},
         {0, 0, 200, 100},
         {Vector2{50, 100}, Vector2{0, 100}, Vector2{0, 0}, Vector2{50, 0}},
         {0, 0, 100, 100}},
        // A backdrop a thousand screens tall: what shows is 5 of its 100 source rows.
        {"tall, over the top and bottom",
         Box(0, -1000, 100, 1000),
         {0, 0, 10, 100},
         Box(0, 0, 100, 100),
         {0, 45, 10, 5}},
        {"sticking out on every side",
         Box(-100, -100, 200, 200),
         {0, 0, 30, 30},
         Box(0, 0, 100, 100),
         {10, 10, 10, 10}},
    };
    for (const Case& k : cases) {
        DrawList list;
        list.AddTexturedQuad(1, k.source, k.corners, Color::white());
        list.ClipTo({0, 0, 100, 100});
        ASSERT_EQ(list.size(), 1u) << k.name;
        ExpectCorners(list[0].corners, k.cutCorners, k.name);
        EXPECT_NEAR(list[0].source.x, k.cutSource.x, 1e-3f) << k.name;
        EXPECT_NEAR(list[0].source.y, k.cutSource.y, 1e-3f) << k.name;
        EXPECT_NEAR(list[0].source.width, k.cutSource.width, 1e-3f) << k.name;
        EXPECT_NEAR(list[0].source.height, k.cutSource.height, 1e-3f) << k.name;
    }
}

// ClipTo removes commands from the middle of the list, so the survivors move up and the count of
// world commands has to shrink with them. The cut uses both the view and the command's own clip:
// the last rectangle spans 50 to 80, its clip starts at 60, and 60 to 80 is left.
TEST(DrawListClip, WhatShowsNothingIsDroppedAndTheRestKeepsItsOrder) {
    DrawList list;
    list.AddRect({-50, -50, 20, 20}, Color::red());                              // outside, below left
    list.AddRect({10, 10, 20, 20}, Color{0, 1, 0, 1});                           // inside
    list.AddTexturedQuad(1, {0, 0, 4, 4}, Box(120, 0, 180, 50), Color::white()); // outside, right
    list.AddLine({-30, 10}, {-10, 90}, 4, 4, Color::white());                    // outside, left
    // The four commands so far are the world's. Only the green rectangle among them shows, so the
    // count must fall from 4 to 1, or later commands would be taken for world ones.
    list.worldCommandCount = list.size();
    list.SetClip({60, 60, 40, 40});
    list.AddRect({10, 10, 20, 20}, Color{0, 0, 1, 1}); // inside the view, outside its own clip
    list.AddRect({50, 50, 30, 30}, Color{0, 0, 1, 1}); // cut to its clip
    list.ClearClip();
    list.AddText("far away", TextStyle{}, {500, 500, 10, 10});
    list.AddLine({50, -20}, {50, 120}, 2, 2, Color::white()); // crosses the view
    list.ClipTo({0, 0, 100, 100});
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(list.worldCommandCount, 1u);
    ExpectCorners(list[1].corners, Box(60, 60, 80, 80), "cut to its clip");
    EXPECT_EQ(list[2].kind, DrawKind::Text) << "text is left to the backend";
    // The string must still be found after the commands before it were dropped, so moving a
    // command may not disturb its place in the text store.
    EXPECT_EQ(list.Text(list[2]), "far away");
    EXPECT_EQ(list[3].kind, DrawKind::Line);
    EXPECT_EQ(list[3].corners[0], (Vector2{50, -20})) << "lines are kept whole";
}

// The value tested is a cross product, positive when the point lies to the left of the edge. It
// equals edge length times distance, so the tolerance lets points on the edge pass and gets
// tighter for longer edges: on a 100 pixel edge it allows 0.00001 pixel.
bool InsideQuad(const std::array<Vector2, 4>& q, Vector2 p) {
    // Clockwise on screen (y up): every edge has the point on its right.
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 a = q[i];
        const Vector2 b = q[(i + 1) % 4];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 1e-3f) return false;
    }
    return true;
}

// The view's corners reach 50 * cos 10 + 50 * sin 10, about 58 pixels, along the strip from its
// middle. Source columns from about 442 to 558 are therefore needed, and the limits of 400 and 200
// below leave room for a cut that is somewhat generous.
TEST(DrawListClip, ATurnedQuadStillCoversEverythingOfItThatShows) {
    // A strip 1000 x 100 turned by 10 degrees about the middle of the view: most of it is off
    // screen to the left and right.
    const float a = 10 * 3.14159265f / 180;
    const Vector2 across{std::cos(a), std::sin(a)};
    const Vector2 up{-std::sin(a), std::cos(a)};
    const Vector2 mid{50, 50};
    const std::array<Vector2, 4> strip{mid - across * 500 + up * 50, mid + across * 500 + up * 50,
                                       mid + across * 500 - up * 50, mid - across * 500 - up * 50};
    DrawList list;
    list.AddTexturedQuad(1, {0, 0, 1000, 100}, strip, Color::white());
    list.ClipTo({0, 0, 100, 100});
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& c = list[0];
    EXPECT_LT(c.source.width, 200.0f) << "most of the source was cut";
    EXPECT_GT(c.source.x, 400.0f);
    for (int y = 0; y <= 100; y += 5) {
        for (int x = 0; x <= 100; x += 5) {
            const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
            if (InsideQuad(strip, p)) {
                // Only one direction is tested: a point of the whole strip must also be in the cut
                // one. The cut quad may cover more than shows, and the checks on the source keep
                // it from being hardly cut at all.
                EXPECT_TRUE(InsideQuad(c.corners, p)) << x << "," << y;
            }
        }
    }
}

// Clear empties the vector of commands but leaves its storage, so filling the list again to the
// same length needs no new allocation for them.
TEST(DrawList, ClearKeepsCapacity) {
    DrawList list;
    for (int i = 0; i < 100; ++i) list.AddText("label", TextStyle{}, {});
    const std::size_t capacity = list.commands().capacity();
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.commands().capacity(), capacity);
}

TEST(Renderer, ApproximateTextSize) {
    struct Case {
        const char* text;
        float width;
        float height;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"30m", 3 * 0.55f * 20, 1.2f * 20},
        {"深度", 2 * 20, 1.2f * 20},
        {"ab\nabcd", 4 * 0.55f * 20, 2 * 1.2f * 20},
        {"\xE6\xB7", 0.55f * 20, 1.2f * 20}, // a cut-off character is one replacement character
    };
    for (const Case& c : cases) {
        const Vector2 size = Renderer::ApproximateTextSize(c.text, 20);
        EXPECT_NEAR(size.x, c.width, 1e-4f) << c.text;
        EXPECT_NEAR(size.y, c.height, 1e-4f) << c.text;
    }
    RecordingRenderer recorder;
    EXPECT_EQ(recorder.MeasureText("30m", 20), Renderer::ApproximateTextSize("30m", 20));
    // With no renderer installed, Measure has to fall back to the approximation instead of calling
    // through a null pointer.
    Renderer::Install(nullptr);
    EXPECT_EQ(Renderer::Measure("30m", 20), Renderer::ApproximateTextSize("30m", 20));
}

TEST(RecordingRenderer, KeepsTheLastFrameAndCounts) {
    RecordingRenderer recorder;
    DrawList list;
    list.AddText("a", TextStyle{}, {});
    list.AddRect({}, Color::white());
    recorder.Submit(list);
    list.Clear();
    list.AddText("b", TextStyle{}, {});
    recorder.Submit(list);
    EXPECT_EQ(recorder.submitCount(), 2);
    // The total adds up over frames, 2 + 1 = 3, while CountKind and FindText look at the last
    // frame alone: counting texts over both frames would give 2.
    EXPECT_EQ(recorder.totalCommands(), 3);
    EXPECT_EQ(recorder.CountKind(DrawKind::Text), 1);
    EXPECT_NE(recorder.FindText("b"), nullptr);
    EXPECT_EQ(recorder.FindText("a"), nullptr);
    recorder.Reset();
    EXPECT_EQ(recorder.submitCount(), 0);
    EXPECT_TRUE(recorder.last().empty());
}

} // namespace
