#pragma once

#include "tools/artgen/Pen.h"

#include <nlohmann/json.hpp>

#include <string>

namespace artgen {

/// Boat parts, in metres with y up, origin on the waterline under the middle of the deck:
/// "hull" (in front of the angler) and "back" (cabin, mast, sail or motor, behind him), styled
/// by the boat's description ("style": rowboat, skiff, sailboat, trawler, speedboat, yacht).
void PaintBoatPart(Pen& pen, const nlohmann::json& boat, const std::string& part);

/// Angler parts ("body", "head", "arm", "arm_back", "rod", "goldglow"), each with its origin at
/// the joint its bone turns about: hips, neck, shoulder, the rod's grip.
void PaintAnglerPart(Pen& pen, const nlohmann::json& angler, const std::string& part);

/// Cat parts ("body", "head", "tail", "fish"), origins at the joints.
void PaintCatPart(Pen& pen, const nlohmann::json& cat, const std::string& part);

/// The bow splash wave ("wave", "foam"), origin at the bottom middle.
void PaintWavePart(Pen& pen, const std::string& part);

} // namespace artgen
