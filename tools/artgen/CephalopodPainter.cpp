/*
 * Paints a squid, an octopus, a crab and a sea serpent from JSON descriptions. Each painter scales
 * the context by the creature's length, so the coordinates are fractions of that length with x
 * pointing forward and y up, while stroke widths stay in pixels. Parts go down from back to front,
 * and later shapes hide the joints of earlier ones. Bodies are filled first, then marked inside a
 * clip, then outlined, so the markings cannot spill over the edge or cover the line.
 */
#include "tools/artgen/CreaturePainter.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/FishParts.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace artgen {

namespace {

// Suckers along the lower side of an arm's spine, from its root towards the tip.
void Suckers(Pen& pen, const std::vector<Point>& spine, double w0, double w1, const Color& col,
             const Color& line) {
    // The few control points are turned into a dense curve first, so suckers can be placed by
    // sample index.
    std::vector<Point> s = SampleSmooth(spine, 12);
    size_t n = s.size();
    // Starting at 3 and stopping 3 short keeps suckers off the root and the tip, and keeps both
    // neighbours in range. With 13 samples they sit at 3 and 7. Writing i + 3 < n avoids the
    // unsigned wraparound that n - 3 would have on a short curve.
    for (size_t i = 3; i + 3 < n; i += 4) {
        double u = static_cast<double>(i) / (n - 1);
        // The arm's width at this sample is interpolated between its two ends, then halved to
        // measure from the spine.
        double w = (w0 + (w1 - w0) * u) / 2;
        Point a = s[i - 1], b = s[i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        // Coinciding neighbours give no direction, and dividing by their distance would fail.
        if (l <= 0) continue;
        // The offset is perpendicular to the spine. For an arm running right, dy is 0 and the
        // sucker moves straight down by 0.55 of the half width. With a radius of 0.32 its far edge
        // reaches 0.87, still inside the arm.
        Point p{s[i].x + dy / l * w * 0.55, s[i].y - dx / l * w * 0.55};
        pen.Ellipse(p.x, p.y, w * 0.32, w * 0.32);
    }
    // The ellipses were gathered into one path, so a single fill and stroke paints the whole row.
    // The stroke never gets thinner than one pixel.
    pen.Fill(col);
    pen.Stroke(line.WithAlpha(0.7), std::max(1.0, pen.outline * 0.5));
    pen.Done();
}

void Arm(Pen& pen, const std::vector<Point>& spine, double w0, double w1, const FishColors& c, bool suckers) {
    // The gradient follows the arm from root to tip, and the suckers come last so that the fill
    // does not cover them.
    TaperedPath(pen, spine, w0, w1);
    pen.FillLinear(c.top, c.belly, spine.front(), spine.back());
    pen.Outline(c.line);
    pen.Done();
    if (suckers) Suckers(pen, spine, w0, w1, c.belly.Lighter(0.3), c.line);
}

} // namespace

// The mantle tip sits at x = -0.5 and the arms reach towards 0.5. The mantle length decides where
// the head falls between them: the default 0.5 puts it at x = 0.
void PaintSquid(Pen& pen, const nlohmann::json& d) {
    Saved s(pen.cr);
    double L = Num(d, "length", 2.4);
    cairo_scale(pen.cr, L, L);
    FishColors c = ReadFishColors(d);
    // Here "arms" is a word that selects a style, while the octopus reads the same key as a
    // number.
    bool web = Str(d, "arms", "long") == "web";
    double mantle = Num(d, "mantle", 0.5);
    double headX = -0.5 + mantle;
    double mh = Num(d, "height", 0.16);
    // Arms stream forward (to the right), behind the head.
    int arms = 8;
    // Webbed arms are 0.05 shorter, so their tips end inside the web's front edge.
    double reach = web ? 0.5 - headX - 0.05 : 0.5 - headX;
    // The web is painted before the arms, which then lie across it like ribs.
    if (web) {
        pen.Smooth({{headX + 0.05, mh * 0.6},
                    {headX + reach * 0.6, mh * 1.1},
                    {0.5, mh * 0.2},
                    {0.48, -mh * 0.6},
                    {headX + reach * 0.5, -mh * 1.1},
                    {headX + 0.05, -mh * 0.6}},
                   true);
        pen.FillLinear(c.top.Darker(0.15), c.fin, {headX, 0}, {0.5, 0});
        pen.Outline(c.line);
        pen.Done();
    }
    for (int i = 0; i < arms; ++i) {
        // Spreads the arms evenly from -1 at the bottom to 1 at the top: arm 0 gives -3.5 / 3.5 =
        // -1 and arm 7 gives 1.
        double v = (i - (arms - 1) / 2.0) / ((arms - 1) / 2.0);
        // The variation comes from the arm's index and not from a random source, so the pose is
        // the same on every run.
        double wave = std::sin(i * 1.7) * 0.04;
        std::vector<Point> spine{
            {headX + 0.06, v * mh * 0.35},
            {headX + reach * 0.35, v * mh * 0.6 + wave},
            {headX + reach * 0.7, v * mh * 0.75 - wave},
            {headX + reach * (0.92 + 0.06 * std::cos(i * 1.3)), v * mh * 0.9 + wave * 1.5}};
        Arm(pen, spine, mh * 0.28, mh * 0.05, c, !web);
    }
    // The value works as a switch: any positive number gives exactly two tentacles. Their clubs
    // sit at x = 0.72, beyond the 0.5 that marks the front of the body's own length, so the canvas
    // needs room for them.
    if (Num(d, "tentacles", 0) > 0) {
        for (double v : {-1.0, 1.0}) {
            std::vector<Point> spine{{headX + 0.06, v * 0.02},
                                     {headX + 0.3, v * mh * 0.5},
                                     {0.55, v * mh * 0.4},
                                     {0.72, v * mh * 0.75}};
            TaperedPath(pen, spine, mh * 0.14, mh * 0.05);
            pen.FillOutline(c.top, c.line);
            pen.Ellipse(0.72, v * mh * 0.75, mh * 0.16, mh * 0.09);
            pen.FillOutline(c.top.Darker(0.1), c.line);
        }
    }
    // Mantle with its fins at the tip.
    double tip = -0.5;
    Color fin = c.fin;
    // Two mirrored fins share one path. Each curve is left open and closed by hand with a straight
    // edge, which the mantle painted next hides.
    pen.Smooth({{tip + 0.02, 0}, {tip + 0.08, mh * 1.3}, {tip + mantle * 0.45, mh * 0.7}}, false);
    cairo_close_path(pen.cr);
    pen.Smooth({{tip + 0.02, 0}, {tip + 0.08, -mh * 1.3}, {tip + mantle * 0.45, -mh * 0.7}}, false);
    cairo_close_path(pen.cr);
    pen.FillOutline(fin, c.line);
    std::vector<Point> body{{tip, 0},
                            {tip + mantle * 0.3, mh * 0.75},
                            {headX - 0.02, mh},
                            {headX + 0.12, mh * 0.7},
                            {headX + 0.16, 0},
                            {headX + 0.12, -mh * 0.7},
                            {headX - 0.02, -mh},
                            {tip + mantle * 0.3, -mh * 0.75}};
    pen.Smooth(body, true);
    pen.FillLinear3(c.top, c.top.Mix(c.belly, 0.5), c.belly, {0, mh}, {0, -mh});
    pen.Done();
    {
        // The block confines the clip to the markings. The body path is built again for the clip
        // and for the outline after it.
        Saved clip(pen.cr);
        pen.Smooth(body, true);
        pen.Clip();
        if (d.contains("patterns")) {
            // Only the first pattern's colour is used, and a list that is present but empty makes
            // at(0) throw.
            Color sc = Col(d.at("patterns").at(0), "color", c.belly);
            // Seeding from the description keeps the spots in place from one run to the next.
            // Points drawn outside the curved body are trimmed by the clip.
            std::mt19937 rng(static_cast<unsigned>(Num(d, "seed", 6)));
            std::uniform_real_distribution<double> ux(tip + 0.04, headX + 0.1), uy(-mh * 0.75, mh * 0.75);
            for (int i = 0; i < 16; ++i) pen.Ellipse(ux(rng), uy(rng), mh * 0.08, mh * 0.08);
            pen.Fill(sc);
            pen.Done();
        }
        // A white patch fading from 0.35 alpha to nothing gives the upper side a wet shine.
        pen.Ellipse(tip + mantle * 0.55, mh * 0.55, mantle * 0.35, mh * 0.22);
        pen.FillRadial({1, 1, 1, 0.35}, {1, 1, 1, 0}, {tip + mantle * 0.55, mh * 0.55}, mantle * 0.35);
        pen.Done();
    }
    pen.Smooth(body, true);
    pen.Outline(c.line);
    pen.Done();
    nlohmann::json eye = d.value("eye", nlohmann::json::object());
    // The default eye follows the body height: 0.38 * 0.16 is about 0.061 for a default squid.
    PaintEye(pen, {headX + 0.06, mh * 0.2}, Num(eye, "r", mh * 0.38), eye, c);
}

// Unlike the squid, this body has fixed proportions: the description changes the length, arm and
// horn counts, eye, colours and spots, but not the height.
void PaintOctopus(Pen& pen, const nlohmann::json& d) {
    Saved s(pen.cr);
    double L = Num(d, "length", 6.0);
    cairo_scale(pen.cr, L, L);
    FishColors c = ReadFishColors(d);
    int arms = static_cast<int>(Num(d, "arms", 8));
    for (int i = 0; i < arms; ++i) {
        // The arms fan out below the body from -0.1 pi to -0.9 pi. With eight arms the first
        // points to -18 degrees and the last to -162.
        double a = -M_PI * (0.1 + 0.8 * i / (arms - 1));
        // Neighbouring arms bend in opposite directions. The bend is multiplied by 1, 2.5 and 4.5
        // along the spine, so it tightens to 0.54 radians at the tip.
        double curl = (i % 2 ? 1 : -1) * 0.12;
        Point root{0.02 + std::cos(a) * 0.08, -0.05 + std::sin(a) * 0.05};
        std::vector<Point> spine{
            root,
            {root.x + std::cos(a) * 0.15, root.y + std::sin(a) * 0.15},
            {root.x + std::cos(a + curl) * 0.3, root.y + std::sin(a + curl) * 0.28},
            {root.x + std::cos(a + curl * 2.5) * 0.42, root.y + std::sin(a + curl * 2.5) * 0.4},
            {root.x + std::cos(a + curl * 4.5) * 0.46, root.y + std::sin(a + curl * 4.5) * 0.44}};
        Arm(pen, spine, 0.1, 0.018, c, true);
    }
    // Mantle leaning back over the head.
    std::vector<Point> mantle{{0.2, 0.0},    {0.22, 0.15},  {0.12, 0.34},   {-0.06, 0.46}, {-0.22, 0.42},
                              {-0.24, 0.26}, {-0.14, 0.08}, {-0.12, -0.06}, {0.05, -0.1}};
    // A crown of horns along the mantle's back for the grandest of them.
    int horns = static_cast<int>(Num(d, "horns", 0));
    for (int i = 0; i < horns; ++i) {
        // Horns sit at the centres of equal shares of the back, which keeps u below 1 and the
        // sample index below 16. Four horns give u = 0.125, 0.375, 0.625 and 0.875, so samples 2,
        // 6, 10 and 14.
        double u = (i + 0.5) / horns;
        Point p = SampleSmooth({{0.12, 0.34}, {-0.06, 0.46}, {-0.22, 0.42}}, 8)[static_cast<size_t>(u * 16)];
        // A larger lean moves the point further left and lower, so horns tilt back more the
        // further they stand from the face.
        double lean = 0.4 + u * 1.2;
        pen.Polygon({{p.x - 0.035, p.y - 0.03},
                     {p.x - std::sin(lean) * 0.05, p.y + std::cos(lean) * 0.13},
                     {p.x + 0.035, p.y - 0.03}});
    }
    // The horns share one path and are painted before the mantle, which covers their bases. With
    // none there is no path to paint.
    if (horns > 0) {
        pen.FillLinear(c.belly.Lighter(0.4), c.top, {0, 0.6}, {0, 0.36});
        pen.Outline(c.line);
        pen.Done();
    }
    pen.Smooth(mantle, true);
    pen.FillLinear3(c.top.Lighter(0.1), c.top, c.belly, {-0.1, 0.46}, {0.1, -0.1});
    pen.Done();
    {
        Saved clip(pen.cr);
        pen.Smooth(mantle, true);
        pen.Clip();
        if (d.contains("patterns")) {
            Color sc = Col(d.at("patterns").at(0), "color", c.belly);
            std::mt19937 rng(static_cast<unsigned>(Num(d, "seed", 4)));
            std::uniform_real_distribution<double> ux(-0.22, 0.2), uy(0.02, 0.46), ur(0.018, 0.034);
            for (int i = 0; i < 18; ++i) {
                // The radius is drawn once and used for both axes, which keeps the spots round.
                double r = ur(rng);
                pen.Ellipse(ux(rng), uy(rng), r, r);
            }
            pen.Fill(sc);
            pen.Done();
        }
        pen.Ellipse(-0.08, 0.34, 0.12, 0.07);
        pen.FillRadial({1, 1, 1, 0.35}, {1, 1, 1, 0}, {-0.08, 0.34}, 0.12);
        pen.Done();
    }
    pen.Smooth(mantle, true);
    pen.Outline(c.line);
    pen.Done();
    nlohmann::json eye = d.value("eye", nlohmann::json::object());
    double r = Num(eye, "r", 0.06);
    PaintEye(pen, {0.12, 0.1}, r, eye, c);
    // The second eye is a tenth smaller, 0.054 against 0.06, which makes it look further away.
    PaintEye(pen, {-0.02, 0.08}, r * 0.9, eye, c);
    cairo_move_to(pen.cr, 0.0, -0.02);
    // The control points lie below both ends, so the line sags into a smile.
    cairo_curve_to(pen.cr, 0.04, -0.05, 0.1, -0.05, 0.14, -0.02);
    pen.Stroke(c.line, pen.outline);
    pen.Done();
}

// Legs, claws and eye stalks are painted before the shell, so it covers the places where they
// join. The pose is fixed, and the description supplies the length, colours, eye and seed.
void PaintCrab(Pen& pen, const nlohmann::json& d) {
    Saved s(pen.cr);
    double L = Num(d, "length", 5.0);
    cairo_scale(pen.cr, L, L);
    FishColors c = ReadFishColors(d);
    // Shared by the legs and the near claw's arm: a limb narrowing to 45% of its starting width,
    // so 0.06 ends at 0.027.
    auto leg = [&](std::vector<Point> p, double w) {
        TaperedPath(pen, p, w, w * 0.45);
        pen.FillLinear(c.top, c.fin, p.front(), p.back());
        pen.Outline(c.line);
        pen.Done();
    };
    for (int i = 0; i < 4; ++i) {
        // Rear legs start at x = -0.08 and step back to -0.29. The front ones reuse the same x,
        // flipped and scaled by 0.6, so they start between 0.048 and 0.174.
        double x = -0.08 - i * 0.07;
        leg({{x, -0.02},
             {x - 0.12, 0.06 - i * 0.02},
             {x - 0.2 - i * 0.04, -0.12 - i * 0.04},
             {x - 0.22 - i * 0.05, -0.26 - i * 0.03}},
            0.06);
        leg({{-x * 0.6, -0.02},
             {0.12 + i * 0.06, 0.02 - i * 0.02},
             {0.2 + i * 0.06, -0.14 - i * 0.03},
             {0.2 + i * 0.07, -0.28 - i * 0.02}},
            0.05);
    }
    // The far claw, a shade darker, then the big near claw reaching forward.
    {
        Saved far(pen.cr);
        // The shift moves the far claw back and up from the near one. It ends with this block, so
        // the near claw below is drawn in unshifted coordinates.
        cairo_translate(pen.cr, -0.08, 0.05);
        FishColors dark = c;
        dark.top = c.top.Darker(0.2);
        dark.fin = c.fin.Darker(0.2);
        TaperedPath(pen, {{0.1, 0.02}, {0.2, 0.16}, {0.26, 0.26}}, 0.07, 0.05);
        pen.FillOutline(dark.top, c.line);
        pen.Smooth({{0.22, 0.24},
                    {0.28, 0.36},
                    {0.4, 0.38},
                    {0.42, 0.32},
                    {0.35, 0.3},
                    {0.4, 0.25},
                    {0.36, 0.2},
                    {0.27, 0.19}},
                   true, 0.8);
        pen.FillOutline(dark.top, c.line);
    }
    leg({{0.1, 0.02}, {0.22, 0.14}, {0.3, 0.22}}, 0.08);
    std::vector<Point> claw{{0.26, 0.2},  {0.34, 0.34}, {0.47, 0.36}, {0.5, 0.3},
                            {0.42, 0.28}, {0.48, 0.22}, {0.44, 0.16}, {0.32, 0.14}};
    pen.Smooth(claw, true, 0.8);
    pen.FillLinear(c.top.Lighter(0.15), c.top, {0.3, 0.36}, {0.4, 0.14});
    pen.Outline(c.line);
    pen.Done();
    std::vector<Point> shell{{0.26, 0.0},   {0.24, 0.12},   {0.12, 0.22}, {-0.06, 0.25}, {-0.24, 0.2},
                             {-0.32, 0.06}, {-0.28, -0.06}, {-0.1, -0.1}, {0.14, -0.08}};
    // Eye stalks.
    for (double x : {0.1, 0.18}) {
        cairo_move_to(pen.cr, x, 0.18);
        cairo_line_to(pen.cr, x + 0.02, 0.3);
        // Two strokes on one path make an outlined stalk: the narrower one leaves (3 - 1.4) / 2 =
        // 0.8 of an outline showing on each side.
        pen.Stroke(c.line, pen.outline * 3);
        pen.Stroke(c.fin, pen.outline * 1.4);
        pen.Done();
        // The eye's radius is fixed at 0.035 here, so an "r" in the description does not set this
        // argument.
        PaintEye(pen, {x + 0.02, 0.31}, 0.035, d.value("eye", nlohmann::json::object()), c);
    }
    pen.Smooth(shell, true);
    pen.FillLinear3(c.top.Lighter(0.1), c.top, c.belly, {0, 0.25}, {0, -0.1});
    pen.Done();
    {
        Saved clip(pen.cr);
        pen.Smooth(shell, true);
        pen.Clip();
        // The little stars are scattered over the shell's bounding area and clipped to its shape,
        // with a seed that keeps them in place between runs.
        std::mt19937 rng(static_cast<unsigned>(Num(d, "seed", 8)));
        std::uniform_real_distribution<double> ux(-0.26, 0.22), uy(-0.05, 0.22);
        for (int i = 0; i < 14; ++i) pen.Star(ux(rng), uy(rng), 0.025, 0.012, 4, 45);
        pen.Fill(c.belly.Lighter(0.2));
        pen.Done();
        pen.Ellipse(-0.04, 0.17, 0.16, 0.05);
        pen.FillRadial({1, 1, 1, 0.35}, {1, 1, 1, 0}, {-0.04, 0.17}, 0.16);
        pen.Done();
    }
    pen.Smooth(shell, true);
    pen.Outline(c.line);
    pen.Done();
    cairo_move_to(pen.cr, 0.14, 0.03);
    cairo_curve_to(pen.cr, 0.17, 0.0, 0.21, 0.0, 0.24, 0.03);
    pen.Stroke(c.line, pen.outline);
    pen.Done();
}

// The body is one tapering ribbon along a fixed wavy spine that runs from the head on the right to
// the tail on the left. The height sets its thickness and the vertical size of the head parts.
void PaintSerpent(Pen& pen, const nlohmann::json& d) {
    Saved s(pen.cr);
    double L = Num(d, "length", 8.0);
    cairo_scale(pen.cr, L, L);
    FishColors c = ReadFishColors(d);
    double h = Num(d, "height", 0.09);
    std::vector<Point> spine{{0.36, 0.03},   {0.2, -0.05},   {0.05, 0.06}, {-0.1, 0.1},
                             {-0.25, -0.02}, {-0.38, -0.06}, {-0.5, 0.02}};
    // The sampled curve places the fins and belly bands, while the ribbon itself is built from the
    // original control points.
    std::vector<Point> sp = SampleSmooth(spine, 12);
    // Spiny fins along the back, drawn under the body.
    for (size_t i = 4; i + 8 < sp.size(); i += 5) {
        Point a = sp[i], b = sp[i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        double u = static_cast<double>(i) / sp.size();
        // Fins shrink along with the body: halfway down the spine they are based on 0.6 of the
        // full height.
        double w = h * (1 - u * 0.8);
        Point nrm{dy / l, -dx / l};
        // Spine direction runs head to tail, so this normal points up along the back.
        Point tip{a.x - nrm.x * w * 1.1 + dx / l * w * 0.5, a.y - nrm.y * w * 1.1 + dy / l * w * 0.5};
        pen.Polygon({{a.x - dx / l * w * 0.4, a.y - dy / l * w * 0.4},
                     tip,
                     {a.x + dx / l * w * 0.6, a.y + dy / l * w * 0.6}});
    }
    pen.Fill(c.fin);
    pen.Outline(c.line);
    pen.Done();
    TaperedPath(pen, spine, h, h * 0.12);
    pen.FillLinear(c.top, c.belly, {0, 0.12}, {0, -0.08});
    pen.Done();
    {
        Saved clip(pen.cr);
        TaperedPath(pen, spine, h, h * 0.12);
        pen.Clip();
        // Each band reaches from 0.1h above the spine to 0.5h below it, so it marks mainly the
        // belly. The bands keep one size, and the clip trims them where the tail is thinner.
        for (size_t i = 2; i + 2 < sp.size(); i += 3) {
            pen.Ellipse(sp[i].x, sp[i].y - h * 0.2, h * 0.12, h * 0.3);
        }
        pen.Fill(c.belly.WithAlpha(0.5));
        pen.Done();
    }
    TaperedPath(pen, spine, h, h * 0.12);
    pen.Outline(c.line);
    pen.Done();
    // Head: a dragonish skull with horns and an open jaw.
    Point hd{0.38, 0.035};
    // The horn and lower jaw are painted before the skull, which then hides their roots and the
    // end of the neck.
    pen.Polygon(
        {{hd.x - 0.02, hd.y + h * 0.45}, {hd.x - 0.1, hd.y + h * 1.3}, {hd.x + 0.01, hd.y + h * 0.55}});
    pen.FillOutline(c.belly.Lighter(0.3), c.line);
    pen.Smooth({{hd.x - 0.06, hd.y - h * 0.5},
                {hd.x + 0.05, hd.y - h * 0.55},
                {hd.x + 0.13, hd.y - h * 0.35},
                {hd.x + 0.08, hd.y - h * 0.1},
                {hd.x - 0.04, hd.y - h * 0.1}},
               true);
    pen.FillOutline(c.top.Darker(0.1), c.line);
    std::vector<Point> skull{{hd.x - 0.08, hd.y - h * 0.4},  {hd.x - 0.06, hd.y + h * 0.45},
                             {hd.x + 0.04, hd.y + h * 0.55}, {hd.x + 0.14, hd.y + h * 0.2},
                             {hd.x + 0.12, hd.y - h * 0.05}, {hd.x - 0.02, hd.y - h * 0.15}};
    pen.Smooth(skull, true);
    pen.FillLinear(c.top, c.belly, {0, hd.y + h * 0.5}, {0, hd.y - h * 0.3});
    pen.Outline(c.line);
    pen.Done();
    std::vector<Point> teeth;
    // Five teeth, 0.016 wide and 0.025 apart, hang from the upper jaw. They are painted after both
    // jaws so that they show across the open mouth.
    for (int i = 0; i < 5; ++i) {
        double x = hd.x + 0.0 + i * 0.025;
        pen.Polygon({{x, hd.y - h * 0.08}, {x + 0.008, hd.y - h * 0.3}, {x + 0.016, hd.y - h * 0.08}});
    }
    pen.FillOutline({1, 1, 0.95, 1}, c.line);
    nlohmann::json eye = d.value("eye", nlohmann::json::object());
    PaintEye(pen, {hd.x + 0.04, hd.y + h * 0.25}, Num(eye, "r", h * 0.22), eye, c);
}

} // namespace artgen
