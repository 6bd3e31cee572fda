/*
 * Paints the interface sprites and the icons and gathers them into two AtlasContent lists. A
 * sprite here is a lambda that draws into a Pen, handed to RenderPixels with a pixel size, an
 * outline width and, when it is meant to stretch, a Border. BuildUiAtlas passes one vector through
 * five Add functions that append to it, so their order is the order of the sprites. The colours of
 * buttons, panels and coloured bars come from the "ui" descriptions, while the other shapes are
 * fixed in code.
 */
#include "tools/artgen/UiAtlas.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/IconPainter.h"
#include "tools/artgen/Render.h"
#include "tools/artgen/UiAtlasParts.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>

namespace artgen {

namespace {

// The radius is half the body height, which makes the ends half circles: at 200 x 40 the body is
// 196 x 36 with radius 18. The gloss runs from y 7.2 to 17.6 and starts 12 pixels in from either
// end, so it stays inside the round caps.
void Bar(Pen& pen, double w, double h, const Color& c) {
    pen.RoundedRect(2, 2, w - 4, h - 4, (h - 4) / 2);
    pen.FillLinear(c.Lighter(0.3), c.Darker(0.15), {0, 0}, {0, h});
    pen.Done();
    pen.RoundedRect(h * 0.3, h * 0.18, w - h * 0.6, h * 0.26, h * 0.13);
    pen.Fill({1, 1, 1, 0.45});
    pen.Done();
}

Sprite Button(const std::string& name, const Color& top, const Color& bottom) {
    return RenderPixels(
        name, 160, 128,
        [&](Pen& pen, double w, double h) { PaintButtonFace(pen, w, h, top, bottom, 34, 12); }, kUiOutline,
        Border{48, 48, 44, 56});
}

// There is no Border, because a radius of 56 on a width of 120 leaves almost no straight edge to
// stretch.
Sprite RoundButton(const std::string& name, const Color& top, const Color& bottom) {
    return RenderPixels(
        name, 120, 124,
        [&](Pen& pen, double w, double h) { PaintButtonFace(pen, w, h, top, bottom, 56, 10); }, kUiOutline);
}

// Buttons, dialog panels, plates and ribbons.
void AddFrames(const nlohmann::json& ui, std::vector<Sprite>& s) {
    // One description gives two sprites: key "x" becomes "btn_x" and "btn_round_x".
    for (const auto& [name, b] : ui.at("buttons").items()) {
        Color top = Col(b, "top", {1, 1, 1, 1}), bottom = Col(b, "bottom", {0.5, 0.5, 0.5, 1});
        s.push_back(Button("btn_" + name, top, bottom));
        s.push_back(RoundButton("btn_round_" + name, top, bottom));
    }
    // The key is the sprite's name without a prefix, so it must not repeat a name used elsewhere
    // in this atlas. The bottom border is 66 instead of 60 because PaintPanel leaves a 6 pixel
    // edge showing below the frame.
    for (const auto& [name, p] : ui.at("panels").items()) {
        Color frame = Col(p, "frame", {0.3, 0.5, 0.9, 1}), inner = Col(p, "inner", {1, 1, 1, 1});
        double fw = Num(p, "frameWidth", 18);
        s.push_back(RenderPixels(
            name, 200, 200,
            [&](Pen& pen, double w, double h) { PaintPanel(pen, w, h, frame, inner, 40, fw); }, kUiOutline,
            Border{60, 60, 60, 66}));
    }
    s.push_back(RenderPixels(
        "panel_inset", 120, 120,
        [](Pen& pen, double w, double h) {
            pen.RoundedRect(3, 3, w - 6, h - 6, 26);
            // The gradient spans just the top 30 pixels, which reads as a shadow under the upper
            // edge.
            pen.FillLinear(Color::Hex("#d9cba8"), Color::Hex("#efe4c8"), {0, 0}, {0, 30});
            pen.Stroke(Color::Hex("#b8a57e"), 4);
            pen.Done();
        },
        kUiOutline, Border{32, 32, 32, 32}));
    s.push_back(RenderPixels(
        "panel_dark", 120, 120,
        [](Pen& pen, double w, double h) {
            pen.RoundedRect(3, 3, w - 6, h - 6, 30);
            pen.Fill(Color::Hex("#10183aa8"));
            pen.Stroke(Color::Hex("#ffffff40"), 3);
            pen.Done();
        },
        kUiOutline, Border{36, 36, 36, 36}));
    s.push_back(RenderPixels(
        "title_plate", 240, 110,
        [](Pen& pen, double w, double h) {
            PaintButtonFace(pen, w, h, Color::Hex("#ffd54a"), Color::Hex("#f29a1e"), 30, 10);
        },
        kUiOutline, Border{50, 50, 40, 50}));
    // PaintRibbon's tails reach 69.5 pixels in at this height, so borders of 130 keep them and the
    // folds in shape; the middle 160 pixels stretch.
    s.push_back(RenderPixels(
        "ribbon", 420, 120,
        [](Pen& pen, double w, double h) { PaintRibbon(pen, w, h, Color::Hex("#ff5a6e")); }, kUiOutline,
        Border{130, 130, 30, 40}));
    s.push_back(RenderPixels(
        "ribbon_blue", 420, 120,
        [](Pen& pen, double w, double h) { PaintRibbon(pen, w, h, Color::Hex("#3aa0ff")); }, kUiOutline,
        Border{130, 130, 30, 40}));
}

// Collection-book cards, tabs, bars and toggles.
void AddCardsAndBars(const nlohmann::json& ui, std::vector<Sprite>& s) {
    for (auto [name, top, bottom] :
         {std::tuple{"card", "#ffffff", "#cfe6ff"}, std::tuple{"card_rare", "#fff4c0", "#ffc83a"},
          std::tuple{"card_boss", "#ffd6d0", "#ff7a6a"}, std::tuple{"card_locked", "#cdd6e6", "#98a6c0"}}) {
        Color t = Color::Hex(top), b = Color::Hex(bottom);
        s.push_back(RenderPixels(
            name, 160, 200,
            [&](Pen& pen, double w, double h) {
                pen.RoundedRect(3, 3, w - 6, h - 6, 26);
                pen.FillLinear(t, b, {0, 0}, {0, h});
                pen.Outline(UiInk());
                pen.Done();
                // The pale area is 0.62 of the height, 124 pixels here, so it ends at y 136 and
                // leaves the lower part of the card in its own colour.
                pen.RoundedRect(12, 12, w - 24, h * 0.62, 18);
                pen.Fill({1, 1, 1, 0.55});
                pen.Done();
            },
            kUiOutline, Border{40, 40, 40, 70}));
    }
    for (auto [name, top, bottom] :
         {std::tuple{"tab_on", "#ffffff", "#fff0c8"}, std::tuple{"tab_off", "#9fc6ee", "#6f9fd8"}}) {
        Color t = Color::Hex(top), b = Color::Hex(bottom);
        s.push_back(RenderPixels(
            name, 200, 100,
            [&](Pen& pen, double w, double h) {
                double o = 3.5;
                // The path runs up the left side, around both top corners and down the right side,
                // and stays open at the bottom. A cairo fill closes it implicitly, but a stroke
                // does not, so no ink line separates the tab from what lies below it.
                cairo_move_to(pen.cr, o, h);
                cairo_line_to(pen.cr, o, 30);
                cairo_arc(pen.cr, 30, 30, 30 - o, M_PI, 1.5 * M_PI);
                cairo_arc(pen.cr, w - 30, 30, 30 - o, 1.5 * M_PI, 2 * M_PI);
                cairo_line_to(pen.cr, w - o, h);
                pen.FillLinear(t, b, {0, 0}, {0, h});
                pen.Outline(UiInk());
                pen.Done();
            },
            kUiOutline, Border{40, 40, 40, 20}));
    }
    // The cap radius is 23 and starts 3 pixels in, so the side borders of 26 hold exactly the
    // round ends.
    s.push_back(RenderPixels(
        "bar_frame", 200, 52,
        [](Pen& pen, double w, double h) {
            pen.RoundedRect(3, 3, w - 6, h - 6, (h - 6) / 2);
            pen.FillLinear(Color::Hex("#1a2246"), Color::Hex("#34406e"), {0, 0}, {0, h});
            pen.Outline(UiInk());
            pen.Done();
        },
        kUiOutline, Border{26, 26, 20, 20}));
    for (const auto& [name, c] : ui.at("bars").items()) {
        Color col = Color::Hex(c.get<std::string>());
        s.push_back(RenderPixels(
            "bar_fill_" + name, 200, 40, [&](Pen& pen, double w, double h) { Bar(pen, w, h, col); },
            kUiOutline, Border{20, 20, 16, 16}));
    }
    for (bool on : {true, false}) {
        s.push_back(RenderPixels(
            on ? "toggle_on" : "toggle_off", 132, 76,
            [on](Pen& pen, double w, double h) {
                pen.RoundedRect(3, 3, w - 6, h - 6, (h - 6) / 2);
                pen.FillLinear(Color::Hex(on ? "#7be85a" : "#aab4c8"), Color::Hex(on ? "#2fa836" : "#76819a"),
                               {0, 0}, {0, h});
                pen.Outline(UiInk());
                pen.Done();
                // The knob keeps 9 pixels from the picture's edge on either side: with h 76 its
                // radius is 29, and its centre is at x 94 when on and 38 when off.
                double r = (h - 18) / 2, cx = on ? w - 9 - r : 9 + r;
                pen.Ellipse(cx, h / 2, r, r);
                pen.FillLinear({1, 1, 1, 1}, Color::Hex("#dfe6f2"), {0, 0}, {0, h});
                pen.Outline(UiInk());
                pen.Done();
            },
            kUiOutline));
    }
}

} // namespace

AtlasContent BuildUiAtlas(const ArtInputs& in) {
    const nlohmann::json& ui = in.Group("ui");
    AtlasContent atlas{"UI", 100, {}};
    AddFrames(ui, atlas.sprites);
    AddCardsAndBars(ui, atlas.sprites);
    AddBadgesAndGlows(atlas.sprites);
    AddFightAndExtras(atlas.sprites);
    AddBookPieces(atlas.sprites);
    return atlas;
}

// The lambda borrows the loop's name by reference, which works because RenderPixels returns a
// finished Sprite that holds pixels and no painter.
AtlasContent BuildIconAtlas(const ArtInputs& in) {
    AtlasContent atlas{"Icons", 100, {}};
    (void)in;
    for (const std::string& name : IconNames()) {
        atlas.sprites.push_back(RenderPixels(
            name, kIconPixels, kIconPixels, [&](Pen& pen, double w, double) { PaintIcon(pen, name, w); },
            5.0));
    }
    return atlas;
}

} // namespace artgen
