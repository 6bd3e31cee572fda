#include "game/ui/screens/HintLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;
using engine::Vector2;
using game::HintLayout;

// A 1080 x 1920 screen centred on the origin, as the hint canvas sees it.
constexpr Rect kScreen{-540, -960, 1080, 1920};
constexpr Vector2 kWords{640, 112};
constexpr Rect kHand{0, 0, 0, 0};

Rect WordsAt(Vector2 c) { return {c.x - kWords.x / 2, c.y - kWords.y / 2, kWords.x, kWords.y}; }
bool Inside(const Rect& r) {
    return r.x >= kScreen.x && r.y >= kScreen.y && r.xMax() <= kScreen.xMax() && r.yMax() <= kScreen.yMax();
}
bool Apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
}

TEST(HintLayoutTest, WordsGoNearTheTargetInsideTheScreenAndOffIt) {
    struct Case {
        const char* what;
        Rect target;
        float expectY; // the words' centre
    };
    const Case cases[] = {
        // Room above: just above the target.
        {"in the middle", {-100, -50, 200, 100}, 50 + HintLayout::kMargin + kWords.y / 2},
        // At the top edge: below the target instead.
        {"at the top", {-100, 800, 200, 150}, 800 - HintLayout::kMargin - kWords.y / 2},
    };
    for (const Case& c : cases) {
        const Vector2 at =
            HintLayout::BubbleCentre(c.target, {c.target.x, c.target.y, 0, 0}, kWords, kScreen);
        EXPECT_FLOAT_EQ(at.y, c.expectY) << c.what;
        EXPECT_TRUE(Inside(WordsAt(at))) << c.what;
        EXPECT_TRUE(Apart(WordsAt(at), c.target)) << c.what;
    }
}

TEST(HintLayoutTest, WordsBesideATargetAtTheSideAreMovedInsideTheScreen) {
    const Rect target{440, 0, 100, 100}; // at the right edge
    const Vector2 at = HintLayout::BubbleCentre(target, kHand, kWords, kScreen);
    EXPECT_FLOAT_EQ(at.x, 540 - HintLayout::kMargin - kWords.x / 2);
    EXPECT_TRUE(Inside(WordsAt(at)));
}

TEST(HintLayoutTest, WordsSkipOtherButtonsAndTheHandAndFallBackWhenEverythingIsTaken) {
    const Rect start{-300, -890, 600, 160};
    const Rect hand{-40, -920, 130, 130};
    // The upgrade buttons right above the start button: the words go above them.
    const std::vector<Rect> upgrades = {
        {-490, -680, 300, 300}, {-150, -680, 300, 300}, {190, -680, 300, 300}};
    const Vector2 at = HintLayout::BubbleCentre(start, hand, kWords, kScreen, upgrades);
    for (const Rect& u : upgrades) EXPECT_TRUE(Apart(WordsAt(at), u));
    EXPECT_TRUE(Apart(WordsAt(at), start));
    EXPECT_GT(at.y, -380);
    EXPECT_LT(at.y, -300);
    // With the whole screen taken by other buttons the words still leave the target free.
    const std::vector<Rect> everything = {kScreen};
    const Vector2 fallback = HintLayout::BubbleCentre(start, hand, kWords, kScreen, everything);
    EXPECT_TRUE(Apart(WordsAt(fallback), start));
    EXPECT_TRUE(Inside(WordsAt(fallback)));
}

} // namespace
