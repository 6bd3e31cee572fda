/*
 * Adds the interface sprites whose look is fixed in code: badges, glows, the speech bubble, boss
 * fight pieces, list rows and rings. The two public functions append to the caller's vector, and
 * they share no other state. Painters work in pixels with y down and mostly repeat one pattern:
 * build a path, fill it, stroke it, then call Done before the next shape. Later shapes cover
 * earlier ones, so the order inside a painter matters. Soft sprites pass an outline width of 0.
 */
#include "tools/artgen/UiAtlasParts.h"

#include "tools/artgen/Render.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// Capital letters as strokes on a 0..1 box (y down), for the few words baked into badges.
void Letters(Pen& pen, const std::string& word, double x, double y, double size) {
    // A letter is 0.62 of size wide and the step is 0.78, which leaves a gap of 0.16 between
    // letters. This only builds a path; the caller strokes it.
    double adv = size * 0.78;
    for (char ch : word) {
        // Each call starts its own subpath, so strokes that meet in a corner are not joined there
        // but simply overlap.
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
        // A character without a case draws nothing but still takes up a step. A new badge word
        // needs its missing letters added above.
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
    // The last letter has no gap after it, so one gap of 0.16 is taken off before centring. For
    // "NEW" on a 120 x 60 badge, size is 27.6 and the width 64.6 - 4.4 = 60.2, so the text starts
    // at about x 29.9.
    double textW = size * 0.78 * word.size() - size * 0.16;
    Letters(pen, word, (w - textW) / 2, (h - size) / 2, size);
    // Both strokes follow the same letter path. The white one is 4 pixels narrower, so 2 pixels of
    // ink remain visible on either side; in the other order the ink would cover the white.
    pen.Stroke(UiInk(), 9);
    pen.Stroke({1, 1, 1, 1}, 5);
    pen.Done();
}

} // namespace

void AddBadgesAndGlows(std::vector<Sprite>& s) {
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
    // A plain fill that can take any size: borders of 6 leave a 4 pixel middle to stretch. The
    // outline is 0 and the rectangle reaches the very edge, so there is no soft rim.
    s.push_back(RenderPixels(
        "white", 16, 16,
        [](Pen& pen, double w, double h) {
            cairo_rectangle(pen.cr, 0, 0, w, h);
            pen.Fill({1, 1, 1, 1});
            pen.Done();
        },
        0, Border{6, 6, 6, 6}));
    // The body ends at y 114 and the tail hangs below it to 145. The bottom corners of radius 34
    // begin at y 80, which is exactly 70 pixels above the bottom, so the border of 70 keeps
    // corners and tail at their height when the bubble grows taller.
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
}

void AddFightAndExtras(std::vector<Sprite>& s) {
    s.push_back(RenderPixels(
        "warning", 256, 100,
        [](Pen& pen, double w, double h) {
            pen.RoundedRect(3, 3, w - 6, h - 6, 20);
            pen.Fill(Color::Hex("#ffd23a"));
            pen.Done();
            {
                // The clip is limited to this block, so the stripes stop at the rounded corners.
                // The outline is drawn after the block, because the clip would cut off the outer
                // half of its line.
                Saved c(pen.cr);
                pen.RoundedRect(3, 3, w - 6, h - 6, 20);
                pen.Clip();
                // A stripe leans right by h on its way up, so the loop starts at -h to fill the
                // top left corner: the first one runs from x -100 at the bottom to x 0 at the top.
                // Stripes are 20 wide with a step of 40, which makes the gaps equally wide.
                for (double x = -h; x < w + h; x += 40) {
                    pen.Polygon({{x, h}, {x + 20, h}, {x + 20 + h, 0}, {x + h, 0}});
                }
                pen.Fill(Color::Hex("#2a2a3a"));
                pen.Done();
                // The red band covers y 18 to 82, leaving the stripes visible as an 18 pixel strip
                // above and below it.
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
            // Six holes, 60 degrees apart, on a circle of 0.45 r. They reach from 0.32 r to 0.58
            // r, clear of both the hub at 0.16 r and the edge of the blue disc at 0.72 r.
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
    // The title band ends at y 22 + 96 = 118, so the top border of 136 keeps it from stretching.
    // If the band's height changes, the gradient's end and this border must change with it.
    s.push_back(RenderPixels(
        "panel_header", 200, 240,
        [](Pen& pen, double w, double h) {
            PaintPanel(pen, w, h, Color::Hex("#3d8fe0"), Color::Hex("#fff3d8"), 40, 18);
            // A coloured title band across the top of the interior, tall enough for the title.
            pen.RoundedRect(22, 22, w - 44, 96, 26);
            pen.FillLinear(Color::Hex("#62bcff"), Color::Hex("#2a72e0"), {0, 22}, {0, 118});
            pen.Stroke(Color::Hex("#1f5ab8"), 3);
            pen.Done();
        },
        kUiOutline, Border{60, 60, 136, 66}));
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
                // Starts a fresh subpath so that cairo_arc does not draw a line from an earlier
                // current point to the ring.
                cairo_new_sub_path(pen.cr);
                cairo_arc(pen.cr, w / 2, h / 2, w / 2 - 14, 0, 2 * M_PI);
                // The wide faint stroke goes first as a halo and the narrow one on top as the
                // core. With radius 86 the halo reaches 97, inside the half width of 100.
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
            // Both colours share the same first six digits and differ in the last two, so the
            // shadow fades out without shifting in hue.
            pen.FillRadial(Color::Hex("#0a1030a0"), Color::Hex("#0a103000"), {w / 2, h / 2}, w / 2);
            pen.Done();
        },
        0));
}

} // namespace artgen
