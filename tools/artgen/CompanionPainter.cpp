/*
 * Draws the separate pieces of a companion cat and of a wave, picked by name. Each piece has its
 * own small coordinate space with y pointing up, so it can be painted alone. The cat's colours are
 * resolved once and handed to a function found in a table, while the wave uses fixed colours. An
 * unknown piece name throws in both cases.
 */
#include "tools/artgen/AnglerPainter.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/FishPainter.h"
#include "tools/artgen/PartStyle.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace artgen {

namespace {

using CatFn = void (*)(Pen&, const Color&, const Color&, const Color&);

// The cat functions share one signature so that they fit the table, even where a piece ignores
// some of the colours.
void CatBody([[maybe_unused]] Pen& pen, [[maybe_unused]] const Color& fur,
             [[maybe_unused]] const Color& belly, [[maybe_unused]] const Color& stripe) {
    std::vector<Point> body{{-0.3, 0.0}, {-0.32, 0.22}, {-0.16, 0.46},
                            {0.08, 0.5}, {0.24, 0.36},  {0.28, 0.0}};
    pen.Smooth(body, true, 0.8);
    // The last two numbers match the shape's top and bottom, and must follow it if it changes. A
    // paw centred at 0.03 with a half height of 0.06 has 0.09 and -0.03.
    ShadedPart(pen, fur, 0.5, 0);
    pen.Ellipse(0.12, 0.2, 0.12, 0.18);
    pen.Fill(belly);
    pen.Done();
    for (double x : {0.02, 0.2}) {
        pen.Ellipse(x, 0.03, 0.09, 0.06);
        ShadedPart(pen, belly, 0.09, -0.03);
    }
    // The stripes start at the back edge and are painted last, over the shaded fur.
    for (double y : {0.2, 0.32}) {
        cairo_move_to(pen.cr, -0.3, y);
        cairo_line_to(pen.cr, -0.14, y + 0.04);
    }
    pen.Stroke(stripe, pen.outline * 1.2);
    pen.Done();
}

void CatHead([[maybe_unused]] Pen& pen, [[maybe_unused]] const Color& fur,
             [[maybe_unused]] const Color& belly, [[maybe_unused]] const Color& stripe) {
    // Mirrored by the sign of s, the ears are painted before the head so that its ellipse covers
    // their lower corners.
    for (double s : {-1.0, 1.0}) {
        pen.Polygon({{s * 0.2, 0.22}, {s * 0.2, 0.44}, {s * 0.04, 0.3}});
        ShadedPart(pen, fur, 0.44, 0.22);
    }
    pen.Ellipse(0, 0.16, 0.24, 0.2);
    ShadedPart(pen, fur, 0.36, -0.04);
    pen.Ellipse(0.0, 0.08, 0.12, 0.08);
    pen.Fill(belly);
    pen.Done();
    for (double s : {-1.0, 1.0}) {
        pen.Ellipse(s * 0.09, 0.19, 0.035, 0.045);
        pen.Fill(Color::Hex("#2a3a2a"));
        pen.Done();
        // The glint is shifted left in both eyes and not mirrored, so the light seems to come from
        // one side.
        pen.Ellipse(s * 0.09 - 0.01, 0.205, 0.012, 0.012);
        pen.Fill({1, 1, 1, 1});
        pen.Done();
        cairo_move_to(pen.cr, s * 0.14, 0.08);
        cairo_line_to(pen.cr, s * 0.3, 0.1);
        cairo_move_to(pen.cr, s * 0.14, 0.06);
        cairo_line_to(pen.cr, s * 0.3, 0.03);
    }
    pen.Stroke(kPartInk, pen.outline * 0.6);
    pen.Done();
    pen.Polygon({{-0.025, 0.12}, {0.025, 0.12}, {0, 0.09}});
    pen.FillOutline(Color::Hex("#ff8a9a"), kPartInk);
    cairo_move_to(pen.cr, -0.05, 0.05);
    // Two curves meet at (0, 0.08), just under the nose's tip at 0.09, and form the two halves of
    // the mouth.
    cairo_curve_to(pen.cr, -0.02, 0.03, 0, 0.05, 0, 0.08);
    cairo_curve_to(pen.cr, 0, 0.05, 0.02, 0.03, 0.05, 0.05);
    pen.Stroke(kPartInk, pen.outline * 0.7);
    pen.Done();
    pen.Polygon({{-0.06, 0.33}, {0, 0.36}, {0.06, 0.33}});
    pen.Stroke(stripe, pen.outline * 1.2);
    pen.Done();
}

void CatTail([[maybe_unused]] Pen& pen, [[maybe_unused]] const Color& fur,
             [[maybe_unused]] const Color& belly, [[maybe_unused]] const Color& stripe) {
    pen.Smooth({{0, 0}, {-0.2, 0.05}, {-0.3, 0.25}, {-0.24, 0.42}}, false);
    // The tail is a thick line stroked twice. Its width is converted to pixels, and the fur stroke
    // is narrower by two outlines, which leaves an ink rim on both sides. At 100 pixels per unit
    // and an outline of 3, the strokes are 11 and 5 pixels wide.
    pen.Stroke(kPartInk, 0.11 * pen.PixelsPerUnit());
    pen.Stroke(fur, 0.11 * pen.PixelsPerUnit() - 2 * pen.outline);
    pen.Done();
}

void CatFish([[maybe_unused]] Pen& pen, [[maybe_unused]] const Color& fur,
             [[maybe_unused]] const Color& belly, [[maybe_unused]] const Color& stripe) {
    // The catch is an ordinary fish built from an inline description, so it follows changes to the
    // shared fish painter.
    nlohmann::json fish{{"length", 0.32},
                        {"height", 0.36},
                        {"top", "#5ab0ff"},
                        {"belly", "#e8f4ff"},
                        {"dorsal", {{"type", "round"}, {"from", 0.3}, {"to", 0.7}, {"height", 0.1}}},
                        {"tail", {{"type", "fork"}, {"height", 0.2}}},
                        {"gill", "no"}};
    // Saving the context keeps the tilt of about 17 degrees from reaching whatever is drawn next.
    Saved s(pen.cr);
    cairo_rotate(pen.cr, -0.3);
    PaintFish(pen, fish);
}

// The table is built on first use and then shared. A new piece needs a function with this
// signature and an entry here.
const std::map<std::string, CatFn>& Cat() {
    static const std::map<std::string, CatFn> table{
        {"body", CatBody},
        {"head", CatHead},
        {"tail", CatTail},
        {"fish", CatFish},
    };
    return table;
}

} // namespace

void PaintCatPart(Pen& pen, const nlohmann::json& cat, const std::string& part) {
    Color fur = Col(cat, "fur", Color::Hex("#ffb04a")), belly = Col(cat, "belly", Color::Hex("#fff0d8"));
    // Stripes missing from the description are derived from the fur, so a cat given only a fur
    // colour still matches.
    Color stripe = Col(cat, "stripes", fur.Darker(0.3));
    auto it = Cat().find(part);
    if (it == Cat().end()) throw std::runtime_error("unknown cat part '" + part + "'");
    it->second(pen, fur, belly, stripe);
}

void PaintWavePart(Pen& pen, const std::string& part) {
    Color water = Color::Hex("#d8f6ff"), deep = Color::Hex("#6ac8f4");
    if (part == "wave") {
        // The outline rises to the crest, curls back under it, then runs down the front. Closing
        // the path adds a flat base along y = 0.
        cairo_move_to(pen.cr, -1.3, 0);
        cairo_curve_to(pen.cr, -1.0, 0.3, -0.7, 0.9, -0.25, 0.95);
        cairo_curve_to(pen.cr, 0.05, 1.0, 0.25, 0.75, 0.15, 0.55);
        cairo_curve_to(pen.cr, 0.4, 0.75, 0.8, 0.5, 1.3, 0);
        cairo_close_path(pen.cr);
        pen.FillLinear(water, deep, {0, 1}, {0, 0});
        pen.Outline(kPartInk.WithAlpha(0.85));
        pen.Done();
        // A separate open stroke follows the back of the wave as a highlight, after the outline so
        // that it stays on top.
        cairo_move_to(pen.cr, -0.8, 0.3);
        cairo_curve_to(pen.cr, -0.6, 0.6, -0.4, 0.8, -0.2, 0.82);
        pen.Stroke({1, 1, 1, 0.9}, pen.outline * 1.4);
        pen.Done();
    } else if (part == "foam") {
        for (int i = 0; i < 6; ++i) {
            // Six bubbles run from x = -0.8 to 0.8. The sine varies their height and the remainder
            // cycles the radius through 0.08, 0.11 and 0.14, so the foam looks uneven but is the
            // same on each run.
            double x = -0.8 + i * 0.32, y = 0.2 + 0.25 * std::sin(i * 1.9), r = 0.08 + 0.03 * (i % 3);
            pen.Ellipse(x, y, r, r);
        }
        // One gradient spans the whole row, so higher bubbles come out lighter than lower ones.
        pen.FillLinear(water, deep, {0, 0.6}, {0, 0});
        pen.Outline(kPartInk.WithAlpha(0.85));
        pen.Done();
    } else {
        throw std::runtime_error("unknown wave part '" + part + "'");
    }
}

} // namespace artgen
