#pragma once

#include "tools/artgen/Pen.h"

#include <nlohmann/json.hpp>

namespace artgen {

/// Paints one side-view fish from its description (see docs/formats/art-descriptions.md), facing
/// right, centred on the origin, in metres with y up: the caller's transform maps metres to pixels.
/// Handles every species of kind "fish" (the default) and hands the other kinds to the creature
/// painters.
void PaintCreature(Pen& pen, const nlohmann::json& desc);

/// The general fish painter (kind "fish"); exposed for the boss painter, which draws sharks and
/// whales with it.
void PaintFish(Pen& pen, const nlohmann::json& desc);

} // namespace artgen
