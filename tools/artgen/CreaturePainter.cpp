/*
 * Turns a creature's JSON description into vector shapes, choosing the painter by its kind. The
 * painters here scale the pen by the creature's length, so their coordinates are fractions of that
 * length, and then work from back to front: limbs and fins first, the body over their roots, the
 * eyes near the end. A body outline is traced several times, to fill it, to clip the markings to
 * it and to draw its line on top. Tails, arms and long bodies come from a spine that is smoothed
 * and then widened into a closed path.
 */
#include "tools/artgen/CreaturePainter.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/FishParts.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Each segment runs from p1 to p2, with the points on either side setting its slope. For evenly
// spaced values 0, 1, 2, 3 at t = 0.5 the formula gives 1.5, halfway between the middle two. The
// result has (n - 1) * perSegment + 1 points, so 7 points at 12 per segment give 73. Fewer than
// two points come back unchanged.
std::vector<Point> SampleSmooth(const std::vector<Point>& p, int perSegment) {
    std::vector<Point> out;
    size_t n = p.size();
    if (n < 2) return p;
    // The curve needs a neighbour beyond both ends, so the index is clamped and the end point is
    // used twice. It is signed because the first segment asks for index -1.
    auto at = [&](long i) { return p[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))]; };
    for (long i = 0; i + 1 < static_cast<long>(n); ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Stops short of t = 1, as that point is the next segment's t = 0. The very last point
        // therefore has to be added after the loops.
        for (int s = 0; s < perSegment; ++s) {
            double t = static_cast<double>(s) / perSegment, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                return 0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                              (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(p.back());
    return out;
}

// Only adds to the current path and leaves filling to the caller, so several limbs can be
// collected and painted together, as the jelly's arms are. Both edges are found by stepping half
// the local width to either side of the smoothed spine. A spine of fewer than two points adds
// nothing.
void TaperedPath(Pen& pen, const std::vector<Point>& spine, double w0, double w1) {
    std::vector<Point> s = SampleSmooth(spine, 12);
    size_t n = s.size();
    if (n < 2) return;
    std::vector<Point> left, right;
    for (size_t i = 0; i < n; ++i) {
        // The direction is taken across both neighbours, which keeps the edges smooth through
        // bends. At the two ends the point itself stands in for the missing neighbour.
        Point a = s[i > 0 ? i - 1 : 0], b = s[i + 1 < n ? i + 1 : n - 1];
        double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        // Coincident neighbours have no direction. Dividing by 1 then puts both edges on the
        // spine, where dividing by 0 would give NaN coordinates.
        if (l <= 0) l = 1;
        double u = static_cast<double>(i) / (n - 1);
        // Half the width at this point. Going from 0.13 to 0.025, the middle sample has u = 0.5
        // and a width of 0.0775, so each edge lies 0.03875 from the spine.
        double w = (w0 + (w1 - w0) * u) / 2;
        left.push_back({s[i].x - dy / l * w, s[i].y + dx / l * w});
        right.push_back({s[i].x + dy / l * w, s[i].y - dx / l * w});
    }
    cairo_move_to(pen.cr, left[0].x, left[0].y);
    for (const Point& p : left) cairo_line_to(pen.cr, p.x, p.y);
    // A round cap at the thin end.
    Point e = s.back();
    // The lower bound keeps a real arc when the shape tapers to a width of 0.
    double capR = std::max(w1 / 2, 1e-4);
    Point dir{s[n - 1].x - s[n - 2].x, s[n - 1].y - s[n - 2].y};
    double ang = std::atan2(dir.y, dir.x);
    // Runs from the left edge through the spine's own direction to the right edge. For a spine
    // ending towards +x that is from 90 degrees down through 0 to -90; a positive arc would bulge
    // back into the shape.
    cairo_arc_negative(pen.cr, e.x, e.y, capR, ang + M_PI / 2, ang - M_PI / 2);
    // Testing before decrementing lets the unsigned index reach 0 and stop without wrapping round.
    // The way back ends at the thick end, which closes with a flat edge.
    for (size_t i = n; i-- > 0;) cairo_line_to(pen.cr, right[i].x, right[i].y);
    cairo_close_path(pen.cr);
}

// Kinds must match exactly, including case. Nothing has been drawn when the answer is false, so
// the caller can still paint something else with the same pen.
bool PaintSpecialCreature(Pen& pen, const std::string& kind, const nlohmann::json& d) {
    if (kind == "seahorse") {
        PaintSeahorse(pen, d);
    } else if (kind == "seadragon") {
        PaintSeadragon(pen, d);
    } else if (kind == "ray") {
        PaintRay(pen, d);
    } else if (kind == "jelly") {
        PaintJelly(pen, d);
    } else if (kind == "isopod") {
        PaintIsopod(pen, d);
    } else if (kind == "squid") {
        PaintSquid(pen, d);
    } else if (kind == "octopus") {
        PaintOctopus(pen, d);
    } else if (kind == "crab") {
        PaintCrab(pen, d);
    } else if (kind == "serpent") {
        PaintSerpent(pen, d);
    } else {
        return false;
    }
    return true;
}

void PaintSeahorse(Pen& pen, const nlohmann::json& d) {
    Saved s(pen.cr);
    double L = Num(d, "length", 1.6);
    cairo_scale(pen.cr, L, L);
    FishColors c = ReadFishColors(d);
    std::vector<Point> tail{{-0.04, -0.2}, {-0.07, -0.33}, {-0.02, -0.43}, {0.07, -0.45},
                            {0.12, -0.39}, {0.08, -0.33},  {0.03, -0.36}};
    TaperedPath(pen, tail, 0.13, 0.025);
    pen.FillLinear(c.top, c.belly, {-0.1, -0.2}, {0.1, -0.45});
    pen.Outline(c.line);
    pen.Done();
    // Dorsal fin on the back.
    pen.Smooth({{-0.1, 0.08}, {-0.2, 0.05}, {-0.22, -0.06}, {-0.11, -0.1}}, false);
    // The fin's curve is left open and closed with a straight line. That line lies inside the
    // trunk, which is painted over it next.
    cairo_close_path(pen.cr);
    pen.FillLinear(c.fin.Lighter(0.2), c.fin, {-0.22, 0}, {-0.1, 0});
    pen.Outline(c.line);
    pen.Done();
    std::vector<Point> trunk{{0.02, 0.44},  {0.14, 0.40},  {0.27, 0.345},  {0.37, 0.335}, {0.375, 0.3},
                             {0.24, 0.285}, {0.1, 0.22},   {0.14, 0.09},   {0.16, -0.05}, {0.1, -0.19},
                             {0.0, -0.26},  {-0.1, -0.18}, {-0.13, -0.02}, {-0.11, 0.16}, {-0.08, 0.33}};
    pen.Smooth(trunk, true);
    pen.FillLinear(c.top, c.belly, {-0.13, 0}, {0.16, 0});
    pen.Done();
    {
        // The inner scope limits the clip to the markings. The outline has to come after it ends,
        // as a line centred on the edge would lose its outer half to the clip.
        Saved clip(pen.cr);
        pen.Smooth(trunk, true);
        pen.Clip();
        for (int i = 0; i < 7; ++i) {
            double y = 0.12 - i * 0.055;
            cairo_move_to(pen.cr, 0.02, y);
            cairo_curve_to(pen.cr, 0.08, y - 0.01, 0.14, y - 0.015, 0.2, y - 0.03);
        }
        // The ridges are stroked as one path, so their transparent colour does not build up where
        // they meet. The width never drops below 1, even for a very thin outline.
        pen.Stroke(c.line.WithAlpha(0.45), std::max(1.0, pen.outline * 0.7));
        pen.Done();
        pen.Ellipse(0.0, 0.3, 0.12, 0.05);
        pen.FillRadial({1, 1, 1, 0.3}, {1, 1, 1, 0}, {0.0, 0.3}, 0.12);
        pen.Done();
        if (d.contains("patterns")) {
            // Only the first pattern's colour is used here. A `patterns` list that is present must
            // not be empty, since at(0) throws on an empty one.
            Color sc = Col(d.at("patterns").at(0), "color", c.belly);
            for (int i = 0; i < 9; ++i) {
                // The column repeats every three spots while the height keeps falling, which gives
                // slanting rows: spot 4 lies at (-0.03, -0.04).
                pen.Ellipse(-0.06 + 0.03 * (i % 3), 0.2 - 0.06 * i, 0.014, 0.014);
            }
            pen.Fill(sc);
            pen.Done();
        }
    }
    pen.Smooth(trunk, true);
    pen.Outline(c.line);
    pen.Done();
    // Crown.
    pen.Polygon({{-0.02, 0.42}, {0.0, 0.5}, {0.03, 0.44}, {0.06, 0.51}, {0.08, 0.42}});
    pen.FillOutline(c.fin, c.line);
    PaintEye(pen, {0.12, 0.355}, 0.045, d.value("eye", nlohmann::json::object()), c);
}

void PaintSeadragon(Pen& pen, const nlohmann::json& d) {
    Saved s(pen.cr);
    double L = Num(d, "length", 2.6);
    cairo_scale(pen.cr, L, L);
    FishColors c = ReadFishColors(d);
    Color leaf = Col(d, "leaf", c.fin);
    std::vector<Point> spine{{0.3, 0.05},    {0.12, 0.04},   {-0.05, -0.02}, {-0.22, 0.0},
                             {-0.36, -0.06}, {-0.45, -0.14}, {-0.42, -0.2}};
    std::vector<Point> sp = SampleSmooth(spine, 12);
    // Leafy fronds hanging off the body, drawn first so the body covers their roots.
    auto frond = [&](Point root, double angle, double len) {
        Saved f(pen.cr);
        cairo_translate(pen.cr, root.x, root.y);
        cairo_rotate(pen.cr, angle);
        pen.Smooth({{0, 0},
                    {len * 0.35, len * 0.16},
                    {len * 0.7, len * 0.1},
                    {len, len * 0.22},
                    {len * 0.85, -0.01},
                    {len * 0.55, -len * 0.12},
                    {len * 0.25, -len * 0.06}},
                   true);
        pen.FillLinear(leaf.Darker(0.1), leaf.Lighter(0.2), {0, 0}, {len, 0});
        pen.Outline(c.line);
        pen.Done();
    };
    // Leafy fronds above and below the body, largest in the middle.
    for (size_t i = 5; i + 5 < sp.size(); i += 7) {
        double u = static_cast<double>(i) / sp.size();
        double len = 0.12 + 0.08 * std::sin(u * M_PI);
        // Steps of 7 make i / 7 go up by one each time, so the sides alternate strictly. Changing
        // the step without the divisor would break that. The sine of i varies the angle but gives
        // the same picture on every run.
        double sgn = (i / 7) % 2 ? 1 : -1;
        frond(sp[i], sgn * (1.35 + 0.25 * std::sin(static_cast<double>(i))), len);
    }
    TaperedPath(pen, spine, 0.11, 0.018);
    pen.FillLinear(c.top, c.belly, {0, 0.06}, {0, -0.05});
    pen.Outline(c.line);
    pen.Done();
    // Head and snout.
    pen.Smooth({{0.2, 0.1},
                {0.3, 0.085},
                {0.46, 0.07},
                {0.5, 0.055},
                {0.46, 0.04},
                {0.3, 0.02},
                {0.2, 0.0},
                {0.16, 0.05}},
               true);
    pen.FillLinear(c.top, c.belly, {0, 0.1}, {0, 0.0});
    pen.Outline(c.line);
    pen.Done();
    // These smaller fronds come after the body and so lie on top of it. They sit at samples 10,
    // 21, 32, 43 and 54, all leaning backwards at 2.0 radians.
    for (size_t i = 10; i + 10 < sp.size(); i += 11) frond(sp[i], 2.0, 0.1);
    PaintEye(pen, {0.25, 0.06}, 0.026, d.value("eye", nlohmann::json::object()), c);
}

void PaintRay(Pen& pen, const nlohmann::json& d) {
    Saved s(pen.cr);
    double L = Num(d, "length", 2.4);
    cairo_scale(pen.cr, L, L);
    FishColors c = ReadFishColors(d);
    TaperedPath(pen, {{-0.12, 0}, {-0.3, 0.01}, {-0.5, 0.03}}, 0.05, 0.006);
    pen.FillOutline(c.top.Darker(0.1), c.line);
    pen.Polygon({{-0.33, 0.012}, {-0.4, 0.05}, {-0.37, 0.012}});
    pen.FillOutline(c.belly, c.line);
    // The disc is seen from above and mirrored about the x axis, so a change to a point with
    // positive y needs the same change to its partner.
    std::vector<Point> disc{{0.22, 0.0},  {0.16, 0.13},   {0.04, 0.26},  {-0.04, 0.36},
                            {-0.1, 0.3},  {-0.16, 0.1},   {-0.17, 0.0},  {-0.16, -0.1},
                            {-0.1, -0.3}, {-0.04, -0.36}, {0.04, -0.26}, {0.16, -0.13}};
    pen.Smooth(disc, true);
    pen.FillRadial(c.belly, c.top, {0.05, 0}, 0.4);
    pen.Done();
    {
        Saved clip(pen.cr);
        pen.Smooth(disc, true);
        pen.Clip();
        if (d.contains("patterns")) {
            FishColors pc = c;
            Color sc = Col(d.at("patterns").at(0), "color", c.belly);
            for (int i = 0; i < 26; ++i) {
                // A fixed turn per spot with a square root radius spreads the spots evenly instead
                // of crowding them at the centre: the radius grows from 0.05 to about 0.34. The
                // 0.55 squeezes the pattern along the body, where the disc is narrower, and the
                // clip trims what passes the rim.
                double a = i * 2.39996, r = 0.05 + 0.3 * std::sqrt(i / 26.0);
                pen.Ellipse(std::cos(a) * r * 0.55 - 0.02, std::sin(a) * r, 0.018, 0.018);
            }
            pen.Fill(sc);
            pen.Done();
            (void)pc;
        }
        pen.Ellipse(0.02, 0.12, 0.1, 0.06);
        pen.FillRadial({1, 1, 1, 0.3}, {1, 1, 1, 0}, {0.02, 0.12}, 0.1);
        pen.Done();
    }
    pen.Smooth(disc, true);
    pen.Outline(c.line);
    pen.Done();
    nlohmann::json eye = d.value("eye", nlohmann::json::object());
    PaintEye(pen, {0.11, 0.065}, 0.028, eye, c);
    PaintEye(pen, {0.11, -0.065}, 0.028, eye, c);
    cairo_move_to(pen.cr, 0.2, 0.03);
    cairo_curve_to(pen.cr, 0.215, 0.01, 0.215, -0.01, 0.2, -0.03);
    pen.Stroke(c.line, pen.outline * 0.8);
    pen.Done();
}

void PaintJelly(Pen& pen, const nlohmann::json& d) {
    Saved s(pen.cr);
    double L = Num(d, "length", 2.0);
    cairo_scale(pen.cr, L, L);
    FishColors c = ReadFishColors(d);
    Color glow = Col(d, "glow", Color::Hex("#9ff6ff"));
    pen.Ellipse(0, 0.18, 0.45, 0.35);
    pen.FillRadial(glow.WithAlpha(0.4), glow.WithAlpha(0), {0, 0.18}, 0.45);
    pen.Done();
    for (int i = 0; i < 9; ++i) {
        double x = -0.24 + 0.06 * i;
        double sway = (i % 2 ? 0.04 : -0.04);
        pen.Smooth({{x, 0.05}, {x + sway, -0.12}, {x - sway, -0.3}, {x + sway * 0.5, -0.48}}, false);
    }
    // Stroking the same path twice, wide and dark and then narrow and coloured, leaves a dark rim.
    // With an outline of 4 the widths are 4.4 and 2.2, so 1.1 shows on each side.
    pen.Stroke(c.line.WithAlpha(0.7), pen.outline * 1.1);
    pen.Stroke(c.fin, pen.outline * 0.55);
    pen.Done();
    for (int i = 0; i < 3; ++i) {
        double x = -0.07 + 0.07 * i;
        TaperedPath(pen, {{x, 0.06}, {x + 0.03, -0.08}, {x - 0.02, -0.22}, {x + 0.01, -0.32}}, 0.05, 0.01);
    }
    pen.Fill(c.belly.WithAlpha(0.85));
    pen.Outline(c.line);
    pen.Done();
    std::vector<Point> bell{{-0.3, 0.06}, {-0.28, 0.22},  {-0.16, 0.36}, {0.0, 0.4},   {0.16, 0.36},
                            {0.28, 0.22}, {0.3, 0.06},    {0.22, 0.02},  {0.15, 0.05}, {0.075, 0.02},
                            {0.0, 0.05},  {-0.075, 0.02}, {-0.15, 0.05}, {-0.22, 0.02}};
    // The fill, the clip and the final outline must all use the same 0.8, or their curves would no
    // longer coincide.
    pen.Smooth(bell, true, 0.8);
    pen.FillRadial(c.belly.WithAlpha(0.9), c.top.WithAlpha(0.75), {0, 0.28}, 0.36);
    pen.Done();
    {
        Saved clip(pen.cr);
        pen.Smooth(bell, true, 0.8);
        pen.Clip();
        for (int i = 0; i < 7; ++i) {
            double x = -0.24 + 0.08 * i;
            // All seven lines start at one point under the crown and fan out to the rim, ending at
            // x from -0.24 to 0.24.
            cairo_move_to(pen.cr, 0, 0.33);
            cairo_curve_to(pen.cr, x * 0.4, 0.3, x * 0.9, 0.15, x, 0.03);
        }
        pen.Stroke(glow.WithAlpha(0.8), pen.outline * 0.8);
        pen.Done();
        pen.Ellipse(-0.08, 0.3, 0.1, 0.05);
        pen.Fill({1, 1, 1, 0.35});
        pen.Done();
    }
    pen.Smooth(bell, true, 0.8);
    pen.Outline(c.line);
    pen.Done();
    nlohmann::json eye = d.value("eye", nlohmann::json::object());
    // The style "none" leaves out both eyes. Without an `eye` member the object is empty and the
    // style falls back to "normal".
    if (Str(eye, "style", "normal") != "none") {
        PaintEye(pen, {-0.07, 0.17}, 0.035, eye, c);
        PaintEye(pen, {0.07, 0.17}, 0.035, eye, c);
    }
}

void PaintIsopod(Pen& pen, const nlohmann::json& d) {
    Saved s(pen.cr);
    double L = Num(d, "length", 1.8);
    cairo_scale(pen.cr, L, L);
    FishColors c = ReadFishColors(d);
    // The legs come before the shell so that it hides their upper ends. They use the same double
    // stroke as the jelly's tentacles to get a dark rim.
    for (int i = 0; i < 7; ++i) {
        double x = -0.3 + i * 0.1;
        pen.Smooth({{x, -0.08}, {x + 0.03, -0.17}, {x - 0.01, -0.22}}, false);
    }
    pen.Stroke(c.line, pen.outline * 2.6);
    pen.Stroke(c.fin, pen.outline * 1.2);
    pen.Done();
    // Antennae reaching forward.
    pen.Smooth({{0.4, 0.02}, {0.5, 0.08}, {0.56, 0.03}}, false);
    pen.Smooth({{0.4, -0.02}, {0.52, -0.04}, {0.58, -0.1}}, false);
    pen.Stroke(c.line, pen.outline * 2.2);
    pen.Stroke(c.fin, pen.outline * 0.9);
    pen.Done();
    pen.Smooth({{-0.4, -0.06}, {-0.5, 0.0}, {-0.47, -0.12}}, false);
    cairo_close_path(pen.cr);
    pen.FillOutline(c.fin, c.line);
    std::vector<Point> shell{{0.44, -0.02}, {0.4, 0.1},     {0.2, 0.2},   {0.0, 0.23},  {-0.2, 0.2},
                             {-0.4, 0.1},   {-0.46, -0.04}, {-0.3, -0.1}, {0.0, -0.11}, {0.3, -0.1}};
    pen.Smooth(shell, true);
    pen.FillLinear(c.top, c.belly, {0, 0.23}, {0, -0.11});
    pen.Done();
    {
        Saved clip(pen.cr);
        pen.Smooth(shell, true);
        pen.Clip();
        for (int i = 0; i < 8; ++i) {
            double x = -0.34 + i * 0.095;
            // The plate lines start and end beyond the shell, which spans about -0.11 to 0.23, and
            // the clip cuts them exactly at its edge.
            cairo_move_to(pen.cr, x, -0.15);
            cairo_curve_to(pen.cr, x + 0.03, 0.0, x + 0.03, 0.1, x, 0.25);
        }
        pen.Stroke(c.line.WithAlpha(0.7), pen.outline * 0.8);
        pen.Done();
        pen.Ellipse(0.0, 0.15, 0.3, 0.05);
        pen.FillRadial({1, 1, 1, 0.35}, {1, 1, 1, 0}, {0, 0.15}, 0.3);
        pen.Done();
    }
    pen.Smooth(shell, true);
    pen.Outline(c.line);
    pen.Done();
    PaintEye(pen, {0.35, 0.06}, 0.04, d.value("eye", nlohmann::json::object()), c);
}

} // namespace artgen
