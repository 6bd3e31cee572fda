#pragma once

#include "tools/artgen/Pen.h"

namespace artgen {

/// The ink of every interface outline.
Color UiInk();

/// A chunky button face in pixels (y down): `top`/`bottom` gradient, a darker lip under it and a
/// gloss on top; fills the w x h box.
void PaintButtonFace(Pen& pen, double w, double h, const Color& top, const Color& bottom, double radius,
                     double lip);
/// A dialog panel: a coloured frame around a light interior.
void PaintPanel(Pen& pen, double w, double h, const Color& frame, const Color& inner, double radius,
                double frameWidth);
/// A banner ribbon with folded ends.
void PaintRibbon(Pen& pen, double w, double h, const Color& face);
/// Soft round glow, bright in the middle.
void PaintGlow(Pen& pen, double w, double h, const Color& c);
/// Sun rays behind a reward.
void PaintRays(Pen& pen, double w, double h, const Color& c, int rays);

} // namespace artgen
