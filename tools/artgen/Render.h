#pragma once

#include "tools/artgen/Pen.h"
#include "tools/artgen/Sprite.h"

#include <functional>
#include <string>

namespace artgen {

/// A box in metres around the origin of a drawing.
struct MetreBounds {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

/// A rendered world sprite and the metres its visible pixels cover.
struct Rendered {
    Sprite sprite;
    MetreBounds bounds;
    /// The visible pixels on the canvas, before the crop's margin.
    PixelRect visible;
};

/// Draws in metres, y up, origin at the drawing's pivot.
using PaintFn = std::function<void(Pen&)>;

/// Renders `paint` at `ppu` pixels per metre on a canvas covering ±halfW x ±halfH metres, crops
/// it to its visible pixels (plus a small margin) and sets the pivot to the drawing's origin.
/// Prints a warning when the drawing touches the canvas edge (it would be cut off).
/// With `crop`, the picture is cut to that rectangle instead (another drawing's `visible`), so
/// parts painted apart keep the size and pivot of the whole.
Rendered RenderWorld(const std::string& name, const PaintFn& paint, double ppu, double halfW, double halfH,
                     Tone tone, double outlinePx, const PixelRect* crop = nullptr);

/// Renders `paint` scaled to fit `bounds` into a w x h picture with `pad` pixels to spare, centred;
/// the pivot is the picture's centre.
Sprite RenderFitted(const std::string& name, const PaintFn& paint, const MetreBounds& bounds, int w, int h,
                    int pad, Tone tone, double outlinePx);

/// Draws in pixels, y down, on a w x h canvas (UI art).
using PixelPaintFn = std::function<void(Pen&, double w, double h)>;

/// Renders a UI picture of w x h pixels; `border` makes it 9-slice.
Sprite RenderPixels(const std::string& name, int w, int h, const PixelPaintFn& paint, double outlinePx,
                    std::optional<Border> border = std::nullopt, Tone tone = Tone::Normal);

/// A copy of `sprite` named `name` painted plain white where it is visible (same alpha, size and
/// pivot), for flashing the sprite when it is hit.
Sprite WhiteCopy(const Sprite& sprite, const std::string& name);

/// Lays a soft diagonal shine over the picture's visible pixels (gold variants).
void AddShine(Canvas& canvas, double strength);

} // namespace artgen
