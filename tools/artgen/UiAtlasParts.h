#pragma once

#include "tools/artgen/Sprite.h"

#include <vector>

namespace artgen {

/// Outline width of the interface art, pixels.
inline constexpr double kUiOutline = 5.0;

/// Badges, glows, rays, the plain white fill and the tutorial bubble of the "UI" atlas.
void AddBadgesAndGlows(std::vector<Sprite>& s);
/// The boss warning and reel wheel, the roulette frame, list rows, rings and other pieces.
void AddFightAndExtras(std::vector<Sprite>& s);
/// The collection book's cover, entry frames, picture well and the spacer before a rare species.
void AddBookPieces(std::vector<Sprite>& s);

} // namespace artgen
