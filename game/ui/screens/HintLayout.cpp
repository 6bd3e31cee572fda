/*
 * Computes where a hint's hand and words go, from boxes alone and without stored state.
 * BubbleCentre fixes the horizontal position first and then searches only vertically, loosening
 * its demands in three passes.
 */
#include "game/ui/screens/HintLayout.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

bool Covers(const engine::Rect& a, const engine::Rect& b, float gap) {
    // Strict comparisons: boxes exactly gap apart do not count as covering, which lets the first
    // candidates, set kMargin from the target, pass.
    return a.x < b.xMax() + gap && b.x < a.xMax() + gap && a.y < b.yMax() + gap && b.y < a.yMax() + gap;
}

} // namespace

engine::Vector2 HintLayout::HandCentre(const engine::Rect& target, engine::Vector2 handSize) {
    const engine::Vector2 c = target.center();
    // For a 100 by 200 hand on a target centred at (0, 0) this gives (15, -80), so the hand's top
    // edge lies at 20.
    return {c.x + handSize.x * 0.15f, c.y - handSize.y * 0.4f};
}

engine::Vector2 HintLayout::BubbleCentre(const engine::Rect& target, const engine::Rect& hand,
                                         engine::Vector2 size, const engine::Rect& screen,
                                         std::span<const engine::Rect> others,
                                         std::span<const engine::Rect> texts) {
    const float halfW = size.x / 2;
    const float halfH = size.y / 2;
    const float minX = screen.x + kMargin + halfW;
    // Words wider than the screen would put the upper limit below the lower one, which std::clamp
    // does not allow.
    const float maxX = std::max(minX, screen.xMax() - kMargin - halfW);
    const float minY = screen.y + kMargin + halfH;
    const float maxY = std::max(minY, screen.yMax() - kMargin - halfH);
    const float x = std::clamp(target.center().x, minX, maxX);
    auto box = [&](float y) { return engine::Rect{x - halfW, y - halfH, size.x, size.y}; };
    auto leavesFree = [&](float y) { return !Covers(box(y), target, kMargin) && !Covers(box(y), hand, 0); };
    auto clearOf = [&](float y, std::span<const engine::Rect> rects) {
        for (const engine::Rect& r : rects) {
            if (Covers(box(y), r, 0)) return false;
        }
        return true;
    };
    auto fits = [&](int pass, float y) {
        if (!leavesFree(y)) return false;
        if (pass < 2 && !clearOf(y, others)) return false;
        return pass > 0 || clearOf(y, texts);
    };
    const float above = target.yMax() + kMargin + halfH;
    const float below = std::min(target.y, hand.y) - kMargin - halfH;
    // Nearest first, alternating above and below: clear of everything, then of the buttons,
    // then of the target and the hand only.
    for (int pass = 0; pass < 3; ++pass) {
        for (float d = 0; d <= screen.height; d += kStep) {
            for (float y : {above + d, below - d}) {
                // Skips instead of stopping, as the other direction may still have room.
                if (y < minY || y > maxY) continue;
                if (fits(pass, y)) return {x, y};
            }
        }
    }
    return {x, std::clamp(above, minY, maxY)};
}

} // namespace game
