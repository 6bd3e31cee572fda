#pragma once

#include "tools/artgen/Color.h"
#include "tools/artgen/Pen.h"

#include <string_view>

namespace artgen {

/// What a leaderboard portrait looks like: colours, hair, eyes, mouth and extras.
struct Look {
    Color background, skin, hair, shirt;
    int hairStyle = 0;
    int eyes = 0;
    int mouth = 0;
    bool glasses = false;
    bool freckles = false;
    bool earrings = false;
};

/// The look of the player called `name`: the same name always gets the same face, and
/// different names get varied ones.
Look LookFor(std::string_view name);
/// Paints a portrait in a 100 x 100 box (scale the pen to the picture's size first).
void PaintPortrait(Pen& pen, const Look& look);
/// The grey outline of a player without a picture, in the same box.
void PaintDefaultPortrait(Pen& pen);

} // namespace artgen
