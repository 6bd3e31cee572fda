#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

#include <span>

namespace game {

/// Where a hint puts its pointing hand and its words around the thing it points at. All
/// boxes are in one space (the hint canvas's units, y up); `screen` is the visible area.
struct HintLayout {
    /// Room kept between the words and the screen's edges, and between the words and what
    /// they must not cover.
    static constexpr float kMargin = 24;
    /// Step of the search for a free place, canvas units.
    static constexpr float kStep = 16;

    /// Centre of the hand: below and a little right of the target's centre, so the fingertip
    /// of a hand pointing up rests on the centre.
    static engine::Vector2 HandCentre(const engine::Rect& target, engine::Vector2 handSize);

    /// Centre of words of `size` beside `target`: the nearest place above the target, or else
    /// below it and the hand, that lies inside `screen` and covers neither the target, the
    /// hand, any of `others` (the other buttons on show) nor any of `texts` (words on show).
    /// When there is no such place, the nearest one that leaves the buttons free; then the
    /// nearest one that leaves the target and the hand free; when even that does not exist,
    /// above the target, moved inside the screen.
    static engine::Vector2 BubbleCentre(const engine::Rect& target, const engine::Rect& hand,
                                        engine::Vector2 size, const engine::Rect& screen,
                                        std::span<const engine::Rect> others = {},
                                        std::span<const engine::Rect> texts = {});
};

} // namespace game
