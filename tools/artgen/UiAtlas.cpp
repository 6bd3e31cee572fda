#include "tools/artgen/UiAtlas.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/IconPainter.h"
#include "tools/artgen/Render.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>

namespace artgen {

namespace {

constexpr double kUiOutline = 5.0;

// Capital letters as strokes on a 0..1 box (y down), for the few words baked into badges.
void Letters(Pen& pen, const std::string& word, double x, double y, double size) {
    double adv = size * 0.78;
    for (char ch : word) {
        auto L = [&](double x0, double y0, double x1, double y1) {
            cairo_move_to(pen.cr, x + x0 * size * 0.62, y + y0 * size);
            cairo_line_to(pen.cr, x + x1 * size * 0.62, y + y1 * size);
        };
        switch (ch) {
        case 'N':
            L(0, 1, 0, 0);
            L(0, 0, 1, 1);
            L(1, 1, 1, 0);
            break;
        case 'E':
            L(1, 0, 0, 0);
            L(0, 0, 0, 1);
            L(0, 1, 1, 1);
            L(0, 0.5, 0.8, 0.5);
            break;
        case 'W':
            L(0, 0, 0.25, 1);
            L(0.25, 1, 0.5, 0.35);
            L(0.5, 0.35, 0.75, 1);
            L(0.75, 1, 1, 0);
            break;
        case 'R':
            L(0, 1, 0, 0);
            L(0, 0, 0.75, 0);
            L(0.75, 0, 1, 0.22);
            L(1, 0.22, 0.75, 0.5);
            L(0.75, 0.5, 0, 0.5);
            L(0.4, 0.5, 1, 1);
            break;
        case 'A':
            L(0, 1, 0.5, 0);
            L(0.5, 0, 1, 1);
            L(0.2, 0.6, 0.8, 0.6);
            break;
        default:
            break;
        }
        x += adv;
    }
}

void Badge(Pen& pen, double w, double h, const Color& face, const std::string& word) {
    double o = pen.outline / 2 + 1;
    pen.RoundedRect(o, o, w - 2 * o, h - 2 * o, (h - 2 * o) / 2);
    pen.FillLinear(face.Lighter(0.25), face.Darker(0.1), {0, 0}, {0, h});
    pen.Outline(UiInk());
    pen.Done();
    double size = h * 0.46;
    double textW = size * 0.78 * word.size() - size * 0.16;
    Letters(pen, word, (w - textW) / 2, (h - size) / 2, size);
    pen.Stroke(UiInk(), 9);
    pen.Stroke({1, 1, 1, 1}, 5);
    pen.Done();
}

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

Sprite RoundButton(const std::string& name, const Color& top, const Color& bottom) {
    return RenderPixels(
        name, 120, 124,
        [&](Pen& pen, double w, double h) { PaintButtonFace(pen, w, h, top, bottom, 56, 10); }, kUiOutline);
}

} // namespace

AtlasContent BuildUiAtlas(const ArtInputs& in) {
    const nlohmann::json& ui = in.Group("ui");
    AtlasContent atlas{"UI", 100, {}};
    auto& s = atlas.sprites;
    for (const auto& [name, b] : ui.at("buttons").items()) {
        Color top = Col(b, "top", {1, 1, 1, 1}), bottom = Col(b, "bottom", {0.5, 0.5, 0.5, 1});
        s.push_back(Button("btn_" + name, top, bottom));
        s.push_back(RoundButton("btn_round_" + name, top, bottom));
    }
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
    s.push_back(RenderPixels(
        "ribbon", 420, 120,
        [](Pen& pen, double w, double h) { PaintRibbon(pen, w, h, Color::Hex("#ff5a6e")); }, kUiOutline,
        Border{130, 130, 30, 40}));
    s.push_back(RenderPixels(
        "ribbon_blue", 420, 120,
        [](Pen& pen, double w, double h) { PaintRibbon(pen, w, h, Color::Hex("#3aa0ff")); }, kUiOutline,
        Border{130, 130, 30, 40}));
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
                double r = (h - 18) / 2, cx = on ? w - 9 - r : 9 + r;
                pen.Ellipse(cx, h / 2, r, r);
                pen.FillLinear({1, 1, 1, 1}, Color::Hex("#dfe6f2"), {0, 0}, {0, h});
                pen.Outline(UiInk());
                pen.Done();
            },
            kUiOutline));
    }
    s.push_back(RenderPixels(
        "badge_new", 120, 60,
        [](Pen& pen, double w, double h) { Badge(pen, w, h, Color::Hex("#ff3b4e"), "NEW"); }, kUiOutline));
    s.push_back(RenderPixels(
        "badge_rare", 140, 60,
        [](Pen& pen, double w, double h) { Badge(pen, w, h, Color::Hex("#ffb020"), "RARE"); }, kUiOutline));
    s.push_back(RenderPixels(
        "dot_red", 40, 40,
        [](Pen& pen, double w, double h) {
            pen.Ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4);
            pen.FillLinear(Color::Hex("#ff7080"), Color::Hex("#e8203a"), {0, 0}, {0, h});
            pen.Outline(UiInk());
            pen.Done();
        },
        4));
    s.push_back(RenderPixels(
        "glow", 256, 256, [](Pen& pen, double w, double h) { PaintGlow(pen, w, h, Color::Hex("#fff6b0")); },
        0));
    s.push_back(RenderPixels(
        "glow_blue", 256, 256,
        [](Pen& pen, double w, double h) { PaintGlow(pen, w, h, Color::Hex("#a8e8ff")); }, 0));
    s.push_back(RenderPixels(
        "rays", 512, 512,
        [](Pen& pen, double w, double h) { PaintRays(pen, w, h, Color::Hex("#fff3a0e0"), 16); }, 0));
    s.push_back(RenderPixels(
        "white", 16, 16,
        [](Pen& pen, double w, double h) {
            cairo_rectangle(pen.cr, 0, 0, w, h);
            pen.Fill({1, 1, 1, 1});
            pen.Done();
        },
        0, Border{6, 6, 6, 6}));
    s.push_back(RenderPixels(
        "speech", 220, 150,
        [](Pen& pen, double w, double h) {
            pen.RoundedRect(4, 4, w - 8, h - 40, 34);
            cairo_move_to(pen.cr, w * 0.3, h - 37);
            cairo_line_to(pen.cr, w * 0.24, h - 5);
            cairo_line_to(pen.cr, w * 0.46, h - 37);
            pen.Fill({1, 1, 1, 1});
            pen.Outline(UiInk());
            pen.Done();
        },
        kUiOutline, Border{50, 50, 44, 70}));
    s.push_back(RenderPixels(
        "warning", 256, 100,
        [](Pen& pen, double w, double h) {
            pen.RoundedRect(3, 3, w - 6, h - 6, 20);
            pen.Fill(Color::Hex("#ffd23a"));
            pen.Done();
            {
                Saved c(pen.cr);
                pen.RoundedRect(3, 3, w - 6, h - 6, 20);
                pen.Clip();
                for (double x = -h; x < w + h; x += 40) {
                    pen.Polygon({{x, h}, {x + 20, h}, {x + 20 + h, 0}, {x + h, 0}});
                }
                pen.Fill(Color::Hex("#2a2a3a"));
                pen.Done();
                pen.RoundedRect(0, 18, w, h - 36, 0);
                pen.FillLinear(Color::Hex("#ff5a4a"), Color::Hex("#d8202e"), {0, 18}, {0, h - 18});
                pen.Done();
            }
            pen.RoundedRect(3, 3, w - 6, h - 6, 20);
            pen.Outline(UiInk());
            pen.Done();
        },
        kUiOutline, Border{40, 40, 30, 30}));
    s.push_back(RenderPixels(
        "reel_wheel", 256, 256,
        [](Pen& pen, double w, double h) {
            double cx = w / 2, cy = h / 2, r = w / 2 - 6;
            pen.Ellipse(cx, cy, r, r);
            pen.FillLinear(Color::Hex("#ffd54a"), Color::Hex("#f29a1e"), {0, 0}, {0, h});
            pen.Outline(UiInk());
            pen.Done();
            pen.Ellipse(cx, cy, r * 0.72, r * 0.72);
            pen.Fill(Color::Hex("#3a7ad8"));
            pen.Outline(UiInk());
            pen.Done();
            for (int i = 0; i < 6; ++i) {
                double a = i * M_PI / 3;
                pen.Ellipse(cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45, r * 0.13, r * 0.13);
            }
            pen.Fill(Color::Hex("#1f3a7a"));
            pen.Outline(UiInk());
            pen.Done();
            pen.Ellipse(cx, cy, r * 0.16, r * 0.16);
            pen.FillOutline(Color::Hex("#ffd54a"), UiInk());
            pen.RoundedRect(cx + r * 0.7, cy - 14, r * 0.34, 28, 12);
            pen.FillOutline(Color::Hex("#ff5a6e"), UiInk());
        },
        kUiOutline));
    s.push_back(RenderPixels(
        "slot_frame", 220, 220,
        [](Pen& pen, double w, double h) {
            pen.RoundedRect(4, 4, w - 8, h - 8, 40);
            pen.FillLinear(Color::Hex("#ffe27a"), Color::Hex("#f0a020"), {0, 0}, {0, h});
            pen.Outline(UiInk());
            pen.Done();
            pen.RoundedRect(22, 22, w - 44, h - 44, 26);
            pen.FillRadial(Color::Hex("#ffffff"), Color::Hex("#cfe8ff"), {w / 2, h / 2}, w / 2);
            pen.Stroke(Color::Hex("#c87a10"), 4);
            pen.Done();
        },
        kUiOutline));
    s.push_back(RenderPixels(
        "divider", 120, 12,
        [](Pen& pen, double w, double h) {
            pen.RoundedRect(2, 3, w - 4, h - 6, 3);
            pen.Fill(Color::Hex("#c8b890"));
            pen.Done();
        },
        0, Border{8, 8, 4, 4}));
    s.push_back(RenderPixels(
        "panel_header", 200, 240,
        [](Pen& pen, double w, double h) {
            PaintPanel(pen, w, h, Color::Hex("#3d8fe0"), Color::Hex("#fff3d8"), 40, 18);
            // A coloured title band across the top of the interior.
            pen.RoundedRect(22, 22, w - 44, 56, 22);
            pen.FillLinear(Color::Hex("#62bcff"), Color::Hex("#2a72e0"), {0, 22}, {0, 78});
            pen.Stroke(Color::Hex("#1f5ab8"), 3);
            pen.Done();
        },
        kUiOutline, Border{60, 60, 96, 66}));
    for (bool self : {false, true}) {
        s.push_back(RenderPixels(
            self ? "list_row_self" : "list_row", 200, 96,
            [self](Pen& pen, double w, double h) {
                pen.RoundedRect(3, 3, w - 6, h - 6, 22);
                pen.FillLinear(Color::Hex(self ? "#fff4c0" : "#ffffff"),
                               Color::Hex(self ? "#ffd86a" : "#e6eefa"), {0, 0}, {0, h});
                pen.Stroke(Color::Hex(self ? "#c88a10" : "#9ab0d0"), 4);
                pen.Done();
            },
            kUiOutline, Border{30, 30, 30, 30}));
    }
    for (auto [name, col] : {std::pair{"tap_ring", "#ffffff"}, std::pair{"highlight_ring", "#fff27a"}}) {
        Color c = Color::Hex(col);
        s.push_back(RenderPixels(
            name, 200, 200,
            [c](Pen& pen, double w, double h) {
                cairo_new_sub_path(pen.cr);
                cairo_arc(pen.cr, w / 2, h / 2, w / 2 - 14, 0, 2 * M_PI);
                pen.Stroke(c.WithAlpha(0.35), 22);
                pen.Stroke(c, 8);
                pen.Done();
            },
            0));
    }
    s.push_back(RenderPixels(
        "shadow", 160, 48,
        [](Pen& pen, double w, double h) {
            pen.Ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2);
            pen.FillRadial(Color::Hex("#0a1030a0"), Color::Hex("#0a103000"), {w / 2, h / 2}, w / 2);
            pen.Done();
        },
        0));
    return atlas;
}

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
