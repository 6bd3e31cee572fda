#include "tools/artgen/AnglerPainter.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/FishPainter.h"

#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

const Color kInk = Color::Hex("#1f2446");

void Shaded(Pen& pen, const Color& c, double yTop, double yBottom) {
    pen.FillLinear(c.Lighter(0.15), c.Darker(0.15), {0, yTop}, {0, yBottom});
    pen.Outline(kInk);
    pen.Done();
}

// The hull's shape numbers: deck height above the waterline, depth below it, how far the bow
// rises and reaches forward.
struct HullShape {
    double len, freeboard, draft, rise, overhang;
};

HullShape ReadHull(const nlohmann::json& b) {
    return {Num(b, "length", 4.0), Num(b, "freeboard", 0.6), Num(b, "draft", 0.42), Num(b, "bowRise", 0.15),
            Num(b, "overhang", 0.12)};
}

std::vector<Point> HullPoints(const HullShape& k) {
    double h = k.len / 2, f = k.freeboard, d = k.draft;
    return {{-h, f},
            {-h * 0.2, f - 0.02},
            {h * 0.6, f + 0.02 + k.rise * 0.3},
            {h + k.overhang, f + 0.1 + k.rise},
            {h * 0.82, 0.05},
            {h * 0.55, -d * 0.9},
            {-h * 0.3, -d},
            {-h * 0.9, -d * 0.7},
            {-h - 0.05, f * 0.33}};
}

void Hull(Pen& pen, const nlohmann::json& b) {
    Color hull = Col(b, "hull", Color::Hex("#c8844a")), trim = Col(b, "trim", hull.Darker(0.3));
    Color stripe = Col(b, "stripe", Color::Hex("#f4e0b0"));
    HullShape k = ReadHull(b);
    double len = k.len, rise = k.rise, f = k.freeboard;
    std::vector<Point> p = HullPoints(k);
    pen.Smooth(p, true, 0.7);
    Shaded(pen, hull, f + 0.1, -k.draft);
    {
        Saved s(pen.cr);
        pen.Smooth(p, true, 0.7);
        pen.Clip();
        std::string style = Str(b, "style", "rowboat");
        if (style == "rowboat") {
            for (double y : {f - 0.32, f - 0.62}) {
                cairo_move_to(pen.cr, -len, y);
                cairo_curve_to(pen.cr, 0, y - 0.06, len * 0.3, y - 0.02, len, y + 0.1);
            }
            pen.Stroke(hull.Darker(0.35), pen.outline * 0.9);
            pen.Done();
        }
        // A bright band under the gunwale gives every boat its colour line.
        cairo_move_to(pen.cr, -len, f - 0.18);
        cairo_curve_to(pen.cr, 0, f - 0.22, len * 0.3, f - 0.18, len, f - 0.04 + rise);
        cairo_line_to(pen.cr, len, f - 0.2 + rise);
        cairo_curve_to(pen.cr, len * 0.3, f - 0.34, 0, f - 0.36, -len, f - 0.32);
        cairo_close_path(pen.cr);
        pen.Fill(stripe);
        pen.Stroke(kInk.WithAlpha(0.5), pen.outline * 0.6);
        pen.Done();
        int portholes = static_cast<int>(Num(b, "portholes", 0));
        for (int i = 0; i < portholes; ++i) {
            double x = -len * 0.3 + i * 0.5;
            pen.Ellipse(x, f - 0.52, 0.09, 0.09);
            pen.FillLinear(Color::Hex("#bfe8ff"), Color::Hex("#5aa8e0"), {0, f - 0.43}, {0, f - 0.61});
            pen.Stroke(Color::Hex("#e8eef8"), pen.outline * 1.3);
            pen.Outline(kInk);
            pen.Done();
        }
        pen.Ellipse(-len * 0.1, f - 0.1, len * 0.35, 0.05);
        pen.Fill({1, 1, 1, 0.25});
        pen.Done();
    }
    // Gunwale cap.
    cairo_move_to(pen.cr, -len / 2 - 0.02, f);
    cairo_curve_to(pen.cr, -len * 0.1, f - 0.04, len * 0.3, f + 0.02 + rise * 0.3, len / 2 + k.overhang,
                   f + 0.1 + rise);
    pen.Stroke(kInk, 0.13 * pen.PixelsPerUnit());
    pen.Stroke(trim, 0.13 * pen.PixelsPerUnit() - 2 * pen.outline);
    pen.Done();
}

void Back(Pen& pen, const nlohmann::json& b) {
    std::string style = Str(b, "style", "rowboat");
    Color hull = Col(b, "hull", Color::Hex("#c8844a")), accent = Col(b, "accent", Color::Hex("#ff5a6e"));
    double len = Num(b, "length", 4.0);
    if (style == "rowboat") {
        // An oar resting across the boat.
        Saved s(pen.cr);
        cairo_translate(pen.cr, -0.9, 0.7);
        cairo_rotate(pen.cr, -0.35);
        pen.RoundedRect(-1.0, -0.04, 1.7, 0.08, 0.04);
        pen.FillOutline(Col(b, "trim", hull.Darker(0.3)), kInk);
        pen.Ellipse(-1.15, 0, 0.25, 0.1);
        pen.FillOutline(Col(b, "trim", hull.Darker(0.3)), kInk);
    } else if (style == "skiff" || style == "speedboat") {
        double x = -len / 2 - 0.05;
        pen.RoundedRect(x - 0.3, 0.3, 0.45, 0.6, 0.12);
        Shaded(pen, Col(b, "motor", Color::Hex("#3a4a6a")), 0.9, 0.3);
        pen.RoundedRect(x - 0.14, -0.4, 0.12, 0.75, 0.04);
        Shaded(pen, Color::Hex("#5a6a8a"), 0.3, -0.4);
        if (style == "speedboat") {
            pen.Polygon({{0.7, 0.6}, {1.05, 1.15}, {1.25, 1.15}, {1.25, 0.6}});
            pen.FillLinear(Color::Hex("#d8f4ffd0"), Color::Hex("#7ac8f0d0"), {0, 1.15}, {0, 0.6});
            pen.Outline(kInk);
            pen.Done();
        }
    } else if (style == "sailboat") {
        pen.RoundedRect(-0.56, 0.5, 0.12, 3.2, 0.05);
        Shaded(pen, Color::Hex("#c8884a"), 3.7, 0.5);
        pen.Smooth({{-0.42, 3.6}, {0.6, 2.5}, {1.35, 1.05}, {-0.42, 1.0}}, false, 0.6);
        cairo_close_path(pen.cr);
        pen.FillLinear(Color::Hex("#ffffff"), Color::Hex("#dfe8f6"), {-0.4, 0}, {1.3, 0});
        pen.Outline(kInk);
        pen.Done();
        pen.Polygon({{-0.56, 3.72}, {-0.56, 3.38}, {-1.05, 3.55}});
        pen.FillOutline(accent, kInk);
        cairo_move_to(pen.cr, -0.42, 2.2);
        cairo_line_to(pen.cr, 0.9, 1.9);
        pen.Stroke(accent, pen.outline * 2.2);
        pen.Done();
    } else if (style == "trawler" || style == "yacht") {
        Color cabin = Col(b, "cabin", Color::Hex("#f4f6fa"));
        double cx = style == "trawler" ? -0.95 : -0.6;
        double cw = style == "trawler" ? 1.3 : 2.0;
        pen.RoundedRect(cx - cw / 2, 0.5, cw, 0.95, 0.14);
        Shaded(pen, cabin, 1.45, 0.5);
        for (int i = 0; i < (style == "trawler" ? 2 : 3); ++i) {
            pen.RoundedRect(cx - cw / 2 + 0.18 + i * 0.55, 0.9, 0.38, 0.32, 0.08);
            pen.FillLinear(Color::Hex("#bfe8ff"), Color::Hex("#5aa8e0"), {0, 1.22}, {0, 0.9});
            pen.Outline(kInk);
            pen.Done();
        }
        pen.RoundedRect(cx - cw / 2 - 0.08, 1.4, cw + 0.16, 0.14, 0.06);
        Shaded(pen, accent, 1.54, 1.4);
        if (style == "yacht") {
            // A flybridge on top of the cabin: the golden yacht is the grandest boat.
            pen.RoundedRect(cx - cw * 0.32, 1.5, cw * 0.55, 0.5, 0.1);
            Shaded(pen, cabin, 2.0, 1.5);
            pen.RoundedRect(cx - cw * 0.32 + 0.12, 1.62, cw * 0.55 - 0.24, 0.24, 0.06);
            pen.FillLinear(Color::Hex("#bfe8ff"), Color::Hex("#5aa8e0"), {0, 1.86}, {0, 1.62});
            pen.Outline(kInk);
            pen.Done();
            pen.RoundedRect(cx - cw * 0.36, 1.96, cw * 0.63, 0.1, 0.05);
            Shaded(pen, accent, 2.06, 1.96);
        }
        double mx = style == "trawler" ? -0.6 : -1.0;
        double mastTop = style == "yacht" ? 3.1 : 2.8;
        pen.RoundedRect(mx - 0.05, 1.5, 0.1, mastTop - 1.5, 0.04);
        Shaded(pen, Color::Hex("#8a98b8"), mastTop, 1.5);
        pen.Polygon({{mx + 0.05, mastTop - 0.05}, {mx + 0.6, mastTop - 0.2}, {mx + 0.05, mastTop - 0.35}});
        pen.FillOutline(accent, kInk);
        if (style == "trawler") {
            cairo_move_to(pen.cr, mx, 2.6);
            cairo_line_to(pen.cr, mx - 1.1, 0.7);
            pen.Stroke(Color::Hex("#8a98b8"), pen.outline * 1.6);
            pen.Done();
        }
    } else {
        throw std::runtime_error("unknown boat style '" + style + "'");
    }
}

void Body(Pen& pen, const nlohmann::json& a) {
    Color shirt = Col(a, "shirt", Color::Hex("#3a8ae8")), vest = Col(a, "vest", Color::Hex("#ff8a2a"));
    std::vector<Point> torso{{-0.3, -0.05}, {-0.32, 0.4}, {-0.22, 0.72}, {0.0, 0.8},
                             {0.22, 0.72},  {0.3, 0.4},   {0.28, -0.05}};
    pen.Smooth(torso, true, 0.7);
    Shaded(pen, shirt, 0.8, 0);
    {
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
        pen.Outline(kInk);
        pen.Done();
        for (double y : {0.2, 0.45}) {
            pen.RoundedRect(-0.4, y, 0.8, 0.07, 0.02);
        }
        pen.Fill(Color::Hex("#f4f6fa"));
        pen.Done();
    }
    pen.Smooth(torso, true, 0.7);
    pen.Outline(kInk);
    pen.Done();
}

void Head(Pen& pen, const nlohmann::json& a) {
    Color skin = Col(a, "skin", Color::Hex("#ffd2a8")), cap = Col(a, "cap", Color::Hex("#ff4a5a"));
    Color hair = Col(a, "hair", Color::Hex("#6a3a1e"));
    pen.RoundedRect(-0.08, -0.05, 0.16, 0.14, 0.05);
    Shaded(pen, skin.Darker(0.1), 0.1, -0.05);
    pen.Ellipse(0.02, 0.32, 0.27, 0.26);
    Shaded(pen, skin, 0.58, 0.06);
    pen.Ellipse(-0.22, 0.3, 0.06, 0.08);
    Shaded(pen, skin.Darker(0.08), 0.38, 0.22);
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
    Shaded(pen, hair, 0.28, 0.05);
    pen.Ellipse(0.17, 0.28, 0.05, 0.035);
    pen.Fill(Color::Hex("#ff8a8a90"));
    pen.Done();
    pen.Ellipse(0.13, 0.37, 0.035, 0.045);
    pen.Fill(kInk);
    pen.Done();
    pen.Ellipse(0.12, 0.385, 0.012, 0.012);
    pen.Fill({1, 1, 1, 1});
    pen.Done();
    cairo_move_to(pen.cr, 0.1, 0.24);
    cairo_curve_to(pen.cr, 0.14, 0.2, 0.2, 0.2, 0.23, 0.24);
    pen.Stroke(kInk, pen.outline * 0.9);
    pen.Done();
    pen.Ellipse(0.27, 0.32, 0.05, 0.045);
    Shaded(pen, skin.Darker(0.05), 0.37, 0.27);
    // Cap with its peak facing the sea.
    pen.Smooth({{-0.27, 0.42}, {-0.2, 0.6}, {0.02, 0.66}, {0.22, 0.58}, {0.27, 0.44}}, false);
    cairo_close_path(pen.cr);
    Shaded(pen, cap, 0.66, 0.42);
    pen.Polygon({{0.12, 0.44}, {0.46, 0.42}, {0.42, 0.48}, {0.2, 0.5}});
    Shaded(pen, cap.Darker(0.2), 0.5, 0.42);
    pen.Ellipse(-0.02, 0.56, 0.08, 0.05);
    pen.Fill({1, 1, 1, 0.85});
    pen.Done();
}

void Arm(Pen& pen, const nlohmann::json& a, bool back) {
    Color shirt = Col(a, "shirt", Color::Hex("#3a8ae8")), skin = Col(a, "skin", Color::Hex("#ffd2a8"));
    if (back) {
        shirt = shirt.Darker(0.2);
        skin = skin.Darker(0.15);
    }
    pen.RoundedRect(-0.08, -0.085, 0.5, 0.17, 0.08);
    Shaded(pen, shirt, 0.085, -0.085);
    pen.Ellipse(0.46, 0.0, 0.1, 0.095);
    Shaded(pen, skin, 0.1, -0.1);
}

void Rod(Pen& pen, const nlohmann::json& a) {
    Color rod = Col(a, "rod", Color::Hex("#2a4a8a"));
    double len = Num(a, "rodLength", 2.6);
    pen.Polygon({{-0.45, -0.045}, {len, -0.012}, {len, 0.012}, {-0.45, 0.045}});
    pen.FillLinear(rod.Lighter(0.2), rod.Darker(0.2), {0, 0.05}, {0, -0.05});
    pen.Outline(kInk);
    pen.Done();
    pen.RoundedRect(-0.45, -0.06, 0.3, 0.12, 0.05);
    Shaded(pen, Color::Hex("#2a2a3a"), 0.06, -0.06);
    pen.Ellipse(-0.05, -0.13, 0.11, 0.11);
    Shaded(pen, Color::Hex("#c8d0e0"), -0.02, -0.24);
    pen.Ellipse(-0.05, -0.13, 0.04, 0.04);
    pen.FillOutline(Color::Hex("#5a6a8a"), kInk);
    for (double x : {0.7, 1.4, 2.1}) {
        pen.Ellipse(x, -0.04, 0.035, 0.035);
    }
    pen.Stroke(kInk, pen.outline * 0.8);
    pen.Done();
    pen.Ellipse(len, 0, 0.035, 0.035);
    pen.FillOutline(Color::Hex("#ff4a5a"), kInk);
}

void GoldGlow(Pen& pen) {
    pen.Ellipse(0, 0, 0.6, 0.6);
    pen.FillRadial(Color::Hex("#fff6a0e0"), Color::Hex("#ffc02000"), {0, 0}, 0.6);
    pen.Done();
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

void PaintBoatPart(Pen& pen, const nlohmann::json& boat, const std::string& part) {
    if (part == "hull") {
        Hull(pen, boat);
    } else if (part == "back") {
        Back(pen, boat);
    } else {
        throw std::runtime_error("unknown boat part '" + part + "'");
    }
}

void PaintAnglerPart(Pen& pen, const nlohmann::json& a, const std::string& part) {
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

void PaintCatPart(Pen& pen, const nlohmann::json& cat, const std::string& part) {
    Color fur = Col(cat, "fur", Color::Hex("#ffb04a")), belly = Col(cat, "belly", Color::Hex("#fff0d8"));
    Color stripe = Col(cat, "stripes", fur.Darker(0.3));
    if (part == "body") {
        std::vector<Point> body{{-0.3, 0.0}, {-0.32, 0.22}, {-0.16, 0.46},
                                {0.08, 0.5}, {0.24, 0.36},  {0.28, 0.0}};
        pen.Smooth(body, true, 0.8);
        Shaded(pen, fur, 0.5, 0);
        pen.Ellipse(0.12, 0.2, 0.12, 0.18);
        pen.Fill(belly);
        pen.Done();
        for (double x : {0.02, 0.2}) {
            pen.Ellipse(x, 0.03, 0.09, 0.06);
            Shaded(pen, belly, 0.09, -0.03);
        }
        for (double y : {0.2, 0.32}) {
            cairo_move_to(pen.cr, -0.3, y);
            cairo_line_to(pen.cr, -0.14, y + 0.04);
        }
        pen.Stroke(stripe, pen.outline * 1.2);
        pen.Done();
    } else if (part == "head") {
        for (double s : {-1.0, 1.0}) {
            pen.Polygon({{s * 0.2, 0.22}, {s * 0.2, 0.44}, {s * 0.04, 0.3}});
            Shaded(pen, fur, 0.44, 0.22);
        }
        pen.Ellipse(0, 0.16, 0.24, 0.2);
        Shaded(pen, fur, 0.36, -0.04);
        pen.Ellipse(0.0, 0.08, 0.12, 0.08);
        pen.Fill(belly);
        pen.Done();
        for (double s : {-1.0, 1.0}) {
            pen.Ellipse(s * 0.09, 0.19, 0.035, 0.045);
            pen.Fill(Color::Hex("#2a3a2a"));
            pen.Done();
            pen.Ellipse(s * 0.09 - 0.01, 0.205, 0.012, 0.012);
            pen.Fill({1, 1, 1, 1});
            pen.Done();
            cairo_move_to(pen.cr, s * 0.14, 0.08);
            cairo_line_to(pen.cr, s * 0.3, 0.1);
            cairo_move_to(pen.cr, s * 0.14, 0.06);
            cairo_line_to(pen.cr, s * 0.3, 0.03);
        }
        pen.Stroke(kInk, pen.outline * 0.6);
        pen.Done();
        pen.Polygon({{-0.025, 0.12}, {0.025, 0.12}, {0, 0.09}});
        pen.FillOutline(Color::Hex("#ff8a9a"), kInk);
        cairo_move_to(pen.cr, -0.05, 0.05);
        cairo_curve_to(pen.cr, -0.02, 0.03, 0, 0.05, 0, 0.08);
        cairo_curve_to(pen.cr, 0, 0.05, 0.02, 0.03, 0.05, 0.05);
        pen.Stroke(kInk, pen.outline * 0.7);
        pen.Done();
        pen.Polygon({{-0.06, 0.33}, {0, 0.36}, {0.06, 0.33}});
        pen.Stroke(stripe, pen.outline * 1.2);
        pen.Done();
    } else if (part == "tail") {
        pen.Smooth({{0, 0}, {-0.2, 0.05}, {-0.3, 0.25}, {-0.24, 0.42}}, false);
        pen.Stroke(kInk, 0.11 * pen.PixelsPerUnit());
        pen.Stroke(fur, 0.11 * pen.PixelsPerUnit() - 2 * pen.outline);
        pen.Done();
    } else if (part == "fish") {
        nlohmann::json fish{{"length", 0.32},
                            {"height", 0.36},
                            {"top", "#5ab0ff"},
                            {"belly", "#e8f4ff"},
                            {"dorsal", {{"type", "round"}, {"from", 0.3}, {"to", 0.7}, {"height", 0.1}}},
                            {"tail", {{"type", "fork"}, {"height", 0.2}}},
                            {"gill", "no"}};
        Saved s(pen.cr);
        cairo_rotate(pen.cr, -0.3);
        PaintFish(pen, fish);
    } else {
        throw std::runtime_error("unknown cat part '" + part + "'");
    }
}

void PaintWavePart(Pen& pen, const std::string& part) {
    Color water = Color::Hex("#d8f6ff"), deep = Color::Hex("#6ac8f4");
    if (part == "wave") {
        cairo_move_to(pen.cr, -1.3, 0);
        cairo_curve_to(pen.cr, -1.0, 0.3, -0.7, 0.9, -0.25, 0.95);
        cairo_curve_to(pen.cr, 0.05, 1.0, 0.25, 0.75, 0.15, 0.55);
        cairo_curve_to(pen.cr, 0.4, 0.75, 0.8, 0.5, 1.3, 0);
        cairo_close_path(pen.cr);
        pen.FillLinear(water, deep, {0, 1}, {0, 0});
        pen.Outline(kInk.WithAlpha(0.85));
        pen.Done();
        cairo_move_to(pen.cr, -0.8, 0.3);
        cairo_curve_to(pen.cr, -0.6, 0.6, -0.4, 0.8, -0.2, 0.82);
        pen.Stroke({1, 1, 1, 0.9}, pen.outline * 1.4);
        pen.Done();
    } else if (part == "foam") {
        for (int i = 0; i < 6; ++i) {
            double x = -0.8 + i * 0.32, y = 0.2 + 0.25 * std::sin(i * 1.9), r = 0.08 + 0.03 * (i % 3);
            pen.Ellipse(x, y, r, r);
        }
        pen.FillLinear(water, deep, {0, 0.6}, {0, 0});
        pen.Outline(kInk.WithAlpha(0.85));
        pen.Done();
    } else {
        throw std::runtime_error("unknown wave part '" + part + "'");
    }
}

} // namespace artgen
