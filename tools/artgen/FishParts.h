#pragma once

#include "tools/artgen/FishBody.h"
#include "tools/artgen/Pen.h"

#include <nlohmann/json.hpp>

#include <string>

namespace artgen {

/// Colours shared by every part of one fish.
struct FishColors {
    Color top, belly, fin, line;
};

/// Reads the colours of a description ("top", "belly", "fin", "outline").
FishColors ReadFishColors(const nlohmann::json& desc);

/// A fin on the back (`onTop`) or the belly, from its description {"type","from","to","height"}.
void PaintFin(Pen& pen, const FishBody& body, const nlohmann::json& fin, bool onTop, const FishColors& c);
/// The tail fin {"type","height","fork"}.
void PaintTail(Pen& pen, const FishBody& body, const nlohmann::json& tail, const FishColors& c);
/// The pectoral fin laid over the body {"t","k","size","angle","wing"}.
void PaintPectoral(Pen& pen, const FishBody& body, const nlohmann::json& fin, const FishColors& c);
/// A friendly cartoon eye of radius `r` at `at`.
void PaintEye(Pen& pen, Point at, double r, const nlohmann::json& eye, const FishColors& c);
/// The body's patterns; the caller has clipped to the body.
void PaintPatterns(Pen& pen, const FishBody& body, const nlohmann::json& patterns, const FishColors& c);
/// Extras drawn behind the body (bill, glow, crest stalks).
void PaintExtrasBehind(Pen& pen, const FishBody& body, const nlohmann::json& extras, const FishColors& c);
/// Extras drawn over the body (jaw, teeth, lure, barbel, beak, spikes, hammer).
void PaintExtrasFront(Pen& pen, const FishBody& body, const nlohmann::json& extras, const FishColors& c);

/// Whether `type` names a pattern the painter knows.
bool IsKnownPattern(const std::string& type);
/// Whether `type` names an extra the painter knows (behind or in front of the body).
bool IsKnownExtra(const std::string& type);

} // namespace artgen
