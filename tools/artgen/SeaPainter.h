#pragma once

#include "tools/artgen/Pen.h"

#include <nlohmann/json.hpp>

#include <string>

namespace artgen {

/// Width of a decoration row, metres: the playfield's width at the reference screen.
inline constexpr double kSeaRowWidth = 13.5;
/// Height of a decoration row, metres; rows tile vertically.
inline constexpr double kSeaRowHeight = 8.0;

/// One sea decoration ("coral", "rock", "kelp", "anemone", "seagrass", "shell", "starfish", "vent",
/// "crystal", "glowweed"), `size` metres tall, in metres with y up, origin at its foot. `far` draws
/// it as a soft, low-contrast shape for the back layer.
void PaintSeaProp(Pen& pen, const std::string& prop, const Color& color, double size, bool far);

/// A decoration row of one sea: rock walls on both sides with props on their ledges, centred on
/// the origin, kSeaRowWidth x kSeaRowHeight metres, tiling vertically. `layer` is 2 (far) or 3
/// (near); `variant` picks the arrangement.
void PaintSeaRow(Pen& pen, const nlohmann::json& sea, int layer, int variant);

/// A row of background fish silhouettes, the same size as a decoration row.
void PaintFishRow(Pen& pen, const nlohmann::json& sea, int variant);

/// One background fish silhouette, about 1.4 m long, facing right.
void PaintBackgroundFish(Pen& pen, const Color& color, int shape);

} // namespace artgen
