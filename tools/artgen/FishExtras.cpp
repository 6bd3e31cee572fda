/*
 * Draws eyes and the optional extras listed in a species description, in fish units with the nose
 * at x = 0.5. Extras are split into two passes: one handles bill, glow and crest in an if chain,
 * the other finds its painter in a table keyed by type. Each pass passes over the types that
 * belong to the other, so the same list can be given to both. Within a pass the list order decides
 * what overlaps what.
 */
#include "tools/artgen/FishParts.h"

#include "tools/artgen/Desc.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace artgen {

// Builds the eye from back to front, with every size a multiple of r, so later ellipses cover the
// middle of earlier ones.
void PaintEye(Pen& pen, Point at, double r, const nlohmann::json& eye, const FishColors& c) {
    std::string style = Str(eye, "style", "normal");
    Color iris = Col(eye, "iris", Color::Hex("#1d2340"));
    // The halo fades to full transparency at 2.2 r, so its edge doesn't show.
    if (style == "glow") {
        pen.Ellipse(at.x, at.y, r * 2.2, r * 2.2);
        pen.FillRadial(iris.WithAlpha(0.55), iris.WithAlpha(0), at, r * 2.2);
        pen.Done();
    }
    // The presence of the "ring" key switches the ring on; its colour falls back to the body's top
    // colour.
    if (eye.contains("ring")) {
        pen.Ellipse(at.x, at.y, r * 1.3, r * 1.3);
        pen.Fill(Col(eye, "ring", c.top));
        pen.Outline(c.line);
        pen.Done();
    }
    pen.Ellipse(at.x, at.y, r, r);
    pen.Fill(Col(eye, "white", {1, 1, 1, 1}));
    pen.Outline(c.line);
    pen.Done();
    // Looking slightly forward reads as curious rather than blank.
    double ir = r * Num(eye, "irisSize", 0.66);
    Point ic{at.x + r * 0.18, at.y - r * 0.02};
    pen.Ellipse(ic.x, ic.y, ir, ir);
    pen.FillRadial(iris.Lighter(0.25), iris, {ic.x - ir * 0.3, ic.y + ir * 0.3}, ir * 1.2);
    pen.Done();
    pen.Ellipse(ic.x, ic.y, ir * 0.55, ir * 0.55);
    pen.Fill(Color::Hex("#0b0d1c"));
    pen.Done();
    // The large highlight sits up and to the left, on the same side as the iris gradient's bright
    // centre; the small one sits opposite.
    pen.Ellipse(ic.x - ir * 0.35, ic.y + ir * 0.38, ir * 0.3, ir * 0.3);
    pen.Fill({1, 1, 1, 0.95});
    pen.Done();
    pen.Ellipse(ic.x + ir * 0.35, ic.y - ir * 0.3, ir * 0.13, ir * 0.13);
    pen.Fill({1, 1, 1, 0.8});
    pen.Done();
}

// A description without an extras array draws nothing here.
void PaintExtrasBehind(Pen& pen, const FishBody& b, const nlohmann::json& extras, const FishColors& c) {
    if (!extras.is_array()) return;
    for (const auto& e : extras) {
        std::string type = Str(e, "type", "");
        if (type == "bill") {
            double len = Num(e, "length", 0.3), th = Num(e, "thickness", 0.025);
            double y = b.CentreY(1) + Num(e, "y", 0.0);
            // The base starts at x = 0.42, behind the nose at 0.5, so the bill overlaps the head
            // instead of just touching it. Its thickness tapers to a tenth: the default half
            // height goes from 0.025 to 0.0025.
            pen.Polygon(
                {{0.42, y + th}, {0.5 + len, y + th * 0.1}, {0.5 + len, y - th * 0.1}, {0.42, y - th}});
            Color col = Col(e, "color", c.top.Darker(0.2));
            pen.FillLinear(col, col.Lighter(0.3), {0.4, 0}, {0.5 + len, 0});
            pen.Outline(c.line);
            pen.Done();
        } else if (type == "glow") {
            double r = Num(e, "radius", 0.6);
            pen.Ellipse(0, 0, r, r * Num(e, "squash", 0.6));
            Color col = Col(e, "color", Color::Hex("#8ff8ff"));
            pen.FillRadial(col.WithAlpha(0.45), col.WithAlpha(0), {0, 0}, r);
            pen.Done();
        } else if (type == "crest") {
            int n = static_cast<int>(Num(e, "count", 5));
            double h = Num(e, "height", 0.18);
            Color col = Col(e, "color", Color::Hex("#e83a3a"));
            for (int i = 0; i < n; ++i) {
                // Each further strand is rooted a little closer to the tail and leans back more.
                // With the defaults the first has t = 0.92 and lean -0.35, the fifth t = 0.848 and
                // lean -1.07.
                double t = Num(e, "t", 0.92) - i * 0.018;
                Point a = b.At(t, 0.9);
                double lean = -0.35 - i * 0.18;
                pen.Smooth({{a.x, a.y - 0.01},
                            {a.x + std::sin(lean) * h * 0.5 + 0.01, a.y + h * 0.55},
                            {a.x + std::sin(lean) * h, a.y + h * (1 - i * 0.07)}},
                           false);
                // The wide dark stroke goes under the narrower coloured one, leaving a rim of 0.55
                // outline widths on each side.
                pen.Stroke(c.line, pen.outline * 2.4);
                pen.Stroke(col, pen.outline * 1.3);
                pen.Done();
                // Must equal the last point of the strand above, or the dot comes loose from it.
                Point tip{a.x + std::sin(lean) * h, a.y + h * (1 - i * 0.07)};
                pen.Ellipse(tip.x, tip.y, 0.014, 0.014);
                pen.FillOutline(col, c.line);
            }
        }
    }
}

namespace {

// Splits the line between the two points into n equal bases and adds a triangle on each, pointing
// straight up or down whatever the line's slope. All triangles share one path and are painted
// together; a count of zero adds none.
void Teeth(Pen& pen, Point from, Point to, int n, double size, bool down, const Color& line) {
    for (int i = 0; i < n; ++i) {
        double u0 = static_cast<double>(i) / n, u1 = (i + 1.0) / n, um = (u0 + u1) / 2;
        Point a{from.x + (to.x - from.x) * u0, from.y + (to.y - from.y) * u0};
        Point c{from.x + (to.x - from.x) * u1, from.y + (to.y - from.y) * u1};
        // Teeth are longest mid-row: with n = 5 the first is scaled by about 0.89 and the third by
        // 1.3.
        double s = size * (0.7 + 0.6 * std::sin(um * M_PI));
        Point tip{from.x + (to.x - from.x) * um, from.y + (to.y - from.y) * um + (down ? -s : s)};
        pen.Polygon({a, tip, c});
    }
    pen.Fill({1, 1, 0.96, 1});
    pen.Stroke(line, std::max(1.0, pen.outline * 0.6));
    pen.Done();
}

} // namespace

namespace {

// One painter per kind of extra drawn over the body.
using FrontFn = void (*)(Pen&, const FishBody&, const nlohmann::json&, const FishColors&, double);

// Draws an open mouth over the head, from a corner lying depth behind the nose. The lower jaw
// drops further than the upper one rises: open = 0.12 puts the lips at +0.048 and -0.102 around
// ny.
void FrontJaw([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
              [[maybe_unused]] const nlohmann::json& e, [[maybe_unused]] const FishColors& c,
              [[maybe_unused]] double ny) {
    double depth = Num(e, "depth", 0.22), open = Num(e, "open", 0.12);
    Point corner{0.5 - depth, ny - open * 0.1};
    Point upper{0.5 + 0.01, ny + open * 0.4}, lower{0.5 - 0.01, ny - open * 0.85};
    Point upMid{0.5 - depth * 0.45, ny + open * 0.28}, lowMid{0.5 - depth * 0.5, ny - open * 0.62};
    std::vector<Point> mouth{corner, upMid, upper, lower, lowMid};
    pen.Smooth(mouth, true, 0.55);
    pen.FillRadial(Color::Hex("#c84a64"), Color::Hex("#4a1428"), {corner.x + depth * 0.3, ny}, depth * 0.9);
    pen.Done();
    pen.Ellipse(corner.x + depth * 0.35, lowMid.y + open * 0.18, depth * 0.22, open * 0.14);
    pen.Fill(Color::Hex("#ff8aa0"));
    pen.Done();
    // The mouth is traced again so that its outline lies over the pink ellipse as well as the dark
    // filling.
    pen.Smooth(mouth, true, 0.55);
    pen.Outline(c.line);
    pen.Done();
    int n = static_cast<int>(Num(e, "teeth", 5));
    if (n > 0) {
        double s = Num(e, "toothSize", 0.035);
        // The upper row points down and the lower row up, both starting halfway along the jaw so
        // the corner stays free of teeth.
        Teeth(pen, upMid, upper, n, s, true, c.line);
        Teeth(pen, lowMid, lower, n, s, false, c.line);
    }
    // The lower jaw's lip, in the body's colours, ties the open mouth to the head.
    pen.Smooth({corner, lowMid, lower}, false);
    // The lip is sized in fish units and converted to pixels, the unit of stroke widths. At the
    // default open, 0.12 * 0.07 = 0.0084 is below the floor, so 0.01 is used.
    double lip = std::max(open * 0.07, 0.01) * pen.PixelsPerUnit();
    pen.Stroke(c.line, lip + 2 * pen.outline);
    pen.Stroke(c.belly, lip);
    pen.Done();
}

// Draws two rows for a closed mouth. The upward row is inset by 0.01 at both ends and scaled to
// 0.8, so the rows don't mirror each other exactly.
void FrontTeeth([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                [[maybe_unused]] const nlohmann::json& e, [[maybe_unused]] const FishColors& c,
                [[maybe_unused]] double ny) {
    int n = static_cast<int>(Num(e, "count", 3));
    double s = Num(e, "size", 0.05);
    Point a{0.5 - Num(e, "depth", 0.12), ny - 0.01}, z{0.5, ny};
    Teeth(pen, a, z, n, s, false, c.line);
    Teeth(pen, {a.x + 0.01, ny - 0.005}, {z.x - 0.01, ny}, n, s * 0.8, true, c.line);
}

// The rod starts on the back, arches to 0.75 of len above its root and droops to the bulb at 0.45.
// At the default length the bulb is about 0.26 ahead of the root and 0.16 above it.
void FrontLure([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
               [[maybe_unused]] const nlohmann::json& e, [[maybe_unused]] const FishColors& c,
               [[maybe_unused]] double ny) {
    double len = Num(e, "length", 0.35);
    Point root = b.At(Num(e, "t", 0.8), 1.0);
    Point bulb{root.x + len * 0.75, root.y + len * 0.45};
    pen.Smooth(
        {root, {root.x + len * 0.2, root.y + len * 0.7}, {root.x + len * 0.6, root.y + len * 0.75}, bulb},
        false);
    pen.Stroke(c.line, pen.outline * 2.2);
    pen.Stroke(c.top.Lighter(0.1), pen.outline * 1.0);
    pen.Done();
    Color glow = Col(e, "color", Color::Hex("#fff27a"));
    double r = Num(e, "bulb", 0.04);
    // The halo is three times the bulb's radius and is painted first, so the bulb stays crisp on
    // top.
    pen.Ellipse(bulb.x, bulb.y, r * 3, r * 3);
    pen.FillRadial(glow.WithAlpha(0.75), glow.WithAlpha(0), bulb, r * 3);
    pen.Done();
    pen.Ellipse(bulb.x, bulb.y, r, r);
    pen.FillRadial({1, 1, 1, 1}, glow, bulb, r);
    pen.Outline(c.line);
    pen.Done();
}

// Hangs a thread from just inside the belly edge, at k = -0.9, so its upper end meets the skin.
void FrontBarbel([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                 [[maybe_unused]] const nlohmann::json& e, [[maybe_unused]] const FishColors& c,
                 [[maybe_unused]] double ny) {
    Point root = b.At(Num(e, "t", 0.9), -0.9);
    double len = Num(e, "length", 0.12);
    pen.Smooth({root, {root.x + 0.02, root.y - len * 0.6}, {root.x - 0.01, root.y - len}}, false);
    pen.Stroke(c.line, pen.outline * 1.8);
    pen.Stroke(Col(e, "color", c.belly), pen.outline * 0.8);
    pen.Done();
    // Without a positive "bulb" the thread has a plain end.
    if (Num(e, "bulb", 0) > 0) {
        double r = Num(e, "bulb", 0);
        Color g = Col(e, "glow", Color::Hex("#7af7ff"));
        // Repeats the thread's last point; change both together.
        Point tip{root.x - 0.01, root.y - len};
        pen.Ellipse(tip.x, tip.y, r * 3, r * 3);
        pen.FillRadial(g.WithAlpha(0.7), g.WithAlpha(0), tip, r * 3);
        pen.Done();
        pen.Ellipse(tip.x, tip.y, r, r);
        pen.FillOutline(g.Lighter(0.5), c.line);
    }
}

// The curve runs from the upper base point round the beak's tip to the lower one. Both base points
// lie inside the body, at t = 0.904 for the default size.
void FrontBeak([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
               [[maybe_unused]] const nlohmann::json& e, [[maybe_unused]] const FishColors& c,
               [[maybe_unused]] double ny) {
    Color col = Col(e, "color", Color::Hex("#f2f0e0"));
    double len = Num(e, "size", 0.08);
    Point top = b.At(1 - len * 1.2, 0.55), bot = b.At(1 - len * 1.2, -0.55);
    pen.Smooth(
        {top, {0.5 - len * 0.1, ny + len * 0.35}, {0.5 + 0.01, ny}, {0.5 - len * 0.1, ny - len * 0.35}, bot},
        false);
    // The smooth curve is open, so this adds the straight back edge; a closed smooth curve would
    // round it.
    cairo_close_path(pen.cr);
    pen.FillOutline(col, c.line);
    cairo_move_to(pen.cr, 0.5 - len * 0.6, ny);
    cairo_line_to(pen.cr, 0.5 + 0.005, ny);
    pen.Stroke(c.line, pen.outline * 0.8);
    pen.Done();
}

// Sets pairs of spikes on back and belly at evenly spaced t, keeping to the range 0.08 to 0.92 so
// root and nose stay bare. Of the default 18 pairs the first is at 0.08 + 0.84 * 0.5 / 18 = 0.103.
void FrontSpikes([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                 [[maybe_unused]] const nlohmann::json& e, [[maybe_unused]] const FishColors& c,
                 [[maybe_unused]] double ny) {
    int n = static_cast<int>(Num(e, "count", 18));
    double s = Num(e, "size", 0.04);
    Color col = Col(e, "color", c.belly.Darker(0.1));
    for (int i = 0; i < n; ++i) {
        double t = 0.08 + 0.84 * (i + 0.5) / n;
        for (double k : {1.0, -1.0}) {
            // The step from k = 0.7 to 0.98 gives the outward direction. The base sits slightly
            // inside the outline, leaving no gap.
            Point a = b.At(t, k * 0.98), in = b.At(t, k * 0.7);
            double dx = a.x - in.x, dy = a.y - in.y, l = std::hypot(dx, dy);
            // Where the body has no height both points coincide, and the division below would be
            // by zero.
            if (l <= 0) continue;
            dx /= l;
            dy /= l;
            // The two base corners lie 0.35 s to either side of the direction; the tip is s
            // outwards and shifted 0.3 s towards the tail.
            pen.Polygon({{a.x - dy * s * 0.35, a.y + dx * s * 0.35},
                         {a.x + dx * s - 0.3 * s, a.y + dy * s},
                         {a.x + dy * s * 0.35, a.y - dx * s * 0.35}});
        }
    }
    pen.Fill(col);
    pen.Stroke(c.line, std::max(1.0, pen.outline * 0.7));
    pen.Done();
}

// Here height is the bar's extent along the fish and width its extent across it. The defaults span
// x from about 0.406 to 0.496, just short of the nose.
void FrontHammer([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                 [[maybe_unused]] const nlohmann::json& e, [[maybe_unused]] const FishColors& c,
                 [[maybe_unused]] double ny) {
    double w = Num(e, "width", 0.2), h = Num(e, "height", 0.09);
    double x = 0.5 - h * 0.55;
    pen.RoundedRect(x - h * 0.5, ny - w / 2, h, w, h * 0.45);
    pen.FillLinear(c.top, c.belly, {0, ny + w / 2}, {0, ny - w / 2});
    pen.Outline(c.line);
    pen.Done();
    // An empty description gives this eye the default style and colours.
    PaintEye(pen, {x, ny + w / 2 - h * 0.35}, h * 0.28, nlohmann::json::object(), c);
}

void FrontGill([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
               [[maybe_unused]] const nlohmann::json& e, [[maybe_unused]] const FishColors& c,
               [[maybe_unused]] double ny) {
    double t = Num(e, "t", 0.72);
    int count = static_cast<int>(Num(e, "count", 1));
    for (int i = 0; i < count; ++i) {
        double ti = t - i * 0.025;
        // Several slits are made shorter and flatter than a single one: the middle bows back by
        // 0.01 in t instead of 0.04, less than the 0.025 between slits, so neighbours don't cross.
        double k = count > 1 ? 0.4 : 0.55;
        Point a = b.At(ti, k), m = b.At(ti - 0.02 * (count > 1 ? 0.5 : 2), 0), z = b.At(ti, -k);
        pen.Smooth({a, m, z}, false);
    }
    pen.Stroke(c.line.WithAlpha(0.55), std::max(1.0, pen.outline * 0.7));
    pen.Done();
}

// The dome is translucent, so the back still shows through it. The two coloured ellipses are
// painted after it and therefore keep their full colour.
void FrontDome([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
               [[maybe_unused]] const nlohmann::json& e, [[maybe_unused]] const FishColors& c,
               [[maybe_unused]] double ny) {
    Point at = b.At(Num(e, "t", 0.82), 0.75);
    double r = Num(e, "r", 0.1);
    pen.Ellipse(at.x, at.y, r * 1.2, r);
    pen.FillRadial({0.85, 1, 0.95, 0.25}, {0.6, 0.9, 1, 0.55}, {at.x - r * 0.3, at.y + r * 0.3}, r * 1.3);
    pen.Outline(c.line.WithAlpha(0.8));
    pen.Done();
    Color g = Col(e, "color", Color::Hex("#56e86a"));
    for (double dx : {-0.3, 0.35}) {
        pen.Ellipse(at.x + dx * r, at.y - r * 0.2, r * 0.24, r * 0.34);
        pen.FillRadial(g.Lighter(0.5), g, {at.x + dx * r, at.y - r * 0.05}, r * 0.34);
        pen.Outline(c.line);
        pen.Done();
    }
    pen.Ellipse(at.x - r * 0.4, at.y + r * 0.5, r * 0.35, r * 0.15);
    pen.Fill({1, 1, 1, 0.6});
    pen.Done();
}

// A function-local static is initialised once even when several threads call this together, and it
// is only read afterwards. Adding an entry also makes the type known to IsKnownExtra.
const std::map<std::string, FrontFn>& Front() {
    static const std::map<std::string, FrontFn> table{
        {"jaw", FrontJaw},       {"teeth", FrontTeeth}, {"lure", FrontLure},
        {"barbel", FrontBarbel}, {"beak", FrontBeak},   {"spikes", FrontSpikes},
        {"hammer", FrontHammer}, {"gill", FrontGill},   {"dome", FrontDome},
    };
    return table;
}

} // namespace

// The three types drawn behind the body are listed by hand and must match the branches of
// PaintExtrasBehind.
bool IsKnownExtra(const std::string& type) {
    return Front().count(type) > 0 || type == "bill" || type == "glow" || type == "crest";
}

void PaintExtrasFront(Pen& pen, const FishBody& b, const nlohmann::json& extras, const FishColors& c) {
    if (!extras.is_array()) return;
    for (const auto& e : extras) {
        std::string type = Str(e, "type", "");
        double ny = b.CentreY(1);
        auto it = Front().find(type);
        // A type missing from the table is skipped without an error.
        if (it != Front().end()) it->second(pen, b, e, c, ny);
    }
}

} // namespace artgen
