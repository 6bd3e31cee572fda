/*
 * Registers the painters for the menu icons in a name-keyed table. Filling the table draws
 * nothing; a painter runs when it is called with a pen. Motifs that need only the pen are stored
 * directly, while those with further parameters are wrapped in a lambda that fixes them. The muted
 * and switched-off variants repeat the plain motif and lay a slash over it, so a change to the
 * motif reaches both states.
 */
#include "tools/artgen/IconShapes.h"

#include "tools/artgen/IconPainter.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>

namespace artgen::icons {

void AddMenuIcons(IconTable& icons) {
    icons["coin"] = [](Pen& p) { PaintCoin(p, 50, 50, 40); };
    icons["coins"] = [](Pen& p) {
        // The two lower coins go first, so the larger one in the middle overlaps both.
        PaintCoin(p, 36, 62, 26);
        PaintCoin(p, 64, 62, 26);
        PaintCoin(p, 50, 38, 28);
    };
    icons["cash"] = [](Pen& p) { PaintNote(p, 50, 50, 84, 50, -12); };
    icons["cash_stack"] = [](Pen& p) {
        PaintNote(p, 50, 62, 80, 44, 8);
        PaintNote(p, 50, 44, 80, 44, -10);
    };
    icons["energy"] = [](Pen& p) {
        p.Polygon({{58, 6}, {20, 56}, {46, 56}, {38, 94}, {80, 40}, {54, 40}});
        Shape(p, Color::Hex("#fff27a"), Color::Hex("#ffb020"));
    };
    icons["upgrade_length"] = [](Pen& p) {
        // A depth ruler with the line and hook reaching down beside it.
        p.RoundedRect(14, 8, 26, 84, 6);
        Shape(p, Color::Hex("#ffe27a"), Color::Hex("#f0a020"));
        for (int i = 0; i < 7; ++i) {
            // Seven ticks from y 18 to 84, inside the ruler's 8 to 92. Even ones reach x 30 and
            // odd ones stop at 24, so long and short alternate.
            double y = 18 + i * 11;
            cairo_move_to(p.cr, 14, y);
            cairo_line_to(p.cr, i % 2 ? 24 : 30, y);
        }
        p.Stroke(UiInk(), 3);
        p.Done();
        cairo_move_to(p.cr, 62, 6);
        cairo_line_to(p.cr, 62, 58);
        p.Stroke(UiInk(), 8);
        p.Stroke(kWhite, 3);
        p.Done();
        // Starts 2 units above the line's end at y 58, so hook and line overlap instead of leaving
        // a gap.
        cairo_move_to(p.cr, 62, 56);
        cairo_line_to(p.cr, 62, 70);
        cairo_curve_to(p.cr, 62, 86, 44, 86, 45, 70);
        p.Stroke(UiInk(), 12);
        p.Stroke(Color::Hex("#dfe6f2"), 6);
        p.Done();
        p.Polygon({{74, 40}, {94, 40}, {84, 58}});
        Shape(p, kGreen, kGreenDark);
        p.RoundedRect(79, 22, 10, 20, 3);
        Shape(p, kGreen, kGreenDark);
    };
    icons["upgrade_capacity"] = [](Pen& p) {
        Fish(p, 44, 38, 0.7, Color::Hex("#ff9a3a"), Color::Hex("#ff6a1e"));
        Fish(p, 58, 56, 0.7, Color::Hex("#5ac8ff"), Color::Hex("#2a8ae8"));
        // The basket is painted over the fish and hides their lower parts, which makes them appear
        // to be inside it.
        p.Polygon({{14, 56}, {86, 56}, {76, 92}, {24, 92}});
        Shape(p, Color::Hex("#c8884a"), Color::Hex("#8a5428"));
        p.RoundedRect(10, 52, 80, 10, 4);
        Shape(p, Color::Hex("#e8a868"), Color::Hex("#b87838"));
    };
    icons["upgrade_offline"] = [](Pen& p) {
        p.Ellipse(44, 46, 36, 36);
        Shape(p, kWhite, Color::Hex("#cfe0f4"));
        cairo_move_to(p.cr, 44, 24);
        cairo_line_to(p.cr, 44, 46);
        cairo_line_to(p.cr, 60, 54);
        p.Stroke(UiInk(), 7);
        p.Done();
        // Painted last so the coin covers the clock's lower right edge.
        PaintCoin(p, 72, 74, 20);
    };
    // Gear already has the signature the table stores, so it needs no wrapper.
    icons["settings"] = Gear;
    icons["map"] = [](Pen& p) {
        p.Polygon({{10, 22}, {36, 12}, {64, 22}, {90, 12}, {90, 78}, {64, 88}, {36, 78}, {10, 88}});
        Shape(p, Color::Hex("#fff0c0"), Color::Hex("#e8c880"));
        // The creases join the corners where the top and bottom edges change direction, so these
        // coordinates must move together with the polygon's.
        cairo_move_to(p.cr, 36, 12);
        cairo_line_to(p.cr, 36, 78);
        cairo_move_to(p.cr, 64, 22);
        cairo_line_to(p.cr, 64, 88);
        p.Stroke(Color::Hex("#c8a060"), 3);
        p.Done();
        cairo_move_to(p.cr, 20, 70);
        cairo_curve_to(p.cr, 34, 50, 50, 70, 72, 40);
        p.Stroke(kRed, 4);
        p.Done();
        // The star is centred near the route's end at (72, 40) and painted after it, covering that
        // end.
        p.Star(74, 36, 10, 5, 5, 0);
        Shape(p, kRed, kRedDark);
    };
    icons["book"] = [](Pen& p) {
        p.RoundedRect(14, 12, 72, 78, 8);
        Shape(p, Color::Hex("#4aa8ff"), Color::Hex("#2a6ad8"));
        p.RoundedRect(18, 78, 66, 10, 3);
        Shape(p, kWhite, Color::Hex("#dfe6f2"));
        // The spine goes on after the pages and hides their left end, which starts at x 18 under a
        // spine reaching 28.
        p.RoundedRect(14, 12, 14, 78, 6);
        Shape(p, Color::Hex("#2a6ad8"), Color::Hex("#1a4aa8"));
        Fish(p, 58, 44, 0.6, Color::Hex("#ffd23a"), Color::Hex("#f09a1a"));
    };
    icons["box"] = [](Pen& p) { Chest(p, false); };
    icons["box_open"] = [](Pen& p) { Chest(p, true); };
    icons["video"] = [](Pen& p) {
        p.RoundedRect(10, 20, 80, 60, 14);
        Shape(p, kRed, kRedDark);
        p.Polygon({{40, 34}, {66, 50}, {40, 66}});
        Shape(p, kWhite, Color::Hex("#e8eef8"));
    };
    icons["close"] = [](Pen& p) {
        p.Ellipse(50, 50, 42, 42);
        Shape(p, kRed, kRedDark);
        cairo_move_to(p.cr, 34, 34);
        cairo_line_to(p.cr, 66, 66);
        cairo_move_to(p.cr, 66, 34);
        cairo_line_to(p.cr, 34, 66);
        // Both diagonals are in one path, so the ink goes under the whole cross. The widths leave
        // (17 - 9) / 2 = 4 device pixels of ink on each side of the white.
        p.Stroke(UiInk(), 17);
        p.Stroke(kWhite, 9);
        p.Done();
    };
    icons["lock"] = Lock;
    icons["check"] = [](Pen& p) {
        p.Ellipse(50, 50, 42, 42);
        Shape(p, kGreen, kGreenDark);
        cairo_move_to(p.cr, 28, 52);
        cairo_line_to(p.cr, 44, 66);
        cairo_line_to(p.cr, 72, 36);
        p.Stroke(UiInk(), 17);
        p.Stroke(kWhite, 9);
        p.Done();
    };
    icons["music_on"] = Note8th;
    icons["music_off"] = [](Pen& p) {
        Note8th(p);
        // Must follow the note: its ink border then cuts the bar out clearly against the blue.
        Slash(p);
    };
    icons["sound_on"] = [](Pen& p) {
        Speaker(p);
        for (int i = 0; i < 2; ++i) {
            double r = 16 + i * 14;
            // Without a new subpath, cairo_arc would draw a line from the first arc's end to the
            // second's start. The radii are 16 and 30 around the speaker's mouth at x 54, so the
            // outer wave reaches x 84.
            cairo_new_sub_path(p.cr);
            cairo_arc(p.cr, 54, 50, r, -0.8, 0.8);
        }
        p.Stroke(UiInk(), 10);
        p.Stroke(kBlue, 5);
        p.Done();
    };
    icons["sound_off"] = [](Pen& p) {
        Speaker(p);
        Slash(p);
    };
    icons["vibration_on"] = [](Pen& p) { Phone(p, true); };
    icons["vibration_off"] = [](Pen& p) {
        Phone(p, false);
        Slash(p);
    };
    icons["hand"] = Hand;
    icons["arrow_up"] = [](Pen& p) { Arrow(p, -90, kGreen, kGreenDark); };
    icons["arrow_down"] = [](Pen& p) { Arrow(p, 90, kGreen, kGreenDark); };
    icons["arrow_left"] = [](Pen& p) { Arrow(p, 180, kGold, kGoldDark); };
    icons["arrow_right"] = [](Pen& p) { Arrow(p, 0, kGold, kGoldDark); };
    // A five-pointed star reaches further up than down: here from y 8 to about 87.6. The centre at
    // 52 brings it closer to the middle of the box.
    icons["star"] = [](Pen& p) { Star(p, 50, 52, 44, kGold, kGoldDark); };
    icons["star_empty"] = [](Pen& p) { Star(p, 50, 52, 44, Color::Hex("#cfd8e8"), Color::Hex("#8a98b8")); };
    icons["pencil"] = [](Pen& p) {
        // A yellow pencil lying from the top right down to its point at the bottom left.
        Saved turned(p.cr);
        cairo_translate(p.cr, 50, 50);
        cairo_rotate(p.cr, -M_PI / 4);
        p.RoundedRect(-12, -38, 24, 56, 4);
        Shape(p, Color::Hex("#ffd84a"), Color::Hex("#f0a020"));
        // Overlaps the barrel, whose top is at y -38, so the two parts join without a gap.
        p.RoundedRect(-12, -44, 24, 12, 4);
        Shape(p, Color::Hex("#ff8a9a"), Color::Hex("#e0485a"));
        p.Polygon({{-12, 18}, {12, 18}, {0, 40}});
        Shape(p, Color::Hex("#ffe8c8"), Color::Hex("#e0b888"));
        // At y 33 the wooden cone is 12 * 7 / 22, about 3.8, wide on each side, so a half-width of
        // 4 just covers it. It is filled without an outline to keep the tip sharp.
        p.Polygon({{-4, 33}, {4, 33}, {0, 40}});
        p.Fill(UiInk());
        p.Done();
    };
}

} // namespace artgen::icons
