/*
 * Draws the motifs that the icon tables combine, as paths on a 100 x 100 box. A path is laid down
 * and handed to Shape, which paints and clears it; thick lines are instead stroked twice, dark ink
 * first and a narrower colour on top. Parts go on back to front, so the order of calls decides
 * what covers what. Each helper expects an empty path and leaves an empty one.
 */
#include "tools/artgen/IconShapes.h"

#include "tools/artgen/IconPainter.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>

namespace artgen::icons {

// The gradient spans y 0 to 100 in the current user space, and cairo extends its end colours
// beyond that. A shape around a moved origin, such as Fish's body at y -20 to 20, gets plain `a`
// in its upper half and at most a fifth of the blend below.
void Shape(Pen& pen, const Color& a, const Color& b) {
    pen.FillLinear(a, b, {0, 0}, {0, 100});
    pen.Outline(UiInk());
    pen.Done();
}

// The polygon points right at angle 0. With y down, positive angles turn clockwise: 90 points
// down, -90 up.
void Arrow(Pen& pen, double angleDeg, const Color& a, const Color& b) {
    Saved s(pen.cr);
    cairo_translate(pen.cr, 50, 50);
    cairo_rotate(pen.cr, angleDeg * M_PI / 180);
    pen.Polygon({{-34, -14}, {4, -14}, {4, -32}, {38, 0}, {4, 32}, {4, 14}, {-34, 14}});
    Shape(pen, a, b);
}

// The nose is at local x 32 and the tail at -44, so the fish reaches further left of `cx` than
// right. `s` leaves the outline width alone, as that is in device pixels.
void Fish(Pen& pen, double cx, double cy, double s, const Color& a, const Color& b) {
    Saved sv(pen.cr);
    cairo_translate(pen.cr, cx, cy);
    cairo_scale(pen.cr, s, s);
    // The tail's tip at x -30 lies inside the body's edge at -32, so painting the body afterwards
    // hides the joint.
    pen.Polygon({{-30, 0}, {-44, -16}, {-44, 16}});
    Shape(pen, b, a);
    pen.Ellipse(0, 0, 32, 20);
    Shape(pen, a, b);
    pen.Ellipse(16, -5, 5, 5);
    pen.Fill(UiInk());
    pen.Done();
    pen.Ellipse(17.5, -6.5, 1.8, 1.8);
    pen.Fill(kWhite);
    pen.Done();
}

void Gear(Pen& pen) {
    int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        double a = M_PI * i / teeth;
        double r = (i % 2 == 0) ? 44 : 36;
        // Each of the 16 steps spans pi/8, centred on `a`. One step's a1 is the next one's a0, so
        // the jump between radius 44 and 36 becomes a radial flank.
        double a0 = a - M_PI / teeth / 2, a1 = a + M_PI / teeth / 2;
        if (i == 0) cairo_move_to(pen.cr, 50 + r * std::cos(a0), 50 + r * std::sin(a0));
        cairo_line_to(pen.cr, 50 + r * std::cos(a0), 50 + r * std::sin(a0));
        cairo_line_to(pen.cr, 50 + r * std::cos(a1), 50 + r * std::sin(a1));
    }
    cairo_close_path(pen.cr);
    // The hole runs against the direction of the rim, so under cairo's default winding rule it
    // stays unfilled. The new subpath prevents a line from rim to hole.
    cairo_new_sub_path(pen.cr);
    cairo_arc_negative(pen.cr, 50, 50, 14, 2 * M_PI, 0);
    cairo_close_path(pen.cr);
    Shape(pen, Color::Hex("#cfd8e8"), Color::Hex("#8a98b8"));
}

void Note(Pen& pen, double x, double y, double w, double h) {
    pen.RoundedRect(x, y, w, h, 8);
    Shape(pen, Color::Hex("#8ef08a"), Color::Hex("#3ab04a"));
    pen.RoundedRect(x + 7, y + 7, w - 14, h - 14, 5);
    pen.Stroke(Color::Hex("#2a8a3a"), 3);
    pen.Done();
    pen.Ellipse(x + w / 2, y + h / 2, h * 0.24, h * 0.24);
    pen.FillOutline(Color::Hex("#c8f8b0"), Color::Hex("#2a8a3a"));
    // A dollar mark of two arcs and a bar.
    cairo_move_to(pen.cr, x + w / 2, y + h / 2 - h * 0.17);
    cairo_line_to(pen.cr, x + w / 2, y + h / 2 + h * 0.17);
    pen.Stroke(Color::Hex("#2a8a3a"), 3.5);
    pen.Done();
}

void Speaker(Pen& pen) {
    pen.Polygon({{14, 38}, {32, 38}, {54, 18}, {54, 82}, {32, 62}, {14, 62}});
    Shape(pen, kBlue, kBlueDark);
}

void Slash(Pen& pen) {
    cairo_move_to(pen.cr, 18, 84);
    cairo_line_to(pen.cr, 84, 18);
    pen.Stroke(UiInk(), 18);
    pen.Stroke(kRed, 9);
    pen.Done();
}

void Note8th(Pen& pen) {
    pen.Ellipse(34, 74, 16, 12);
    Shape(pen, kBlue, kBlueDark);
    pen.Ellipse(72, 66, 16, 12);
    Shape(pen, kBlue, kBlueDark);
    pen.Polygon({{44, 74}, {44, 20}, {88, 12}, {88, 66}, {82, 66}, {82, 28}, {50, 34}, {50, 74}});
    Shape(pen, kBlue, kBlueDark);
}

void Phone(Pen& pen, bool waves) {
    pen.RoundedRect(32, 10, 36, 80, 10);
    Shape(pen, Color::Hex("#5a6a90"), Color::Hex("#2a3458"));
    pen.RoundedRect(37, 18, 26, 58, 4);
    pen.Fill(Color::Hex("#8ad8ff"));
    pen.Done();
    if (waves) {
        for (int s : {-1, 1}) {
            for (int i = 0; i < 2; ++i) {
                // Gives x 22 and 12 on the left, 78 and 88 on the right; `s` also makes each curve
                // bulge away from the phone.
                double x = 50 + s * (28 + i * 10);
                cairo_move_to(pen.cr, x, 34);
                cairo_curve_to(pen.cr, x + s * 6, 44, x + s * 6, 56, x, 66);
            }
        }
        pen.Stroke(UiInk(), 8);
        pen.Stroke(kGold, 4);
        pen.Done();
    }
}

void Hook(Pen& pen, const Color& a, const Color& b) {
    cairo_move_to(pen.cr, 56, 14);
    cairo_line_to(pen.cr, 56, 62);
    cairo_curve_to(pen.cr, 56, 88, 22, 88, 24, 62);
    pen.Stroke(UiInk(), 18);
    pen.Stroke(a, 9);
    pen.Done();
    pen.Polygon({{16, 62}, {24, 48}, {32, 62}});
    Shape(pen, a, b);
    pen.Ellipse(56, 14, 9, 9);
    pen.Stroke(UiInk(), 14);
    pen.Stroke(b, 6);
    pen.Done();
}

void Chest(Pen& pen, bool open) {
    pen.RoundedRect(14, 44, 72, 44, 8);
    Shape(pen, Color::Hex("#c8783a"), Color::Hex("#8a4a1e"));
    if (open) {
        pen.Ellipse(50, 44, 30, 10);
        pen.FillOutline(kGold, UiInk());
        PaintCoin(pen, 40, 38, 10);
        PaintCoin(pen, 60, 36, 10);
        pen.Polygon({{14, 44}, {22, 14}, {78, 14}, {86, 44}});
        Shape(pen, Color::Hex("#d8884a"), Color::Hex("#a85a28"));
    } else {
        cairo_move_to(pen.cr, 14, 48);
        // The curve peaks at 48 - 0.75 * 30 = 25.5, well below its control points at y 18.
        cairo_curve_to(pen.cr, 14, 18, 86, 18, 86, 48);
        cairo_close_path(pen.cr);
        Shape(pen, Color::Hex("#d8884a"), Color::Hex("#a85a28"));
    }
    pen.RoundedRect(14, 46, 72, 8, 2);
    Shape(pen, kGold, kGoldDark);
    pen.RoundedRect(42, 48, 16, 20, 4);
    Shape(pen, kGold, kGoldDark);
}

void Lock(Pen& pen) {
    cairo_move_to(pen.cr, 32, 46);
    cairo_line_to(pen.cr, 32, 34);
    // With y down, going from pi to 2 pi passes over the top, joining both legs. The body, painted
    // later from y 44, covers their ends at 46.
    cairo_arc(pen.cr, 50, 34, 18, M_PI, 2 * M_PI);
    cairo_line_to(pen.cr, 68, 46);
    pen.Stroke(UiInk(), 18);
    pen.Stroke(Color::Hex("#cfd8e8"), 9);
    pen.Done();
    pen.RoundedRect(20, 44, 60, 46, 10);
    Shape(pen, kGold, kGoldDark);
    pen.Ellipse(50, 62, 7, 7);
    pen.Fill(UiInk());
    pen.Done();
    pen.RoundedRect(47, 64, 6, 14, 3);
    pen.Fill(UiInk());
    pen.Done();
}

void Hand(Pen& pen) {
    // A pointing glove, finger up, as the tutorials' pointer.
    std::vector<Point> p{{40, 92}, {30, 70}, {22, 56}, {26, 50}, {36, 56}, {40, 62},
                         {40, 18}, {46, 10}, {54, 16}, {54, 44}, {60, 40}, {68, 44},
                         {72, 46}, {80, 48}, {84, 56}, {84, 74}, {76, 92}};
    pen.Smooth(p, true, 0.5);
    Shape(pen, kWhite, Color::Hex("#dfe6f2"));
    for (double x : {54.0, 68.0}) {
        cairo_move_to(pen.cr, x, 46);
        cairo_line_to(pen.cr, x, 60);
    }
    pen.Stroke(UiInk(), 3);
    pen.Done();
    pen.RoundedRect(40, 84, 38, 12, 4);
    Shape(pen, kBlue, kBlueDark);
}

void Star(Pen& pen, double cx, double cy, double r, const Color& a, const Color& b) {
    pen.Star(cx, cy, r, r * 0.48, 5, 0);
    Shape(pen, a, b);
}

void Medal(Pen& pen, const Color& a, const Color& b, int rank) {
    pen.Polygon({{30, 6}, {44, 6}, {56, 42}, {42, 42}});
    Shape(pen, kRed, kRedDark);
    pen.Polygon({{70, 6}, {56, 6}, {44, 42}, {58, 42}});
    Shape(pen, kBlue, kBlueDark);
    pen.Ellipse(50, 62, 30, 30);
    Shape(pen, a, b);
    pen.Ellipse(50, 62, 21, 21);
    pen.Stroke(b.Darker(0.2), 3);
    pen.Done();
    // Dots for the rank: one, two or three pips in the middle.
    for (int i = 0; i < rank; ++i) {
        // Centres the row on x 50: rank 2 gives 44 and 56, rank 3 gives 38, 50 and 62. Four pips
        // would reach 22.5 from the centre and run into the ring at 21.
        pen.Ellipse(50 + (i - (rank - 1) / 2.0) * 12, 62, 4.5, 4.5);
    }
    pen.Fill(UiInk());
    pen.Done();
}

} // namespace artgen::icons
