/*
 * Draws the larger shapes that several interface sprites share: button faces, panels, ribbons,
 * glows and rays. The functions keep no state and size everything from the box they get, so one
 * painter serves many sprites. The first three stack shapes from back to front through Pen, while
 * the glow and the rays build their own cairo gradients.
 */
#include "tools/artgen/UiPainter.h"

#include <cmath>

namespace artgen {

Color UiInk() { return Color::Hex("#1f2446"); }

void PaintButtonFace(Pen& pen, double w, double h, const Color& top, const Color& bottom, double radius,
                     double lip) {
    // Half the outline lies outside the path, so the shape is inset by that half plus one pixel to
    // keep the ink inside the picture: 3.5 for an outline of 5.
    double o = pen.outline / 2 + 1;
    double fw = w - 2 * o, fh = h - 2 * o;
    // The lip: the button's side, seen under its face.
    pen.RoundedRect(o, o, fw, fh, radius);
    pen.Fill(bottom.Darker(0.35));
    pen.Outline(UiInk());
    pen.Done();
    pen.RoundedRect(o, o, fw, fh - lip, radius);
    pen.FillLinear(top, bottom, {0, o}, {0, o + fh - lip});
    pen.Done();
    pen.RoundedRect(o + fw * 0.06, o + 5, fw * 0.88, (fh - lip) * 0.42, radius * 0.7);
    pen.FillLinear({1, 1, 1, 0.5}, {1, 1, 1, 0.08}, {0, o}, {0, o + (fh - lip) * 0.45});
    pen.Done();
    // The face was filled over the inner half of the first outline, so the outline is drawn again
    // on top.
    pen.RoundedRect(o, o, fw, fh, radius);
    pen.Outline(UiInk());
    pen.Done();
}

void PaintPanel(Pen& pen, double w, double h, const Color& frame, const Color& inner, double radius,
                double fwid) {
    double o = pen.outline / 2 + 1;
    // This darker copy sits 6 pixels lower than the frame, and those 6 pixels show as its bottom
    // edge.
    pen.RoundedRect(o, o + 6, w - 2 * o, h - 2 * o - 6, radius);
    pen.Fill(frame.Darker(0.4));
    pen.Done();
    pen.RoundedRect(o, o, w - 2 * o, h - 2 * o - 6, radius);
    pen.FillLinear(frame.Lighter(0.15), frame, {0, 0}, {0, h});
    pen.Outline(UiInk());
    pen.Done();
    // The inner corner tightens as the frame widens: radius 40 and width 18 give 29.2. Keep fwid
    // below radius / 0.6 so that it stays positive.
    pen.RoundedRect(o + fwid, o + fwid, w - 2 * o - 2 * fwid, h - 2 * o - 2 * fwid - 6, radius - fwid * 0.6);
    pen.FillLinear(inner.Lighter(0.3), inner, {0, 0}, {0, h});
    pen.Stroke(frame.Darker(0.3), pen.outline * 0.7);
    pen.Done();
}

void PaintRibbon(Pen& pen, double w, double h, const Color& face) {
    double o = pen.outline / 2 + 1;
    double tail = h * 0.55, fold = h * 0.18;
    Color back = face.Darker(0.3);
    // The sign s mirrors the right tail from the left one. At h 120 a tail ends at x 69.5, while
    // the front band begins at 49.7 and is drawn later, hiding the join.
    for (int side = 0; side < 2; ++side) {
        double s = side == 0 ? 1 : -1, x0 = side == 0 ? o : w - o;
        pen.Polygon({{x0, o + fold + h * 0.12},
                     {x0 + s * tail, o + fold + h * 0.12},
                     {x0 + s * tail, h - o},
                     {x0, h - o},
                     {x0 + s * tail * 0.45, (o + fold + h * 0.12 + h - o) / 2}});
        pen.FillOutline(back, UiInk());
    }
    pen.RoundedRect(o + tail * 0.7, o, w - 2 * o - tail * 1.4, h - 2 * o - fold, 8);
    pen.FillLinear(face.Lighter(0.2), face.Darker(0.05), {0, o}, {0, h - fold});
    pen.Outline(UiInk());
    pen.Done();
    pen.RoundedRect(o + tail * 0.7 + 8, o + 6, w - 2 * o - tail * 1.4 - 16, (h - fold) * 0.3, 6);
    pen.Fill({1, 1, 1, 0.3});
    pen.Done();
}

void PaintGlow(Pen& pen, double w, double h, const Color& c) {
    pen.Ellipse(w / 2, h / 2, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    // The gradient is set directly on cairo, so the pen's tone has to be applied here by hand.
    Color k = ToneFill(c, pen.tone);
    cairo_pattern_add_color_stop_rgba(p, 0, k.r, k.g, k.b, k.a);
    cairo_pattern_add_color_stop_rgba(p, 0.35, k.r, k.g, k.b, k.a * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, k.r, k.g, k.b, 0);
    cairo_set_source(pen.cr, p);
    cairo_fill(pen.cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
}

void PaintRays(Pen& pen, double w, double h, const Color& c, int rays) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    for (int i = 0; i < rays; ++i) {
        // A ray takes half of its share of the circle: with 16 rays, 11.25 degrees of light and
        // then an equal gap.
        double a0 = 2 * M_PI * i / rays, a1 = a0 + M_PI / rays;
        cairo_move_to(pen.cr, cx, cy);
        cairo_line_to(pen.cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
        cairo_line_to(pen.cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
        cairo_close_path(pen.cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, c.a * 0.5);
    // Zero alpha at r hides the straight outer ends of the wedges.
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(pen.cr, p);
    cairo_fill(pen.cr);
    cairo_pattern_destroy(p);
}

} // namespace artgen
