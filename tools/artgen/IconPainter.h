#pragma once

#include "tools/artgen/Pen.h"

#include <string>
#include <vector>

namespace artgen {

/// Side of an interface icon, in pixels.
inline constexpr int kIconPixels = 128;

/// Names of every icon of the "Icons" atlas.
const std::vector<std::string>& IconNames();

/// Paints icon `name` into a `size` x `size` pixel box (y down). Throws for an unknown name.
void PaintIcon(Pen& pen, const std::string& name, double size);

/// A gold coin of radius r (pixels, y down) centred at (cx, cy).
void PaintCoin(Pen& pen, double cx, double cy, double r);
/// A green bank note, w x h, centred, turned by `angleDeg`.
void PaintNote(Pen& pen, double cx, double cy, double w, double h, double angleDeg);

} // namespace artgen
