#include "UiTestScene.h"

#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

// Headless metrics: a Latin character is 0.55 of the size wide, a Chinese one the full size,
// a line 1.2 sizes high.
class TextLayoutTest : public ::testing::Test {
protected:
    Text* Make(const std::string& s, Vector2 size, int fontSize = 20) {
        Text* t = ui.Label("t" + std::to_string(++count), s, size);
        t->fontSize = fontSize;
        return t;
    }
    std::vector<std::string> Lines(Text* t) {
        std::vector<std::string> out;
        for (const Text::Line& l : t->lines()) out.emplace_back(t->LineText(l));
        return out;
    }
    UiScene ui;
    int count = 0;
};

TEST_F(TextLayoutTest, WrapsBetweenWords) {
    // "aaaa bbbb" is 9 characters of 11 units: 99 fits in 100.
    Text* t = Make("aaaa bbbb cccc", {100, 200});
    EXPECT_EQ(Lines(t), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lines(t), (std::vector<std::string>{"aaaa bbbb cccc"}));
}

TEST_F(TextLayoutTest, WideCharactersBreakAnywhereAndLongWordsBetweenLetters) {
    EXPECT_EQ(Lines(Make("钓鱼游戏真好玩", {50, 200})),
              (std::vector<std::string>{"钓鱼", "游戏", "真好", "玩"}));
    EXPECT_EQ(Lines(Make("abcdefghij", {50, 200})), (std::vector<std::string>{"abcd", "efgh", "ij"}));
}

TEST_F(TextLayoutTest, KeepsExplicitLineBreaksAndEmptyLines) {
    EXPECT_EQ(Lines(Make("a\n\nb", {300, 200})), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRect) {
    Text* t = Make("ab", {200, 100});
    t->alignment = TextAnchor::MiddleCenter;
    const Text::Line& l = t->lines().at(0);
    EXPECT_FLOAT_EQ(l.width, 22);
    EXPECT_FLOAT_EQ(l.position.x, -11);
    EXPECT_FLOAT_EQ(l.position.y, -12);
    t->alignment = TextAnchor::LowerRight;
    EXPECT_FLOAT_EQ(t->lines().at(0).position.x, 100 - 22);
    EXPECT_FLOAT_EQ(t->lines().at(0).position.y, -50);
    t->alignment = TextAnchor::UpperLeft;
    EXPECT_FLOAT_EQ(t->lines().at(0).position.y, 50 - 24);
}

TEST_F(TextLayoutTest, TruncateDropsLinesThatDoNotFit) {
    Text* t = Make("a\nb\nc", {100, 50});
    t->verticalOverflow = Text::VerticalWrapMode::Truncate;
    // Two lines of 24 fit in 50.
    EXPECT_EQ(Lines(t), (std::vector<std::string>{"a", "b"}));
}

bool FitsAt(const std::string& s, Vector2 box, int size) {
    // Wrapped the same way as the label: words of this test are short, so width per line
    // is what counts; the test strings are one word per line at the sizes that matter.
    Vector2 m = Renderer::Measure(s, static_cast<float>(size));
    return m.x <= box.x && m.y <= box.y;
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    Text* t = Make("1,234,567", {300, 100});
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = 80;
    int size = t->resolvedFontSize();
    EXPECT_TRUE(FitsAt("1,234,567", {300, 100}, size));
    EXPECT_FALSE(FitsAt("1,234,567", {300, 100}, size + 1));
    EXPECT_EQ(size, 60); // 9 characters x 0.55 x 60 = 297
    // A longer amount shrinks the size; the lines follow.
    t->text = "1,234,567,890";
    EXPECT_LT(t->resolvedFontSize(), size);
    EXPECT_EQ(t->lines().size(), 1u);
}

TEST_F(TextLayoutTest, BestFitStaysWithinItsLimits) {
    Text* big = Make("x", {500, 500});
    big->resizeTextForBestFit = true;
    big->resizeTextMaxSize = 40;
    EXPECT_EQ(big->resolvedFontSize(), 40);
    Text* tiny = Make("a long sentence that cannot fit", {20, 10});
    tiny->resizeTextForBestFit = true;
    tiny->resizeTextMinSize = 12;
    EXPECT_EQ(tiny->resolvedFontSize(), 12);
}

TEST_F(TextLayoutTest, BestFitWrapsBeforeShrinking) {
    Text* t = Make("aaaa bbbb", {110, 200});
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = 40;
    // Two lines of "aaaa" at 40 are 88 wide and 2 x 48 high: fits without shrinking.
    EXPECT_EQ(t->resolvedFontSize(), 40);
    EXPECT_EQ(t->lines().size(), 2u);
}

TEST_F(TextLayoutTest, RelayoutFollowsTheRectAndTheText) {
    Text* t = Make("aaaa bbbb", {200, 100});
    EXPECT_EQ(t->lines().size(), 1u);
    t->rectTransform()->sizeDelta = {60, 100};
    EXPECT_EQ(t->lines().size(), 2u);
    t->SetText("aa");
    EXPECT_EQ(t->lines().size(), 1u);
}

} // namespace
