/*
 * Paints the parts of an angler with cairo, one part per call, chosen by name in PaintAnglerPart.
 * Each part has its own coordinates around the origin, with y pointing up, and takes colours and
 * sizes from JSON, with defaults for missing keys. Shapes are painted from back to front, so the
 * order of the calls decides what covers what. The usual step is to build a path on the Pen and
 * let ShadedPart fill and outline it.
 */
#include "tools/artgen/AnglerPainter.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/PartStyle.h"

#include <cmath>
#include <stdexcept>

namespace artgen {

// Expects the path to be built already. The two heights should match the shape's top and bottom,
// since the gradient runs between them: lighter at yTop, darker at yBottom.
void ShadedPart(Pen& pen, const Color& c, double yTop, double yBottom) {
    pen.FillLinear(c.Lighter(0.15), c.Darker(0.15), {0, yTop}, {0, yBottom});
    pen.Outline(kPartInk);
    pen.Done();
}

// The hull's shape numbers: deck height above the waterline, depth below it, how far the bow
// rises and reaches forward.

namespace {

void Body(Pen& pen, const nlohmann::json& a) {
    Color shirt = Col(a, "shirt", Color::Hex("#3a8ae8")), vest = Col(a, "vest", Color::Hex("#ff8a2a"));
    std::vector<Point> torso{{-0.3, -0.05}, {-0.32, 0.4}, {-0.22, 0.72}, {0.0, 0.8},
                             {0.22, 0.72},  {0.3, 0.4},   {0.28, -0.05}};
    pen.Smooth(torso, true, 0.7);
    ShadedPart(pen, shirt, 0.8, 0);
    {
        // Limits the clip to this block. The vest's corners reach x = 0.4, beyond the torso's
        // 0.32, and the torso path cuts them off.
        Saved s(pen.cr);
        pen.Smooth(torso, true, 0.7);
        pen.Clip();
        pen.Polygon({{-0.4, -0.1},
                     {-0.4, 0.7},
                     {-0.1, 0.82},
                     {-0.02, 0.3},
                     {0.06, 0.3},
                     {0.12, 0.82},
                     {0.4, 0.7},
                     {0.4, -0.1}});
        pen.FillLinear(vest.Lighter(0.15), vest.Darker(0.1), {0, 0.8}, {0, 0});
        pen.Outline(kPartInk);
        pen.Done();
        // Both stripes go into one path and are filled together: from 0.2 to 0.27 and from 0.45 to
        // 0.52.
        for (double y : {0.2, 0.45}) {
            pen.RoundedRect(-0.4, y, 0.8, 0.07, 0.02);
        }
        pen.Fill(Color::Hex("#f4f6fa"));
        pen.Done();
    }
    // The torso's outline is drawn again because the vest and its stripes have painted over the
    // inner half of the first one.
    pen.Smooth(torso, true, 0.7);
    pen.Outline(kPartInk);
    pen.Done();
}

void Head(Pen& pen, const nlohmann::json& a) {
    Color skin = Col(a, "skin", Color::Hex("#ffd2a8")), cap = Col(a, "cap", Color::Hex("#ff4a5a"));
    Color hair = Col(a, "hair", Color::Hex("#6a3a1e"));
    pen.RoundedRect(-0.08, -0.05, 0.16, 0.14, 0.05);
    ShadedPart(pen, skin.Darker(0.1), 0.1, -0.05);
    pen.Ellipse(0.02, 0.32, 0.27, 0.26);
    // The shading heights come from the ellipse: centre 0.32 plus and minus radius 0.26 gives 0.58
    // and 0.06. Moving the head means changing them too.
    ShadedPart(pen, skin, 0.58, 0.06);
    pen.Ellipse(-0.22, 0.3, 0.06, 0.08);
    ShadedPart(pen, skin.Darker(0.08), 0.38, 0.22);
    // Beard and cheeks keep the face friendly at arm's length.
    pen.Smooth({{-0.18, 0.28},
                {-0.12, 0.1},
                {0.05, 0.05},
                {0.22, 0.12},
                {0.27, 0.26},
                {0.18, 0.2},
                {0.02, 0.17},
                {-0.1, 0.2}},
               true);
    ShadedPart(pen, hair, 0.28, 0.05);
    pen.Ellipse(0.17, 0.28, 0.05, 0.035);
    pen.Fill(Color::Hex("#ff8a8a90"));
    pen.Done();
    pen.Ellipse(0.13, 0.37, 0.035, 0.045);
    pen.Fill(kPartInk);
    pen.Done();
    pen.Ellipse(0.12, 0.385, 0.012, 0.012);
    pen.Fill({1, 1, 1, 1});
    pen.Done();
    cairo_move_to(pen.cr, 0.1, 0.24);
    cairo_curve_to(pen.cr, 0.14, 0.2, 0.2, 0.2, 0.23, 0.24);
    pen.Stroke(kPartInk, pen.outline * 0.9);
    pen.Done();
    pen.Ellipse(0.27, 0.32, 0.05, 0.045);
    ShadedPart(pen, skin.Darker(0.05), 0.37, 0.27);
    // Cap with its peak facing the sea.
    pen.Smooth({{-0.27, 0.42}, {-0.2, 0.6}, {0.02, 0.66}, {0.22, 0.58}, {0.27, 0.44}}, false);
    // The dome is an open smooth curve; closing it here adds a straight lower edge instead of a
    // rounded one.
    cairo_close_path(pen.cr);
    ShadedPart(pen, cap, 0.66, 0.42);
    pen.Polygon({{0.12, 0.44}, {0.46, 0.42}, {0.42, 0.48}, {0.2, 0.5}});
    ShadedPart(pen, cap.Darker(0.2), 0.5, 0.42);
    pen.Ellipse(-0.02, 0.56, 0.08, 0.05);
    pen.Fill({1, 1, 1, 0.85});
    pen.Done();
}

// The arm lies along x with the origin near the sleeve's inner end. The hand is painted last and
// overlaps the sleeve's end at 0.42.
void Arm(Pen& pen, const nlohmann::json& a, bool back) {
    Color shirt = Col(a, "shirt", Color::Hex("#3a8ae8")), skin = Col(a, "skin", Color::Hex("#ffd2a8"));
    if (back) {
        shirt = shirt.Darker(0.2);
        skin = skin.Darker(0.15);
    }
    pen.RoundedRect(-0.08, -0.085, 0.5, 0.17, 0.08);
    ShadedPart(pen, shirt, 0.085, -0.085);
    pen.Ellipse(0.46, 0.0, 0.1, 0.095);
    ShadedPart(pen, skin, 0.1, -0.1);
}

void Rod(Pen& pen, const nlohmann::json& a) {
    Color rod = Col(a, "rod", Color::Hex("#2a4a8a"));
    double len = Num(a, "rodLength", 2.6);
    pen.Polygon({{-0.45, -0.045}, {len, -0.012}, {len, 0.012}, {-0.45, 0.045}});
    pen.FillLinear(rod.Lighter(0.2), rod.Darker(0.2), {0, 0.05}, {0, -0.05});
    pen.Outline(kPartInk);
    pen.Done();
    pen.RoundedRect(-0.45, -0.06, 0.3, 0.12, 0.05);
    ShadedPart(pen, Color::Hex("#2a2a3a"), 0.06, -0.06);
    pen.Ellipse(-0.05, -0.13, 0.11, 0.11);
    ShadedPart(pen, Color::Hex("#c8d0e0"), -0.02, -0.24);
    pen.Ellipse(-0.05, -0.13, 0.04, 0.04);
    pen.FillOutline(Color::Hex("#5a6a8a"), kPartInk);
    // The rings have fixed places, so rodLength has to exceed 2.1 for all three to sit on the rod.
    for (double x : {0.7, 1.4, 2.1}) {
        pen.Ellipse(x, -0.04, 0.035, 0.035);
    }
    pen.Stroke(kPartInk, pen.outline * 0.8);
    pen.Done();
    pen.Ellipse(len, 0, 0.035, 0.035);
    pen.FillOutline(Color::Hex("#ff4a5a"), kPartInk);
}

void GoldGlow(Pen& pen) {
    pen.Ellipse(0, 0, 0.6, 0.6);
    pen.FillRadial(Color::Hex("#fff6a0e0"), Color::Hex("#ffc02000"), {0, 0}, 0.6);
    pen.Done();
    // Six four-pointed stars, 60 degrees apart. Their tips reach at most 0.38 + 0.09 = 0.47 from
    // the centre, inside the glow's radius of 0.6.
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3 + 0.3, r = 0.38;
        double x = std::cos(a) * r, y = std::sin(a) * r, s = 0.09;
        cairo_move_to(pen.cr, x, y + s);
        cairo_line_to(pen.cr, x + s * 0.25, y + s * 0.25);
        cairo_line_to(pen.cr, x + s, y);
        cairo_line_to(pen.cr, x + s * 0.25, y - s * 0.25);
        cairo_line_to(pen.cr, x, y - s);
        cairo_line_to(pen.cr, x - s * 0.25, y - s * 0.25);
        cairo_line_to(pen.cr, x - s, y);
        cairo_line_to(pen.cr, x - s * 0.25, y + s * 0.25);
        cairo_close_path(pen.cr);
    }
    pen.Fill(Color::Hex("#ffffff"));
    pen.Done();
}

} // namespace

void PaintAnglerPart(Pen& pen, const nlohmann::json& a, const std::string& part) {
    // Undoes the scaling below on return, and also when an unknown name throws.
    Saved s(pen.cr);
    // The angler is drawn a little larger than life so he reads next to his boat; the rod and
    // the glow keep their own sizes.
    if (part != "rod" && part != "goldglow") {
        double k = Num(a, "scale", 1.0);
        cairo_scale(pen.cr, k, k);
    }
    if (part == "body") {
        Body(pen, a);
    } else if (part == "head") {
        Head(pen, a);
    } else if (part == "arm") {
        Arm(pen, a, false);
    } else if (part == "arm_back") {
        Arm(pen, a, true);
    } else if (part == "rod") {
        Rod(pen, a);
    } else if (part == "goldglow") {
        GoldGlow(pen);
    } else {
        throw std::runtime_error("unknown angler part '" + part + "'");
    }
}

} // namespace artgen
