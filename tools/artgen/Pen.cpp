/*
 * Implements the pen's path builders and paint operations on a cairo context. Builders add to the
 * current path, so several shapes can be collected and painted together; fills and strokes keep
 * that path until it is cleared. Colours pass through the pen's tone on the way to cairo, with
 * separate mappings for fills and lines. Cairo stores path points already transformed, which lets
 * Ellipse and Stroke change the matrix without distorting the path.
 */
#include "tools/artgen/Pen.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Uses the colour as given, so callers must apply the tone first.
void SetSource(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void Stop(cairo_pattern_t* p, double at, const Color& c) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

} // namespace

void Pen::Ellipse(double cx, double cy, double rx, double ry) {
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    // Scales a unit circle to the radii. The lower bound keeps the matrix invertible, as a zero
    // scale would put the context in an error state.
    cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void Pen::RoundedRect(double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so corners cannot overlap: a width of 6 with
    // radius 10 gets 3. The straight sides are the lines cairo_arc adds between arcs.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Pen::Polygon(const std::vector<Point>& pts) {
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

void Pen::Smooth(const std::vector<Point>& p, bool closed, double tension) {
    size_t n = p.size();
    if (n < 2) return;
    auto at = [&](long i) {
        if (closed)
            return p[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                         static_cast<long>(n))];
        if (i < 0) return p[0];
        if (i >= static_cast<long>(n)) return p[n - 1];
        return p[static_cast<size_t>(i)];
    };
    cairo_move_to(cr, p[0].x, p[0].y);
    long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    // One sixth is the standard Catmull-Rom to Bézier factor; tension 0 puts the control points on
    // the ends and gives straight lines.
    double k = tension / 6.0;
    for (long i = 0; i < segments; ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                       p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

void Pen::Star(double cx, double cy, double rOut, double rIn, int points, double rotationDeg) {
    double rot = rotationDeg * M_PI / 180.0;
    for (int i = 0; i < points * 2; ++i) {
        // The -pi/2 puts the first outer point at the top, as y runs down.
        double a = rot + M_PI * i / points - M_PI / 2;
        double r = (i % 2 == 0) ? rOut : rIn;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

void Pen::Fill(const Color& c) {
    SetSource(cr, ToneFill(c, tone));
    cairo_fill_preserve(cr);
}

void Pen::FillLinear(const Color& c0, const Color& c1, Point p0, Point p1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(p0.x, p0.y, p1.x, p1.y);
    Stop(p, 0, ToneFill(c0, tone));
    Stop(p, 1, ToneFill(c1, tone));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // Drops only this function's reference; the context holds its own while the pattern is its
    // source.
    cairo_pattern_destroy(p);
}

void Pen::FillLinear3(const Color& c0, const Color& c1, const Color& c2, Point p0, Point p1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(p0.x, p0.y, p1.x, p1.y);
    Stop(p, 0, ToneFill(c0, tone));
    Stop(p, 0.5, ToneFill(c1, tone));
    Stop(p, 1, ToneFill(c2, tone));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void Pen::FillRadial(const Color& inner, const Color& outer, Point c, double r) {
    // A gradient fading to nothing is a glow; a silhouette has no light of its own.
    if (tone == Tone::Silhouette && outer.a == 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    Stop(p, 0, ToneFill(inner, tone));
    Stop(p, 1, ToneFill(outer, tone));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void Pen::Stroke(const Color& c, double px) {
    // Restores the matrix and line settings, but not the path, which cairo keeps outside the saved
    // state.
    Saved s(cr);
    SetSource(cr, ToneLine(c, tone));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Reset the matrix so the width is in device pixels; the path itself is already in device space.
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, px);
    cairo_stroke_preserve(cr);
}

void Pen::FillOutline(const Color& fill, const Color& line) {
    // The fill comes first because the stroke is centred on the edge and would lose its inner half
    // under it.
    Fill(fill);
    Outline(line);
    Done();
}

double Pen::PixelsPerUnit() const {
    double x = 1, y = 0;
    // Measures a transformed unit vector, so rotation does not matter: scale 2 turned by 90
    // degrees gives (0, 2), and still 2.
    cairo_user_to_device_distance(cr, &x, &y);
    return std::hypot(x, y);
}

} // namespace artgen
