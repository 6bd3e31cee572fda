/*
 * Registers the painters for the game's icons in a table keyed by name. Nothing is drawn while the
 * table is filled: each entry is a function that paints on the pen it is later given. A painter
 * layers shapes from back to front, using the shared motifs or its own paths, and clears the path
 * between parts so that an earlier part is not painted again with a later colour. Positions are in
 * the 100 x 100 box, but widths passed to Stroke are device pixels and do not follow the icon's
 * scale.
 */
#include "tools/artgen/IconShapes.h"

#include "tools/artgen/IconPainter.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>

namespace artgen::icons {

// Assignment through operator[] replaces an entry that already has the same name, so names must
// also differ from those added to the same table by AddMenuIcons.
void AddGameIcons(IconTable& icons) {
    icons["question"] = [](Pen& p) {
        p.Ellipse(50, 50, 42, 42);
        Shape(p, Color::Hex("#9aa8c8"), Color::Hex("#6a78a0"));
        cairo_move_to(p.cr, 36, 38);
        cairo_curve_to(p.cr, 36, 18, 66, 18, 64, 38);
        // Carries on from the first curve's end at (64, 38) and arrives straight down at x 50, in
        // line with the dot below.
        cairo_curve_to(p.cr, 62, 50, 50, 48, 50, 60);
        p.Stroke(UiInk(), 16);
        p.Stroke(kWhite, 8);
        p.Done();
        p.Ellipse(50, 75, 6, 6);
        p.FillOutline(kWhite, UiInk());
    };
    icons["plus"] = [](Pen& p) {
        p.Ellipse(50, 50, 42, 42);
        Shape(p, kGreen, kGreenDark);
        cairo_move_to(p.cr, 50, 28);
        cairo_line_to(p.cr, 50, 72);
        // Both bars share one path, so all the ink is laid before any white. Stroked one after the
        // other, the second bar's ink would cut across the first.
        cairo_move_to(p.cr, 28, 50);
        cairo_line_to(p.cr, 72, 50);
        p.Stroke(UiInk(), 17);
        p.Stroke(kWhite, 9);
        p.Done();
    };
    icons["giftcard"] = [](Pen& p) {
        p.RoundedRect(8, 22, 84, 56, 10);
        Shape(p, Color::Hex("#b07aff"), Color::Hex("#7a4ae0"));
        p.RoundedRect(58, 22, 10, 56, 0);
        Shape(p, kGold, kGoldDark);
        // The loops overlap between x 60 and 66. Both run in the same direction, so the winding
        // rule fills the overlap instead of leaving a gap.
        p.Ellipse(56, 30, 10, 7);
        p.Ellipse(70, 30, 10, 7);
        Shape(p, kGold, kGoldDark);
    };
    icons["trophy"] = [](Pen& p) {
        cairo_new_sub_path(p.cr);
        cairo_arc(p.cr, 24, 34, 12, M_PI * 0.5, M_PI * 1.5);
        cairo_new_sub_path(p.cr);
        // The right handle needs the negative arc: from pi/2 down to -pi/2 it passes through 0 and
        // bulges right. A plain cairo_arc would go round the left side. The new subpath keeps the
        // two handles from being joined by a line.
        cairo_arc_negative(p.cr, 76, 34, 12, M_PI * 0.5, -M_PI * 0.5);
        p.Stroke(UiInk(), 12);
        p.Stroke(kGold, 6);
        p.Done();
        cairo_move_to(p.cr, 24, 16);
        cairo_line_to(p.cr, 76, 16);
        cairo_curve_to(p.cr, 76, 50, 64, 60, 50, 62);
        cairo_curve_to(p.cr, 36, 60, 24, 50, 24, 16);
        cairo_close_path(p.cr);
        Shape(p, kGold, kGoldDark);
        p.RoundedRect(44, 60, 12, 16, 2);
        Shape(p, kGold, kGoldDark);
        p.RoundedRect(28, 74, 44, 14, 4);
        Shape(p, Color::Hex("#c8783a"), Color::Hex("#8a4a1e"));
        Star(p, 50, 36, 11, kWhite, Color::Hex("#fff0b0"));
    };
    icons["phone"] = [](Pen& p) { Phone(p, false); };
    icons["boat"] = [](Pen& p) {
        p.Polygon({{48, 12}, {48, 56}, {80, 56}});
        Shape(p, kWhite, Color::Hex("#dfe6f2"));
        p.Polygon({{44, 22}, {44, 56}, {20, 56}});
        Shape(p, kRed, kRedDark);
        cairo_move_to(p.cr, 8, 60);
        cairo_line_to(p.cr, 92, 60);
        // The two hull curves meet at (50, 86) with level control points on either side, so the
        // keel has no kink.
        cairo_curve_to(p.cr, 84, 84, 70, 86, 50, 86);
        cairo_curve_to(p.cr, 30, 86, 16, 84, 8, 60);
        cairo_close_path(p.cr);
        Shape(p, Color::Hex("#d8884a"), Color::Hex("#a85a28"));
    };
    // At scale 1.1 the fish spans x 5.6 to 89.2. The centre is set right of 50 to make up for the
    // longer tail side.
    icons["fish"] = [](Pen& p) { Fish(p, 54, 50, 1.1, Color::Hex("#ff9a3a"), Color::Hex("#ff6a1e")); };
    icons["goldhook"] = [](Pen& p) { Hook(p, kGold, kGoldDark); };
    icons["hook"] = [](Pen& p) { Hook(p, Color::Hex("#dfe6f2"), Color::Hex("#8a98b8")); };
    icons["bonus_goldfish"] = [](Pen& p) {
        Fish(p, 54, 52, 1.1, kGold, kGoldDark);
        Star(p, 24, 26, 12, kWhite, Color::Hex("#fff6c0"));
        Star(p, 82, 80, 9, kWhite, Color::Hex("#fff6c0"));
    };
    icons["bonus_threefish"] = [](Pen& p) {
        // At scale 0.6 a body is 24 units high, the same as the distance between the rows, so the
        // three bodies just touch without covering one another.
        Fish(p, 56, 28, 0.6, Color::Hex("#5ac8ff"), Color::Hex("#2a8ae8"));
        Fish(p, 40, 52, 0.6, Color::Hex("#ff9a3a"), Color::Hex("#ff6a1e"));
        Fish(p, 60, 76, 0.6, Color::Hex("#7be85a"), Color::Hex("#2fa836"));
    };
    icons["bonus_tenmax"] = [](Pen& p) {
        Fish(p, 44, 56, 0.9, Color::Hex("#5ac8ff"), Color::Hex("#2a8ae8"));
        // The badge comes after the fish so that it sits on top of its upper right part.
        p.Ellipse(76, 26, 18, 18);
        Shape(p, kGreen, kGreenDark);
        cairo_move_to(p.cr, 76, 16);
        cairo_line_to(p.cr, 76, 36);
        cairo_move_to(p.cr, 66, 26);
        cairo_line_to(p.cr, 86, 26);
        p.Stroke(UiInk(), 10);
        p.Stroke(kWhite, 5);
        p.Done();
    };
    icons["bonus_coin"] = [](Pen& p) {
        PaintCoin(p, 50, 50, 40);
        Star(p, 84, 20, 10, kWhite, Color::Hex("#fff6c0"));
    };
    icons["store"] = [](Pen& p) {
        p.RoundedRect(14, 34, 72, 54, 8);
        Shape(p, kBlue, kBlueDark);
        // Stroked after the bag, so the handle's ends at y 36 show on the front, just below the
        // top edge at 34.
        cairo_move_to(p.cr, 34, 36);
        cairo_curve_to(p.cr, 34, 12, 66, 12, 66, 36);
        p.Stroke(UiInk(), 11);
        p.Stroke(kWhite, 5);
        p.Done();
        p.Polygon({{42, 48}, {64, 61}, {42, 74}});
        Shape(p, kWhite, Color::Hex("#e0e8f4"));
    };
    icons["social"] = [](Pen& p) {
        p.RoundedRect(12, 12, 76, 76, 20);
        Shape(p, Color::Hex("#5a8af0"), Color::Hex("#3a5ac8"));
        p.Ellipse(38, 42, 10, 10);
        p.Ellipse(64, 42, 10, 10);
        Shape(p, kWhite, Color::Hex("#e0e8f4"));
        // The shoulders are two open curves, overlapping between x 48 and 52. Sharing one path
        // keeps the second one's ink off the first one's white.
        cairo_move_to(p.cr, 22, 74);
        cairo_curve_to(p.cr, 26, 56, 50, 56, 52, 74);
        cairo_move_to(p.cr, 48, 74);
        cairo_curve_to(p.cr, 52, 56, 76, 56, 80, 74);
        p.Stroke(UiInk(), 10);
        p.Stroke(kWhite, 5);
        p.Done();
    };
    icons["policy"] = [](Pen& p) {
        p.Polygon({{22, 10}, {64, 10}, {80, 26}, {80, 90}, {22, 90}});
        Shape(p, kWhite, Color::Hex("#dfe6f2"));
        for (int i = 0; i < 4; ++i) {
            // Text rows at y 36, 49, 62 and 75, all within the page, which ends at 90.
            cairo_move_to(p.cr, 32, 36 + i * 13);
            cairo_line_to(p.cr, 70, 36 + i * 13);
        }
        p.Stroke(Color::Hex("#8a98b8"), 5);
        p.Done();
    };
    icons["info"] = [](Pen& p) {
        p.Ellipse(50, 50, 42, 42);
        Shape(p, kBlue, kBlueDark);
        p.Ellipse(50, 30, 7, 7);
        p.FillOutline(kWhite, UiInk());
        p.RoundedRect(43, 42, 14, 36, 5);
        p.FillOutline(kWhite, UiInk());
    };
    icons["home"] = [](Pen& p) {
        p.Polygon({{50, 12}, {90, 48}, {78, 48}, {78, 88}, {22, 88}, {22, 48}, {10, 48}});
        Shape(p, kGold, kGoldDark);
        p.RoundedRect(42, 60, 16, 28, 3);
        Shape(p, Color::Hex("#c8783a"), Color::Hex("#8a4a1e"));
    };
    icons["clock"] = [](Pen& p) {
        p.Ellipse(50, 50, 40, 40);
        Shape(p, kWhite, Color::Hex("#cfe0f4"));
        cairo_move_to(p.cr, 50, 24);
        // Both hands are one line bent at the centre, so the round join closes the corner there.
        cairo_line_to(p.cr, 50, 50);
        cairo_line_to(p.cr, 68, 58);
        p.Stroke(UiInk(), 7);
        p.Done();
    };
    icons["boss"] = [](Pen& p) {
        p.Polygon({{10, 60}, {30, 40}, {52, 16}, {58, 40}, {90, 48}, {74, 62}, {90, 78}, {56, 74}, {30, 80}});
        Shape(p, Color::Hex("#8a9ab0"), Color::Hex("#5a6a88"));
        p.Ellipse(66, 54, 5, 5);
        p.Fill(UiInk());
        p.Done();
        for (int i = 0; i < 4; ++i) {
            // Four teeth, 8 units wide and touching, from x 56 to 88. The 56.0 matters: an int
            // computed from `i` would be a narrowing conversion, which braces reject.
            p.Polygon({{56.0 + i * 8, 66}, {60.0 + i * 8, 74}, {64.0 + i * 8, 66}});
        }
        Shape(p, kWhite, kWhite);
    };
    icons["medal_1"] = [](Pen& p) { Medal(p, Color::Hex("#ffe060"), Color::Hex("#f0a01a"), 1); };
    icons["medal_2"] = [](Pen& p) { Medal(p, Color::Hex("#eef2f8"), Color::Hex("#9aa8c0"), 2); };
    icons["medal_3"] = [](Pen& p) { Medal(p, Color::Hex("#ffb880"), Color::Hex("#c8703a"), 3); };
    icons["goldmark_on"] = [](Pen& p) { Fish(p, 52, 50, 1.05, kGold, kGoldDark); };
    // Same place and size as goldmark_on, so swapping one for the other changes only the colours.
    icons["goldmark_off"] = [](Pen& p) {
        Fish(p, 52, 50, 1.05, Color::Hex("#5a6a8a"), Color::Hex("#3a4668"));
    };
    icons["giftcard_blue"] = [](Pen& p) {
        p.RoundedRect(8, 22, 84, 56, 10);
        Shape(p, kBlue, kBlueDark);
        p.Ellipse(70, 50, 14, 14);
        Shape(p, kGold, kGoldDark);
        p.RoundedRect(16, 62, 34, 7, 3);
        p.Fill(kWhite);
        p.Done();
    };
    icons["giftcard_green"] = [](Pen& p) {
        p.RoundedRect(8, 22, 84, 56, 10);
        Shape(p, kGreen, kGreenDark);
        // Calls the pen's own star to choose the radii: 7 / 16 is about 0.44, giving slimmer
        // points than the Star helper's 0.48.
        p.Star(70, 50, 16, 7, 5, 0);
        Shape(p, kWhite, Color::Hex("#e8f0e0"));
        p.RoundedRect(16, 62, 34, 7, 3);
        p.Fill(kWhite);
        p.Done();
    };
    icons["giftcard_red"] = [](Pen& p) {
        p.RoundedRect(8, 22, 84, 56, 10);
        Shape(p, kRed, kRedDark);
        p.RoundedRect(60, 22, 10, 56, 0);
        Shape(p, kWhite, Color::Hex("#f0e8e8"));
        p.RoundedRect(8, 44, 84, 10, 0);
        Shape(p, kWhite, Color::Hex("#f0e8e8"));
    };
    icons["confetti"] = [](Pen& p) {
        const Color cols[] = {kRed, kGold, kGreen, kBlue, Color::Hex("#b07aff")};
        for (int i = 0; i < 10; ++i) {
            // Restores the transform after each piece; otherwise the moves and turns would add up
            // from one piece to the next. Places and angles come from `i` alone, so repeated runs
            // give the same picture, and each of the five colours is used twice.
            Saved s(p.cr);
            cairo_translate(p.cr, 14 + (i * 37) % 74, 14 + (i * 53) % 74);
            cairo_rotate(p.cr, i * 0.7);
            p.RoundedRect(-7, -3.5, 14, 7, 2);
            Shape(p, cols[i % 5], cols[i % 5].Darker(0.2));
        }
    };
    icons["bottle"] = [](Pen& p) {
        Saved s(p.cr);
        // Moves the origin to the middle of the box so the bottle tilts around it, by 0.5 radians
        // or about 29 degrees clockwise. The parts below use local coordinates.
        cairo_translate(p.cr, 50, 50);
        cairo_rotate(p.cr, 0.5);
        p.RoundedRect(-18, -20, 36, 56, 12);
        Shape(p, Color::Hex("#a8f0d8c0"), Color::Hex("#4ac8a0c0"));
        // The neck reaches down to y -16, past the body's top at -20, and the cork overlaps the
        // neck by 4 in the same way, so no gaps show between the parts.
        p.RoundedRect(-8, -40, 16, 24, 4);
        Shape(p, Color::Hex("#a8f0d8"), Color::Hex("#4ac8a0"));
        p.RoundedRect(-9, -46, 18, 10, 3);
        Shape(p, Color::Hex("#c8884a"), Color::Hex("#8a5428"));
        PaintNote(p, 0, 8, 24, 34, 0);
    };
}

} // namespace artgen::icons
