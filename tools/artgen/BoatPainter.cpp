/*
 * Draws a boat from its JSON description in two separate parts. PaintBoatPart chooses Hull, which
 * derives its outline from a few measures, or Back, which switches on the style and paints later
 * shapes over earlier ones. Coordinates are metres, while stroke widths are pixels. A path stays
 * current through its fills and strokes until Done, so several strokes can follow one outline.
 */
#include "tools/artgen/AnglerPainter.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/PartStyle.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace artgen {

namespace {

struct HullShape {
    double len, freeboard, draft, rise, overhang;
};

HullShape ReadHull(const nlohmann::json& b) {
    return {Num(b, "length", 4.0), Num(b, "freeboard", 0.6), Num(b, "draft", 0.42), Num(b, "bowRise", 0.15),
            Num(b, "overhang", 0.12)};
}

// Walks from the stern along the deck to the bow and back under the keel. With the default
// measures h is 2: the stern corner is (-2, 0.6), the bow tip (2.12, 0.85) and the deepest point
// (-0.6, -0.42).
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
    ShadedPart(pen, hull, f + 0.1, -k.draft);
    {
        // The same outline now serves as the clip for what is painted in this block, so the planks
        // and the band can run from -len to len, twice the hull's extent, and still end at its
        // edge.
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
        pen.Stroke(kPartInk.WithAlpha(0.5), pen.outline * 0.6);
        pen.Done();
        // Portholes start at 30 % of the length behind the middle and sit 0.5 m apart: x = -1.2,
        // -0.7, -0.2 for a 4 m boat. Their tops lie at f - 0.43, just below the band. Without the
        // entry there are none.
        int portholes = static_cast<int>(Num(b, "portholes", 0));
        for (int i = 0; i < portholes; ++i) {
            double x = -len * 0.3 + i * 0.5;
            pen.Ellipse(x, f - 0.52, 0.09, 0.09);
            pen.FillLinear(Color::Hex("#bfe8ff"), Color::Hex("#5aa8e0"), {0, f - 0.43}, {0, f - 0.61});
            pen.Stroke(Color::Hex("#e8eef8"), pen.outline * 1.3);
            pen.Outline(kPartInk);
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
    // PixelsPerUnit turns 0.13 m into a stroke width. The trim then covers the ink on the same
    // path, narrower by two outlines: at 100 pixels per metre and an outline of 3, that is 7 over
    // 13, leaving 3 of ink on each side.
    pen.Stroke(kPartInk, 0.13 * pen.PixelsPerUnit());
    pen.Stroke(trim, 0.13 * pen.PixelsPerUnit() - 2 * pen.outline);
    pen.Done();
}

void Back(Pen& pen, const nlohmann::json& b) {
    std::string style = Str(b, "style", "rowboat");
    Color hull = Col(b, "hull", Color::Hex("#c8844a")), accent = Col(b, "accent", Color::Hex("#ff5a6e"));
    // Only the motor's position follows the length; the other shapes here stand at fixed places in
    // metres.
    double len = Num(b, "length", 4.0);
    if (style == "rowboat") {
        // An oar resting across the boat.
        Saved s(pen.cr);
        // Moves the origin to the oar's turning point before rotating. With y up, the negative
        // angle lifts the blade end, whose centre lands near (-1.98, 1.09).
        cairo_translate(pen.cr, -0.9, 0.7);
        cairo_rotate(pen.cr, -0.35);
        pen.RoundedRect(-1.0, -0.04, 1.7, 0.08, 0.04);
        pen.FillOutline(Col(b, "trim", hull.Darker(0.3)), kPartInk);
        pen.Ellipse(-1.15, 0, 0.25, 0.1);
        pen.FillOutline(Col(b, "trim", hull.Darker(0.3)), kPartInk);
    } else if (style == "skiff" || style == "speedboat") {
        // With a length of 4, x is -2.05 and the motor spans -2.35 to -1.9, overlapping the stern
        // at -2. Its shaft goes 0.4 below the waterline.
        double x = -len / 2 - 0.05;
        pen.RoundedRect(x - 0.3, 0.3, 0.45, 0.6, 0.12);
        ShadedPart(pen, Col(b, "motor", Color::Hex("#3a4a6a")), 0.9, 0.3);
        pen.RoundedRect(x - 0.14, -0.4, 0.12, 0.75, 0.04);
        ShadedPart(pen, Color::Hex("#5a6a8a"), 0.3, -0.4);
        if (style == "speedboat") {
            pen.Polygon({{0.7, 0.6}, {1.05, 1.15}, {1.25, 1.15}, {1.25, 0.6}});
            pen.FillLinear(Color::Hex("#d8f4ffd0"), Color::Hex("#7ac8f0d0"), {0, 1.15}, {0, 0.6});
            pen.Outline(kPartInk);
            pen.Done();
        }
    } else if (style == "sailboat") {
        pen.RoundedRect(-0.56, 0.5, 0.12, 3.2, 0.05);
        ShadedPart(pen, Color::Hex("#c8884a"), 3.7, 0.5);
        // An open curve closed by a straight line keeps the edge along the mast straight while the
        // rest of the sail bends.
        pen.Smooth({{-0.42, 3.6}, {0.6, 2.5}, {1.35, 1.05}, {-0.42, 1.0}}, false, 0.6);
        cairo_close_path(pen.cr);
        pen.FillLinear(Color::Hex("#ffffff"), Color::Hex("#dfe8f6"), {-0.4, 0}, {1.3, 0});
        pen.Outline(kPartInk);
        pen.Done();
        pen.Polygon({{-0.56, 3.72}, {-0.56, 3.38}, {-1.05, 3.55}});
        pen.FillOutline(accent, kPartInk);
        cairo_move_to(pen.cr, -0.42, 2.2);
        cairo_line_to(pen.cr, 0.9, 1.9);
        pen.Stroke(accent, pen.outline * 2.2);
        pen.Done();
    } else if (style == "trawler" || style == "yacht") {
        Color cabin = Col(b, "cabin", Color::Hex("#f4f6fa"));
        // Both cabins have their rear wall at x = -1.6; the yacht's reaches forward to 0.4, the
        // trawler's only to -0.3. A third window would end at 0.06, so only the yacht has room for
        // it.
        double cx = style == "trawler" ? -0.95 : -0.6;
        double cw = style == "trawler" ? 1.3 : 2.0;
        pen.RoundedRect(cx - cw / 2, 0.5, cw, 0.95, 0.14);
        ShadedPart(pen, cabin, 1.45, 0.5);
        for (int i = 0; i < (style == "trawler" ? 2 : 3); ++i) {
            pen.RoundedRect(cx - cw / 2 + 0.18 + i * 0.55, 0.9, 0.38, 0.32, 0.08);
            pen.FillLinear(Color::Hex("#bfe8ff"), Color::Hex("#5aa8e0"), {0, 1.22}, {0, 0.9});
            pen.Outline(kPartInk);
            pen.Done();
        }
        pen.RoundedRect(cx - cw / 2 - 0.08, 1.4, cw + 0.16, 0.14, 0.06);
        ShadedPart(pen, accent, 1.54, 1.4);
        if (style == "yacht") {
            // A flybridge on top of the cabin: the golden yacht is the grandest boat.
            pen.RoundedRect(cx - cw * 0.32, 1.5, cw * 0.55, 0.5, 0.1);
            ShadedPart(pen, cabin, 2.0, 1.5);
            pen.RoundedRect(cx - cw * 0.32 + 0.12, 1.62, cw * 0.55 - 0.24, 0.24, 0.06);
            pen.FillLinear(Color::Hex("#bfe8ff"), Color::Hex("#5aa8e0"), {0, 1.86}, {0, 1.62});
            pen.Outline(kPartInk);
            pen.Done();
            // This roof starts cw * 0.04, or 0.08 m, behind the flybridge and ends as far in front
            // of it, the same overhang as the cabin roof.
            pen.RoundedRect(cx - cw * 0.36, 1.96, cw * 0.63, 0.1, 0.05);
            ShadedPart(pen, accent, 2.06, 1.96);
        }
        // The mast is painted after the cabin and flybridge and so stands in front of them. Its
        // foot at 1.5 lies inside the roof slab, which ends at 1.54.
        double mx = style == "trawler" ? -0.6 : -1.0;
        double mastTop = style == "yacht" ? 3.1 : 2.8;
        pen.RoundedRect(mx - 0.05, 1.5, 0.1, mastTop - 1.5, 0.04);
        ShadedPart(pen, Color::Hex("#8a98b8"), mastTop, 1.5);
        pen.Polygon({{mx + 0.05, mastTop - 0.05}, {mx + 0.6, mastTop - 0.2}, {mx + 0.05, mastTop - 0.35}});
        pen.FillOutline(accent, kPartInk);
        if (style == "trawler") {
            cairo_move_to(pen.cr, mx, 2.6);
            cairo_line_to(pen.cr, mx - 1.1, 0.7);
            pen.Stroke(Color::Hex("#8a98b8"), pen.outline * 1.6);
            pen.Done();
        }
    } else {
        // Hull only tests for rowboat, so an unknown style is caught here.
        throw std::runtime_error("unknown boat style '" + style + "'");
    }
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

} // namespace artgen
