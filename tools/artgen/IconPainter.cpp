#include "tools/artgen/IconPainter.h"

#include "tools/artgen/UiPainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace artgen {

namespace {

const Color kGold = Color::Hex("#ffd23a"), kGoldDark = Color::Hex("#f09a1a");
const Color kBlue = Color::Hex("#4aa8ff"), kBlueDark = Color::Hex("#2a6ad8");
const Color kGreen = Color::Hex("#7be85a"), kGreenDark = Color::Hex("#2fa836");
const Color kRed = Color::Hex("#ff5a6e"), kRedDark = Color::Hex("#d8203a");
const Color kWhite{1, 1, 1, 1};

void Shape(Pen& pen, const Color& a, const Color& b) {
    pen.FillLinear(a, b, {0, 0}, {0, 100});
    pen.Outline(UiInk());
    pen.Done();
}

void Arrow(Pen& pen, double angleDeg, const Color& a, const Color& b) {
    Saved s(pen.cr);
    cairo_translate(pen.cr, 50, 50);
    cairo_rotate(pen.cr, angleDeg * M_PI / 180);
    pen.Polygon({{-34, -14}, {4, -14}, {4, -32}, {38, 0}, {4, 32}, {4, 14}, {-34, 14}});
    Shape(pen, a, b);
}

void Fish(Pen& pen, double cx, double cy, double s, const Color& a, const Color& b) {
    Saved sv(pen.cr);
    cairo_translate(pen.cr, cx, cy);
    cairo_scale(pen.cr, s, s);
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
        double a0 = a - M_PI / teeth / 2, a1 = a + M_PI / teeth / 2;
        if (i == 0) cairo_move_to(pen.cr, 50 + r * std::cos(a0), 50 + r * std::sin(a0));
        cairo_line_to(pen.cr, 50 + r * std::cos(a0), 50 + r * std::sin(a0));
        cairo_line_to(pen.cr, 50 + r * std::cos(a1), 50 + r * std::sin(a1));
    }
    cairo_close_path(pen.cr);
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
        pen.Ellipse(50 + (i - (rank - 1) / 2.0) * 12, 62, 4.5, 4.5);
    }
    pen.Fill(UiInk());
    pen.Done();
}

using IconFn = std::function<void(Pen&)>;

const std::map<std::string, IconFn>& Icons() {
    static const std::map<std::string, IconFn> icons{
        {"coin", [](Pen& p) { PaintCoin(p, 50, 50, 40); }},
        {"coins",
         [](Pen& p) {
             PaintCoin(p, 36, 62, 26);
             PaintCoin(p, 64, 62, 26);
             PaintCoin(p, 50, 38, 28);
         }},
        {"cash", [](Pen& p) { PaintNote(p, 50, 50, 84, 50, -12); }},
        {"cash_stack",
         [](Pen& p) {
             PaintNote(p, 50, 62, 80, 44, 8);
             PaintNote(p, 50, 44, 80, 44, -10);
         }},
        {"energy",
         [](Pen& p) {
             p.Polygon({{58, 6}, {20, 56}, {46, 56}, {38, 94}, {80, 40}, {54, 40}});
             Shape(p, Color::Hex("#fff27a"), Color::Hex("#ffb020"));
         }},
        {"upgrade_length",
         [](Pen& p) {
             // A depth ruler with the line and hook reaching down beside it.
             p.RoundedRect(14, 8, 26, 84, 6);
             Shape(p, Color::Hex("#ffe27a"), Color::Hex("#f0a020"));
             for (int i = 0; i < 7; ++i) {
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
         }},
        {"upgrade_capacity",
         [](Pen& p) {
             Fish(p, 44, 38, 0.7, Color::Hex("#ff9a3a"), Color::Hex("#ff6a1e"));
             Fish(p, 58, 56, 0.7, Color::Hex("#5ac8ff"), Color::Hex("#2a8ae8"));
             p.Polygon({{14, 56}, {86, 56}, {76, 92}, {24, 92}});
             Shape(p, Color::Hex("#c8884a"), Color::Hex("#8a5428"));
             p.RoundedRect(10, 52, 80, 10, 4);
             Shape(p, Color::Hex("#e8a868"), Color::Hex("#b87838"));
         }},
        {"upgrade_offline",
         [](Pen& p) {
             p.Ellipse(44, 46, 36, 36);
             Shape(p, kWhite, Color::Hex("#cfe0f4"));
             cairo_move_to(p.cr, 44, 24);
             cairo_line_to(p.cr, 44, 46);
             cairo_line_to(p.cr, 60, 54);
             p.Stroke(UiInk(), 7);
             p.Done();
             PaintCoin(p, 72, 74, 20);
         }},
        {"settings", Gear},
        {"map",
         [](Pen& p) {
             p.Polygon({{10, 22}, {36, 12}, {64, 22}, {90, 12}, {90, 78}, {64, 88}, {36, 78}, {10, 88}});
             Shape(p, Color::Hex("#fff0c0"), Color::Hex("#e8c880"));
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
             p.Star(74, 36, 10, 5, 5, 0);
             Shape(p, kRed, kRedDark);
         }},
        {"book",
         [](Pen& p) {
             p.RoundedRect(14, 12, 72, 78, 8);
             Shape(p, Color::Hex("#4aa8ff"), Color::Hex("#2a6ad8"));
             p.RoundedRect(18, 78, 66, 10, 3);
             Shape(p, kWhite, Color::Hex("#dfe6f2"));
             p.RoundedRect(14, 12, 14, 78, 6);
             Shape(p, Color::Hex("#2a6ad8"), Color::Hex("#1a4aa8"));
             Fish(p, 58, 44, 0.6, Color::Hex("#ffd23a"), Color::Hex("#f09a1a"));
         }},
        {"box", [](Pen& p) { Chest(p, false); }},
        {"box_open", [](Pen& p) { Chest(p, true); }},
        {"video",
         [](Pen& p) {
             p.RoundedRect(10, 20, 80, 60, 14);
             Shape(p, kRed, kRedDark);
             p.Polygon({{40, 34}, {66, 50}, {40, 66}});
             Shape(p, kWhite, Color::Hex("#e8eef8"));
         }},
        {"close",
         [](Pen& p) {
             p.Ellipse(50, 50, 42, 42);
             Shape(p, kRed, kRedDark);
             cairo_move_to(p.cr, 34, 34);
             cairo_line_to(p.cr, 66, 66);
             cairo_move_to(p.cr, 66, 34);
             cairo_line_to(p.cr, 34, 66);
             p.Stroke(UiInk(), 17);
             p.Stroke(kWhite, 9);
             p.Done();
         }},
        {"lock", Lock},
        {"check",
         [](Pen& p) {
             p.Ellipse(50, 50, 42, 42);
             Shape(p, kGreen, kGreenDark);
             cairo_move_to(p.cr, 28, 52);
             cairo_line_to(p.cr, 44, 66);
             cairo_line_to(p.cr, 72, 36);
             p.Stroke(UiInk(), 17);
             p.Stroke(kWhite, 9);
             p.Done();
         }},
        {"music_on", Note8th},
        {"music_off",
         [](Pen& p) {
             Note8th(p);
             Slash(p);
         }},
        {"sound_on",
         [](Pen& p) {
             Speaker(p);
             for (int i = 0; i < 2; ++i) {
                 double r = 16 + i * 14;
                 cairo_new_sub_path(p.cr);
                 cairo_arc(p.cr, 54, 50, r, -0.8, 0.8);
             }
             p.Stroke(UiInk(), 10);
             p.Stroke(kBlue, 5);
             p.Done();
         }},
        {"sound_off",
         [](Pen& p) {
             Speaker(p);
             Slash(p);
         }},
        {"vibration_on", [](Pen& p) { Phone(p, true); }},
        {"vibration_off",
         [](Pen& p) {
             Phone(p, false);
             Slash(p);
         }},
        {"hand", Hand},
        {"arrow_up", [](Pen& p) { Arrow(p, -90, kGreen, kGreenDark); }},
        {"arrow_down", [](Pen& p) { Arrow(p, 90, kGreen, kGreenDark); }},
        {"arrow_left", [](Pen& p) { Arrow(p, 180, kGold, kGoldDark); }},
        {"arrow_right", [](Pen& p) { Arrow(p, 0, kGold, kGoldDark); }},
        {"star", [](Pen& p) { Star(p, 50, 52, 44, kGold, kGoldDark); }},
        {"star_empty", [](Pen& p) { Star(p, 50, 52, 44, Color::Hex("#cfd8e8"), Color::Hex("#8a98b8")); }},
        {"question",
         [](Pen& p) {
             p.Ellipse(50, 50, 42, 42);
             Shape(p, Color::Hex("#9aa8c8"), Color::Hex("#6a78a0"));
             cairo_move_to(p.cr, 36, 38);
             cairo_curve_to(p.cr, 36, 18, 66, 18, 64, 38);
             cairo_curve_to(p.cr, 62, 50, 50, 48, 50, 60);
             p.Stroke(UiInk(), 16);
             p.Stroke(kWhite, 8);
             p.Done();
             p.Ellipse(50, 75, 6, 6);
             p.FillOutline(kWhite, UiInk());
         }},
        {"plus",
         [](Pen& p) {
             p.Ellipse(50, 50, 42, 42);
             Shape(p, kGreen, kGreenDark);
             cairo_move_to(p.cr, 50, 28);
             cairo_line_to(p.cr, 50, 72);
             cairo_move_to(p.cr, 28, 50);
             cairo_line_to(p.cr, 72, 50);
             p.Stroke(UiInk(), 17);
             p.Stroke(kWhite, 9);
             p.Done();
         }},
        {"giftcard",
         [](Pen& p) {
             p.RoundedRect(8, 22, 84, 56, 10);
             Shape(p, Color::Hex("#b07aff"), Color::Hex("#7a4ae0"));
             p.RoundedRect(58, 22, 10, 56, 0);
             Shape(p, kGold, kGoldDark);
             p.Ellipse(56, 30, 10, 7);
             p.Ellipse(70, 30, 10, 7);
             Shape(p, kGold, kGoldDark);
         }},
        {"trophy",
         [](Pen& p) {
             cairo_new_sub_path(p.cr);
             cairo_arc(p.cr, 24, 34, 12, M_PI * 0.5, M_PI * 1.5);
             cairo_new_sub_path(p.cr);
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
         }},
        {"phone", [](Pen& p) { Phone(p, false); }},
        {"boat",
         [](Pen& p) {
             p.Polygon({{48, 12}, {48, 56}, {80, 56}});
             Shape(p, kWhite, Color::Hex("#dfe6f2"));
             p.Polygon({{44, 22}, {44, 56}, {20, 56}});
             Shape(p, kRed, kRedDark);
             cairo_move_to(p.cr, 8, 60);
             cairo_line_to(p.cr, 92, 60);
             cairo_curve_to(p.cr, 84, 84, 70, 86, 50, 86);
             cairo_curve_to(p.cr, 30, 86, 16, 84, 8, 60);
             cairo_close_path(p.cr);
             Shape(p, Color::Hex("#d8884a"), Color::Hex("#a85a28"));
         }},
        {"fish", [](Pen& p) { Fish(p, 54, 50, 1.1, Color::Hex("#ff9a3a"), Color::Hex("#ff6a1e")); }},
        {"goldhook", [](Pen& p) { Hook(p, kGold, kGoldDark); }},
        {"hook", [](Pen& p) { Hook(p, Color::Hex("#dfe6f2"), Color::Hex("#8a98b8")); }},
        {"bonus_goldfish",
         [](Pen& p) {
             Fish(p, 54, 52, 1.1, kGold, kGoldDark);
             Star(p, 24, 26, 12, kWhite, Color::Hex("#fff6c0"));
             Star(p, 82, 80, 9, kWhite, Color::Hex("#fff6c0"));
         }},
        {"bonus_threefish",
         [](Pen& p) {
             Fish(p, 56, 28, 0.6, Color::Hex("#5ac8ff"), Color::Hex("#2a8ae8"));
             Fish(p, 40, 52, 0.6, Color::Hex("#ff9a3a"), Color::Hex("#ff6a1e"));
             Fish(p, 60, 76, 0.6, Color::Hex("#7be85a"), Color::Hex("#2fa836"));
         }},
        {"bonus_tenmax",
         [](Pen& p) {
             Fish(p, 44, 56, 0.9, Color::Hex("#5ac8ff"), Color::Hex("#2a8ae8"));
             p.Ellipse(76, 26, 18, 18);
             Shape(p, kGreen, kGreenDark);
             cairo_move_to(p.cr, 76, 16);
             cairo_line_to(p.cr, 76, 36);
             cairo_move_to(p.cr, 66, 26);
             cairo_line_to(p.cr, 86, 26);
             p.Stroke(UiInk(), 10);
             p.Stroke(kWhite, 5);
             p.Done();
         }},
        {"bonus_coin",
         [](Pen& p) {
             PaintCoin(p, 50, 50, 40);
             Star(p, 84, 20, 10, kWhite, Color::Hex("#fff6c0"));
         }},
        {"store",
         [](Pen& p) {
             p.RoundedRect(14, 34, 72, 54, 8);
             Shape(p, kBlue, kBlueDark);
             cairo_move_to(p.cr, 34, 36);
             cairo_curve_to(p.cr, 34, 12, 66, 12, 66, 36);
             p.Stroke(UiInk(), 11);
             p.Stroke(kWhite, 5);
             p.Done();
             p.Polygon({{42, 48}, {64, 61}, {42, 74}});
             Shape(p, kWhite, Color::Hex("#e0e8f4"));
         }},
        {"social",
         [](Pen& p) {
             p.RoundedRect(12, 12, 76, 76, 20);
             Shape(p, Color::Hex("#5a8af0"), Color::Hex("#3a5ac8"));
             p.Ellipse(38, 42, 10, 10);
             p.Ellipse(64, 42, 10, 10);
             Shape(p, kWhite, Color::Hex("#e0e8f4"));
             cairo_move_to(p.cr, 22, 74);
             cairo_curve_to(p.cr, 26, 56, 50, 56, 52, 74);
             cairo_move_to(p.cr, 48, 74);
             cairo_curve_to(p.cr, 52, 56, 76, 56, 80, 74);
             p.Stroke(UiInk(), 10);
             p.Stroke(kWhite, 5);
             p.Done();
         }},
        {"policy",
         [](Pen& p) {
             p.Polygon({{22, 10}, {64, 10}, {80, 26}, {80, 90}, {22, 90}});
             Shape(p, kWhite, Color::Hex("#dfe6f2"));
             for (int i = 0; i < 4; ++i) {
                 cairo_move_to(p.cr, 32, 36 + i * 13);
                 cairo_line_to(p.cr, 70, 36 + i * 13);
             }
             p.Stroke(Color::Hex("#8a98b8"), 5);
             p.Done();
         }},
        {"info",
         [](Pen& p) {
             p.Ellipse(50, 50, 42, 42);
             Shape(p, kBlue, kBlueDark);
             p.Ellipse(50, 30, 7, 7);
             p.FillOutline(kWhite, UiInk());
             p.RoundedRect(43, 42, 14, 36, 5);
             p.FillOutline(kWhite, UiInk());
         }},
        {"home",
         [](Pen& p) {
             p.Polygon({{50, 12}, {90, 48}, {78, 48}, {78, 88}, {22, 88}, {22, 48}, {10, 48}});
             Shape(p, kGold, kGoldDark);
             p.RoundedRect(42, 60, 16, 28, 3);
             Shape(p, Color::Hex("#c8783a"), Color::Hex("#8a4a1e"));
         }},
        {"clock",
         [](Pen& p) {
             p.Ellipse(50, 50, 40, 40);
             Shape(p, kWhite, Color::Hex("#cfe0f4"));
             cairo_move_to(p.cr, 50, 24);
             cairo_line_to(p.cr, 50, 50);
             cairo_line_to(p.cr, 68, 58);
             p.Stroke(UiInk(), 7);
             p.Done();
         }},
        {"boss",
         [](Pen& p) {
             p.Polygon(
                 {{10, 60}, {30, 40}, {52, 16}, {58, 40}, {90, 48}, {74, 62}, {90, 78}, {56, 74}, {30, 80}});
             Shape(p, Color::Hex("#8a9ab0"), Color::Hex("#5a6a88"));
             p.Ellipse(66, 54, 5, 5);
             p.Fill(UiInk());
             p.Done();
             for (int i = 0; i < 4; ++i) {
                 p.Polygon({{56.0 + i * 8, 66}, {60.0 + i * 8, 74}, {64.0 + i * 8, 66}});
             }
             Shape(p, kWhite, kWhite);
         }},
        {"medal_1", [](Pen& p) { Medal(p, Color::Hex("#ffe060"), Color::Hex("#f0a01a"), 1); }},
        {"medal_2", [](Pen& p) { Medal(p, Color::Hex("#eef2f8"), Color::Hex("#9aa8c0"), 2); }},
        {"medal_3", [](Pen& p) { Medal(p, Color::Hex("#ffb880"), Color::Hex("#c8703a"), 3); }},
        {"goldmark_on", [](Pen& p) { Fish(p, 52, 50, 1.05, kGold, kGoldDark); }},
        {"goldmark_off", [](Pen& p) { Fish(p, 52, 50, 1.05, Color::Hex("#5a6a8a"), Color::Hex("#3a4668")); }},
        {"giftcard_blue",
         [](Pen& p) {
             p.RoundedRect(8, 22, 84, 56, 10);
             Shape(p, kBlue, kBlueDark);
             p.Ellipse(70, 50, 14, 14);
             Shape(p, kGold, kGoldDark);
             p.RoundedRect(16, 62, 34, 7, 3);
             p.Fill(kWhite);
             p.Done();
         }},
        {"giftcard_green",
         [](Pen& p) {
             p.RoundedRect(8, 22, 84, 56, 10);
             Shape(p, kGreen, kGreenDark);
             p.Star(70, 50, 16, 7, 5, 0);
             Shape(p, kWhite, Color::Hex("#e8f0e0"));
             p.RoundedRect(16, 62, 34, 7, 3);
             p.Fill(kWhite);
             p.Done();
         }},
        {"giftcard_red",
         [](Pen& p) {
             p.RoundedRect(8, 22, 84, 56, 10);
             Shape(p, kRed, kRedDark);
             p.RoundedRect(60, 22, 10, 56, 0);
             Shape(p, kWhite, Color::Hex("#f0e8e8"));
             p.RoundedRect(8, 44, 84, 10, 0);
             Shape(p, kWhite, Color::Hex("#f0e8e8"));
         }},
        {"confetti",
         [](Pen& p) {
             const Color cols[] = {kRed, kGold, kGreen, kBlue, Color::Hex("#b07aff")};
             for (int i = 0; i < 10; ++i) {
                 Saved s(p.cr);
                 cairo_translate(p.cr, 14 + (i * 37) % 74, 14 + (i * 53) % 74);
                 cairo_rotate(p.cr, i * 0.7);
                 p.RoundedRect(-7, -3.5, 14, 7, 2);
                 Shape(p, cols[i % 5], cols[i % 5].Darker(0.2));
             }
         }},
        {"bottle",
         [](Pen& p) {
             Saved s(p.cr);
             cairo_translate(p.cr, 50, 50);
             cairo_rotate(p.cr, 0.5);
             p.RoundedRect(-18, -20, 36, 56, 12);
             Shape(p, Color::Hex("#a8f0d8c0"), Color::Hex("#4ac8a0c0"));
             p.RoundedRect(-8, -40, 16, 24, 4);
             Shape(p, Color::Hex("#a8f0d8"), Color::Hex("#4ac8a0"));
             p.RoundedRect(-9, -46, 18, 10, 3);
             Shape(p, Color::Hex("#c8884a"), Color::Hex("#8a5428"));
             PaintNote(p, 0, 8, 24, 34, 0);
         }},
    };
    return icons;
}

} // namespace

void PaintCoin(Pen& pen, double cx, double cy, double r) {
    pen.Ellipse(cx, cy + r * 0.08, r, r);
    pen.Fill(kGoldDark.Darker(0.2));
    pen.Outline(UiInk());
    pen.Done();
    pen.Ellipse(cx, cy - r * 0.04, r * 0.94, r * 0.92);
    pen.FillLinear(Color::Hex("#fff08a"), kGoldDark, {cx, cy - r}, {cx, cy + r});
    pen.Done();
    pen.Ellipse(cx, cy - r * 0.04, r * 0.66, r * 0.64);
    pen.FillLinear(kGoldDark, Color::Hex("#ffe060"), {cx, cy - r}, {cx, cy + r});
    pen.Done();
    pen.Star(cx, cy - r * 0.02, r * 0.42, r * 0.2, 5, 0);
    pen.Fill(Color::Hex("#fff6b8"));
    pen.Stroke(kGoldDark.Darker(0.3), std::max(1.0, pen.outline * 0.45));
    pen.Done();
    pen.Ellipse(cx - r * 0.42, cy - r * 0.5, r * 0.2, r * 0.12);
    pen.Fill({1, 1, 1, 0.7});
    pen.Done();
    pen.Ellipse(cx, cy + r * 0.08, r, r);
    pen.Outline(UiInk());
    pen.Done();
}

void PaintNote(Pen& pen, double cx, double cy, double w, double h, double angleDeg) {
    Saved s(pen.cr);
    cairo_translate(pen.cr, cx, cy);
    cairo_rotate(pen.cr, angleDeg * M_PI / 180);
    Note(pen, -w / 2, -h / 2, w, h);
}

const std::vector<std::string>& IconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [k, v] : Icons()) n.push_back(k);
        return n;
    }();
    return names;
}

void PaintIcon(Pen& pen, const std::string& name, double size) {
    auto it = Icons().find(name);
    if (it == Icons().end()) throw std::runtime_error("no icon named '" + name + "'");
    Saved s(pen.cr);
    cairo_scale(pen.cr, size / 100.0, size / 100.0);
    it->second(pen);
}

} // namespace artgen
