/*
 * Derives the fish's palette and draws its back and belly fins, tail and pectoral fin. Each
 * painter takes its anchor points from the FishBody, so fins follow any change of body shape. The
 * shape is filled first and thin translucent rays are laid over it. A fin type without a branch of
 * its own gets the default shape.
 */
#include "tools/artgen/FishParts.h"

#include "tools/artgen/Desc.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// The top colour is read first because the other three fall back to shades of it; a description
// with only "top" still gets a matching set.
FishColors ReadFishColors(const nlohmann::json& d) {
    FishColors c;
    c.top = Col(d, "top", Color::Hex("#4a8fd8"));
    c.belly = Col(d, "belly", c.top.Lighter(0.55));
    c.fin = Col(d, "fin", c.top.Lighter(0.2));
    c.line = Col(d, "outline", c.top.Darker(0.62));
    return c;
}

namespace {

double EdgeY(const FishBody& b, double t, bool top) { return top ? b.TopY(t) : b.BottomY(t); }

// Lists the outline from the rear base point over the fin's edge to the front base point. Heights
// are measured from the body's edge, and s mirrors the shape for the belly. With the default rootX
// of -0.3, from = 0.3 and to = 0.7 give x0 = -0.06, x1 = 0.26 and w = 0.32.
std::vector<Point> FinPoints(const FishBody& b, const nlohmann::json& fin, bool top) {
    std::string type = Str(fin, "type", "round");
    double t0 = Num(fin, "from", 0.3), t1 = Num(fin, "to", 0.7), h = Num(fin, "height", 0.12);
    double s = top ? 1 : -1;
    // Tuck the base inside the body so the body's own outline hides the seam.
    double in = 0.025;
    double x0 = b.X(t0), x1 = b.X(t1), w = x1 - x0;
    // T clamps, so a point lying behind the root takes the edge height at the root.
    auto y = [&](double x) { return EdgeY(b, b.T(x), top); };
    Point base0{x0, y(x0) - s * in}, base1{x1, y(x1) - s * in};
    std::vector<Point> p;
    if (type == "triangle") {
        p = {base0,
             {x0 + 0.2 * w, y(x0 + 0.2 * w) + s * 0.3 * h},
             {x0 - 0.02 * w, y(x0) + s * h},
             {x0 + 0.5 * w, y(x0 + 0.5 * w) + s * 0.55 * h},
             base1};
    } else if (type == "spiky") {
        int n = static_cast<int>(Num(fin, "spines", 6));
        p.push_back(base0);
        for (int i = 0; i < n; ++i) {
            double xs = x0 + w * (i + 0.35) / n;
            // Makes the middle spines tallest: of six, the first gets about 0.78 h and the third
            // 0.99 h.
            double bulge = 0.7 + 0.3 * std::sin(M_PI * (i + 0.5) / n);
            p.push_back({xs - 0.012, y(xs) + s * h * bulge});
            double xv = x0 + w * (i + 1.0) / n;
            // The last spine gets no valley, as the low end point after the loop takes its place.
            if (i + 1 < n) p.push_back({xv, y(xv) + s * h * 0.42 * bulge});
        }
        p.push_back({x1, y(x1) + s * h * 0.2});
        p.push_back(base1);
    } else if (type == "long") {
        p.push_back(base0);
        const int n = 14;
        for (int i = 0; i <= n; ++i) {
            double u = static_cast<double>(i) / n;
            // Rises to full height over the first quarter, then drops from u = 0.85 to a quarter
            // of h at the front end.
            double ramp = std::min(1.0, std::min(u * 4, (1 - u) * 5 + 0.25));
            double x = x0 + w * u;
            p.push_back({x, y(x) + s * h * ramp});
        }
        p.push_back(base1);
    } else if (type == "lobe") {
        // The outer points reach behind x0, so the lobe sweeps towards the tail.
        double xc = x0 + w * 0.5;
        p = {base0,
             {xc - 0.35 * w, y(xc) + s * 0.45 * h},
             {x0 - 0.25 * w, y(x0) + s * 1.05 * h},
             {xc - 0.05 * w, y(xc) + s * 1.1 * h},
             {xc + 0.1 * w, y(xc) + s * 0.5 * h},
             base1};
    } else if (type == "sail") {
        p = {base0,
             {x0 + 0.05 * w, y(x0) + s * 0.7 * h},
             {x0 + 0.3 * w, y(x0) + s * 1.0 * h},
             {x0 + 0.7 * w, y(x0 + 0.7 * w) + s * 0.95 * h},
             {x1 - 0.03 * w, y(x1) + s * 0.55 * h},
             base1};
    } else {
        p = {base0,
             {x0 + 0.08 * w, y(x0) + s * 0.7 * h},
             {x0 + 0.45 * w, y(x0 + 0.45 * w) + s * h},
             {x1 - 0.12 * w, y(x1 - 0.12 * w) + s * 0.6 * h},
             base1};
    }
    return p;
}

} // namespace

// Type "none" or a null description leaves the fin out. Spiky and triangle fins keep straight
// edges, since smoothing would blunt their points.
void PaintFin(Pen& pen, const FishBody& b, const nlohmann::json& fin, bool top, const FishColors& c) {
    if (fin.is_null() || Str(fin, "type", "round") == "none") return;
    std::vector<Point> p = FinPoints(b, fin, top);
    std::string type = Str(fin, "type", "round");
    if (type == "spiky" || type == "triangle") {
        pen.Polygon(p);
    } else {
        pen.Smooth(p, true, 0.9);
    }
    Color col = Col(fin, "color", c.fin);
    double yb = top ? b.TopY(0.5) : b.BottomY(0.5);
    double h = Num(fin, "height", 0.12);
    // The gradient runs from darker at the base to lighter at h. It is anchored to the body's edge
    // at t = 0.5, wherever the fin itself sits.
    pen.FillLinear(col.Darker(0.15), col.Lighter(0.15), {0, yb}, {0, yb + (top ? h : -h)});
    // Fin rays give the membrane a little structure without noise.
    {
        Saved s(pen.cr);
        // The clip trims the rays to the fin. The path is then emptied so that only the rays are
        // stroked, which is why the fin is traced again further down.
        cairo_clip_preserve(pen.cr);
        cairo_new_path(pen.cr);
        double t0 = Num(fin, "from", 0.3), t1 = Num(fin, "to", 0.7);
        int rays = 5;
        // Starting at 1 leaves out both ends, giving four rays; the default range puts them at t =
        // 0.38, 0.46, 0.54 and 0.62.
        for (int i = 1; i < rays; ++i) {
            double t = t0 + (t1 - t0) * i / rays;
            Point a{b.X(t), top ? b.TopY(t) : b.BottomY(t)};
            cairo_move_to(pen.cr, a.x, a.y);
            // Rays slant towards the tail and run to 1.2 h, past the fin's edge, so the clip
            // decides where they end.
            cairo_line_to(pen.cr, a.x - 0.06, a.y + (top ? h : -h) * 1.2);
        }
        pen.Stroke(col.Darker(0.35).WithAlpha(0.35), std::max(1.0, pen.outline * 0.35));
        cairo_new_path(pen.cr);
    }
    if (type == "spiky" || type == "triangle") {
        pen.Polygon(p);
    } else {
        pen.Smooth(p, true, 0.9);
    }
    pen.Outline(c.line);
    pen.Done();
}

// The fin spans from 0.05 inside the body, which hides the joint, to the fixed tail tip at x =
// -0.5. Its default half height is 0.45 of the body height, so 0.162 for a height of 0.36.
void PaintTail(Pen& pen, const FishBody& b, const nlohmann::json& tail, const FishColors& c) {
    std::string type = Str(tail, "type", "fork");
    if (type == "none") return;
    double th = Num(tail, "height", b.Height() * 0.45);
    double fd = Num(tail, "fork", 0.08);
    double rx = b.RootX() + 0.05, cy = b.CentreY(0), rh = b.RootHalf() * 0.9;
    double tip = -0.5;
    cairo_t* cr = pen.cr;
    cairo_move_to(cr, rx, cy + rh);
    // Every branch starts at the upper root point set above and has to finish at the lower one, so
    // that closing the path draws the straight root edge.
    if (type == "round" || type == "fan") {
        cairo_curve_to(cr, rx - 0.08, cy + th * 1.05, tip, cy + th * 0.95, tip, cy);
        cairo_curve_to(cr, tip, cy - th * 0.95, rx - 0.08, cy - th * 1.05, rx, cy - rh);
    } else if (type == "truncate") {
        cairo_line_to(cr, tip + 0.03, cy + th);
        cairo_curve_to(cr, tip + 0.05, cy + th * 0.3, tip + 0.05, cy - th * 0.3, tip + 0.03, cy - th);
        cairo_line_to(cr, rx, cy - rh);
    } else if (type == "pointed") {
        cairo_curve_to(cr, rx - 0.08, cy + rh * 0.8, tip + 0.06, cy + rh * 0.2, tip, cy);
        cairo_curve_to(cr, tip + 0.06, cy - rh * 0.2, rx - 0.08, cy - rh * 0.8, rx, cy - rh);
    } else if (type == "lunate") {
        // Here fd is the depth of the notch: 0.08 brings the middle of the rear edge to x = -0.42
        // while the lobes reach -0.5.
        cairo_curve_to(cr, rx - 0.05, cy + rh + (th - rh) * 0.3, tip + 0.06, cy + th * 0.8, tip, cy + th);
        cairo_curve_to(cr, tip + fd * 0.35, cy + th * 0.55, tip + fd, cy + th * 0.25, tip + fd, cy);
        cairo_curve_to(cr, tip + fd, cy - th * 0.25, tip + fd * 0.35, cy - th * 0.55, tip, cy - th);
        cairo_curve_to(cr, tip + 0.06, cy - th * 0.8, rx - 0.05, cy - rh - (th - rh) * 0.3, rx, cy - rh);
    } else {
        // Also handles unknown types. The same notch as above, but the lobes have straighter outer
        // edges.
        cairo_curve_to(cr, rx - 0.04, cy + rh + (th - rh) * 0.4, tip + 0.02, cy + th * 0.95, tip, cy + th);
        cairo_curve_to(cr, tip + fd * 0.5, cy + th * 0.55, tip + fd, cy + th * 0.2, tip + fd, cy);
        cairo_curve_to(cr, tip + fd, cy - th * 0.2, tip + fd * 0.5, cy - th * 0.55, tip, cy - th);
        cairo_curve_to(cr, tip + 0.02, cy - th * 0.95, rx - 0.04, cy - rh - (th - rh) * 0.4, rx, cy - rh);
    }
    cairo_close_path(cr);
    Color col = Col(tail, "color", c.fin);
    pen.FillLinear(col.Lighter(0.12), col.Darker(0.12), {rx, 0}, {tip, 0});
    {
        Saved s(cr);
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        // Five rays fan out from one point at the root, ending between -0.9 and +0.9 of th.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, rx, cy);
            cairo_line_to(cr, tip - 0.02, cy + th * 0.45 * i);
        }
        pen.Stroke(col.Darker(0.35).WithAlpha(0.3), std::max(1.0, pen.outline * 0.35));
        cairo_new_path(cr);
    }
    pen.Outline(c.line);
    pen.Done();
}

// Draws the fin in its own coordinates, with x along its length, after moving the origin to a
// point on the body.
void PaintPectoral(Pen& pen, const FishBody& b, const nlohmann::json& fin, const FishColors& c) {
    if (fin.is_null() || Str(fin, "type", "round") == "none") return;
    double t = Num(fin, "t", 0.7), k = Num(fin, "k", -0.25), size = Num(fin, "size", 0.1);
    double angle = Num(fin, "angle", -150) * M_PI / 180;
    bool wing = Str(fin, "type", "round") == "wing";
    Point a = b.At(t, k);
    Saved s(pen.cr);
    // Moving before rotating keeps the joint at that point. The default angle of -150 degrees aims
    // the fin back and downwards.
    cairo_translate(pen.cr, a.x, a.y);
    cairo_rotate(pen.cr, angle);
    // A wing is long and slim: size 0.1 gives 0.45 by 0.09, against 0.1 by 0.07 for other types.
    double len = wing ? size * 4.5 : size, wid = wing ? size * 0.9 : size * 0.7;
    // A fan: narrow where it joins the body, wide and rounded at its end.
    std::vector<Point> p{{0, -wid * 0.12},         {len * 0.55, -wid * 0.5}, {len * 0.98, -wid * 0.32},
                         {len * 1.04, wid * 0.05}, {len * 0.9, wid * 0.42},  {len * 0.5, wid * 0.36},
                         {0, wid * 0.12}};
    pen.Smooth(p, true, 0.8);
    Color col = Col(fin, "color", c.fin);
    pen.FillLinear(col.Darker(0.05).WithAlpha(0.92), col.Lighter(0.3).WithAlpha(0.88), {0, 0}, {len, 0});
    pen.Done();
    int rays = wing ? 5 : 3;
    for (int i = 0; i < rays; ++i) {
        // Spreads the ray ends evenly from -0.3 to 0.3 of wid. They stop at 0.88 of the length,
        // inside the shape, so no clip is needed.
        double v = -0.3 + 0.6 * i / (rays - 1);
        cairo_move_to(pen.cr, len * 0.08, 0);
        cairo_line_to(pen.cr, len * 0.88, wid * v);
    }
    pen.Stroke(col.Darker(0.4).WithAlpha(0.5), std::max(1.0, pen.outline * 0.4));
    pen.Done();
    // Traced again so the outline goes over the rays.
    pen.Smooth(p, true, 0.8);
    pen.Outline(c.line);
    pen.Done();
}

} // namespace artgen
