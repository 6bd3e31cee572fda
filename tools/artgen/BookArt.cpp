#include "tools/artgen/Pen.h"
#include "tools/artgen/Render.h"
#include "tools/artgen/UiAtlasParts.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>
#include <tuple>

namespace artgen {

namespace {

// The book's cover: a purple frame around cream pages with a purple title band and a
// ribbon marker hanging from the band's right end.
void PaintBook(Pen& pen, double w, double h) {
    PaintPanel(pen, w, h, Color::Hex("#8a5ae8"), Color::Hex("#fff6e4"), 40, 18);
    pen.RoundedRect(22, 22, w - 44, 96, 26);
    pen.FillLinear(Color::Hex("#c89aff"), Color::Hex("#7a4ae0"), {0, 22}, {0, 118});
    pen.Stroke(Color::Hex("#5a32b0"), 3);
    pen.Done();
    // Stitches along the band, as on a bound cover.
    for (double x = 40; x < w - 40; x += 16) {
        cairo_move_to(pen.cr, x, 108);
        cairo_line_to(pen.cr, x + 8, 108);
    }
    pen.Stroke({1, 1, 1, 0.55}, 3);
    pen.Done();
}

// An entry's frame: a landscape card with a soft top light.
void PaintEntry(Pen& pen, double w, double h, const Color& top, const Color& bottom, const Color& edge) {
    pen.RoundedRect(3, 3, w - 6, h - 6, 24);
    pen.FillLinear(top, bottom, {0, 0}, {0, h});
    pen.Stroke(edge, 4);
    pen.Outline(UiInk());
    pen.Done();
    pen.RoundedRect(12, 10, w - 24, h * 0.42, 16);
    pen.Fill({1, 1, 1, 0.45});
    pen.Done();
}

// The well a picture sits in on an entry.
void PaintWell(Pen& pen, double w, double h) {
    pen.RoundedRect(3, 3, w - 6, h - 6, 22);
    pen.FillLinear(Color::Hex("#d8e6f6"), Color::Hex("#f4f8ff"), {0, 0}, {0, h * 0.4});
    pen.Stroke(Color::Hex("#9ab0d0"), 4);
    pen.Done();
}

// The spacer before a rare species: a dashed gold outline with a star and arrows pointing at
// the rare entry beside it.
void PaintSpacer(Pen& pen, double w, double h) {
    const Color gold = Color::Hex("#f5b02a");
    pen.RoundedRect(8, 8, w - 16, h - 16, 26);
    pen.Fill(Color::Hex("#fff4c0").WithAlpha(0.6));
    const double dash[] = {18, 10};
    cairo_set_dash(pen.cr, dash, 2, 0);
    pen.Stroke(gold.Darker(0.15), 5);
    cairo_set_dash(pen.cr, nullptr, 0, 0);
    pen.Done();
    pen.Star(h * 0.5, h * 0.5, h * 0.26, h * 0.12, 5, -90);
    pen.FillLinear(Color::Hex("#ffe45a"), gold, {0, h * 0.25}, {0, h * 0.75});
    pen.Outline(UiInk());
    pen.Done();
    for (int i = 0; i < 2; ++i) {
        const double x = w - h * 0.62 + i * h * 0.2;
        pen.Polygon({{x, h * 0.34},
                     {x + h * 0.14, h * 0.5},
                     {x, h * 0.66},
                     {x - h * 0.06, h * 0.6},
                     {x + h * 0.03, h * 0.5},
                     {x - h * 0.06, h * 0.4}});
        pen.FillOutline(gold, UiInk());
    }
}

} // namespace

void AddBookPieces(std::vector<Sprite>& s) {
    s.push_back(RenderPixels("book_panel", 200, 240, PaintBook, kUiOutline, Border{60, 60, 136, 66}));
    for (auto [name, top, bottom, edge] : {std::tuple{"book_entry", "#ffffff", "#d6e8fc", "#9ab0d0"},
                                           std::tuple{"book_entry_rare", "#fff6c8", "#ffcf4a", "#e09a18"},
                                           std::tuple{"book_entry_boss", "#ffe2dc", "#ff8a78", "#d04a3a"}}) {
        const Color t = Color::Hex(top), b = Color::Hex(bottom), e = Color::Hex(edge);
        s.push_back(RenderPixels(
            name, 200, 100, [&](Pen& pen, double w, double h) { PaintEntry(pen, w, h, t, b, e); }, kUiOutline,
            Border{40, 40, 40, 40}));
    }
    s.push_back(RenderPixels("book_well", 100, 100, PaintWell, kUiOutline, Border{30, 30, 30, 30}));
    s.push_back(RenderPixels("book_spacer", 344, 152, PaintSpacer, kUiOutline));
}

} // namespace artgen
