#include "engine/render/DrawList.h"

#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(list[1].corners[0], (Vector2{50, 25})) << "the box's centre";
}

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

TEST(DrawList, RectCornersRunFromTopLeftClockwise) {
    DrawList list;
    list.AddRect({10, 20, 30, 40}, Color::white());
    EXPECT_EQ(list[0].corners[0], (Vector2{10, 60}));
    EXPECT_EQ(list[0].corners[1], (Vector2{40, 60}));
    EXPECT_EQ(list[0].corners[2], (Vector2{40, 20}));
    EXPECT_EQ(list[0].corners[3], (Vector2{10, 20}));
}

TEST(DrawList, LineCornersSpanItsWidths) {
    DrawList list;
    list.AddLine({0, 0}, {0, 100}, 10, 4, Color::white());
    const auto c = list[0].LineCorners();
    EXPECT_EQ(c[0], (Vector2{-5, 0}));
    EXPECT_EQ(c[1], (Vector2{5, 0}));
    EXPECT_EQ(c[2], (Vector2{2, 100}));
    EXPECT_EQ(c[3], (Vector2{-2, 100}));
}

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
        {"\xE6\xB7", 2 * 0.55f * 20, 1.2f * 20}, // a cut-off character counts byte by byte
    };
    for (const Case& c : cases) {
        const Vector2 size = Renderer::ApproximateTextSize(c.text, 20);
        EXPECT_NEAR(size.x, c.width, 1e-4f) << c.text;
        EXPECT_NEAR(size.y, c.height, 1e-4f) << c.text;
    }
    RecordingRenderer recorder;
    EXPECT_EQ(recorder.MeasureText("30m", 20), Renderer::ApproximateTextSize("30m", 20));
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
    EXPECT_EQ(recorder.totalCommands(), 3);
    EXPECT_EQ(recorder.CountKind(DrawKind::Text), 1);
    EXPECT_NE(recorder.FindText("b"), nullptr);
    EXPECT_EQ(recorder.FindText("a"), nullptr);
    recorder.Reset();
    EXPECT_EQ(recorder.submitCount(), 0);
    EXPECT_TRUE(recorder.last().empty());
}

} // namespace
