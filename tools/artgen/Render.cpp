/*
 * Runs paint callbacks on fresh canvases and packs the results as sprites. The metre-based
 * renderers place the origin and flip y before they call the painter, while RenderPixels leaves
 * the pixel axes alone. WhiteCopy and AddShine work on finished pictures and recolour them without
 * changing their alpha.
 */
#include "tools/artgen/Render.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace artgen {

Rendered RenderWorld(const std::string& name, const PaintFn& paint, double ppu, double halfW, double halfH,
                     Tone tone, double outlinePx, const PixelRect* crop) {
    int w = static_cast<int>(std::ceil(halfW * 2 * ppu)), h = static_cast<int>(std::ceil(halfH * 2 * ppu));
    Canvas canvas(w, h);
    {
        // The block ends the transform before the pixels are measured and cropped below.
        Saved s(canvas.Cr());
        cairo_translate(canvas.Cr(), w / 2.0, h / 2.0);
        cairo_scale(canvas.Cr(), ppu, -ppu);
        Pen pen(canvas.Cr(), tone, outlinePx);
        paint(pen);
    }
    PixelRect r = crop ? *crop : canvas.OpaqueBounds();
    // A drawing without visible pixels becomes one pixel at the origin, so the crop still has a
    // size.
    if (r.w == 0) r = {w / 2, h / 2, 1, 1};
    if (r.x <= 0 || r.y <= 0 || r.x + r.w >= w || r.y + r.h >= h) {
        std::cerr << "artgen: warning: '" << name << "' touches the edge of its " << halfW * 2 << "x"
                  << halfH * 2 << " m canvas\n";
    }
    const int margin = 2;
    Rendered out;
    out.sprite.name = name;
    out.visible = r;
    out.sprite.image = canvas.Cropped(r, margin);
    // The origin's place inside the cropped image. With w = 120, r.x = 20 and the margin of 2 it
    // is 60 - 20 + 2 = 42 pixels from the left. The y pivot is turned round because pivots count
    // from the bottom.
    double ox = w / 2.0 - r.x + margin, oy = h / 2.0 - r.y + margin;
    out.sprite.pivotX = ox / out.sprite.image.Width();
    out.sprite.pivotY = 1.0 - oy / out.sprite.image.Height();
    out.bounds = {(r.x - w / 2.0) / ppu, (r.x + r.w - w / 2.0) / ppu, (h / 2.0 - (r.y + r.h)) / ppu,
                  (h / 2.0 - r.y) / ppu};
    return out;
}

Sprite RenderFitted(const std::string& name, const PaintFn& paint, const MetreBounds& b, int w, int h,
                    int pad, Tone tone, double outlinePx) {
    Sprite out;
    out.name = name;
    out.image = Canvas(w, h);
    // The lower limit avoids a division by zero for flat or empty bounds.
    double bw = std::max(1e-3, b.maxX - b.minX), bh = std::max(1e-3, b.maxY - b.minY);
    // The tighter axis sets the scale: 2 x 1 m in 100 x 100 pixels with pad 10 gives min(40, 80) =
    // 40. The pad must stay below half of each side, or the scale drops to zero or turns negative.
    double ppu = std::min((w - 2.0 * pad) / bw, (h - 2.0 * pad) / bh);
    double cx = (b.minX + b.maxX) / 2, cy = (b.minY + b.maxY) / 2;
    cairo_t* cr = out.image.Cr();
    Saved s(cr);
    cairo_translate(cr, w / 2.0 - cx * ppu, h / 2.0 + cy * ppu);
    cairo_scale(cr, ppu, -ppu);
    Pen pen(cr, tone, outlinePx);
    paint(pen);
    return out;
}

Sprite RenderPixels(const std::string& name, int w, int h, const PixelPaintFn& paint, double outlinePx,
                    std::optional<Border> border, Tone tone) {
    Sprite out;
    out.name = name;
    out.image = Canvas(w, h);
    out.border = border;
    Pen pen(out.image.Cr(), tone, outlinePx);
    paint(pen, w, h);
    return out;
}

Sprite WhiteCopy(const Sprite& sprite, const std::string& name) {
    Sprite out;
    out.name = name;
    out.pivotX = sprite.pivotX;
    out.pivotY = sprite.pivotY;
    out.border = sprite.border;
    out.image = Canvas(sprite.image.Width(), sprite.image.Height());
    cairo_t* cr = out.image.Cr();
    cairo_surface_flush(sprite.image.Surface());
    cairo_set_source_surface(cr, sprite.image.Surface(), 0, 0);
    cairo_paint(cr);
    // ATOP keeps the copy's alpha and replaces its colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    return out;
}

void AddShine(Canvas& canvas, double strength) {
    cairo_t* cr = canvas.Cr();
    Saved s(cr);
    double w = canvas.Width(), h = canvas.Height();
    // The gradient runs from corner to corner. On a 100 x 100 picture the main band peaks where x
    // + y = 76 and the weaker one where x + y = 120.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.30, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.38, 1, 1, 0.9, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.46, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.56, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.60, 1, 1, 0.9, strength * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0.64, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0);
    // ATOP keeps the picture's own alpha: the shine lands only on what is already drawn.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

} // namespace artgen
