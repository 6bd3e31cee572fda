#pragma once

#include "tools/artgen/Pen.h"

#include <string>
#include <vector>

namespace artgen {

/// Names of the "Effects" atlas' world sprites (hook, bottle, coin, bubbles, splashes, ...).
const std::vector<std::string>& EffectNames();

/// Half the side, in metres, of the canvas effect `name` needs. Throws for an unknown name.
double EffectHalfSize(const std::string& name);
/// Paints effect `name` in metres, y up, around its pivot. Throws for an unknown name.
void PaintEffect(Pen& pen, const std::string& name);

} // namespace artgen
