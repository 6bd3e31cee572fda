/*
 * Checks the arithmetic behind drawn labels: which size a text is set at, where its picture goes
 * in the box, how that is moved onto whole pixels, and which string identifies the picture.
 * LabelStyle's functions are called directly on plain commands, so no renderer is needed.
 */
#include "engine/render/LabelStyle.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using engine::DrawCommand;
using engine::LabelStyle;
using engine::TextAlignment;
using engine::TextVerticalAlignment;
using engine::Vector2;

TEST(LabelStyleTest, SizesAreSetInStepsThatGrowWithTheSize) {
    // Steps are 1 at 13, 2 from 24, 4 from 48 and 8 from 96, with halves going up: 50 lies between
    // 48 and 52 and becomes 52. Results stay within 4 and 512.
    const struct {
        float asked;
        int set;
    } cases[] = {{2, 4}, {13.4f, 13}, {24, 24}, {25, 26}, {47, 48}, {50, 52}, {97, 96}, {101, 104}, {900, 512}};
    for (const auto& c : cases) EXPECT_EQ(LabelStyle::SetSize(c.asked), c.set) << c.asked;
    EXPECT_EQ(LabelStyle::Scale(13.4f), 1.0f);
    EXPECT_FLOAT_EQ(LabelStyle::Scale(50), 50.0f / 52.0f);
}

TEST(LabelStyleTest, LabelsSitInTheirBoxByTheirAlignment) {
    // A 100 x 40 picture with 2 pixels of outline in a 200 x 80 box at (10, 20), y up.
    const struct {
        TextAlignment h;
        TextVerticalAlignment v;
        float left, top;
    } cases[] = {
        {TextAlignment::Left, TextVerticalAlignment::Top, 8, 102},
        {TextAlignment::Center, TextVerticalAlignment::Middle, 60, 80},
        {TextAlignment::Right, TextVerticalAlignment::Bottom, 112, 58},
    };
    // The outline hangs outside the box: left is 10 - 2 = 8 and top 20 + 80 + 2 = 102. Centred, it
    // cancels out: 10 + (200 - 100) / 2 = 60.
    for (const auto& c : cases) {
        DrawCommand command;
        command.box = {10, 20, 200, 80};
        command.alignment = c.h;
        command.verticalAlignment = c.v;
        const LabelStyle::Quad q = LabelStyle::Place(command, 100, 40, 2, 1);
        EXPECT_FLOAT_EQ(q.left, c.left);
        EXPECT_FLOAT_EQ(q.top, c.top);
        EXPECT_FLOAT_EQ(q.right - q.left, 100);
        EXPECT_FLOAT_EQ(q.top - q.bottom, 40);
    }
}

TEST(LabelStyleTest, WholePixelCornersMoveTheTopLeftCornerToAPixelAndKeepTheSize) {
    // A label of 100.5 x 40.25 pixels whose corner lies off the pixel grid.
    const std::array<Vector2, 4> corners = LabelStyle::WholePixelCorners({10.25f, 50.75f, 110.75f, 10.5f});
    EXPECT_EQ(corners[0], (Vector2{10, 51}));
    EXPECT_EQ(corners[1], (Vector2{110.5f, 51}));
    EXPECT_EQ(corners[2], (Vector2{110.5f, 10.75f}));
    EXPECT_EQ(corners[3], (Vector2{10, 10.75f}));
}

TEST(LabelStyleTest, TheKeyChangesWithThePictureButNotWithTheAlphaOrTheBox) {
    DrawCommand a;
    a.pixelSize = 40;
    a.color = {1, 0.5f, 0, 1};
    std::string key;
    LabelStyle::MakeKey(key, a, "200", "");
    const std::string first = key;
    DrawCommand faded = a;
    faded.color.a = 0.3f;
    faded.box = {5, 5, 50, 50};
    // The same string is passed again, so this also shows that MakeKey replaces its contents
    // instead of appending.
    LabelStyle::MakeKey(key, faded, "200", "");
    EXPECT_EQ(key, first);
    DrawCommand red = a;
    red.color = {1, 0, 0, 1};
    LabelStyle::MakeKey(key, red, "200", "");
    EXPECT_NE(key, first);
    LabelStyle::MakeKey(key, a, "201", "");
    EXPECT_NE(key, first);
    LabelStyle::MakeKey(key, a, "200", "Coins");
    EXPECT_NE(key, first);
}

} // namespace
