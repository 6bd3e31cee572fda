#pragma once

#include "tools/artgen/Color.h"

#include <cairo.h>

#include <vector>

namespace artgen {

/// A point in the painter's user space.
struct Point {
    double x = 0, y = 0;
};

/// Path and paint helpers over one cairo context, with the house look: every colour goes through
/// the pen's tone, and outlines have a fixed width in device pixels whatever the current scale.
class Pen {
public:
    /// Draws on `cr` (not owned) in `tone`, with outlines `outlinePx` device pixels wide.
    Pen(cairo_t* cr, Tone tone, double outlinePx) : cr(cr), tone(tone), outline(outlinePx) {}

    cairo_t* cr;
    Tone tone;
    double outline;

    void Ellipse(double cx, double cy, double rx, double ry);
    void RoundedRect(double x, double y, double w, double h, double r);
    void Polygon(const std::vector<Point>& pts);
    /// A smooth curve through every point (Catmull-Rom turned into cubic Béziers).
    void Smooth(const std::vector<Point>& pts, bool closed, double tension = 1.0);
    void Star(double cx, double cy, double rOut, double rIn, int points, double rotationDeg);

    /// Fills the current path (kept) with a flat colour.
    void Fill(const Color& c);
    /// Fills the current path (kept) with a linear gradient from `c0` at p0 to `c1` at p1.
    void FillLinear(const Color& c0, const Color& c1, Point p0, Point p1);
    /// Fills the current path (kept) with a three-stop linear gradient.
    void FillLinear3(const Color& c0, const Color& c1, const Color& c2, Point p0, Point p1);
    /// Fills the current path (kept) with a radial gradient from `inner` at the centre to `outer` at `r`.
    void FillRadial(const Color& inner, const Color& outer, Point centre, double r);
    /// Strokes the current path (kept) `px` device pixels wide, round joins and caps.
    void Stroke(const Color& c, double px);
    /// Strokes the current path (kept) with the pen's outline width.
    void Outline(const Color& c) { Stroke(c, outline); }
    /// Fill, outline, then clear the path.
    void FillOutline(const Color& fill, const Color& line);
    /// Clears the current path.
    void Done() { cairo_new_path(cr); }
    /// Intersects the clip with the current path and clears it.
    void Clip() { cairo_clip(cr); }

    /// Device pixels per user unit along x (the current scale), for sizing details.
    double PixelsPerUnit() const;
};

/// Saves the cairo state on construction and restores it on destruction.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr(cr) { cairo_save(cr); }
    ~Saved() { cairo_restore(cr); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr;
};

} // namespace artgen
