#pragma once

#include "tools/artgen/Pen.h"

#include <nlohmann/json.hpp>

namespace artgen {

/// Paints one side-view fish from its description (see docs/formats/art-descriptions.md), facing
/// right, centred on the origin, in metres with y up: the caller's transform maps metres to pixels.
/// Handles every species of kind "fish" (the default) and hands the other kinds to the creature
/// painters.
void PaintCreature(Pen& pen, const nlohmann::json& desc);

/// What of a fish to paint: all of it, all but its tail fin, or the tail fin alone (the game
/// wags the tail as a picture of its own).
enum class FishPart { Whole, Body, Tail };

/// The species has a tail fin of its own to wag (a fish, not a squid; its tail not "none").
bool HasTailFin(const nlohmann::json& desc);

/// The general fish painter (kind "fish"); exposed for the boss painter, which draws sharks and
/// whales with it.
void PaintFish(Pen& pen, const nlohmann::json& desc, FishPart part = FishPart::Whole);

} // namespace artgen
