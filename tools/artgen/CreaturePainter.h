#pragma once

#include "tools/artgen/Pen.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace artgen {

/// Paints a creature that is not a plain fish ("seahorse", "seadragon", "ray", "jelly", "isopod",
/// "squid", "octopus", "crab", "serpent"), facing right, centred, in metres with y up.
/// Answers false for an unknown kind.
bool PaintSpecialCreature(Pen& pen, const std::string& kind, const nlohmann::json& desc);

/// Adds a closed outline around a smooth spine whose width runs from `w0` at the first point to
/// `w1` at the last (user units).
void TaperedPath(Pen& pen, const std::vector<Point>& spine, double w0, double w1);
/// Samples the smooth curve through `pts` (Catmull-Rom) into `perSegment` points per segment.
std::vector<Point> SampleSmooth(const std::vector<Point>& pts, int perSegment);

void PaintSeahorse(Pen& pen, const nlohmann::json& d);
void PaintSeadragon(Pen& pen, const nlohmann::json& d);
void PaintRay(Pen& pen, const nlohmann::json& d);
void PaintJelly(Pen& pen, const nlohmann::json& d);
void PaintIsopod(Pen& pen, const nlohmann::json& d);
void PaintSquid(Pen& pen, const nlohmann::json& d);
void PaintOctopus(Pen& pen, const nlohmann::json& d);
void PaintCrab(Pen& pen, const nlohmann::json& d);
void PaintSerpent(Pen& pen, const nlohmann::json& d);

} // namespace artgen
